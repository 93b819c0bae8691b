/*
 * Sends mouse clicks to the main window's platform window instead of to a widget. A click on a
 * control scrolls its point into view, maps it to window coordinates and clicks there.
 */
#include "support/WindowClick.h"

#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include "window/Unit1.h"

namespace testsupport {

QPoint WindowPoint(TForm1* form, QWidget* target, QPoint local)
{
    const QPoint inClient = target->mapTo(form->Client, local);
    form->ScrollBox->ensureVisible(inClient.x(), inClient.y(), 10, 10);
    // Mapped only after the scrolling, which can move target within the window.
    return target->mapTo(form, local);
}

void ClickWindowAt(TForm1* form, QPoint windowPoint, Qt::MouseButton button, bool doubleClick)
{
    // windowHandle() is null until the window has a native handle, so the form has to be shown
    // first.
    if (doubleClick)
        QTest::mouseDClick(form->windowHandle(), button, {}, windowPoint);
    else
        QTest::mouseClick(form->windowHandle(), button, {}, windowPoint);
}

void ClickBetweenPixels(QWindow* window, QPointF local)
{
    // What QTest::mouseClick does for a whole-pixel point.
    const QPointF global = window->mapToGlobal(local);
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress, {}, QTest::lastMouseTimestamp);
    // The fourth argument holds the buttons still down after the event: none here, the left one at
    // the press.
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease, {}, QTest::lastMouseTimestamp);
    // Moves the test clock on so that a following click does not pair with this one as a
    // double-click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

void ClickThroughWindow(
    TForm1* form, QWidget* target, QPoint local, Qt::MouseButton button, bool doubleClick)
{
    ClickWindowAt(form, WindowPoint(form, target, local), button, doubleClick);
    QTest::qWait(1);
}

} // namespace testsupport
