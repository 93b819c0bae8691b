// The state-graph layer on its own: the graph of a solution and of a
// student's rows, its texts, its layout's geometry for every variant, and
// its drawing.
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

#include "graph/GraphDot.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphLayout.h"
#include "graph/GraphStyle.h"
#include "graph/LabelPlacement.h"
#include "graph/StateGraph.h"

// Builds graphs with SolutionGraph() from the worked solution and with RowsGraph() from typed
// table rows, then follows them through the stages that depend on them. Label and wording checks
// read the graph alone; geometry checks pass it to LayOutGraph(); the drawing check hands graph,
// geometry and marks to DrawGraph() and counts coloured pixels. Transitions and states are
// addressed by index throughout, so geometry.transitions[i] and marks.faulty[i] have to mean
// graph.transitions[i]. The test functions share no state, so they can run alone or in another
// order.
Q_DECLARE_METATYPE(Automaton)
Q_DECLARE_METATYPE(TableRow)

namespace {

// Pads the variant to two digits, so 7 gives "07" and 37 stays "37". The result only labels
// failure messages here.
QString GraphName(int variant, Automaton automaton)
{
    return DotGraphName(QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0')), automaton);
}

} // namespace

// QtTest pairs a data function with its test by name: solutionGraphTexts_data() feeds
// solutionGraphTexts() only while the suffix matches.
class TestStateGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void solutionGraphTexts_data();
    void solutionGraphTexts();
    void rowsGraph();
    void layoutGeometryOfEveryVariant();
    void unreadableTextStaysOneLabel();
    void drawingShowsMarks();
};

void TestStateGraph::solutionGraphTexts_data()
{
    // Column names and types must match the QFETCH lines of the test. Automaton can be a column
    // because it is declared as a metatype above.
    QTest::addColumn<Automaton>("automaton");
    QTest::addColumn<int>("transition");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("words");
    // Variant 37: a2 -> a3 on X1·¬X2 with Y3; a1 -> a2 unconditional.
    QTest::newRow("mealy conditional") << Automaton::Mealy << 2 << QStringLiteral("X1·¬X2 / Y3")
                                       << QStringLiteral("из a2 в a3 при X1·¬X2, выход Y3");
    QTest::newRow("mealy unconditional") << Automaton::Mealy << 0 << QStringLiteral("1 / Y1")
                                         << QStringLiteral("из a1 в a2 без условия, выход Y1");
    // The same index 2 leads to a4 here but to a3 in the Mealy graph: the two automata of one
    // variant have different transitions. A Moore label stops after the condition, since the
    // output belongs to the state.
    QTest::newRow("moore") << Automaton::Moore << 2 << QStringLiteral("X1·¬X2")
                           << QStringLiteral("из a2 в a4 при X1·¬X2");
}

void TestStateGraph::solutionGraphTexts()
{
    QFETCH(Automaton, automaton);
    QFETCH(int, transition);
    QFETCH(QString, label);
    QFETCH(QString, words);
    // The variant is fixed, so data rows can vary only the automaton and the transition; a row for
    // another variant would need a column of its own.
    const VariantSolution solution = SolveVariant(3, 7);
    const StateGraph graph = SolutionGraph(solution, automaton);
    QCOMPARE(graph.transitionLabel(transition), label);
    QCOMPARE(graph.transitionWords(transition), words);
    QCOMPARE(graph.states.front().name, QStringLiteral("a1"));
    if (automaton == Automaton::Moore) {
        QCOMPARE(graph.states.size(), solution.states.size());
        // A state of the solution that has no output still says so with a dash, unlike a state
        // about which a student's rows say nothing, which shows its bare name (see rowsGraph).
        QCOMPARE(graph.stateLabel(0), QStringLiteral("a1 / —"));
        QCOMPARE(
            graph.stateLabel(graph.stateIndex(QStringLiteral("a3"))), QStringLiteral("a3 / Y2"));
    }
}

// The student's rows: conditions as the sheets print them (an unreadable
// one as typed), «—» for no output, rows without both states left out, a
// Moore state's differing outputs all shown.
void TestStateGraph::rowsGraph()
{
    // The second row has no target and is to be dropped. The third tests normalising: "!X2 & x1"
    // must come out as X1·¬X2, with inputs in order and the small x accepted. The fourth is a loop
    // from a2 to itself with a condition that can't be parsed.
    const std::vector<TableRow> mealy = {
        { QStringLiteral("a1"), QStringLiteral("a2"), QString(), QStringLiteral("Y1") },
        { QStringLiteral("a2"), QString(), QStringLiteral("X1"), QString() },
        { QStringLiteral("a2"), QStringLiteral("a5"), QStringLiteral("!X2 & x1"), QString() },
        { QStringLiteral("a2"), QStringLiteral("a2"), QStringLiteral("X1 ? X2"), QString() },
    };
    const StateGraph graph = RowsGraph(Automaton::Mealy, mealy);
    QCOMPARE(graph.transitions.size(), std::size_t(3));
    // A transition remembers its place in the student's table, not in the graph: with row 1
    // dropped, transition 1 comes from row 2. Without this, a mark on a row would land on the
    // wrong arrow.
    QCOMPARE(graph.transitions[1].row, 2);
    QCOMPARE(graph.transitionLabel(0), QStringLiteral("1 / Y1"));
    QCOMPARE(graph.transitionLabel(1), QStringLiteral("X1·¬X2 / —"));
    QCOMPARE(graph.transitionLabel(2), QStringLiteral("X1 ? X2 / —"));
    QCOMPARE(graph.transitionWords(1), QStringLiteral("из a2 в a5 при X1·¬X2, без выхода"));
    QStringList names;
    for (const GraphState& s : graph.states)
        names << s.name;
    // a2 is named by several rows but becomes one state.
    QCOMPARE(names, QStringList({ "a1", "a2", "a5" }));

    const std::vector<TableRow> moore = {
        { QStringLiteral("a2"), QStringLiteral("a3"), QStringLiteral("X1"), QStringLiteral("Y1") },
        { QStringLiteral("a2"), QStringLiteral("a4"), QStringLiteral("!X1"), QStringLiteral("Y2") },
    };
    const StateGraph mooreGraph = RowsGraph(Automaton::Moore, moore);
    QCOMPARE(mooreGraph.stateLabel(mooreGraph.stateIndex(QStringLiteral("a2"))),
        QStringLiteral("a2 / Y1, Y2"));
    // No row leaves a3, so its output is unknown and the label has neither a dash nor an output.
    QCOMPARE(
        mooreGraph.stateLabel(mooreGraph.stateIndex(QStringLiteral("a3"))), QStringLiteral("a3"));
    // No row mentions a1, yet it is in the graph, at index 0.
    QCOMPARE(mooreGraph.stateLabel(0), QStringLiteral("a1"));
    QCOMPARE(mooreGraph.transitionLabel(1), QStringLiteral("¬X1"));
}

// For all 100 variants and both automata: every state and transition
// placed, inside the bounds; no two labels overlap, no label covers a
// state, and each label lies nearer its own transition than any other.
void TestStateGraph::layoutGeometryOfEveryVariant()
{
    // Label faults are collected and reported together at the end, while QVERIFY2 leaves the
    // function at once. The checks that stop early are those without which the later measurements
    // would mean little.
    QStringList faults;
    for (int variant = 0; variant < 100; ++variant) {
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore }) {
            const StateGraph graph = SolutionGraph(solution, automaton);
            const GraphGeometry geometry = LayOutGraph(graph);
            const QString name = GraphName(variant, automaton);
            QVERIFY2(geometry.ok(), qPrintable(name + QStringLiteral(": ") + geometry.error));
            std::vector<std::vector<QPointF>> curves;
            for (const TransitionPlace& where : geometry.transitions) {
                QVERIFY2(where.spline.size() >= 4 && !where.labelBox.isEmpty(), qPrintable(name));
                // Filled in step with geometry.transitions, so curves[a] is the path of places[a]
                // in the comparisons below.
                curves.push_back(CurvePoints(where));
                for (const QPointF& p : curves.back())
                    QVERIFY2(geometry.bounds.contains(p), qPrintable(name));
                QVERIFY2(geometry.bounds.contains(where.labelBox), qPrintable(name));
            }
            // The 0.01 allows for rounding in the radius, so a circle of exactly the smallest
            // diameter passes.
            for (std::size_t s = 0; s < geometry.states.size(); ++s)
                QVERIFY2(geometry.states[s].radius >= GraphStyle::kSmallestDiameter / 2 - 0.01
                        && geometry.bounds.contains(geometry.states[s].centre),
                    qPrintable(name + QLatin1Char(' ') + graph.states[s].name));
            const auto& places = geometry.transitions;
            for (std::size_t a = 0; a < places.size(); ++a) {
                const QRectF box = places[a].labelBox;
                // Overlap is symmetric, so starting at a + 1 tests a pair once.
                // QRectF::intersects() wants a shared area: boxes that only touch along an edge
                // pass.
                for (std::size_t b = a + 1; b < places.size(); ++b)
                    if (box.intersects(places[b].labelBox))
                        faults << QStringLiteral("%1: labels %2 and %3 overlap")
                                      .arg(name)
                                      .arg(a)
                                      .arg(b);
                // The centre is passed as a list of one point; a box nearer to it than the radius
                // reaches into the circle.
                for (std::size_t s = 0; s < geometry.states.size(); ++s)
                    if (Distance(box, { geometry.states[s].centre }) < geometry.states[s].radius)
                        faults << QStringLiteral("%1: label %2 covers %3")
                                      .arg(name)
                                      .arg(a)
                                      .arg(graph.states[s].name);
                const double own = Distance(box, curves[a]);
                // This relation is not symmetric, so b starts at 0 and skips only a itself. A tie
                // is a fault too: with own = 4, another curve at 4 leaves the reader unable to
                // tell whose label it is.
                for (std::size_t b = 0; b < places.size(); ++b)
                    if (b != a && Distance(box, curves[b]) <= own)
                        faults << QStringLiteral(
                            "%1: label %2 is as near transition %3 as its own (%4 against %5)")
                                      .arg(name)
                                      .arg(a)
                                      .arg(b)
                                      .arg(own)
                                      .arg(Distance(box, curves[b]));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Whatever a student types stays one label of one transition: quotes,
// backslashes and DOT's own syntax are text.
void TestStateGraph::unreadableTextStaysOneLabel()
{
    // If the first quote ended the label, the rest would read as DOT: a closed attribute list,
    // then a second edge from a9 to a1. The counts of two states and one transition below would
    // then fail.
    const QString typed = QStringLiteral("X1\" ] ; a9 -> a1 [label=\"\\");
    const std::vector<TableRow> rows
        = { { QStringLiteral("a1"), QStringLiteral("a2"), typed, QString() } };
    const StateGraph graph = RowsGraph(Automaton::Mealy, rows);
    const GraphGeometry geometry = LayOutGraph(graph);
    QVERIFY2(geometry.ok(), qPrintable(geometry.error));
    QCOMPARE(geometry.states.size(), std::size_t(2));
    QCOMPARE(geometry.transitions.size(), std::size_t(1));
    // The graph keeps the text as typed; escaping belongs to DotText(), where a quote becomes \"
    // and a backslash is doubled.
    QCOMPARE(graph.transitionLabel(0), typed + QStringLiteral(" / —"));
    QVERIFY(DotText(graph, QStringLiteral("g"))
                .contains("\"X1\\\" ] ; a9 -> a1 [label=\\\"\\\\ / —\""));
}

// What is drawn: a faulty transition in orange, a selected one in the
// selection's colour, the rest black; nothing of either colour otherwise.
void TestStateGraph::drawingShowsMarks()
{
    const StateGraph graph = SolutionGraph(SolveVariant(3, 7), Automaton::Mealy);
    const GraphGeometry geometry = LayOutGraph(graph);
    QVERIFY(geometry.ok());
    const auto render = [&](const GraphMarks& marks) {
        QImage image(geometry.bounds.size().toSize(), QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the fill, count() could find colours that
        // nobody drew.
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawGraph(painter, graph, geometry, marks);
        return image;
    };
    // Antialiased strokes blend with the white ground: a pixel is of a
    // colour when it leans the same way from grey.
    const auto count = [](const QImage& image, const QColor& colour) {
        // The colour passed in only picks the rule; pixels are not compared with it. For orange,
        // (255, 200, 150) counts, as red leads blue by 105 and green by 55, while white leads by
        // 0. The last rule takes dark, nearly grey pixels: a half-blended edge of (128, 128, 128)
        // is too light to count as ink.
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (colour == GraphStyle::kFaulty)
                    n += c.red() - c.blue() > 80 && c.red() - c.green() > 40;
                else if (colour == GraphStyle::kSelected)
                    n += c.blue() - c.red() > 80;
                else
                    n += c.value() < 96 && c.saturation() < 30;
            }
        }
        return n;
    };
    const QImage plain = render({});
    QCOMPARE(count(plain, GraphStyle::kFaulty), 0);
    // Guards the zero above: an empty picture would have no orange either.
    QVERIFY(count(plain, GraphStyle::kInk) > 200);
    GraphMarks marks;
    // One flag per transition, sized before marks.faulty[2] is set. The selected transition is a
    // different one, so that neither colour can hide the other.
    marks.faulty.assign(graph.transitions.size(), false);
    marks.faulty[2] = true;
    marks.selectedTransition = 5;
    const QImage marked = render(marks);
    QVERIFY(count(marked, GraphStyle::kFaulty) > 20);
    QVERIFY(count(marked, GraphStyle::kSelected) > 20);
    // The orange lies along transition 2 and its label.
    const QRectF box = geometry.transitions[2].labelBox;
    // The label box is used directly as pixel coordinates, with no shift by the bounds' corner.
    // toAlignedRect() rounds outwards, so partly covered edge pixels stay in the copy.
    const QImage label = marked.copy(box.toAlignedRect());
    QVERIFY(count(label, GraphStyle::kFaulty) > 5);
}

// Drawing text with QPainter needs a GUI application object, which QTEST_APPLESS_MAIN would not
// create.
QTEST_MAIN(TestStateGraph)
#include "tst_stategraph.moc"
