// Measures the program against the toolkit's own floor, each figure and its
// floor in the same run, and prints one ratio per figure:
//   startup   the main window constructed, shown and first painted, against
//             a bare window of the same size with the same panels;
//   assembly  AssembleScheme, against creating as many plain widgets in a
//             panel, in the same tree;
//   paint     the scheme panel rendered into an image, against the same
//             strokes, figures and captions drawn with one QPainter;
//   click     a click on a line until its repaint is done, against one
//             update of a bare widget of the line's size at its place;
//   memory    the peak resident size after "Go", against the bare window,
//             each in a child process.
// It also checks that a click repaints only the controls that overlap the
// clicked line, and fails when it does not.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include <sched.h>

#include "bench/Floors.h"
#include "bench/Harness.h"
#include "bench/Memory.h"
#include "bench/Ratios.h"
#include "bench/RepaintCheck.h"
#include "controls/PaintLink.h"
#include "fragments/Catalogue.h"
#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "widgets/Panel.h"
#include "window/FrameRegistry.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

// The line the click figure clicks: an answer line of the upper fragment.
constexpr int kClickLine = 2;

// The places and shapes the floors copy, read once from a real window.
struct Probe {
    QSize windowSize;
    std::vector<PanelPlace> panels;
    int schemePanel = -1; // index of Panel2 in panels
    WidgetTreeShape schemeTree;
    QSize schemeSize;
    SchemeDrawing drawing;
    QRect clickLineRect; // in the window's coordinates, scrolled into view
};

TPaintLink* ClickLine()
{
    return UpperFrames[kBenchUpper] ? UpperFrames[kBenchUpper]->Link(kClickLine) : nullptr;
}

// Makes the window ready for the click figure and returns the point to
// click, in the window's coordinates.
QPoint PrepareClick(TForm1& form)
{
    ShowVariant(&form, kBenchUpper, kBenchLower);
    StartMarking(&form, true);
    DrainEvents();
    TPaintLink* line = ClickLine();
    if (!line)
        return { -1, -1 };
    // Where a student clicks: on the stroke, where the tick appears.
    const std::optional<QPoint> local = UncoveredPoint(line);
    if (!local)
        return { -1, -1 };
    const QPoint at = WindowPoint(&form, line, *local);
    DrainEvents();
    return at;
}

Probe TakeProbe()
{
    Probe p;
    {
        FormFixture f;
        if (!f.painted)
            return p;
        TForm1& form = *f.form;
        p.windowSize = form.size();
        const TPanel* panels[]
            = { form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5 };
        for (const TPanel* panel : panels) {
            if (panel == form.Panel2)
                p.schemePanel = int(p.panels.size());
            p.panels.push_back(
                { QRect(panel->mapTo(&form, QPoint(0, 0)), panel->size()), panel->Color() });
        }
        ShowVariant(&form, kBenchUpper, kBenchLower);
        DrainEvents();
        p.schemeTree = WidgetTreeShape::of(form.Panel2);
        p.schemeSize = form.Panel2->size();
        p.drawing = SchemeDrawing::of(form.Panel2);
    }
    // The click figure's window is this one after "Go".
    FormFixture f;
    if (PrepareClick(*f.form).x() >= 0) {
        const TPaintLink* line = ClickLine();
        p.clickLineRect = QRect(line->mapTo(f.form.get(), QPoint(0, 0)), line->size());
    }
    return p;
}

// --- startup

// False, and the benchmark marked failed, when the fixture's window never
// painted.
bool Ready(benchmark::State& state, const FormFixture& fixture)
{
    if (!fixture.painted)
        state.SkipWithError("the window was never painted");
    return fixture.painted;
}

void StartupForm(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ResetProgramState();
        state.ResumeTiming();
        auto form = CreateForm();
        const bool painted = ShowAndWaitForFirstPaint(form.get());
        state.PauseTiming();
        form.reset();
        DrainEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the window was never painted");
            break;
        }
    }
}

void StartupFloor(benchmark::State& state, const Probe& probe)
{
    for (auto _ : state) {
        auto window = CreateBareWindow(probe.windowSize, probe.panels);
        const bool painted = ShowAndWaitForFirstPaint(window.get());
        state.PauseTiming();
        window.reset();
        DrainEvents();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the bare window was never painted");
            break;
        }
    }
}

// --- assembly

void AssemblyForm(benchmark::State& state)
{
    FormFixture f;
    if (!Ready(state, f))
        return;
    ShowVariant(f.form.get(), kBenchUpper, kBenchLower);
    DrainEvents();
    for (auto _ : state) {
        f.form->AssembleScheme();
        state.PauseTiming();
        DrainEvents();
        state.ResumeTiming();
    }
}

void AssemblyFloor(benchmark::State& state, const Probe& probe)
{
    auto window = CreateBareWindow(probe.windowSize, probe.panels);
    ShowAndWaitForFirstPaint(window.get());
    auto* panel = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).at(probe.schemePanel);
    PlainWidgetTree tree(panel, probe.schemeTree);
    tree.rebuild();
    DrainEvents();
    for (auto _ : state) {
        tree.rebuild();
        state.PauseTiming();
        DrainEvents();
        state.ResumeTiming();
    }
}

// --- paint

QImage SchemeImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PaintForm(benchmark::State& state)
{
    FormFixture f;
    if (!Ready(state, f))
        return;
    ShowVariant(f.form.get(), kBenchUpper, kBenchLower);
    DrainEvents();
    QImage image = SchemeImage(f.form->Panel2->size());
    for (auto _ : state)
        f.form->Panel2->render(&image);
}

void PaintFloor(benchmark::State& state, const Probe& probe)
{
    QImage image = SchemeImage(probe.schemeSize);
    for (auto _ : state) {
        QPainter painter(&image);
        probe.drawing.paint(painter);
    }
}

// --- click

void ClickForm(benchmark::State& state)
{
    FormFixture f;
    if (!Ready(state, f))
        return;
    const QPoint at = PrepareClick(*f.form);
    if (at.x() < 0) {
        state.SkipWithError("the line to click is missing or covered");
        return;
    }
    TPaintLink* line = ClickLine();
    PaintCounter counter;
    counter.watch(line);
    for (auto _ : state) {
        const int before = counter.count(line);
        ClickWindowAt(f.form.get(), at);
        if (!ProcessEventsUntil([&] { return counter.count(line) > before; })) {
            state.SkipWithError("a click on the line did not repaint it");
            break;
        }
    }
}

// Not a figure: the press and release alone, on a vertex, which repaints
// nothing. It shows how much of a click is the toolkit's delivery of the
// mouse events, which the click's floor does not contain.
void ClickDelivery(benchmark::State& state)
{
    FormFixture f;
    if (!Ready(state, f))
        return;
    PrepareClick(*f.form);
    QWidget* vertex = UpperFrames[kBenchUpper]->findChild<QWidget*>(QStringLiteral("PaintRomb1"));
    if (!vertex) {
        state.SkipWithError("the vertex to click is missing");
        return;
    }
    const QPoint at = WindowPoint(f.form.get(), vertex, vertex->rect().center());
    DrainEvents();
    for (auto _ : state)
        ClickWindowAt(f.form.get(), at);
}

void ClickFloor(benchmark::State& state, const Probe& probe)
{
    auto window = CreateBareWindow(probe.windowSize, probe.panels);
    auto* target = new QWidget(window.get());
    target->setGeometry(probe.clickLineRect);
    ShowAndWaitForFirstPaint(window.get());
    DrainEvents();
    PaintCounter counter;
    counter.watch(target);
    for (auto _ : state) {
        const int before = counter.count(target);
        target->update();
        if (!ProcessEventsUntil([&] { return counter.count(target) > before; })) {
            state.SkipWithError("an update did not repaint the widget");
            break;
        }
    }
}

// --- the run

QString CpuModel()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1)).trimmed();
    }
    return QStringLiteral("unknown");
}

// The processors this process may run on, as nproc counts them.
int Nproc()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return int(std::thread::hardware_concurrency());
    return CPU_COUNT(&set);
}

// The median peak of a few children, or -1.
long MedianPeak(const MemoryScene& scene, int runs)
{
    std::vector<long> peaks;
    for (int i = 0; i < runs; ++i) {
        const long kib = PeakOfChild(scene);
        if (kib < 0)
            return -1;
        peaks.push_back(kib);
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QStringList arguments = QCoreApplication::arguments();
    if (IsMemoryChild(arguments))
        return RunMemoryChild(SceneFromArguments(arguments));

    const bool smoke = arguments.contains(QLatin1String("--smoke"));
    PreviewFolder previews;
    if (!previews.isValid()) {
        std::fprintf(stderr, "cannot write the preview pictures\n");
        return 1;
    }
    // A benchmark that meets a message box has gone wrong.
    const MessageRecorder messages;

    std::printf("machine: nproc %d, %s, Qt %s, platform %s\n", Nproc(), qPrintable(CpuModel()),
        qVersion(), qPrintable(QGuiApplication::platformName()));

    const Probe probe = TakeProbe();
    if (probe.clickLineRect.isEmpty()) {
        std::fprintf(stderr, "the window shows no line %d to click in fragment %d\n", kClickLine,
            kBenchUpper);
        return 1;
    }
    std::printf(
        "scene: variant %d%d, window %dx%d, %d widgets in the scheme, %d strokes, %d captions\n",
        kBenchUpper, kBenchLower, probe.windowSize.width(), probe.windowSize.height(),
        probe.schemeTree.widgetCount(), probe.drawing.strokeCount(), probe.drawing.captionCount());

    // Peak memory, each scene in fresh child processes.
    const int memoryRuns = smoke ? 1 : 3;
    const long formPeak = MedianPeak({ QStringLiteral("form"), {}, {} }, memoryRuns);
    const long barePeak
        = MedianPeak({ QStringLiteral("bare"), probe.windowSize, probe.panels }, memoryRuns);
    // Not a figure: the bare window with one caption, which brings in the
    // font machinery that the bare window never touches.
    const long captionPeak
        = MedianPeak({ QStringLiteral("caption"), probe.windowSize, probe.panels }, memoryRuns);
    std::printf("memory: peak %ld KiB after \"Go\", %ld KiB for the bare window, %ld KiB for the "
                "bare window with one caption\n",
        formPeak, barePeak, captionPeak);

    const auto withProbe = [&](void (*fn)(benchmark::State&, const Probe&)) {
        return [fn, &probe](benchmark::State& state) { fn(state, probe); };
    };
    const auto add = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
    };
    add("startup_form", StartupForm);
    add("startup_floor", withProbe(StartupFloor));
    add("assembly_form", AssemblyForm);
    add("assembly_floor", withProbe(AssemblyFloor));
    add("paint_form", PaintForm);
    add("paint_floor", withProbe(PaintFloor));
    add("click_form", ClickForm);
    add("click_floor", withProbe(ClickFloor));
    add("click_delivery", ClickDelivery);

    // Repetitions interleaved in random order, so that a drift of the
    // machine's speed hits a figure and its floor alike; the medians count.
    std::vector<std::string> options { arguments.first().toStdString(),
        smoke ? "--benchmark_repetitions=1" : "--benchmark_repetitions=9",
        smoke ? "--benchmark_min_time=0.01" : "--benchmark_min_time=0.2",
        smoke ? "--benchmark_min_warmup_time=0" : "--benchmark_min_warmup_time=0.05",
        "--benchmark_enable_random_interleaving=true" };
    for (const QString& a : arguments)
        if (a.startsWith(QLatin1String("--benchmark_")))
            options.push_back(a.toStdString());
    std::vector<char*> optionPointers;
    for (std::string& o : options)
        optionPointers.push_back(o.data());
    int optionCount = int(optionPointers.size());
    benchmark::Initialize(&optionCount, optionPointers.data());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Every fragment class, upper and lower, in ten variants.
    RepaintCheckResult check;
    for (int d = 0; d < kFragmentCount; ++d) {
        const int lower = (d + kBenchLower - kBenchUpper + kFragmentCount) % kFragmentCount;
        const RepaintCheckResult r
            = CheckClickRepaints(d, lower, d == kBenchUpper ? kClickLine : 0);
        check.clicks += r.clicks;
        check.mostRepainted = std::max(check.mostRepainted, r.mostRepainted);
        check.violations += r.violations;
    }
    std::printf("check click-repaint: %d clicks in %d variants, at most %d controls repainted by "
                "one, %s\n",
        check.clicks, kFragmentCount, check.mostRepainted, check.violations ? "FAIL" : "PASS");
    const int violations = check.violations;
    if (int(messages.size()) != 0)
        std::printf("error: the window showed %d message boxes\n", int(messages.size()));

    const auto timeRatio = [&](const std::string& figure) {
        const double ours = reporter.medianMicroseconds(figure + "_form");
        const double floor = reporter.medianMicroseconds(figure + "_floor");
        return ours > 0 && floor > 0 ? ours / floor : -1.0;
    };
    const std::vector<Ratio> ratios {
        { "startup", timeRatio("startup"), 1.15 },
        { "assembly", timeRatio("assembly"), 1.5 },
        { "paint", timeRatio("paint"), 2.0 },
        { "click", timeRatio("click"), 1.5 },
        { "memory", formPeak > 0 && barePeak > 0 ? double(formPeak) / double(barePeak) : -1.0,
            1.10 },
    };
    int missed = 0;
    for (const Ratio& r : ratios)
        missed += !r.met();
    std::printf("%d of %zu figures meet their goal\n", int(ratios.size()) - missed, ratios.size());
    for (const Ratio& r : ratios)
        PrintRatio(r);
    std::fflush(stdout);
    return violations != 0 || reporter.failed() || int(messages.size()) != 0 ? 1 : 0;
}
