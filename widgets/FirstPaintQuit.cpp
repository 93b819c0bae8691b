/*
 * Filters the whole application's events until a paint event reaches the given window or a widget
 * inside it, then removes the filter and queues a quit.
 */
#include "widgets/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintQuitter : public QObject {
public:
    explicit FirstPaintQuitter(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            // Removed at once, so later paints cannot queue a second quit.
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        // False lets the paint event go on to its widget.
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void QuitAfterFirstPaint(QWidget* window)
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintQuitter(window));
}
