#include "bench/Harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "support/Uncovered.h"
#include "support/WindowFixture.h"
#include "window/Unit1.h"

void PaintCounter::watch(QWidget* widget) { widget->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++m_counts[watched];
    return false;
}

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

QPoint ClickablePoint(TPaintLink* line)
{
    auto* frame = qobject_cast<TFrame*>(line->parentWidget());
    if (!frame)
        return testsupport::UncoveredPoint(line).value_or(QPoint(-1, -1));
    // On the stroke first, where the tick appears.
    const QImage& stroke = line->StrokeMask();
    for (int y = 0; y < stroke.height(); ++y) {
        for (int x = 0; x < stroke.width(); ++x) {
            const QPoint p = line->mapToParent(QPoint(x, y));
            if (stroke.constScanLine(y)[x] && frame->rect().contains(p)
                && frame->ClickableLineNear(p) == line)
                return { x, y };
        }
    }
    for (int y = 0; y < line->height(); ++y) {
        for (int x = 0; x < line->width(); ++x) {
            const QPoint p = line->mapToParent(QPoint(x, y));
            if (frame->rect().contains(p) && frame->childAt(p) == line
                && !frame->ClickableLineNear(p))
                return { x, y };
        }
    }
    return { -1, -1 };
}
