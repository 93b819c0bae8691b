#include "fragments/SchemeNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

QString Quoted(const std::string& caption)
{
    return QStringLiteral("«") + QString::fromStdString(caption) + QStringLiteral("»");
}

// The vertices a walk backwards from `node` reaches first, in the order of
// the lines, each caption once.
void CollectSources(
    const FlowGraph& scheme, int node, std::vector<bool>& seen, QStringList& captions)
{
    if (node < 0 || seen[node])
        return;
    seen[node] = true;
    const FlowNode& at = scheme.nodes[node];
    if (at.isVertex()) {
        const QString caption = Quoted(at.caption);
        if (!captions.contains(caption))
            captions.append(caption);
        return;
    }
    for (const FlowLine* line : scheme.linesInto(node))
        CollectSources(scheme, line->from, seen, captions);
}

// The vertex a walk forwards from `node` reaches through points with one way
// on, as FlowGraph::arcs walks; -1 when the way splits or ends first.
int TargetVertex(const FlowGraph& scheme, int node)
{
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

QString SpokenVertexName(const FlowNode& node)
{
    QString kind;
    switch (node.kind) {
    case NodeKind::Start:
        kind = QCoreApplication::translate("SchemeNames", "Начальная вершина");
        break;
    case NodeKind::End:
        kind = QCoreApplication::translate("SchemeNames", "Конечная вершина");
        break;
    case NodeKind::Operator:
        kind = QCoreApplication::translate("SchemeNames", "Операторная вершина");
        break;
    case NodeKind::Condition:
        kind = QCoreApplication::translate("SchemeNames", "Условная вершина");
        break;
    default:
        return {};
    }
    return kind + QLatin1Char(' ') + QString::fromStdString(node.caption);
}

QString SpokenLineName(const FlowGraph& scheme, int frame, int n)
{
    const FlowLine* line = scheme.line(n, frame);
    if (!line)
        return {};
    std::vector<bool> seen(scheme.nodes.size(), false);
    QStringList sources;
    CollectSources(scheme, line->from, seen, sources);
    QString from;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (i > 0)
            from += i + 1 == sources.size() ? QCoreApplication::translate("SchemeNames", " или ")
                                            : QStringLiteral(", ");
        from += sources[i];
    }
    const int target = TargetVertex(scheme, line->to);
    QString name = QCoreApplication::translate("SchemeNames", "Линия %1:").arg(n);
    if (!from.isEmpty())
        name += QCoreApplication::translate("SchemeNames", " из ") + from;
    if (target >= 0)
        name += QCoreApplication::translate("SchemeNames", " в ")
            + Quoted(scheme.nodes[target].caption);
    return name;
}
