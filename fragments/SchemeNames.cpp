#include "fragments/SchemeNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

QString Quoted(const std::string& caption)
{
    return QStringLiteral("«") + QString::fromStdString(caption) + QStringLiteral("»");
}

QString Joined(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? QCoreApplication::translate("SchemeNames", " или ")
                                          : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

bool CaptionRepeats(const FlowGraph& scheme, int node)
{
    const FlowNode& vertex = scheme.nodes[node];
    for (std::size_t i = 0; i < scheme.nodes.size(); ++i) {
        const FlowNode& other = scheme.nodes[i];
        if (int(i) != node && other.isVertex() && other.frame == vertex.frame
            && other.caption == vertex.caption)
            return true;
    }
    return false;
}

// The vertices a walk backwards from `node` reaches first, in the order of
// the lines, each once; `via` is the line the walk came back along, whose
// branch is the exit taken where it leaves a condition vertex. With
// `qualify`, a vertex whose caption repeats is told apart by its own way in.
void CollectSources(const FlowGraph& scheme, int node, const FlowLine* via, std::vector<bool>& seen,
    QStringList& sources, bool qualify);

QString SourcesOf(const FlowGraph& scheme, int node, bool qualify)
{
    std::vector<bool> seen(scheme.nodes.size(), false);
    seen[node] = true;
    QStringList sources;
    for (const FlowLine* line : scheme.linesInto(node))
        CollectSources(scheme, line->from, line, seen, sources, qualify);
    return Joined(sources);
}

// A vertex as a line's name speaks of it: «Y3», or «Y2» (после «X1» по «Нет»)
// where its frame has another «Y2».
QString VertexReference(const FlowGraph& scheme, int node)
{
    const QString caption = Quoted(scheme.nodes[node].caption);
    if (!CaptionRepeats(scheme, node))
        return caption;
    const QString way = SourcesOf(scheme, node, false);
    return way.isEmpty()
        ? caption
        : caption + QCoreApplication::translate("SchemeNames", " (после ") + way + QLatin1Char(')');
}

void CollectSources(const FlowGraph& scheme, int node, const FlowLine* via, std::vector<bool>& seen,
    QStringList& sources, bool qualify)
{
    if (node < 0)
        return;
    const FlowNode& at = scheme.nodes[node];
    if (at.isVertex()) {
        QString source = qualify ? VertexReference(scheme, node) : Quoted(at.caption);
        if (at.kind == NodeKind::Condition && via && via->branch != Branch::None)
            source += via->branch == Branch::Yes
                ? QCoreApplication::translate("SchemeNames", " по «Да»")
                : QCoreApplication::translate("SchemeNames", " по «Нет»");
        if (!sources.contains(source))
            sources.append(source);
        return;
    }
    if (seen[node])
        return;
    seen[node] = true;
    for (const FlowLine* line : scheme.linesInto(node))
        CollectSources(scheme, line->from, line, seen, sources, qualify);
}

// The vertex a walk forwards from `node` reaches through points with one way
// on, as FlowGraph::arcs walks; -1 when the way splits or ends first.
int TargetVertex(const FlowGraph& scheme, int node)
{
    // A walk that repeats no line takes at most lines.size() steps. The bound therefore ends a
    // loop of points without cutting off a real path.
    for (std::size_t steps = 0; node >= 0 && steps <= scheme.lines.size(); ++steps) {
        if (scheme.nodes[node].isVertex())
            return node;
        const std::vector<const FlowLine*> next = scheme.linesFrom(node);
        if (next.size() != 1)
            return -1;
        node = next.front()->to;
    }
    return -1;
}

} // namespace

QString SpokenVertexReference(const FlowGraph& scheme, int node)
{
    if (node < 0 || node >= int(scheme.nodes.size()) || !scheme.nodes[node].isVertex())
        return {};
    return VertexReference(scheme, node);
}

// Fragment 2's rectangle carries a condition's caption but is drawn as an
// operator: it is spoken as what it looks like.
bool IsRectangleOfCondition(const FlowNode& node)
{
    return node.kind == NodeKind::Operator && node.caption.starts_with('X');
}

QString SpokenPlaceBeside(const FlowGraph& scheme, int node)
{
    const QString vertex = SpokenVertexReference(scheme, node);
    if (vertex.isEmpty())
        return {};
    return QCoreApplication::translate("SchemeNames", "у ")
        + (IsRectangleOfCondition(scheme.nodes[node])
                ? QCoreApplication::translate("SchemeNames", "прямоугольника ")
                : QString())
        + vertex;
}

QString SpokenVertexName(const FlowGraph& scheme, int node)
{
    if (node < 0 || node >= int(scheme.nodes.size()))
        return {};
    const FlowNode& vertex = scheme.nodes[node];
    QString kind;
    switch (vertex.kind) {
    case NodeKind::Start:
        kind = QCoreApplication::translate("SchemeNames", "Начальная вершина");
        break;
    case NodeKind::End:
        kind = QCoreApplication::translate("SchemeNames", "Конечная вершина");
        break;
    case NodeKind::Operator:
        if (IsRectangleOfCondition(vertex))
            return QCoreApplication::translate("SchemeNames", "Прямоугольник ")
                + VertexReference(scheme, node);
        kind = QCoreApplication::translate("SchemeNames", "Операторная вершина");
        break;
    case NodeKind::Condition:
        kind = QCoreApplication::translate("SchemeNames", "Условная вершина");
        break;
    default:
        return {};
    }
    QString name = kind + QLatin1Char(' ') + QString::fromStdString(vertex.caption);
    if (CaptionRepeats(scheme, node)) {
        const QString way = SourcesOf(scheme, node, false);
        if (!way.isEmpty())
            name += QCoreApplication::translate("SchemeNames", " (после ") + way + QLatin1Char(')');
    }
    return name;
}

QString SpokenLineName(const FlowGraph& scheme, int frame, int n)
{
    const FlowLine* line = scheme.line(n, frame);
    if (!line)
        return {};
    std::vector<bool> seen(scheme.nodes.size(), false);
    QStringList sources;
    CollectSources(scheme, line->from, line, seen, sources, true);
    const QString from = Joined(sources);
    const int target = TargetVertex(scheme, line->to);
    QString name = QCoreApplication::translate("SchemeNames", "Линия %1:").arg(n);
    if (!from.isEmpty())
        name += QCoreApplication::translate("SchemeNames", " из ") + from;
    if (target >= 0) {
        // The way into a repeated caption is said once where the line is on it.
        QString into = VertexReference(scheme, target);
        if (into.endsWith(
                QCoreApplication::translate("SchemeNames", " (после ") + from + QLatin1Char(')')))
            into = Quoted(scheme.nodes[target].caption);
        name += QCoreApplication::translate("SchemeNames", " в ") + into;
    }
    return name;
}

QString SpokenFrameName(int frame, int digit)
{
    switch (frame) {
    case 0:
        return QCoreApplication::translate("SchemeNames", "Начало");
    case 1:
        return QCoreApplication::translate("SchemeNames", "Верхний фрагмент %1").arg(digit);
    case 2:
        return QCoreApplication::translate("SchemeNames", "Нижний фрагмент %1").arg(digit);
    case 3:
        return QCoreApplication::translate("SchemeNames", "Конец");
    default:
        return {};
    }
}
