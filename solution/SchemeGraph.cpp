// The scheme graph of a variant, from the flow graph of its four frames and
// the bounds of their vertices in the catalogue.
#include "solution/SchemeGraph.h"

#include <cstring>

#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"

namespace {

const FrameLayout& LayoutOf(SchemePart part, int upper, int lower)
{
    switch (part) {
    case SchemePart::Start:
        return StartLayout();
    case SchemePart::Upper:
        return FragmentLayout(upper, false);
    case SchemePart::Lower:
        return FragmentLayout(lower, true);
    case SchemePart::End:
        break;
    }
    return EndLayout();
}

QRect BoundsOf(const FrameLayout& layout, const std::string& control)
{
    for (const ControlLayout& row : layout.controls) {
        if (control == row.name)
            return QRect(row.left, row.top, row.width, row.height);
    }
    return {};
}

SchemeVertex::Kind KindOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Start:
        return SchemeVertex::Kind::Start;
    case NodeKind::End:
        return SchemeVertex::Kind::End;
    case NodeKind::Condition:
        return SchemeVertex::Kind::Condition;
    default:
        return SchemeVertex::Kind::Operator;
    }
}

} // namespace

int SchemeGraph::vertexEnteredBy(SchemePart part, int line) const
{
    const auto found = lineTargets.find({ part, line });
    return found == lineTargets.end() ? -1 : found->second;
}

SchemeGraph BuildSchemeGraph(int upper, int lower)
{
    const FlowGraph flow = SchemeFlow(upper, lower);
    SchemeGraph graph;
    std::vector<int> vertexOf(flow.nodes.size(), -1);
    for (int i = 0; i < int(flow.nodes.size()); ++i) {
        const FlowNode& node = flow.nodes[i];
        if (!node.isVertex())
            continue;
        SchemeVertex vertex;
        vertex.kind = KindOf(node.kind);
        vertex.part = SchemePart(node.frame);
        vertex.name = QString::fromStdString(node.control);
        vertex.caption = QString::fromStdString(node.caption);
        vertex.rect = BoundsOf(LayoutOf(vertex.part, upper, lower), node.control);
        vertexOf[i] = int(graph.vertices.size());
        if (vertex.kind == SchemeVertex::Kind::Start)
            graph.start = vertexOf[i];
        if (vertex.kind == SchemeVertex::Kind::End)
            graph.end = vertexOf[i];
        graph.vertices.push_back(vertex);
    }
    // Each way from a vertex to the next: its first branch says which exit
    // of a condition it is, and every line along it leads into its target.
    for (int i = 0; i < int(flow.nodes.size()); ++i) {
        if (vertexOf[i] < 0)
            continue;
        SchemeVertex& vertex = graph.vertices[vertexOf[i]];
        for (const FlowArc& arc : flow.arcs(i)) {
            const int target = vertexOf[arc.target];
            if (target < 0)
                continue; // a way that ends nowhere: no transition
            if (arc.branch == Branch::No)
                vertex.no = target;
            else
                vertex.next = target;
            for (const FlowLine* line : arc.lines)
                graph.lineTargets[{ SchemePart(line->frame), line->line }] = target;
        }
    }
    return graph;
}
