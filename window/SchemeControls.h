#pragma once

#include <QRect>

#include <vector>

class QWidget;
class TPaintBlock;
class TPaintLink;
struct ControlLayout;

// Where the scheme's frames stand in a stacked scheme: 0 start, 1 upper,
// 2 lower, 3 end (as in SchemeFlow); -1 for anything that is no frame.
int FramePlace(const QWidget* frame);

// The layout row a control of a frame was built from, or nullptr.
const ControlLayout* LayoutRowOf(const TPaintBlock& control);

// True for a line that has a click handler: one a student may tick.
bool IsClickableLine(const TPaintLink& line);

// The box around a control's strokes, in its frame's coordinates; its
// geometry when it draws none.
QRect StrokeBounds(const TPaintBlock& control);

// The controls a student marks in the scheme of the frames given, from top
// to bottom (then left to right): the clickable lines of the upper, lower
// and end frames in the Mealy exercise, the state labels in the Moore one.
std::vector<QWidget*> MarkableControls(const std::vector<QWidget*>& frames, bool moore);
