#pragma once

#include <QPoint>
#include <QSize>

#include "solution/Solution.h"

class QPainter;
class SchemeRaster;

// One answer sheet: an A4 page in portrait laid out in sheet units, one unit
// being one pixel of the schemes (about 0.28 mm).
namespace SheetPage {

inline constexpr QSize kSize(760, 1075); // 210 x 297 mm
// Where the top-left corners of the two schemes lie on the page.
inline constexpr QPoint kMealyScheme(28, 92);
inline constexpr QPoint kMooreScheme(403, 92);

// Draws the sheet of the variant; the painter's units are sheet units. The
// schemes become pixels through raster.
void Draw(QPainter& painter, const VariantSolution& solution, SchemeRaster& raster);

} // namespace SheetPage
