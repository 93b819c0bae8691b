#pragma once

class QWidget;

// Ends the event loop once the window's first paint is done: the repaint
// that delivers the first paint event to any of its widgets runs to its end
// (every widget painted, the backing store flushed) before the queued quit
// is handled. For measuring start-up as a whole process.
void QuitAfterFirstPaint(QWidget* window);
