#pragma once

class QColor;
class QPalette;

// The keyboard focus mark of every control in the application's style: a
// solid one-pixel box in a dark shade of the highlight colour, which keeps
// at least 3:1 against the grey and the white grounds of the window (the
// stock style's half-transparent box did not, 1.7:1). Like the stock one it
// shows only while the focus came from the keyboard. Installed once, over
// whatever style the application has; later calls do nothing.
void UseVisibleFocusMarks();

// The mark's colour on a control of this palette.
QColor FocusMarkColor(const QPalette& palette);
