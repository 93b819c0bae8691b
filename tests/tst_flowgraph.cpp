// The flow graph against the drawing: every line of every frame is in the
// graph, and its ends touch what the graph says it leaves and enters.

#include <QTest>

#include <map>
#include <set>

#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "support/Strokes.h"
#include "widgets/Fonts.h"

using namespace testsupport;

namespace {

// How far an end may lie from what it touches.
constexpr int kTouch = 4;

// Both pointers refer to objects owned elsewhere. A copied case therefore stays usable after the
// vector from AllFrames() is gone, as in the tests, which index a temporary list.
struct FrameCase {
    const FrameLayout* layout;
    const FlowGraph* graph;
};

// The order is fixed: start frame, end frame, the upper fragments by digit, then the lower ones.
// The tests receive only a position in this list and build it again, so the order must be the same
// on each call. Upper digit d stands at 2 + d, its lower twin at 2 + kFragmentCount + d.
std::vector<FrameCase> AllFrames()
{
    std::vector<FrameCase> frames { { &StartLayout(), &StartFlow() },
        { &EndLayout(), &EndFlow() } };
    for (int lower = 0; lower < 2; ++lower) {
        for (int d = 0; d < kFragmentCount; ++d)
            frames.push_back({ &FragmentLayout(d, lower), &FragmentFlow(d, lower) });
    }
    return frames;
}

// Names a node in failure messages. Entry, exit and junctions are described by kind, a junction
// also by its index; other nodes show their control name and quoted caption. The node must be a
// valid index into graph.nodes.
QString NodeText(const FlowGraph& graph, int node)
{
    const FlowNode& n = graph.nodes[node];
    switch (n.kind) {
    case NodeKind::Entry:
        return QStringLiteral("the entry");
    case NodeKind::Exit:
        return QStringLiteral("the exit");
    case NodeKind::Junction:
        return QStringLiteral("junction #%1").arg(node);
    default:
        return QString::fromStdString(n.control + " \"" + n.caption + "\"");
    }
}

// Layout captions are UTF-8 and may be padded with blanks, which would spoil an exact comparison
// with "Да" or "Нет".
QString Trimmed(const char* caption) { return QString::fromUtf8(caption).trimmed(); }

} // namespace

// Three tests run once per frame on the same rows, one compares the twins, and the last two also
// walk whole schemes assembled by SchemeFlow.
class TestFlowGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }
    void everyLineInTheGraph_data();
    void everyLineInTheGraph();
    void endsTouchWhatTheyName_data() { everyLineInTheGraph_data(); }
    void endsTouchWhatTheyName();
    void verticesAndBranches_data() { everyLineInTheGraph_data(); }
    void verticesAndBranches();
    void twinsShareTheirFlow();
    void everySchemeRunsFromStartToEnd();
    void walkingHelpers();
};

// The row carries only the position in AllFrames(); the component name serves as its tag, so a
// failure tells which frame it concerns.
void TestFlowGraph::everyLineInTheGraph_data()
{
    QTest::addColumn<int>("index");
    int i = 0;
    for (const FrameCase& frame : AllFrames()) {
        QTest::newRow(frame.layout->componentName.c_str()) << i;
        ++i;
    }
}

void TestFlowGraph::everyLineInTheGraph()
{
    QFETCH(int, index);
    const FrameCase frame = AllFrames()[index];
    const FlowGraph& graph = *frame.graph;
    // Makes sure the layout and the graph paired in AllFrames() belong to the same frame before
    // their contents are compared.
    QCOMPARE(graph.frames.front(), frame.layout->componentName);

    // Multisets keep duplicates: drawn lines {1, 2} against graph lines {1, 2, 2} fail here, while
    // plain sets would compare equal.
    std::multiset<int> drawn, inGraph;
    for (const ControlLayout& control : frame.layout->controls) {
        // Links are collected for the comparison below; any other control must be a vertex that
        // the graph finds by name.
        if (control.isLink())
            drawn.insert(control.lineNumber());
        else
            QVERIFY2(graph.vertex(control.name) >= 0, control.name);
    }
    for (const FlowLine& line : graph.lines) {
        inGraph.insert(line.line);
        // Both ends must be valid node indexes, because the other tests use them to index
        // graph.nodes directly.
        QVERIFY2(line.from >= 0 && line.from < int(graph.nodes.size()),
            qPrintable(QString::number(line.line)));
        QVERIFY2(line.to >= 0 && line.to < int(graph.nodes.size()),
            qPrintable(QString::number(line.line)));
    }
    QCOMPARE(inGraph, drawn);
}

// Paints the controls of a real frame widget and compares pixels with the graph. Each line must
// fit its two nodes, and then the ends collected at each junction must lie close to one another.
void TestFlowGraph::endsTouchWhatTheyName()
{
    QFETCH(int, index);
    const FrameCase frame = AllFrames()[index];
    const FlowGraph& graph = *frame.graph;
    TFrame widget(nullptr, *frame.layout);
    // Entry and exit have no control to paint, so fixed points stand for them: column 149 in the
    // top row and in the bottom one, which is height() - 1 because rows count from 0.
    const QPoint entryPoint(149, 0);
    const QPoint exitPoint(149, widget.height() - 1);

    // Pixels are kept by object name, so that vertices are found through FlowNode::control and
    // lines through "PaintLink" plus their number.
    std::map<std::string, std::vector<QPoint>> painted;
    for (TPaintBlock* control : widget.findChildren<TPaintBlock*>())
        painted[control->objectName().toStdString()] = PaintedPixels(control);
    // The explicit return type matters: without it the lambda would return a copy of the list.
    // References into a std::map stay valid when later lookups add entries.
    const auto linePixels = [&](int n) -> const std::vector<QPoint>& {
        return painted["PaintLink" + std::to_string(n)];
    };

    // Touching a node, with junctions judged by the other lines meeting there.
    const auto touches = [&](const FlowLine& line, int node, QPoint end, bool entering) {
        // Distances are squared, so the limit is 4 * 4 = 16: an end 2 px across and 3 px down is 4
        // + 9 = 13 away and touches, while 3 and 3 give 18 and do not.
        const FlowNode& n = graph.nodes[node];
        // A line with joins set ends on the stroke of that other line, so its tip is judged
        // against this stroke whatever its target node is. Its starting end is still judged by the
        // node.
        if (entering && line.joins != 0)
            return DistanceSquaredTo(linePixels(line.joins), end) <= kTouch * kTouch;
        switch (n.kind) {
        case NodeKind::Entry:
            return DistanceSquared(end, entryPoint) <= kTouch * kTouch;
        case NodeKind::Exit:
            return DistanceSquared(end, exitPoint) <= kTouch * kTouch;
        case NodeKind::Junction:
            // The line itself is skipped by address, since its own stroke would match at distance
            // 0. This works only while the argument refers to the element of graph.lines and not
            // to a copy.
            for (const FlowLine& other : graph.lines) {
                if (&other != &line && (other.from == node || other.to == node)
                    && DistanceSquaredTo(linePixels(other.line), end) <= kTouch * kTouch)
                    return true;
            }
            return false;
        default:
            return DistanceSquaredTo(painted[n.control], end) <= kTouch * kTouch;
        }
    };

    // The end of every line at each junction, to see that they meet at one point.
    std::map<int, std::vector<std::pair<int, QPoint>>> atJunction;
    for (const FlowLine& line : graph.lines) {
        TPaintLink* control = widget.Link(line.line);
        QVERIFY(control);
        const std::optional<LineEnds> ends = EndsOf(control);
        QVERIFY2(ends, qPrintable(control->objectName()));
        const std::vector<QPoint>& stroke = linePixels(line.line);
        // Both ends must be painted pixels of the line, so that the checks below rest on what is
        // really drawn.
        for (QPoint end : { ends->tail, ends->tip })
            QVERIFY2(std::find(stroke.begin(), stroke.end(), end) != stroke.end(),
                qPrintable(
                    control->objectName() + QStringLiteral(": no stroke at ") + PointText(end)));

        // An arrow enters at its tip; a plain line may be read either way.
        std::vector<std::pair<QPoint, QPoint>> readings { { ends->tail, ends->tip } };
        // Without an arrowhead the drawing gives no direction, so the reversed reading is tried
        // too. With a head, the tip must be at the node the line enters.
        if (!ends->hasHead)
            readings.push_back({ ends->tip, ends->tail });
        bool touched = false;
        // Both ends must fit in the same reading. The first that fits is taken and the loop left,
        // so the junction ends are recorded from one reading only.
        for (const auto& [from, to] : readings) {
            if (!touches(line, line.from, from, false) || !touches(line, line.to, to, true))
                continue;
            touched = true;
            if (graph.nodes[line.from].kind == NodeKind::Junction)
                atJunction[line.from].push_back({ line.line, from });
            // A joining line meets another stroke somewhere along its length, so its tip is kept
            // out of the common point of the junction.
            if (graph.nodes[line.to].kind == NodeKind::Junction && line.joins == 0)
                atJunction[line.to].push_back({ line.line, to });
            break;
        }
        QVERIFY2(touched,
            qPrintable(QStringLiteral("%1: PaintLink%2 %3-%4 does not run from %5 to %6")
                           .arg(QString::fromStdString(graph.frames.front()))
                           .arg(line.line)
                           .arg(PointText(ends->tail), PointText(ends->tip),
                               NodeText(graph, line.from), NodeText(graph, line.to))));
    }
    // Every pair is compared, not just neighbours: ends at x = 0, 4 and 8 in one row touch one
    // after the other, but the outer two are 64 apart, over the limit of 16. Comparing an end with
    // itself gives 0 and does no harm.
    for (const auto& [node, ends] : atJunction) {
        QVERIFY2(ends.size() >= 2, qPrintable(NodeText(graph, node)));
        for (const auto& [a, endA] : ends) {
            for (const auto& [b, endB] : ends)
                QVERIFY2(DistanceSquared(endA, endB) <= kTouch * kTouch,
                    qPrintable(QStringLiteral("%1: PaintLink%2 and PaintLink%3 miss at %4")
                                   .arg(QString::fromStdString(graph.frames.front()))
                                   .arg(a)
                                   .arg(b)
                                   .arg(NodeText(graph, node))));
        }
    }
}

// Checks for each kind of node how many lines enter and leave it. Only a condition may split the
// flow; operators, junctions and the entry have exactly one line out.
void TestFlowGraph::verticesAndBranches()
{
    QFETCH(int, index);
    const FrameCase frame = AllFrames()[index];
    const FlowGraph& graph = *frame.graph;
    // Layout rows by line number, used to read the caption of a branch line. The lookup relies on
    // each graph line having a row, which everyLineInTheGraph checks.
    std::map<int, const ControlLayout*> lineRows;
    for (const ControlLayout& control : frame.layout->controls) {
        if (control.isLink())
            lineRows[control.lineNumber()] = &control;
    }
    for (int i = 0; i < int(graph.nodes.size()); ++i) {
        const FlowNode& node = graph.nodes[i];
        const auto out = graph.linesFrom(i);
        const auto in = graph.linesInto(i);
        const QString name = NodeText(graph, i);
        switch (node.kind) {
        // On its own, the start frame has no lines: its vertex is itself the exit of the graph. In
        // a scheme the first line of the upper fragment leaves it, as walkingHelpers checks.
        case NodeKind::Start:
            QVERIFY2(in.empty() && out.empty() && graph.exit == i, qPrintable(name));
            break;
        case NodeKind::End:
            QVERIFY2(out.empty() && in.size() == 1, qPrintable(name));
            break;
        case NodeKind::Operator:
            QVERIFY2(out.size() == 1 && !in.empty(), qPrintable(name));
            QCOMPARE(out.front()->branch, Branch::None);
            break;
        case NodeKind::Condition: {
            QVERIFY2(out.size() == 2 && !in.empty(), qPrintable(name));
            // Two lines of the same branch collapse to one element, so the comparison after the
            // loop fails unless there is one "yes" and one "no". It also rejects a line without a
            // branch, which the caption check would let pass if captioned "Нет".
            std::set<Branch> branches;
            for (const FlowLine* line : out) {
                // The branch is the one the line's caption names.
                const QString caption = Trimmed(lineRows[line->line]->caption);
                QCOMPARE(caption,
                    line->branch == Branch::Yes ? QStringLiteral("Да") : QStringLiteral("Нет"));
                branches.insert(line->branch);
            }
            QCOMPARE(branches, (std::set<Branch> { Branch::No, Branch::Yes }));
            break;
        }
        case NodeKind::Junction:
            QVERIFY2(
                out.size() == 1 && !in.empty() && in.size() + out.size() >= 2, qPrintable(name));
            break;
        case NodeKind::Entry:
            QVERIFY2(graph.entry == i && out.size() == 1 && in.empty(), qPrintable(name));
            break;
        case NodeKind::Exit:
            QVERIFY2(graph.exit == i && out.empty() && in.size() == 1, qPrintable(name));
            break;
        }
        if (node.kind != NodeKind::Condition) {
            for (const FlowLine* line : out)
                QCOMPARE(line->branch, Branch::None);
        }
    }
}

// The twins are compared position by position, so their lines must also be listed in the same
// order. Comparing the sizes first keeps the index valid for both.
void TestFlowGraph::twinsShareTheirFlow()
{
    for (int d = 0; d < kFragmentCount; ++d) {
        const FlowGraph& upper = FragmentFlow(d, false);
        const FlowGraph& lower = FragmentFlow(d, true);
        QCOMPARE(lower.lines.size(), upper.lines.size());
        for (std::size_t i = 0; i < upper.lines.size(); ++i) {
            QCOMPARE(lower.lines[i].line, upper.lines[i].line);
            QCOMPARE(lower.lines[i].from, upper.lines[i].from);
            QCOMPARE(lower.lines[i].to, upper.lines[i].to);
            QCOMPARE(lower.lines[i].branch, upper.lines[i].branch);
        }
        // Captions are the twin's own.
        for (const ControlLayout& control : FragmentLayout(d, true).controls) {
            if (!control.isLink())
                QCOMPARE(
                    lower.nodes[lower.vertex(control.name)].caption, std::string(control.caption));
        }
    }
    // Fixed expectations for one twin. "PaintKvadrat5" is captioned "X2" and yet is an operator,
    // so the kind of a node cannot be derived from its caption.
    const FlowGraph& twin2 = FragmentFlow(2, true);
    QCOMPARE(twin2.nodes[twin2.vertex("PaintKvadrat1")].caption, std::string("Y5"));
    QCOMPARE(twin2.nodes[twin2.vertex("PaintKvadrat5")].caption, std::string("X2"));
    QCOMPARE(twin2.nodes[twin2.vertex("PaintKvadrat5")].kind, NodeKind::Operator);
}

// Tries every pair of digits, equal ones included. The frames of a scheme are numbered 0 start, 1
// upper, 2 lower, 3 end.
void TestFlowGraph::everySchemeRunsFromStartToEnd()
{
    for (int upper = 0; upper < kFragmentCount; ++upper) {
        for (int lower = 0; lower < kFragmentCount; ++lower) {
            // Labels failures: upper 1 and lower 2 give "12", while upper 0 and lower 7 give just
            // "7".
            const QByteArray variant = QByteArray::number(upper * 10 + lower);
            const FlowGraph scheme = SchemeFlow(upper, lower);
            QCOMPARE(scheme.frames.size(), std::size_t(4));
            // The start and end vertices share the control name "PaintOval1", so the frame number
            // is needed to tell them apart.
            const int start = scheme.vertex("PaintOval1", 0);
            const int end = scheme.vertex("PaintOval1", 3);
            QVERIFY(start >= 0 && end >= 0);
            QCOMPARE(scheme.nodes[start].kind, NodeKind::Start);
            QCOMPARE(scheme.nodes[end].kind, NodeKind::End);
            // Every line is reached from "Y0", and "Yk" from every vertex.
            for (const FlowLine& line : scheme.lines)
                QVERIFY2(line.from == start || scheme.reaches(start, line.from), variant);
            // Junctions are included, so no loop in a scheme may be without a way out to the end.
            for (int i = 0; i < int(scheme.nodes.size()); ++i) {
                if (i != end)
                    QVERIFY2(scheme.reaches(i, end), variant);
                // Only vertices end an arc in a scheme.
                for (const FlowArc& arc : scheme.arcs(i))
                    QVERIFY2(scheme.nodes[arc.target].isVertex(), variant);
            }
        }
    }
}

void TestFlowGraph::walkingHelpers()
{
    // Fragment 1: X1 "Да" runs along lines 6 and 5 into Y3; Y4 leads back
    // along 10 and 11 into the input of X1, which line 11 reaches on line 2.
    const FlowGraph& one = FragmentFlow(1, false);
    const int x1 = one.vertex("PaintRomb1");
    const int y3 = one.vertex("PaintKvadrat3");
    const int y4 = one.vertex("PaintKvadrat4");
    const std::vector<FlowArc> fromX1 = one.arcs(x1);
    QCOMPARE(fromX1.size(), std::size_t(2));
    // The order of the two arcs is left open, so the "yes" arc is picked by its branch; the size
    // check above makes both indexes valid.
    const FlowArc& yes = fromX1[0].branch == Branch::Yes ? fromX1[0] : fromX1[1];
    QCOMPARE(yes.target, y3);
    // An arc lists the lines it runs along in walking order, here 6 and then 5.
    QCOMPARE(yes.lines.size(), std::size_t(2));
    QCOMPARE(yes.lines[0]->line, 6);
    QCOMPARE(yes.lines[1]->line, 5);
    QCOMPARE(one.successors(y4), std::vector<int> { x1 });
    QCOMPARE(one.line(11)->joins, 2);
    // Reaching each other both ways shows that the walk follows the loop back and still
    // terminates.
    QVERIFY(one.reaches(x1, y4) && one.reaches(y4, x1));
    QCOMPARE(one.successors(one.entry), std::vector<int> { one.vertex("PaintKvadrat1") });
    // X2 "Нет" leaves the fragment.
    const std::vector<int> afterX2 = one.successors(one.vertex("PaintRomb2"));
    // In a single fragment the exit itself counts as a successor. It must appear exactly once;
    // what else follows X2 is not checked.
    QCOMPARE(std::count(afterX2.begin(), afterX2.end(), one.exit), 1);

    // In a scheme, that way runs on into the lower fragment.
    const FlowGraph scheme = SchemeFlow(1, 0);
    // Control names repeat between fragments, so X2 is looked up in frame 1 and the vertex it
    // leads to in frame 2.
    const int schemeX2 = scheme.vertex("PaintRomb2", 1);
    const std::vector<int> next = scheme.successors(schemeX2);
    QCOMPARE(std::count(next.begin(), next.end(), scheme.vertex("PaintKvadrat1", 2)), 1);
    const int start = scheme.vertex("PaintOval1", 0);
    QCOMPARE(scheme.linesFrom(start).size(), std::size_t(1));
    QCOMPARE(scheme.linesFrom(start).front()->line, 1);
    QCOMPARE(scheme.linesFrom(start).front()->frame, 1);
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file and not
// in a header.
QTEST_MAIN(TestFlowGraph)
#include "tst_flowgraph.moc"
