#pragma once

#include <QColor>
#include <QFont>

// How the state graph looks, shared by its layout (which measures the
// texts) and its drawing. One unit of the drawing is one point of the layout.
namespace GraphStyle {

QFont StateFont(); // the states' names, inside the circles
QFont LabelFont(); // the transitions' labels

inline constexpr double kStatePadding = 6; // between a name and its circle
inline constexpr double kSmallestDiameter = 30;
inline constexpr double kMargin = 8; // around the drawing
inline constexpr double kInitialArrow = 18; // the initial state's mark

inline const QColor kInk(0, 0, 0);
inline const QColor kFaulty(255, 140, 0); // practice mode's orange
inline const QColor kSelected(0, 90, 200);

} // namespace GraphStyle
