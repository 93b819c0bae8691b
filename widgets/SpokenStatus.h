#pragma once

#include <QString>

class QWidget;

// Tells a screen reader of a status change where the student is: the
// control that has the keyboard focus in the window of `context`, also
// while another window is active (or `context` itself where none has it),
// takes the status as its accessible
// description, and readers speak a change of the focused object's
// description. The toolkit of this platform has no announcement of its
// own. The same status twice is told twice; the control told before loses
// the status, so that it is not read again when the focus comes back.
void SpeakStatus(QWidget* context, const QString& status);
