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
    return target->mapTo(form, local);
}

void ClickWindowAt(TForm1* form, QPoint windowPoint, Qt::MouseButton button, bool doubleClick)
{
    if (doubleClick)
        QTest::mouseDClick(form->windowHandle(), button, {}, windowPoint);
    else
        QTest::mouseClick(form->windowHandle(), button, {}, windowPoint);
}

void ClickThroughWindow(
    TForm1* form, QWidget* target, QPoint local, Qt::MouseButton button, bool doubleClick)
{
    ClickWindowAt(form, WindowPoint(form, target, local), button, doubleClick);
    QTest::qWait(1);
}

} // namespace testsupport
