/*
 * Turns the drawings into directed graphs and answers questions about the paths through them. The
 * geometry is not analysed: constant flow tables say which line joins what, and BuildFrameFlow
 * combines such a table with the frame's layout, taking vertices from the layout and junctions
 * from the names in the rows. The start, end and fragment graphs are built once and shared, while
 * SchemeFlow makes a new graph by chaining four of them, each part's entry merged into the exit
 * before it. The queries work on either sort, with nodes addressed by index.
 */
#include "catalogue/FlowGraph.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

#include "catalogue/Catalogue.h"

namespace {

// One connection line of a flow table: its number, the names of what it
// leaves and what it enters, and the branch of a line leaving a condition.
// A name is a vertex's objectName, "Entry", "Exit", a junction (any other
// name: "j1" …, a bend or a meeting point), or "PaintLink<n>" for a line
// that ends on the middle of line n.
struct FlowRow {
    // Unique within a table, as FlowGraph::line returns the first line with the number.
    int line;
    // A name that matches no vertex of the layout silently becomes a junction, so a misspelled
    // vertex name gives a wrong graph and no error. The same junction name in two rows of one
    // table means the same point; separate tables do not share names.
    const char* from;
    const char* to;
    // Set only on the first line out of a condition. The lines that continue the route keep None.
    Branch branch = Branch::None;
};

constexpr const char* K1 = "PaintKvadrat1";
constexpr const char* K2 = "PaintKvadrat2";
constexpr const char* K3 = "PaintKvadrat3";
constexpr const char* K4 = "PaintKvadrat4";
constexpr const char* K5 = "PaintKvadrat5";
constexpr const char* K6 = "PaintKvadrat6";
constexpr const char* R1 = "PaintRomb1";
constexpr const char* R2 = "PaintRomb2";
constexpr const char* O1 = "PaintOval1";
constexpr const char* In = "Entry";
constexpr const char* Out = "Exit";
// The junctions where lines meet on the main column, x = 149.
constexpr const char* EntryJ = "entry junction";
constexpr const char* ExitJ = "exit junction";
constexpr auto Yes = Branch::Yes;
constexpr auto No = Branch::No;

// clang-format off

constexpr FlowRow kEndFlow[] = {
    { 1, In, O1 },
};

constexpr FlowRow kFlow0[] = {
    { 1, In, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K2 },
    { 6, R1, "j2", Yes },  { 5, "j2", R2 },
    { 10, R2, "j3", No },  { 3, "j3", K3 },
    { 9, R2, "j4", Yes },  { 8, "j4", K4 },
    { 12, K2, "j5" },      { 15, "j5", ExitJ },
    { 11, K3, ExitJ },
    { 14, K4, "j6" },      { 16, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow1[] = {
    { 1, In, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K2 },
    { 6, R1, "j2", Yes },  { 5, "j2", K3 },
    { 3, K3, R2 },
    { 8, R2, "j3", Yes },  { 9, "j3", K4 },
    { 10, K4, "j4" },      { 11, "j4", "PaintLink2" },
    { 14, R2, "j5", No },  { 16, "j5", ExitJ },
    { 12, K2, "j6" },      { 15, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow2[] = {
    { 1, In, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K2 },
    { 6, R1, "j2", Yes },  { 5, "j2", K3 },
    { 3, K3, R2 },
    { 8, R2, "j3", Yes },  { 9, "j3", K4 },
    { 10, K4, "j4" },      { 11, "j4", "PaintLink2" },
    { 14, R2, K5, No },
    { 17, K5, "j5" },      { 16, "j5", ExitJ },
    { 12, K2, "j6" },      { 15, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow3[] = {
    { 20, In, EntryJ },    { 1, EntryJ, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K6 },
    { 18, K6, "j2" },      { 19, "j2", EntryJ },
    { 21, R1, R2, Yes },
    { 14, R2, "j3", No },  { 9, "j3", K3 },
    { 8, R2, "j4", Yes },  { 3, "j4", K4 },
    { 12, K3, "j5" },      { 15, "j5", ExitJ },
    { 17, K4, "j6" },      { 16, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow4[] = {
    { 1, In, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K2 },
    { 6, R1, "j2", Yes },  { 3, "j2", R2 },
    { 8, R2, "j3", No },   { 9, "j3", K4 },
    { 10, K4, "j4" },      { 11, "j4", "PaintLink2" },
    { 14, R2, "j5", Yes }, { 17, "j5", K5 },
    { 16, K5, ExitJ },
    { 12, K2, "j6" },      { 15, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow5[] = {
    { 20, In, EntryJ },    { 1, EntryJ, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K6 },
    { 18, K6, "j2" },      { 19, "j2", EntryJ },
    { 21, R1, R2, Yes },
    { 8, R2, "j3", No },   { 3, "j3", K4 },
    { 17, K4, "j4" },      { 16, "j4", "PaintLink2" },
    { 14, R2, K3, Yes },
    { 12, K3, Out },
};

constexpr FlowRow kFlow6[] = {
    { 1, In, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K2 },
    { 6, R1, "j2", Yes },  { 5, "j2", K3 },
    { 3, K3, R2 },
    { 8, R2, "j3", No },   { 9, "j3", "j4" },  { 10, "j4", "PaintLink5" },
    { 14, R2, K4, Yes },
    { 11, K4, "j5" },      { 16, "j5", ExitJ },
    { 12, K2, "j6" },      { 15, "j6", ExitJ },
    { 13, ExitJ, Out },
};

constexpr FlowRow kFlow7[] = {
    { 20, In, EntryJ },    { 1, EntryJ, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K6 },
    { 18, K6, "j2" },      { 19, "j2", EntryJ },
    { 21, R1, R2, Yes },
    { 14, R2, "j3", No },  { 9, "j3", K3 },
    { 8, R2, K4, Yes },
    { 12, K3, "j4" },      { 15, "j4", ExitJ },
    { 17, K4, ExitJ },
    { 13, ExitJ, Out },
};

// The line to the exit is number 3 in this fragment, not 13.
constexpr FlowRow kFlow8[] = {
    { 20, In, EntryJ },    { 1, EntryJ, R1 },
    { 7, R1, "j1", No },   { 4, "j1", K6 },
    { 18, K6, "j2" },      { 19, "j2", EntryJ },
    { 2, R1, K1, Yes },
    { 21, K1, R2 },
    { 14, R2, "j3", Yes }, { 9, "j3", K3 },
    { 8, R2, K4, No },
    { 12, K3, "j4" },      { 15, "j4", ExitJ },
    { 17, K4, ExitJ },
    { 3, ExitJ, Out },
};

constexpr FlowRow kFlow9[] = {
    { 20, In, EntryJ },    { 1, EntryJ, K1 },
    { 2, K1, R1 },
    { 7, R1, "j1", No },   { 4, "j1", R2 },
    { 21, R1, "j2", Yes }, { 9, "j2", K4 },
    { 8, R2, K3, Yes },
    { 14, R2, "j3", No },  { 17, "j3", K6 },
    { 18, K6, "j4" },      { 19, "j4", EntryJ },
    { 12, K3, "j5" },      { 15, "j5", ExitJ },
    { 3, K4, "j6" },       { 5, "j6", ExitJ },
    { 13, ExitJ, Out },
};

// clang-format on

constexpr std::span<const FlowRow> kFlows[kFragmentCount] = {
    kFlow0,
    kFlow1,
    kFlow2,
    kFlow3,
    kFlow4,
    kFlow5,
    kFlow6,
    kFlow7,
    kFlow8,
    kFlow9,
};

// The end frame is told apart by the flag because both frames draw their vertex as an Oval.
// BuildFrameFlow filters out lines before the call, so the value after the switch is reached for
// Rombs.
NodeKind VertexKind(const ControlLayout& control, bool endFrame)
{
    switch (control.kind) {
    case ControlKind::Oval:
        return endFrame ? NodeKind::End : NodeKind::Start;
    case ControlKind::Kvadrat:
        return NodeKind::Operator;
    case ControlKind::Romb:
    case ControlKind::Link:
        break;
    }
    return NodeKind::Condition;
}

// Builds a frame's graph: every vertex of the layout in creation order, then
// the entry, the exit and the junctions as the rows name them.
FlowGraph BuildFrameFlow(const FrameLayout& layout, std::span<const FlowRow> rows, bool endFrame)
{
    FlowGraph graph;
    graph.frames.push_back(layout.componentName);
    for (const ControlLayout& control : layout.controls) {
        if (!control.isLink())
            graph.nodes.push_back(
                { VertexKind(control, endFrame), 0, control.name, control.caption });
    }
    // Runs parallel to the tail of graph.nodes: entry i belongs to the node at vertexCount + i.
    // Every node added from here on needs an entry in both, or the indexes returned below shift.
    std::vector<std::string> junctions; // names of the nodes after the vertices
    // Finds the node for a name or creates it. In fragment 0 the six vertices are nodes 0 to 5,
    // "Entry" becomes 6 as the first name that is no vertex, and "j1" becomes 7.
    const auto nodeOf = [&](const char* name) {
        const int vertex = graph.vertex(name);
        if (vertex >= 0)
            return vertex;
        const std::size_t vertexCount = graph.nodes.size() - junctions.size();
        for (std::size_t i = 0; i < junctions.size(); ++i) {
            if (junctions[i] == name)
                return int(vertexCount + i);
        }
        NodeKind kind = NodeKind::Junction;
        if (std::strcmp(name, In) == 0)
            kind = NodeKind::Entry;
        else if (std::strcmp(name, Out) == 0)
            kind = NodeKind::Exit;
        junctions.push_back(name);
        graph.nodes.push_back({ kind, 0, {}, {} });
        return int(graph.nodes.size() - 1);
    };
    static constexpr char kLinkPrefix[] = "PaintLink";
    for (const FlowRow& row : rows) {
        // The target starts as -1 and is filled in by one of the two branches below, or by the
        // second pass for a line that ends on another line.
        FlowLine line { row.line, 0, nodeOf(row.from), -1, row.branch, 0 };
        if (std::strncmp(row.to, kLinkPrefix, sizeof kLinkPrefix - 1) == 0)
            line.joins = std::atoi(row.to + sizeof kLinkPrefix - 1);
        else
            line.to = nodeOf(row.to);
        graph.lines.push_back(line);
    }
    // A line ended on at its middle leads where that line leads.
    for (FlowLine& line : graph.lines) {
        if (line.joins != 0)
            line.to = graph.line(line.joins)->to;
    }
    for (int i = 0; i < int(graph.nodes.size()); ++i) {
        if (graph.nodes[i].kind == NodeKind::Entry)
            graph.entry = i;
        else if (graph.nodes[i].kind == NodeKind::Exit)
            graph.exit = i;
    }
    return graph;
}

} // namespace

bool FlowNode::isVertex() const
{
    return kind == NodeKind::Start || kind == NodeKind::End || kind == NodeKind::Operator
        || kind == NodeKind::Condition;
}

// Returns the index of a vertex by its object name within one frame, or -1. The frame is needed in
// a scheme, where both fragments have a "PaintRomb1".
int FlowGraph::vertex(std::string_view control, int frame) const
{
    for (int i = 0; i < int(nodes.size()); ++i) {
        if (nodes[i].frame == frame && nodes[i].isVertex() && nodes[i].control == control)
            return i;
    }
    return -1;
}

const FlowLine* FlowGraph::line(int n, int frame) const
{
    for (const FlowLine& l : lines) {
        if (l.line == n && l.frame == frame)
            return &l;
    }
    return nullptr;
}

// Returns pointers into lines, in table order. They are valid only as long as this graph exists
// and its lines are not changed.
std::vector<const FlowLine*> FlowGraph::linesFrom(int node) const
{
    std::vector<const FlowLine*> result;
    for (const FlowLine& l : lines) {
        if (l.from == node)
            result.push_back(&l);
    }
    return result;
}

std::vector<const FlowLine*> FlowGraph::linesInto(int node) const
{
    std::vector<const FlowLine*> result;
    for (const FlowLine& l : lines) {
        if (l.to == node)
            result.push_back(&l);
    }
    return result;
}

std::vector<FlowArc> FlowGraph::arcs(int node) const
{
    std::vector<FlowArc> result;
    for (const FlowLine* first : linesFrom(node)) {
        FlowArc arc { first->to, first->branch, { first } };
        // Through every point that is no vertex and has one way on (junctions,
        // and in a scheme the fragments' exits), to a vertex or an exit. The
        // bound stops a malformed table from looping.
        while (!nodes[arc.target].isVertex() && arc.lines.size() <= lines.size()) {
            const std::vector<const FlowLine*> next = linesFrom(arc.target);
            // No way on means an exit at the end of the graph; several would make the choice
            // ambiguous. In both cases the arc ends at this point.
            if (next.size() != 1)
                break;
            arc.lines.push_back(next.front());
            arc.target = next.front()->to;
        }
        result.push_back(std::move(arc));
    }
    return result;
}

std::vector<int> FlowGraph::successors(int node) const
{
    std::vector<int> result;
    for (const FlowArc& arc : arcs(node))
        result.push_back(arc.target);
    return result;
}

// Depth-first search along the lines. A path needs at least one line, so a node reaches itself
// only through a loop: in fragment 1, PaintRomb1 does, but not when PaintRomb2 is avoided.
bool FlowGraph::reaches(int from, int to, int avoiding) const
{
    std::vector<bool> seen(nodes.size(), false);
    std::vector<int> pending { from };
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (const FlowLine* l : linesFrom(node)) {
            // Tested before the avoided node, so a target that equals avoiding still counts as
            // reached.
            if (l->to == to)
                return true;
            if (l->to != avoiding && !seen[l->to]) {
                seen[l->to] = true;
                pending.push_back(l->to);
            }
        }
    }
    return false;
}

const FlowGraph& FragmentFlow(int digit, bool lower)
{
    // Built on the first call, upper graphs at 0 to 9 and lower ones at 10 to 19. Twins share a
    // flow table and a row order, so a node has the same index in both.
    static const std::array<FlowGraph, 2 * kFragmentCount> graphs = [] {
        std::array<FlowGraph, 2 * kFragmentCount> all;
        for (int d = 0; d < kFragmentCount; ++d) {
            all[d] = BuildFrameFlow(FragmentLayout(d, false), kFlows[d], false);
            all[kFragmentCount + d] = BuildFrameFlow(FragmentLayout(d, true), kFlows[d], false);
        }
        return all;
    }();
    return graphs[(lower ? kFragmentCount : 0) + digit];
}

const FlowGraph& StartFlow()
{
    static const FlowGraph graph = [] {
        FlowGraph start = BuildFrameFlow(StartLayout(), {}, false);
        start.exit = start.vertex(O1);
        return start;
    }();
    return graph;
}

const FlowGraph& EndFlow()
{
    static const FlowGraph graph = BuildFrameFlow(EndLayout(), kEndFlow, true);
    return graph;
}

// Builds the graph of a whole scheme: start, upper fragment, lower twin, end, as frames 0 to 3.
// Both digits must be 0 to 9. The result is a separate copy and the shared graphs are not changed.
FlowGraph SchemeFlow(int upper, int lower)
{
    const FlowGraph* parts[]
        = { &StartFlow(), &FragmentFlow(upper, false), &FragmentFlow(lower, true), &EndFlow() };
    FlowGraph scheme;
    int previousExit = -1; // in the scheme's numbering
    for (int frame = 0; frame < 4; ++frame) {
        const FlowGraph& part = *parts[frame];
        scheme.frames.push_back(part.frames.front());
        // The part's entry becomes the previous part's exit; every other
        // node is taken over.
        std::vector<int> renumbered(part.nodes.size(), -1);
        for (int i = 0; i < int(part.nodes.size()); ++i) {
            if (i == part.entry) {
                // With upper digit 0 the oval is scheme node 0, so the fragment's entry, its node
                // 6, maps to 0. Its vertices 0 to 5 become 1 to 6, and its exit becomes 14, which
                // is where the lower twin then enters.
                renumbered[i] = previousExit;
                continue;
            }
            FlowNode node = part.nodes[i];
            node.frame = frame;
            renumbered[i] = int(scheme.nodes.size());
            scheme.nodes.push_back(std::move(node));
        }
        // Copied by value, as the numbers are rewritten for the scheme. The joins number needs no
        // change, because it is read together with the line's frame.
        for (FlowLine line : part.lines) {
            line.frame = frame;
            line.from = renumbered[line.from];
            line.to = renumbered[line.to];
            scheme.lines.push_back(line);
        }
        previousExit = part.exit >= 0 ? renumbered[part.exit] : -1;
    }
    return scheme;
}
