#include "bench/Harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QWidget>
#include <QtTest/QTest>

#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "widgets/MessageBoxes.h"
#include "window/ExerciseState.h"
#include "window/MyLabel.h"
#include "window/Unit1.h"

PreviewFolder::PreviewFolder()
{
    if (!m_dir.isValid())
        return;
    // The size and format of the pictures the build draws.
    for (int d = 0; d < 10; ++d) {
        QImage picture(230, 250, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(d * 36, 160, 230));
        if (!picture.save(m_dir.filePath(QStringLiteral("trigger%1.bmp").arg(d)), "BMP"))
            return;
    }
    m_oldCwd = QDir::currentPath();
    m_valid = QDir::setCurrent(m_dir.path());
}

PreviewFolder::~PreviewFolder()
{
    if (m_valid)
        QDir::setCurrent(m_oldCwd);
}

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

int g_messages = 0;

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

void ResetProgramState()
{
    ResetExerciseState();
    ResetFragmentState();
    ResetStateLabels();
}

void CountMessages()
{
    SetMessageHook([](MessageKind, const QString&, const QString&) { ++g_messages; });
}

int MessageCount() { return g_messages; }

std::unique_ptr<TForm1> CreateForm() { return std::make_unique<TForm1>(); }

FormFixture::FormFixture()
{
    ResetProgramState();
    form = CreateForm();
    painted = ShowAndWaitForFirstPaint(form.get());
}

FormFixture::~FormFixture()
{
    form.reset();
    DrainEvents();
}

void ShowVariant(TForm1& form, int upper, int lower)
{
    for (int i = 0; i < upper; ++i)
        form.SpeedButton1->click();
    for (int i = 0; i < lower; ++i)
        form.SpeedButton3->click();
    form.SpeedButton5->click();
}

void StartMarking(TForm1& form, bool mealy)
{
    (mealy ? form.RadioButton1 : form.RadioButton2)->click();
    form.SpeedButton8->click();
}

QPoint ExposedPoint(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x)
            if (parent->childAt(widget->mapToParent(QPoint(x, y))) == widget)
                return { x, y };
    return { -1, -1 };
}

QPoint ClickablePoint(TPaintLink* line)
{
    auto* frame = qobject_cast<TFrame*>(line->parentWidget());
    if (!frame)
        return ExposedPoint(line);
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

QPoint WindowPoint(TForm1& form, QWidget* widget, QPoint local)
{
    const QPoint inClient = widget->mapTo(form.Client, local);
    form.ScrollBox->ensureVisible(inClient.x(), inClient.y(), 10, 10);
    return widget->mapTo(&form, local);
}

void ClickWindowAt(TForm1& form, QPoint windowPoint)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, windowPoint);
}
