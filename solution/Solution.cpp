#include "solution/Solution.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "catalogue/Catalogue.h"
#include "catalogue/StateLabelCells.h"
#include "solution/SchemeGraph.h"

namespace {

using Kind = SchemeVertex::Kind;

// Fragment 2's rectangle "X2" below the diamond X2 is drawn as an operator
// vertex (a PaintKvadrat) but named like a condition, and the program gives
// it no Moore label. The sheets let the flow pass through it: no output, no
// state.
bool IsPassThrough(const VertexName& vertex)
{
    return vertex.control.startsWith(QLatin1String("PaintKvadrat"))
        && vertex.caption.startsWith(QLatin1Char('X'));
}

// Drawn on the sheets in their language (the sheets translate it).
const QString kPassThroughNote = QString::fromUtf8(QT_TRANSLATE_NOOP("Sheet",
    "Прямоугольник «X2» под ромбом X2 во фрагменте 2 нарисован как операторная вершина, но "
    "назван как условие; программа не ставит у него метку автомата Мура. Листы считают его "
    "проходным: он не выдаёт выходного сигнала, не получает состояния, и переходы идут через "
    "него к следующей вершине."));

VertexName NameOf(const SchemeVertex& vertex)
{
    return { vertex.part, vertex.name, vertex.caption };
}

bool IsPassThrough(const SchemeVertex& vertex) { return IsPassThrough(NameOf(vertex)); }

int Variable(const QString& caption) { return caption.mid(1).toInt(); }

Condition With(Condition condition, Literal literal)
{
    condition.push_back(literal);
    std::stable_sort(condition.begin(), condition.end(),
        [](const Literal& a, const Literal& b) { return a.variable < b.variable; });
    return condition;
}

// The first vertex at or after v that is not passed through; every vertex on
// the way, that one included, is appended to path.
int Resolve(const SchemeGraph& graph, int v, VertexPath* path = nullptr)
{
    for (int guard = 0; v >= 0 && IsPassThrough(graph.vertices[v]); ++guard) {
        if (guard > int(graph.vertices.size()))
            return -1;
        if (path)
            path->push_back(NameOf(graph.vertices[v]));
        v = graph.vertices[v].next;
    }
    if (path && v >= 0)
        path->push_back(NameOf(graph.vertices[v]));
    return v;
}

// Every path from vertex v through condition vertices only, to the operator
// vertex or the end vertex it reaches: reached(target, condition, the
// vertices from v to target).
void ForEachPath(const SchemeGraph& graph, int v,
    const std::function<void(int target, const Condition&, const VertexPath&)>& reached)
{
    std::set<int> onPath;
    std::function<void(int, const Condition&, VertexPath)> walk
        = [&](int at, const Condition& condition, VertexPath path) {
              at = Resolve(graph, at, &path);
              if (at < 0 || onPath.count(at))
                  return; // a dead end or a loop of conditions: no transition
              const SchemeVertex& vertex = graph.vertices[at];
              if (vertex.kind != Kind::Condition) {
                  reached(at, condition, path);
                  return;
              }
              onPath.insert(at);
              const int variable = Variable(vertex.caption);
              walk(vertex.next, With(condition, { variable, true }), path);
              walk(vertex.no, With(condition, { variable, false }), path);
              onPath.erase(at);
          };
    walk(v, {}, {});
}

struct AnswerLine {
    SchemePart part;
    int line;
    int top;
    int left;
};

// The lines the key marks, top-down: the answer lines of the upper and the
// lower fragment (flag 1), then the end frame's clickable line.
std::vector<AnswerLine> AnswerLines(int upper, int lower)
{
    std::vector<AnswerLine> lines;
    const auto collect = [&](SchemePart part, const FrameLayout& layout, bool anyClickable) {
        std::vector<AnswerLine> own;
        for (const ControlLayout& row : layout.controls) {
            if (row.isClickable() && (anyClickable || row.click == 1))
                own.push_back({ part, row.lineNumber(), row.top, row.left });
        }
        std::sort(own.begin(), own.end(), [](const AnswerLine& a, const AnswerLine& b) {
            return std::tie(a.top, a.left) < std::tie(b.top, b.left);
        });
        lines.insert(lines.end(), own.begin(), own.end());
    };
    collect(SchemePart::Upper, FragmentLayout(upper, false), false);
    collect(SchemePart::Lower, FragmentLayout(lower, true), false);
    collect(SchemePart::End, EndLayout(), true);
    return lines;
}

template <typename Row> void SortRows(std::vector<Row>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::make_tuple(StateNumber(a.from), StateNumber(a.to), JsonText(a.condition))
            < std::make_tuple(StateNumber(b.from), StateNumber(b.to), JsonText(b.condition));
    });
}

// The operator vertex beside a Moore label's cell: the labels stand just
// left or right of their vertex, 8 to 11 pixels below its top edge.
int VertexBesideCell(const SchemeGraph& graph, SchemePart part, int top, int left)
{
    int best = -1;
    int bestGap = 0;
    for (int v = 0; v < int(graph.vertices.size()); ++v) {
        const SchemeVertex& vertex = graph.vertices[v];
        if (vertex.part != part || vertex.kind != Kind::Operator || IsPassThrough(vertex))
            continue;
        const int below = top - vertex.rect.top();
        if (below < 8 || below > 11)
            continue;
        const int gap = left >= vertex.rect.center().x()
            ? std::abs(left - (vertex.rect.left() + vertex.rect.width()))
            : std::abs(vertex.rect.left() - left);
        if (best < 0 || gap < bestGap) {
            best = v;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace

bool PassesThrough(const VertexPath& path)
{
    return std::any_of(
        path.begin(), path.end(), [](const VertexName& v) { return IsPassThrough(v); });
}

int StateNumber(const QString& state) { return state.mid(1).toInt(); }

QString StateName(int n) { return QStringLiteral("a%1").arg(n); }

QString PartName(SchemePart part)
{
    switch (part) {
    case SchemePart::Start:
        return QStringLiteral("start");
    case SchemePart::Upper:
        return QStringLiteral("upper");
    case SchemePart::Lower:
        return QStringLiteral("lower");
    case SchemePart::End:
        return QStringLiteral("end");
    }
    return {};
}

QString VariantSolution::variantText() const
{
    return QStringLiteral("%1%2").arg(upper).arg(lower);
}

QString VariantSolution::mooreOutput(const QString& state) const
{
    for (const MooreState& s : states) {
        if (s.state == state)
            return s.output;
    }
    return {};
}

VariantSolution SolveVariant(int upper, int lower)
{
    VariantSolution solution;
    solution.upper = upper;
    solution.lower = lower;
    const SchemeGraph graph = BuildSchemeGraph(upper, lower);

    // Mealy: a1 for the scheme's entry line (the topmost answer line of the
    // upper fragment) and for the end line, a2, a3 ... top-down for the rest.
    struct Input {
        QString state;
        int entered; // the vertex the mark's line leads into, maybe passed through
    };
    std::map<int, Input> inputState; // vertex -> the mark on its input
    int nextState = 2;
    const std::vector<AnswerLine> lines = AnswerLines(upper, lower);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool a1 = i == 0 || lines[i].part == SchemePart::End;
        const QString state = a1 ? StateName(1) : StateName(nextState++);
        const int vertex = graph.vertexEnteredBy(lines[i].part, lines[i].line);
        solution.marks.push_back({ lines[i].part, lines[i].line, state,
            vertex >= 0 ? NameOf(graph.vertices[vertex]) : VertexName {} });
        if (vertex >= 0)
            inputState[Resolve(graph, vertex)] = { state, vertex };
    }
    // Named, not bound: the lambdas below capture them, which clang before
    // 16 (the fuzz build's) does not allow of structured bindings.
    for (const auto& entry : inputState) {
        const int vertex = entry.first;
        const auto& input = entry.second;
        if (graph.vertices[vertex].kind == Kind::End)
            continue;
        ForEachPath(graph, input.entered,
            [&](int target, const Condition& condition, const VertexPath& path) {
                const SchemeVertex& reached = graph.vertices[target];
                MealyTransition row { input.state, condition, {}, StateName(1), path };
                if (reached.kind == Kind::Operator) {
                    row.outputs << reached.caption;
                    const auto after = inputState.find(Resolve(graph, reached.next, &row.path));
                    row.to = after == inputState.end() ? QStringLiteral("?") : after->second.state;
                }
                solution.mealy.push_back(row);
            });
    }
    SortRows(solution.mealy);

    // Moore: a1 for the start and the end; a2 ... a9 for the operator vertices
    // beside the labels 2 ... 9, as the program places them.
    std::map<int, QString> vertexState;
    if (graph.start >= 0)
        vertexState[graph.start] = StateName(1);
    if (graph.end >= 0)
        vertexState[graph.end] = StateName(1);
    solution.states.push_back({ StateName(1), QString(),
        graph.start >= 0 ? NameOf(graph.vertices[graph.start]) : VertexName {},
        graph.end >= 0 ? NameOf(graph.vertices[graph.end]) : VertexName {} });
    for (int n = 2; n <= 9; ++n) {
        const bool inUpper = n <= 5;
        const int digit = inUpper ? upper : lower;
        const int column = inUpper ? n : n - 4;
        const int v = VertexBesideCell(graph, inUpper ? SchemePart::Upper : SchemePart::Lower,
            StateLabelTop[digit][column], StateLabelLeft[digit][column]);
        if (v < 0)
            continue;
        vertexState[v] = StateName(n);
        solution.states.push_back(
            { StateName(n), graph.vertices[v].caption, NameOf(graph.vertices[v]), {} });
    }
    for (const auto& entry : vertexState) {
        const int vertex = entry.first;
        const QString& state = entry.second;
        if (graph.vertices[vertex].kind == Kind::End)
            continue;
        ForEachPath(graph, graph.vertices[vertex].next,
            [&](int target, const Condition& cond, const VertexPath& rest) {
                const auto to = vertexState.find(target);
                VertexPath path { NameOf(graph.vertices[vertex]) };
                path.insert(path.end(), rest.begin(), rest.end());
                solution.moore.push_back({ state, cond,
                    to == vertexState.end() ? QStringLiteral("?") : to->second, path });
            });
    }
    SortRows(solution.moore);

    bool passThrough = false;
    for (const SchemeVertex& vertex : graph.vertices) {
        passThrough = passThrough || IsPassThrough(vertex);
        const bool fragment = vertex.part == SchemePart::Upper || vertex.part == SchemePart::Lower;
        if (fragment && (vertex.kind == Kind::Condition || IsPassThrough(vertex)))
            solution.stateless.push_back({ vertex.part, vertex.name, vertex.caption, vertex.rect });
    }
    if (passThrough)
        solution.notes << kPassThroughNote;
    return solution;
}
