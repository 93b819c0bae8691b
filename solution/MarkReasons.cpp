/*
 * Explains in one sentence why a line carries a mark or none, and why a vertex gets a Moore state
 * or none. For a line, ExplainLine builds a SchemeLines from the solution, finds the edge the line
 * lies on, and hands that place to AnswerReason or OtherLineReason, which try the rules in a fixed
 * order and return the first that fits. ExplainVertex needs only the flow graph and the vertex
 * found in it. Which lines are marked is taken from the solution's marks, not decided again here.
 */
#include "solution/MarkReasons.h"

#include <algorithm>

#include "catalogue/FlowGraph.h"

namespace {

using Kind = MarkReasonKind;

// The frame numbers the flow graph is queried with, top-down. BuildSchemeGraph turns a node's
// frame back into a SchemePart by a plain cast, so the two numberings must agree.
int FrameIndex(SchemePart part)
{
    switch (part) {
    case SchemePart::Start:
        return 0;
    case SchemePart::Upper:
        return 1;
    case SchemePart::Lower:
        return 2;
    case SchemePart::End:
        return 3;
    }
    return 0;
}

QString Caption(const FlowNode& node) { return QString::fromStdString(node.caption); }

// The kind test matters as much as the caption: a condition vertex is also captioned with an X,
// but only an operator vertex can be a pass-through rectangle.
bool IsPassThrough(const FlowNode& node)
{
    return node.kind == NodeKind::Operator && node.caption.starts_with('X');
}

// One line of the scheme as the course sees it: the vertex its edge leaves,
// the vertex whose input it leads into, and where it lies on that edge.
struct LinePlace {
    int origin = -1; // the vertex whose edge the line belongs to (any, if several)
    int target = -1;
    bool onAnswerEdge = false; // an answer line lies on the same edge
    bool beforeAnswer = false; // ... and further down the edge than this line
};

// Lines are compared by address, so a line passed to these methods must come from this object's
// own flow().
class SchemeLines {
public:
    explicit SchemeLines(const VariantSolution& solution)
        : m_flow(SchemeFlow(solution.upper, solution.lower))
    {
        for (const MealyMark& mark : solution.marks)
            m_answers.push_back(m_flow.line(mark.line, FrameIndex(mark.part)));
        m_start = m_flow.vertex("PaintOval1", 0);
    }

    const FlowGraph& flow() const { return m_flow; }
    int start() const { return m_start; }

    bool isAnswer(const FlowLine* line) const
    {
        return std::find(m_answers.begin(), m_answers.end(), line) != m_answers.end();
    }

    // Whether some answer line leads into the input of vertex v.
    bool inputMarked(int v) const
    {
        // A mark whose line was not found in the graph is kept as a null pointer, which is skipped
        // here.
        return std::any_of(m_answers.begin(), m_answers.end(),
            [&](const FlowLine* answer) { return answer && place(answer).target == v; });
    }

    // Searches the edges of every vertex, since a line below a junction lies on several. The first
    // edge found is replaced only by one that carries an answer line, and the first such edge
    // stays. On an edge with lines A, B, C where B is the answer, all three get onAnswerEdge but
    // only A gets beforeAnswer. A line on no edge keeps origin and target at -1.
    LinePlace place(const FlowLine* line) const
    {
        LinePlace found;
        for (int v = 0; v < int(m_flow.nodes.size()); ++v) {
            if (!m_flow.nodes[v].isVertex())
                continue;
            for (const FlowArc& arc : m_flow.arcs(v)) {
                const auto at = std::find(arc.lines.begin(), arc.lines.end(), line);
                if (at == arc.lines.end())
                    continue;
                const bool answerAfter = std::any_of(
                    at + 1, arc.lines.end(), [&](const FlowLine* l) { return isAnswer(l); });
                const bool answerHere = answerAfter
                    || std::any_of(
                        arc.lines.begin(), at + 1, [&](const FlowLine* l) { return isAnswer(l); });
                // Prefer the edge that carries the answer line.
                if (found.origin < 0 || (answerHere && !found.onAnswerEdge)) {
                    found.origin = v;
                    found.target = arc.target;
                    found.onAnswerEdge = answerHere;
                    found.beforeAnswer = answerAfter;
                }
            }
        }
        return found;
    }

    // The line leaves a point where two or more lines merge.
    bool belowJunction(const FlowLine* line) const
    {
        // A junction with a single line coming in merges nothing, so the line leaving it does not
        // count.
        const FlowNode& from = m_flow.nodes[line->from];
        return from.kind == NodeKind::Junction && m_flow.linesInto(line->from).size() >= 2;
    }

    // Every walk from the start to the line's vertex passes the vertex it
    // leads into: the line goes back up.
    bool loopsBack(const LinePlace& place) const
    {
        // An edge that returns to its own vertex counts as a loop by the first test alone, without
        // asking the graph.
        return place.origin == place.target || !m_flow.reaches(m_start, place.origin, place.target);
    }

private:
    FlowGraph m_flow;
    std::vector<const FlowLine*> m_answers;
    int m_start = -1;
};

QString Quoted(const QString& caption) { return QStringLiteral("«%1»").arg(caption); }

// A vertex as the sentence "ко входу …" names it: fragment 2's rectangle
// "X2" would read like a condition.
QString InputOf(const FlowNode& vertex)
{
    const QString name = Quoted(Caption(vertex));
    return IsPassThrough(vertex) ? QStringLiteral("прямоугольника ") + name : name;
}

// Expects a place with a valid origin and target. The end vertex is tested before the origin, so a
// line from an operator vertex to the end is explained by the end's a1 and not as following an
// operator.
MarkReason AnswerReason(const SchemeLines& lines, const FlowLine& line, const LinePlace& place)
{
    const FlowGraph& flow = lines.flow();
    const FlowNode& target = flow.nodes[place.target];
    const QString into = InputOf(target);
    if (target.kind == NodeKind::End)
        return { Kind::EndInput,
            QStringLiteral("Вход конечной вершины %1 отмечается тем же символом a1, что и вход "
                           "вершины после начальной.")
                .arg(into) };
    const FlowNode& origin = flow.nodes[place.origin];
    if (origin.kind == NodeKind::Start)
        return { Kind::AfterStart,
            QStringLiteral("Линия ведёт от начальной вершины %1 ко входу %2: вход вершины после "
                           "начальной отмечается символом a1.")
                .arg(Quoted(Caption(origin)), into) };
    if (origin.kind == NodeKind::Operator) {
        // The edge starts in another frame than the marked line, so the sentence also tells of the
        // line that reaches the edge of the fragment above. The kind stays AfterOperator in both
        // cases.
        if (origin.frame != line.frame)
            return { Kind::AfterOperator,
                QStringLiteral("Линия входа фрагмента ведёт ко входу %1, а в фрагменте выше к "
                               "его краю идёт линия от операторной вершины %2: вход вершины, "
                               "следующей за операторной, отмечается, и отметка стоит на линии "
                               "входа фрагмента.")
                    .arg(into, Quoted(Caption(origin))) };
        return { Kind::AfterOperator,
            QStringLiteral("Линия ведёт от операторной вершины %1 ко входу %2: вход вершины, "
                           "следующей за операторной, отмечается.")
                .arg(Quoted(Caption(origin)), into) };
    }
    return { Kind::MainFlow,
        QStringLiteral("Ко входу %1 сходятся несколько линий: вход получает одну отметку, на "
                       "линии от предшествующей вершины основного потока.")
            .arg(into) };
}

// The order of the tests matters. Once the first has passed, some answer line is known to enter
// the same vertex, and the later sentences rely on that when they say the mark is elsewhere. The
// junction test precedes the loop test because a line below a junction belongs to several edges,
// and its origin is only one of them.
MarkReason OtherLineReason(const SchemeLines& lines, const FlowLine* line, const LinePlace& place)
{
    const FlowGraph& flow = lines.flow();
    const FlowNode& origin = flow.nodes[place.origin];
    const FlowNode& target = flow.nodes[place.target];
    const QString into = InputOf(target);
    if (!lines.inputMarked(place.target)) {
        return { Kind::AfterCondition,
            QStringLiteral("Линия ведёт от условной вершины %1 ко входу %2: отмечается только "
                           "вход вершины, следующей за операторной, а перед %2 операторной "
                           "вершины нет.")
                .arg(Quoted(Caption(origin)), into) };
    }
    if (lines.belowJunction(line))
        return { Kind::BelowJunction,
            QStringLiteral("Линия идёт ниже слияния линий перед %1: отметка ставится выше "
                           "слияния, на линии от предшествующей вершины основного потока.")
                .arg(into) };
    if (lines.loopsBack(place))
        return { Kind::LoopBack,
            QStringLiteral("Линия возвращается от %1 назад ко входу %2: на линии возврата "
                           "отметки нет, вход отмечается на линии основного потока.")
                .arg(Quoted(Caption(origin)), into) };
    // Holds for a line whose far node is in another frame than the target while the answer line
    // comes later on the same edge, such as the exit line of the upper fragment when the mark is
    // on the lower one's entry.
    if (place.beforeAnswer && flow.nodes[line->to].frame != target.frame)
        return { Kind::BeforeFrameEdge,
            QStringLiteral("Линия уходит к краю фрагмента: вход %1 отмечается на линии входа "
                           "следующего фрагмента (или конца схемы).")
                .arg(into) };
    return { Kind::OneMarkPerInput,
        QStringLiteral("Вход %1 получает одну отметку, сколько бы линий к нему ни шло, и она "
                       "стоит на другой линии.")
            .arg(into) };
}

MarkReason VertexReason(const FlowNode& vertex)
{
    const QString name = Quoted(Caption(vertex));
    // Must come before the switch: the rectangle's kind is Operator, so the default case would
    // promise it a state.
    if (IsPassThrough(vertex))
        return { Kind::PassThroughRectangle,
            QStringLiteral("Прямоугольник %1 фрагмента 2 проходной: он назван как условие, не "
                           "выдаёт выхода и состояния автомата Мура не получает.")
                .arg(name) };
    switch (vertex.kind) {
    case NodeKind::Condition:
        return { Kind::ConditionVertex,
            QStringLiteral("Условная вершина %1 не получает состояния: в автомате Мура "
                           "отмечаются операторные вершины, начальная и конечная.")
                .arg(name) };
    // Both share the kind OperatorState with ordinary operator vertices; only the text tells them
    // apart.
    case NodeKind::Start:
    case NodeKind::End:
        return { Kind::OperatorState,
            QStringLiteral("Начальная и конечная вершины отмечаются одним состоянием a1.") };
    default:
        return { Kind::OperatorState,
            QStringLiteral("Операторная вершина %1 получает своё состояние, даже если у другой "
                           "вершины та же подпись.")
                .arg(name) };
    }
}

// The answer when a control name finds no vertex in its frame, so the caller still has a sentence
// to show.
const MarkReason kNoVertex { Kind::NoVertex,
    QStringLiteral("Рядом с этой меткой нет операторной вершины: состояние получает только "
                   "операторная вершина, начальная и конечная.") };

} // namespace

MarkReason ExplainLine(const VariantSolution& solution, SchemePart part, int n)
{
    const SchemeLines lines(solution);
    const FlowLine* line = lines.flow().line(n, FrameIndex(part));
    const LinePlace place = line ? lines.place(line) : LinePlace {};
    // Covers an unknown line number as well as a line that reaches no vertex, and must precede the
    // calls below, which index nodes by origin and target and dereference the line. The kind is
    // the same as for an input marked on another line; only the text differs.
    if (place.origin < 0 || place.target < 0)
        return { Kind::OneMarkPerInput,
            QStringLiteral("Эта линия не ведёт ко входу вершины и отметки не получает.") };
    return lines.isAnswer(line) ? AnswerReason(lines, *line, place)
                                : OtherLineReason(lines, line, place);
}

MarkReason ExplainVertex(const VariantSolution& solution, SchemePart part, const QString& control)
{
    const FlowGraph flow = SchemeFlow(solution.upper, solution.lower);
    // The name is looked up within the frame of the given part, and a negative index means it was
    // not found.
    const int v = flow.vertex(control.toStdString(), FrameIndex(part));
    return v >= 0 ? VertexReason(flow.nodes[v]) : kNoVertex;
}
