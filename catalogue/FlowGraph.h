#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The flow graph of the frames: what the drawing of each frame means as an
// algorithm, beside the catalogue that says how it looks. Plain data, no
// geometry: positions, sizes and captions stay in the catalogue.
//
// How to walk it
// - A graph has nodes and lines. A node is a vertex of the scheme (start or
//   end terminal, operator, condition; `control` is the vertex's objectName,
//   `caption` its caption with the lower twin's change applied), a junction
//   (a point where lines meet or bend), or the frame's entry or exit (the
//   main column x = 149 at the frame's top or bottom edge).
// - A line is one connection line PaintLink<n> of the frame: it leaves node
//   `from` and enters node `to`. A line leaving a condition vertex carries
//   the branch it stands for: Branch::Yes ("Да") or Branch::No ("Нет").
//   A line that ends on the middle of another line (`joins` = that line's
//   number) enters where that line enters: its `to` is that line's `to`.
// - One edge of the algorithm is a chain of lines through junctions. arcs()
//   follows the chains from a vertex to the next vertices: each arc names
//   the vertex (or the frame's exit) it reaches, the branch it starts with
//   and the lines along the way, in order. A condition vertex has two arcs,
//   "Да" and "Нет"; an operator vertex and the entry have one.
// - The start frame has no line: its oval "Y0" is the frame's exit. The end
//   frame's line leaves its entry and enters the oval "Yk".
// - SchemeFlow() stacks the four frames of a variant into one graph: the
//   upper fragment's entry lines then leave "Y0", and each fragment's exit
//   is where the next frame's entry lines start. Every node and line there
//   keeps the index of its frame in `frames` (0 start, 1 upper, 2 lower,
//   3 end); in a frame's own graph that index is 0.
// - Lines are numbered as their controls (PaintLink<n>), so line(n) of a
//   frame's graph is the line the student ticks in that frame.

enum class NodeKind : std::uint8_t { Start, End, Operator, Condition, Junction, Entry, Exit };

// The exit of a condition vertex a line stands for.
enum class Branch : std::int8_t { None = -1, No = 0, Yes = 1 };

struct FlowNode {
    NodeKind kind;
    int frame; // index into FlowGraph::frames
    std::string control; // objectName of a vertex ("PaintRomb1"); empty otherwise
    std::string caption; // caption of a vertex ("X3"); empty otherwise

    bool isVertex() const;
};

struct FlowLine {
    int line; // n of PaintLink<n>
    int frame; // index into FlowGraph::frames
    int from; // node index
    int to; // node index
    Branch branch; // for a line leaving a condition vertex; None otherwise
    int joins; // n of the line whose middle this one ends on; 0 when none
};

// A way from a node to the next vertex, or to the exit of a frame's graph.
struct FlowArc {
    int target; // node index: a vertex, or an exit when the way leaves the frame
    Branch branch; // the branch of the first line
    std::vector<const FlowLine*> lines; // in order along the way
};

struct FlowGraph {
    std::vector<std::string> frames; // component names: "GSA__2L"; four for a scheme
    std::vector<FlowNode> nodes;
    std::vector<FlowLine> lines;
    // Where a frame's graph is entered and left: -1 for the start frame's
    // entry, the end frame's exit and both of a scheme (which begins at "Y0",
    // vertex("PaintOval1", 0), and ends at "Yk", vertex("PaintOval1", 3)).
    int entry = -1;
    int exit = -1;

    // The vertex of frame `frame` with this objectName, or -1.
    int vertex(std::string_view control, int frame = 0) const;
    // The line PaintLink<n> of frame `frame`, or nullptr.
    const FlowLine* line(int n, int frame = 0) const;
    std::vector<const FlowLine*> linesFrom(int node) const;
    std::vector<const FlowLine*> linesInto(int node) const;
    // From a vertex or the entry to the next vertices (see above).
    std::vector<FlowArc> arcs(int node) const;
    // The vertices and exits arcs(node) reaches, in the order of the arcs.
    std::vector<int> successors(int node) const;
    // True when a walk along the lines leads from node `from` to node `to`
    // (not counting the empty walk) without passing node `avoiding`. A line
    // from P into the input of V loops back when every walk from the entry
    // to P passes V: !reaches(entry, P, V).
    bool reaches(int from, int to, int avoiding = -1) const;
};

const FlowGraph& FragmentFlow(int digit, bool lower);
const FlowGraph& StartFlow();
const FlowGraph& EndFlow();

// The whole scheme of a variant: start, upper fragment, lower fragment, end.
FlowGraph SchemeFlow(int upper, int lower);
