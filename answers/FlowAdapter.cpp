// The scheme graph of a variant, from the frames' flow graphs.
#include "answers/SchemeGraph.h"

#include "fragments/Catalogue.h"

namespace {

void AddVertices(SchemeGraph& graph, SchemePart part, const FrameLayout& layout)
{
    for (const ControlLayout& row : layout.controls) {
        // Links get no vertex, so an index into the graph's vertices is not an index into the
        // layout's controls.
        if (row.isLink())
            continue;
        SchemeVertex vertex;
        vertex.part = part;
        vertex.name = QString::fromLatin1(row.name);
        vertex.caption = QString::fromUtf8(row.caption);
        vertex.rect = QRect(row.left, row.top, row.width, row.height);
        // A control that is neither Romb nor Kvadrat is told apart by its part: the start in the
        // Start part, the end in any other.
        if (row.kind == ControlKind::Romb)
            vertex.kind = SchemeVertex::Kind::Condition;
        else if (row.kind == ControlKind::Kvadrat)
            vertex.kind = SchemeVertex::Kind::Operator;
        else
            vertex.kind
                = part == SchemePart::Start ? SchemeVertex::Kind::Start : SchemeVertex::Kind::End;
        // Taken before the push, so the size is the index this vertex gets: 3 when three are in
        // the list.
        if (vertex.kind == SchemeVertex::Kind::Start)
            graph.start = int(graph.vertices.size());
        if (vertex.kind == SchemeVertex::Kind::End)
            graph.end = int(graph.vertices.size());
        graph.vertices.push_back(vertex);
    }
}

} // namespace

// Gives -1 for a pair of part and line without an entry, so the result needs a test before use.
int SchemeGraph::vertexEnteredBy(SchemePart part, int line) const
{
    const auto found = lineTargets.find({ part, line });
    return found == lineTargets.end() ? -1 : found->second;
}

// The order of the calls fixes the order of the vertices.
SchemeGraph BuildSchemeGraph(int upper, int lower)
{
    SchemeGraph graph;
    AddVertices(graph, SchemePart::Start, StartLayout());
    AddVertices(graph, SchemePart::Upper, FragmentLayout(upper, false));
    AddVertices(graph, SchemePart::Lower, FragmentLayout(lower, true));
    AddVertices(graph, SchemePart::End, EndLayout());
    return graph;
}
