// The key proven by the rules: the Mealy answer lines and the Moore states
// of every fragment derived from its flow graph by the course's marking
// rules, compared with the answer key and with the state label placement.

#include <QTest>

#include <map>
#include <set>

#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"
#include "fragments/Frame.h"
#include "labels/MyLabel.h"
#include "widgets/Fonts.h"

namespace {

// The one difference between the rules and the program that the course
// accepts: fragment 2 draws PaintKvadrat5 as an operator vertex but names it
// like the condition above it, and the placement tables give it no state.
struct AcceptedDifference {
    int digit;
    const char* vertex;
};
constexpr AcceptedDifference kAcceptedMooreDifferences[] = { { 2, "PaintKvadrat5" } };

bool IsAccepted(int digit, const std::string& vertex)
{
    for (const AcceptedDifference& accepted : kAcceptedMooreDifferences) {
        if (accepted.digit == digit && vertex == accepted.vertex)
            return true;
    }
    return false;
}

QString FrameName(const FlowGraph& graph) { return QString::fromStdString(graph.frames.front()); }

QString VertexName(const FlowGraph& graph, int node)
{
    const FlowNode& n = graph.nodes[node];
    if (n.kind == NodeKind::Exit)
        return QStringLiteral("the exit");
    if (n.kind == NodeKind::Entry)
        return QStringLiteral("the entry");
    return QString::fromStdString(n.control + " \"" + n.caption + "\"");
}

// The lines the rules mark in a frame, by the key's conventions: the input
// of every vertex that follows an operator vertex, or the frame's entry, is
// marked once, on the first line from its predecessor in the main flow (not
// on a line that loops back from a vertex that only that input leads to).
// An operator
// vertex that leads to the exit is followed by the next frame's entry line,
// which carries its mark there. Problems go to `problems`.
std::map<int, QString> RuleMarks(const FlowGraph& graph, QStringList& problems)
{
    std::map<int, std::vector<std::pair<int, const FlowLine*>>> predecessors;
    for (int node = 0; node < int(graph.nodes.size()); ++node) {
        if (node != graph.entry && graph.nodes[node].kind != NodeKind::Operator)
            continue;
        for (const FlowArc& arc : graph.arcs(node)) {
            if (arc.target != graph.exit)
                predecessors[arc.target].push_back({ node, arc.lines.front() });
        }
    }
    std::map<int, QString> marks;
    for (const auto& [vertex, from] : predecessors) {
        std::vector<std::pair<int, const FlowLine*>> mainFlow;
        for (const auto& p : from) {
            // A loop back comes from a vertex that every way to it passes.
            if (p.first == graph.entry || graph.reaches(graph.entry, p.first, vertex))
                mainFlow.push_back(p);
        }
        if (mainFlow.size() != 1) {
            problems << QStringLiteral("%1: the input of %2 has %3 predecessors in the main flow")
                            .arg(FrameName(graph), VertexName(graph, vertex))
                            .arg(mainFlow.size());
            continue;
        }
        marks[mainFlow.front().second->line]
            = QStringLiteral("the input of %1 after %2")
                  .arg(VertexName(graph, vertex), VertexName(graph, mainFlow.front().first));
    }
    return marks;
}

// The label cell beside an operator vertex: 8 to 11 pixels below its top
// edge, just left or right of it (touching by a few pixels at most).
bool Beside(const QRect& label, const QRect& vertex)
{
    const int below = label.top() - vertex.top();
    const int gap = std::max(vertex.left() - label.right() - 1, label.left() - vertex.right() - 1);
    return below >= 8 && below <= 11 && gap >= -4 && gap <= 8;
}

} // namespace

class TestMarkingRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }
    void mealyKeyFollowsTheRules_data();
    void mealyKeyFollowsTheRules();
    void endLineFollowsTheRules();
    void mooreStatesMatchTheLabels_data();
    void mooreStatesMatchTheLabels();
};

void TestMarkingRules::mealyKeyFollowsTheRules_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    for (int lower = 0; lower < 2; ++lower) {
        for (int d = 0; d < kFragmentCount; ++d)
            QTest::newRow(FragmentLayout(d, lower).componentName.c_str()) << d << bool(lower);
    }
}

void TestMarkingRules::mealyKeyFollowsTheRules()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    const FlowGraph& graph = FragmentFlow(digit, lower);
    QStringList problems;
    const std::map<int, QString> marks = RuleMarks(graph, problems);

    std::set<int> key;
    for (const ControlLayout& control : FragmentLayout(digit, lower).controls) {
        if (control.isClickable() && control.click == 1)
            key.insert(control.lineNumber());
    }
    for (const auto& [line, why] : marks) {
        if (!key.count(line))
            problems << QStringLiteral("%1: line %2 is not in the key, but the rules mark it: %3")
                            .arg(FrameName(graph))
                            .arg(line)
                            .arg(why);
    }
    for (int line : key) {
        if (!marks.count(line)) {
            const FlowLine* l = graph.line(line);
            problems << QStringLiteral("%1: line %2 (%3 to %4) is in the key, but the rules mark "
                                       "no input there")
                            .arg(FrameName(graph))
                            .arg(line)
                            .arg(VertexName(graph, l->from), VertexName(graph, l->to));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    QCOMPARE(AnswerLineCount(digit), int(key.size()));
}

void TestMarkingRules::endLineFollowsTheRules()
{
    // The end frame's line is the input of "Yk": the check requires it ticked.
    QStringList problems;
    const std::map<int, QString> marks = RuleMarks(EndFlow(), problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    QCOMPARE(marks.size(), std::size_t(1));
    QCOMPARE(marks.begin()->first, 1);
}

void TestMarkingRules::mooreStatesMatchTheLabels_data()
{
    QTest::addColumn<int>("digit");
    for (int d = 0; d < kFragmentCount; ++d)
        QTest::newRow(qPrintable(QStringLiteral("fragment %1").arg(d))) << d;
}

void TestMarkingRules::mooreStatesMatchTheLabels()
{
    QFETCH(int, digit);
    // Both twins share the layout and the label row; the states are the
    // operator vertices, each with a state of its own.
    const FlowGraph& graph = FragmentFlow(digit, false);
    TFrame frame(nullptr, FragmentLayout(digit, false));
    frame.setFont(DefaultWindowFont());
    StateLabelSet labels;
    for (int column = 1; column <= 5; ++column) {
        labels[column] = CreateStateLabel(&frame, column, digit, column);
        KeepClearOfStrokes(labels[column]);
    }

    QStringList problems;
    std::map<int, int> labelOf; // operator vertex -> label column
    for (int column = 2; column <= 5; ++column) {
        const QRect label = labels[column]->geometry();
        std::vector<int> beside;
        for (int node = 0; node < int(graph.nodes.size()); ++node) {
            const FlowNode& n = graph.nodes[node];
            if (n.isVertex()
                && Beside(label,
                    frame.findChild<QWidget*>(QString::fromStdString(n.control))->geometry()))
                beside.push_back(node);
        }
        if (beside.size() != 1 || graph.nodes[beside.front()].kind != NodeKind::Operator) {
            problems << QStringLiteral("%1: the label of column %2 stands beside %3 vertices, "
                                       "not beside one operator vertex")
                            .arg(FrameName(graph))
                            .arg(column)
                            .arg(beside.size());
            continue;
        }
        if (labelOf.count(beside.front()))
            problems << QStringLiteral("%1: %2 has two state labels")
                            .arg(FrameName(graph), VertexName(graph, beside.front()));
        labelOf[beside.front()] = column;
    }
    std::vector<QString> accepted;
    for (int node = 0; node < int(graph.nodes.size()); ++node) {
        if (graph.nodes[node].kind != NodeKind::Operator || labelOf.count(node))
            continue;
        if (IsAccepted(digit, graph.nodes[node].control))
            accepted.push_back(VertexName(graph, node));
        else
            problems << QStringLiteral("%1: the operator vertex %2 has no state label")
                            .arg(FrameName(graph), VertexName(graph, node));
    }
    // Column 1 is state a1 after the start: beside the entry line, left of
    // the main column.
    const QRect first = labels[1]->geometry();
    const FlowLine* entryLine = graph.linesFrom(graph.entry).front();
    const QRect entryRect
        = frame.findChild<QWidget*>(QStringLiteral("PaintLink%1").arg(entryLine->line))->geometry();
    if (!(first.right() < 149 && first.right() > 149 - 30 && first.top() < entryRect.bottom()))
        problems << QStringLiteral("%1: the label of column 1 is not beside the entry line")
                        .arg(FrameName(graph));

    for (const AcceptedDifference& difference : kAcceptedMooreDifferences) {
        if (difference.digit == digit && accepted.empty())
            problems << QStringLiteral("%1: the accepted difference at %2 no longer occurs")
                            .arg(FrameName(graph), QLatin1String(difference.vertex));
    }
    for (const QString& vertex : accepted)
        qInfo("accepted difference: %s: %s has no state label", qPrintable(FrameName(graph)),
            qPrintable(vertex));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
}

QTEST_MAIN(TestMarkingRules)
#include "tst_markingrules.moc"
