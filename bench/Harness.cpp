/*
 * Drives Qt's event loop by hand so that a benchmark knows when a window has been painted. The
 * fixture resets the program state, creates the form, then processes events until an
 * application-wide filter sees a paint event for that window. Teardown destroys the form and
 * delivers what that left pending.
 */
#include "bench/Harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "support/WindowFixture.h"
#include "window/Unit1.h"

void PaintCounter::watch(QWidget* widget) { widget->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++m_counts[watched];
    return false;
}

// The condition is tested before the clock, so one that already holds succeeds without processing
// an event.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void DrainEvents()
{
    // Handlers can post further events, hence several rounds. Deferred deletes are sent explicitly
    // because processEvents() called outside a running event loop leaves them pending.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

namespace {

// Notices the first paint event that reaches any widget of one window.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window)
        : m_window(window)
    {
    }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Comparing window() lets a child's paint count too.
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window)
            seen = true;
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

bool ShowAndWaitForFirstPaint(QWidget* window)
{
    FirstPaintWatch watch(window);
    qApp->installEventFilter(&watch);
    window->show();
    const bool painted = ProcessEventsUntil([&] { return watch.seen; });
    qApp->removeEventFilter(&watch);
    return painted;
}

std::unique_ptr<TForm1> CreateForm() { return std::make_unique<TForm1>(); }

FormFixture::FormFixture()
{
    testsupport::ResetProgramState();
    form = CreateForm();
    painted = ShowAndWaitForFirstPaint(form.get());
}

FormFixture::~FormFixture()
{
    form.reset();
    DrainEvents();
}
