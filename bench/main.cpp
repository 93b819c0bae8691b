// Measures the program against the toolkit's own floor, each figure and its
// floor in the same run, and prints one ratio per figure with its goal:
//   process_start      the program started as a whole process until its
//                      window's first paint is done, against the same
//                      window at start built plainly from stock widgets
//                      (bench/FloorProgram.cpp), on the offscreen platform;
//                      a window with one label is measured beside them as a
//                      reference without a goal;
//   process_start_x11  the same under an Xvfb that the run starts itself;
//   process_memory     the peak resident size of those two processes;
//   answers_pdf_time   gsa-answers writing the 100-page PDF, as a whole
//                      process, against a program that writes the same
//                      pages with QPdfWriter, the schemes as the frames'
//                      distinct pictures, each made once and stored once
//                      (bench/AnswersFloorProgram.cpp --frame-pictures);
//                      each scheme a picture of its own per page
//                      (--page-pictures) is measured beside, as a reference
//                      without a goal;
//   answers_pdf_memory the peak resident size of those processes;
//   answers_pdf_size_of_600kB  the PDF's size against 600 kB;
//   assembly           AssembleScheme, against creating as many plain
//                      widgets in a panel, in the same tree; between two
//                      rebuilds the floor's panel shows the scheme drawn
//                      with one QPainter;
//   paint              the scheme panel rendered into an image, against the
//                      same strokes, figures and captions drawn with one
//                      QPainter;
//   click              a press and release on a line until its repaint is
//                      done, against a press and release delivered to a bare
//                      widget of the line's size that repaints itself;
//   table_check        gsa-answers --check judging a class's file of 10,000
//                      rows (bench/ClassTables), against the one second it
//                      may take;
//   table_check_chain  one table of 100,000 rows chaining as many states,
//                      against two seconds;
//   table_check_million
//                      1,000,000 rows of a class's students, against two
//                      seconds;
//   table_check_hostile
//                      100,000 rows of students' tables drawn at random, the
//                      renaming search's worst, against two seconds;
//   state_graph        the largest state graph of all variants and both
//                      automata laid out (Graphviz's dot) and drawn into an
//                      image at twice its size, against the 10 ms it may
//                      take.
// The full run exits 1 when a ratio misses its goal. It also checks that a
// click repaints only the controls that overlap the clicked line, and fails
// when it does not. The smoke run (--smoke) checks no timing: only that
// every figure is measured and that the repaint check holds. --processes
// measures only the whole-process figures (the answer sheets' included),
// and exits 1 when one is not measured or misses its goal.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include <sched.h>

#include "answers/TableFile.h"
#include "bench/ClassTables.h"
#include "bench/Floors.h"
#include "bench/Harness.h"
#include "bench/Processes.h"
#include "bench/Ratios.h"
#include "bench/RepaintCheck.h"
#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphLayout.h"
#include "graph/StateGraph.h"
#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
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
    QPoint clickPoint; // where the click figure clicks, in the window
};

TPaintLink* ClickLine()
{
    return testsupport::TheExercise().UpperFrames[kBenchUpper]
        ? testsupport::TheExercise().UpperFrames[kBenchUpper]->Link(kClickLine)
        : nullptr;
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
    const QPoint at = PrepareClick(*f.form);
    if (at.x() >= 0) {
        const TPaintLink* line = ClickLine();
        p.clickLineRect = QRect(line->mapTo(f.form.get(), QPoint(0, 0)), line->size());
        p.clickPoint = at;
    }
    return p;
}

// False, and the benchmark marked failed, when the fixture's window never
// painted.
bool Ready(benchmark::State& state, const FormFixture& fixture)
{
    if (!fixture.painted)
        state.SkipWithError("the window was never painted");
    return fixture.painted;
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

// Paints the scheme on a panel of the floor's window with one QPainter, in
// place of the panel's own paint.
class PanelPicture : public QObject {
public:
    PanelPicture(QWidget* panel, const SchemeDrawing& drawing)
        : m_drawing(drawing)
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QPainter painter(static_cast<QWidget*>(watched));
        m_drawing.paint(painter);
        return true;
    }

private:
    const SchemeDrawing& m_drawing;
};

// Between two rebuilds the panel shows the scheme, so that the untimed part
// repaints the same picture as the program's does: that repaint leaves the
// caches as cold for the next rebuild as for the next assembly.
void AssemblyFloor(benchmark::State& state, const Probe& probe)
{
    auto window = CreateBareWindow(probe.windowSize, probe.panels);
    auto* panel = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).at(probe.schemePanel);
    PanelPicture picture(panel, probe.drawing);
    ShowAndWaitForFirstPaint(window.get());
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

// A bare widget that repaints itself when a click ends on it, as a line
// repaints with its tick.
class ClickTarget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) override { }
    void mouseReleaseEvent(QMouseEvent*) override { update(); }
};

void ClickFloor(benchmark::State& state, const Probe& probe)
{
    auto window = CreateBareWindow(probe.windowSize, probe.panels);
    auto* target = new ClickTarget(window.get());
    target->setGeometry(probe.clickLineRect);
    ShowAndWaitForFirstPaint(window.get());
    DrainEvents();
    const QPoint at = probe.clickPoint;
    PaintCounter counter;
    counter.watch(target);
    for (auto _ : state) {
        const int before = counter.count(target);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        if (!ProcessEventsUntil([&] { return counter.count(target) > before; })) {
            state.SkipWithError("a click on the bare widget did not repaint it");
            break;
        }
    }
}

// --- table check

constexpr int kClassRows = 10000;
constexpr int kChainRows = 100000;
constexpr int kMillionRows = 1000000;
constexpr int kHostileRows = 100000;

void TableCheck(benchmark::State& state, const QByteArray& file)
{
    for (auto _ : state) {
        const TableFileCheck check = CheckTableBytes(file);
        if (check.exitCode == 2) {
            state.SkipWithError("the class's file was refused");
            return;
        }
        benchmark::DoNotOptimize(check.report.size());
    }
}

// --- state graph

// The graph with the most states and transitions of all variants and both
// automata: the most a layout has to do.
StateGraph LargestStateGraph()
{
    StateGraph largest;
    std::size_t most = 0;
    for (int variant = 0; variant < 100; ++variant) {
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore }) {
            StateGraph graph = SolutionGraph(solution, automaton);
            const std::size_t size = graph.states.size() + graph.transitions.size();
            if (size > most) {
                most = size;
                largest = std::move(graph);
            }
        }
    }
    return largest;
}

// As the window's pane and a sheet's page do it: a layout, then a drawing,
// here at twice the layout's size, as on a screen of scale 2.
void StateGraphFigure(benchmark::State& state, const StateGraph& graph)
{
    for (auto _ : state) {
        const GraphGeometry geometry = LayOutGraph(graph);
        if (!geometry.ok()) {
            state.SkipWithError(qPrintable(geometry.error));
            return;
        }
        QImage image((geometry.bounds.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        DrawGraph(painter, graph, geometry);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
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

// How many figures were not measured (each printed as an error; the X11
// figure may lack only where no X server started) and how many missed their
// goal; prints the count of goals met (not for a smoke run) and every ratio
// line.
struct Verdict {
    int unmeasured = 0;
    int missed = 0;
};

Verdict JudgeRatios(const std::vector<Ratio>& ratios, bool haveX, bool smoke)
{
    Verdict verdict;
    for (const Ratio& r : ratios) {
        const bool mayLack = r.name == "process_start_x11" && !haveX;
        if (r.value < 0 && !mayLack) {
            ++verdict.unmeasured;
            std::printf("error: %s was not measured\n", r.name.c_str());
        }
        if (r.value >= 0 && !r.met())
            ++verdict.missed;
    }
    if (!smoke)
        std::printf("%d of %zu figures meet their goal\n", int(ratios.size()) - verdict.missed,
            ratios.size());
    for (const Ratio& r : ratios)
        PrintRatio(r);
    return verdict;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const std::string kQuitSwitch = "GSA_QUIT_AFTER_FIRST_PAINT=1";

// The programs the whole-process figures start: ours, its floor (the same
// window built plainly), and the one-label window, kept as a reference
// without a goal.
const std::vector<std::string> kCommands[] = {
    { GSA_PROGRAM },
    { GSA_FLOOR_PROGRAM },
    { GSA_FLOOR_PROGRAM, "--label" },
};
constexpr int kOurs = 0, kFloor = 1, kReference = 2, kCommandCount = 3;

// The three programs started in turn, each to its first paint: the median
// of the ratios within a round, ours and the reference each to the floor,
// or -1 when a run failed. The order within a round rotates, so that none
// always runs on a machine another has just warmed.
struct ProcessTimes {
    double ratio = -1; // ours to the floor
    double referenceRatio = -1; // ours to the one-label window
    double ms[kCommandCount] = { -1, -1, -1 };
};

ProcessTimes PairedStartTimes(const std::vector<std::string>& environment, int rounds, int warmUp)
{
    std::vector<std::string> env = environment;
    env.push_back(kQuitSwitch);
    std::vector<double> ratios, referenceRatios, ms[kCommandCount];
    for (int i = 0; i < warmUp + rounds; ++i) {
        double seconds[kCommandCount];
        for (int k = 0; k < kCommandCount; ++k) {
            const int which = (i + k) % kCommandCount;
            const std::optional<ProcessRun> run = RunProcess(kCommands[which], env);
            if (!run)
                return {};
            seconds[which] = run->seconds;
        }
        if (i < warmUp)
            continue;
        ratios.push_back(seconds[kOurs] / seconds[kFloor]);
        referenceRatios.push_back(seconds[kOurs] / seconds[kReference]);
        for (int k = 0; k < kCommandCount; ++k)
            ms[k].push_back(seconds[k] * 1e3);
    }
    ProcessTimes times { Median(ratios), Median(referenceRatios) };
    for (int k = 0; k < kCommandCount; ++k)
        times.ms[k] = Median(ms[k]);
    return times;
}

// Ours to the floor, -1 where either was not measured.
double PeakRatio(double ours, double floor) { return ours > 0 && floor > 0 ? ours / floor : -1.0; }

// The peaks of the three programs, offscreen, median of a few runs each.
struct ProcessPeaks {
    double kiB[kCommandCount] = { -1, -1, -1 };
    double ratio(int floor) const { return PeakRatio(kiB[kOurs], kiB[floor]); }
};

ProcessPeaks StartPeaks(const char* launcher, int runs)
{
    const std::vector<std::string> env { "QT_QPA_PLATFORM=offscreen", kQuitSwitch };
    std::vector<double> kiB[kCommandCount];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < kCommandCount; ++k) {
            const std::optional<ProcessRun> run = RunProcess(kCommands[k], env, launcher);
            if (!run)
                return {};
            kiB[k].push_back(double(run->peakKiB));
        }
    ProcessPeaks peaks;
    for (int k = 0; k < kCommandCount; ++k)
        peaks.kiB[k] = Median(kiB[k]);
    return peaks;
}

// gsa-answers writing the first pages of the PDF (all 100 but in a smoke
// run) and its floors writing the same, in rounds, the order rotating from
// round to round, each run through the peak launcher: the medians of the
// time ratios and of the peaks, and the size of ours. Then gsa-answers
// writing the SVG of one sheet, timed and weighed without a floor.
struct AnswersFigures {
    double timeRatio = -1; // ours to the floor (frame pictures)
    double referenceTimeRatio = -1; // ours to the page pictures
    double seconds[3] = { -1, -1, -1 }; // ours, floor, page pictures
    double kiB[3] = { -1, -1, -1 };
    double pdfBytes = -1;
    double svgSeconds = -1;
    double svgBytes = -1;
};

double FileBytes(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() ? double(info.size()) : -1.0;
}

AnswersFigures AnswersSheets(const char* launcher, int rounds, int pages)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const auto path = [&](const char* name) {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    };
    const std::string ours = path("ours.pdf"), floor = path("floor.pdf"),
                      reference = path("reference.pdf"), svg = path("ours.svg");
    const std::vector<std::string> env { "QT_QPA_PLATFORM=offscreen" };
    constexpr int kTimeoutMs = 300000;
    const std::string last
        = QStringLiteral("00-%1").arg(pages - 1, 2, 10, QLatin1Char('0')).toStdString();
    const std::string count = std::to_string(pages);
    const std::vector<std::string> commands[] = {
        { GSA_ANSWERS_PROGRAM, "-o", ours, "--variant", last },
        { GSA_ANSWERS_FLOOR_PROGRAM, "--frame-pictures", floor, count },
        { GSA_ANSWERS_FLOOR_PROGRAM, "--page-pictures", reference, count },
    };
    std::vector<double> ratios, referenceRatios, seconds[3], kiB[3];
    for (int i = 0; i < rounds; ++i) {
        double round[3];
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            const std::optional<ProcessRun> run
                = RunProcess(commands[which], env, launcher, kTimeoutMs);
            if (!run)
                return {};
            round[which] = run->seconds;
            seconds[which].push_back(run->seconds);
            kiB[which].push_back(double(run->peakKiB));
        }
        ratios.push_back(round[0] / round[1]);
        referenceRatios.push_back(round[0] / round[2]);
    }
    AnswersFigures figures { Median(ratios), Median(referenceRatios) };
    for (int k = 0; k < 3; ++k) {
        figures.seconds[k] = Median(seconds[k]);
        figures.kiB[k] = Median(kiB[k]);
    }
    figures.pdfBytes = FileBytes(ours);
    std::vector<double> svgSeconds;
    for (int i = 0; i < rounds; ++i) {
        const std::optional<ProcessRun> run = RunProcess(
            { GSA_ANSWERS_PROGRAM, "-o", svg, "--variant", "37" }, env, launcher, kTimeoutMs);
        if (!run)
            return {};
        svgSeconds.push_back(run->seconds);
    }
    figures.svgSeconds = Median(svgSeconds);
    figures.svgBytes = FileBytes(svg);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything grows this process: see RunAsPeakLauncher.
    if (argc >= 3 && std::strcmp(argv[1], kPeakLauncherFlag) == 0)
        return RunAsPeakLauncher(argv + 2);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QStringList arguments = QCoreApplication::arguments();

    const bool smoke = arguments.contains(QLatin1String("--smoke"));
    const bool processesOnly = arguments.contains(QLatin1String("--processes"));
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

    // Whole processes, each started in the preview folder.
    const int pairs = smoke ? 1 : 15;
    const int warmUp = smoke ? 0 : 2;
    const ProcessTimes offscreen = PairedStartTimes({ "QT_QPA_PLATFORM=offscreen" }, pairs, warmUp);
    std::printf("process start, offscreen: %.1f ms, floor %.1f ms, one label %.1f ms (medians of "
                "%d runs each)\n",
        offscreen.ms[kOurs], offscreen.ms[kFloor], offscreen.ms[kReference], pairs);
    ProcessTimes x11;
    bool haveX = false;
    {
        XServer xserver;
        // The screen of the offscreen platform.
        haveX = xserver.start(800, 800);
        if (haveX) {
            x11 = PairedStartTimes(xserver.environment(), pairs, warmUp);
            std::printf("process start, X11: %.1f ms, floor %.1f ms, one label %.1f ms\n",
                x11.ms[kOurs], x11.ms[kFloor], x11.ms[kReference]);
        } else {
            std::printf("process start, X11: not measured: %s\n", xserver.error().c_str());
        }
    }
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    const ProcessPeaks peaks = StartPeaks(self.constData(), smoke ? 1 : 3);
    std::printf("process memory: peak %.0f KiB, floor %.0f KiB, one label %.0f KiB\n",
        peaks.kiB[kOurs], peaks.kiB[kFloor], peaks.kiB[kReference]);
    // Against the one-label window, for reference only: no goal.
    std::printf("reference against one label: process_start %.3f, process_start_x11 %.3f, "
                "process_memory %.3f\n",
        offscreen.referenceRatio, x11.referenceRatio, peaks.ratio(kReference));
    const int answerPages = smoke ? 10 : 100;
    const int answerRounds = smoke ? 1 : 5;
    const AnswersFigures answers = AnswersSheets(self.constData(), answerRounds, answerPages);
    std::printf("answer sheets, %d-page PDF: %.2f s, peak %.0f KiB, %.0f bytes; floor (frame "
                "pictures) %.2f s, peak %.0f KiB; page pictures %.2f s, peak %.0f KiB (medians of "
                "%d runs each)\n",
        answerPages, answers.seconds[0], answers.kiB[0], answers.pdfBytes, answers.seconds[1],
        answers.kiB[1], answers.seconds[2], answers.kiB[2], answerRounds);
    std::printf("answer sheet, SVG of one variant: %.3f s, %.0f bytes\n", answers.svgSeconds,
        answers.svgBytes);
    // Against the page pictures, for reference only: no goal.
    std::printf("reference against page pictures: answers_pdf_time %.3f, answers_pdf_memory "
                "%.3f\n",
        answers.referenceTimeRatio, PeakRatio(answers.kiB[0], answers.kiB[2]));
    std::vector<Ratio> ratios {
        { "process_start", offscreen.ratio, 1.05 },
        { "process_start_x11", x11.ratio, 1.05 },
        { "process_memory", peaks.ratio(kFloor), 1.03 },
        { "answers_pdf_time", answers.timeRatio, 0.35 },
        { "answers_pdf_memory", PeakRatio(answers.kiB[0], answers.kiB[1]), 1.0 },
        // And at most 80 MiB whatever the floor's.
        { "answers_pdf_memory_of_80MiB", PeakRatio(answers.kiB[0], 80 * 1024), 1.0 },
        // The 100-page file at most 600 kB.
        { "answers_pdf_size_of_600kB", PeakRatio(answers.pdfBytes, 600e3), 1.0 },
    };
    if (processesOnly) {
        const Verdict verdict = JudgeRatios(ratios, haveX, smoke);
        std::fflush(stdout);
        return verdict.unmeasured != 0 || (!smoke && verdict.missed != 0) ? 1 : 0;
    }

    const auto withProbe = [&](void (*fn)(benchmark::State&, const Probe&)) {
        return [fn, &probe](benchmark::State& state) { fn(state, probe); };
    };
    const auto add = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
    };
    add("assembly_form", AssemblyForm);
    add("assembly_floor", withProbe(AssemblyFloor));
    add("paint_form", PaintForm);
    add("paint_floor", withProbe(PaintFloor));
    add("click_form", ClickForm);
    add("click_floor", withProbe(ClickFloor));
    const QByteArray classFile = ClassTableFile(kClassRows);
    add("table_check", [&classFile](benchmark::State& state) { TableCheck(state, classFile); });
    // The large files a tenth the size in a smoke run: only that they are
    // measured counts there.
    const int scale = smoke ? 10 : 1;
    const QByteArray chainFile = ChainTableFile(kChainRows / scale);
    add("table_check_chain",
        [&chainFile](benchmark::State& state) { TableCheck(state, chainFile); });
    const QByteArray millionFile = ClassTableFile(kMillionRows / scale, true);
    add("table_check_million",
        [&millionFile](benchmark::State& state) { TableCheck(state, millionFile); });
    const QByteArray hostileFile = RandomTablesFile(kHostileRows / scale);
    add("table_check_hostile",
        [&hostileFile](benchmark::State& state) { TableCheck(state, hostileFile); });
    const StateGraph largestGraph = LargestStateGraph();
    add("state_graph",
        [&largestGraph](benchmark::State& state) { StateGraphFigure(state, largestGraph); });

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
    ratios.push_back({ "assembly", timeRatio("assembly"), 1.30 });
    ratios.push_back({ "paint", timeRatio("paint"), 1.50 });
    ratios.push_back({ "click", timeRatio("click"), 1.10 });
    const double tableCheck = reporter.medianMicroseconds("table_check");
    std::printf("table check: %d rows in %.1f ms\n", kClassRows, tableCheck / 1e3);
    ratios.push_back({ "table_check", tableCheck > 0 ? tableCheck / 1e6 : -1.0, 1.0 });
    for (const auto& [figure, rows] :
        { std::pair<const char*, int> { "table_check_chain", kChainRows },
            { "table_check_million", kMillionRows }, { "table_check_hostile", kHostileRows } }) {
        const double us = reporter.medianMicroseconds(figure);
        std::printf("%s: %d rows in %.1f ms\n", figure, rows / scale, us / 1e3);
        ratios.push_back({ figure, us > 0 ? us / 2e6 : -1.0, 1.0 });
    }
    const double stateGraph = reporter.medianMicroseconds("state_graph");
    std::printf("state graph: %zu states and %zu transitions laid out and drawn in %.2f ms\n",
        largestGraph.states.size(), largestGraph.transitions.size(), stateGraph / 1e3);
    ratios.push_back({ "state_graph", stateGraph > 0 ? stateGraph / 1e4 : -1.0, 1.0 });
    const Verdict verdict = JudgeRatios(ratios, haveX, smoke);
    const bool failed = violations != 0 || reporter.failed() || messages.size() != 0
        || verdict.unmeasured != 0 || (!smoke && verdict.missed != 0);
    std::fflush(stdout);
    return failed ? 1 : 0;
}
