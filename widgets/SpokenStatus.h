#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// Tells a screen reader of a status change where the student is. The
// status is shown as a notification of the window of `context` (an
// accessible object without pixels), which readers speak the moment it is
// shown. It is also added to the name of the control that has the keyboard
// focus in that window, also while another window is active (or of
// `context` itself where none has it: «OK — Осталось: 2»), and is its
// description, so that a reader asked where the focus is reads it again.
// The control gets its own name back as the focus leaves it, or as another
// control is told a status, so it is not read with an old status later.
void SpeakStatus(QWidget* context, const QString& status);

// The notification that carries the statuses of `window`, or null before
// its first status.
QAccessibleInterface* StatusNotice(const QWidget* window);
