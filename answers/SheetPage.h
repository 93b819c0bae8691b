#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "solution/Solution.h"

class QPainter;
class SchemeRaster;

// One sheet: an A4 page in portrait laid out in sheet units, one unit being
// one pixel of the schemes (about 0.28 mm).
namespace SheetPage {

// The answer sheet, or the task sheet a student gets: the same page with
// nothing marked, the tables' grids empty and as many rows for every
// variant, and lines for the student's name, group and the date.
enum class Kind { Answers, Task };

inline constexpr QSize kSize(760, 1075); // 210 x 297 mm
// Where the top-left corners of the two schemes lie on the page.
inline constexpr QPoint kMealyScheme(28, 92);
inline constexpr QPoint kMooreScheme(403, 92);

// Where the tables of the two automata begin; each row is kRowHeight high
// unless there are more than the room takes.
inline constexpr int kTablesTop = 672;
inline constexpr int kRowHeight = 15;
// Rows a task sheet's table has beyond the solution's, at the least.
inline constexpr int kSpareTaskRows = 2;
// Rows every task sheet's tables have, whatever the variant, so that the
// grid does not tell how many transitions there are: the most any
// variant's table has (17) and the spare ones.
inline constexpr int kTaskRows = 19;

// Who a task sheet is for; empty fields are lines to write on.
struct Student {
    QString name;
    QString group;
};

// Draws the sheet of the variant on any painter; the painter's units are
// sheet units. The schemes are drawn as DrawScheme draws them: as pictures
// made by raster, or without one by the controls on the painter itself.
// A task sheet names student where one is given.
void Draw(QPainter& painter, const VariantSolution& solution, Kind kind,
    SchemeRaster* raster = nullptr, const Student& student = {});

} // namespace SheetPage
