#pragma once

#include <QPoint>
#include <Qt>

class QPointF;
class QWidget;
class QWindow;
class TForm1;

namespace testsupport {

// Scrolls the window's content so that the point local of target is in
// view, and returns it in the window's coordinates.
QPoint WindowPoint(TForm1* form, QWidget* target, QPoint local);

// Presses and releases (or double-clicks) a button at a point of the
// window, delivered through the platform window as a real click is, so that
// the toolkit's hit test decides who gets it. Returns at once.
void ClickWindowAt(TForm1* form, QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton,
    bool doubleClick = false);

// Clicks the point local of target as a student would: scrolls it into view
// and clicks the window there. Waits a moment afterwards, so that two clicks
// never make a double-click.
void ClickThroughWindow(TForm1* form, QWidget* target, QPoint local,
    Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false);

// Presses and releases the left button at a point of a window that may lie
// between whole pixels, as on a scaled screen, delivered as ClickWindowAt
// delivers a click.
void ClickBetweenPixels(QWindow* window, QPointF local);

} // namespace testsupport
