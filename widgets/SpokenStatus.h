#pragma once

#include <QString>

class QWidget;

// Tells a screen reader of a status change where the student is: the
// control that has the keyboard focus in the window of `context`, also
// while another window is active (or `context` itself where none has it),
// is named with the status after its own name («OK — Осталось: 2») and
// described by it, and readers speak a new name of the focused control.
// The toolkit of this platform has no announcement of its own. The control
// gets its own name back as the focus leaves it, or as another control is
// told a status, so it is not read with an old status later.
void SpeakStatus(QWidget* context, const QString& status);
