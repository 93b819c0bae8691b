#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

#include "solution/Conditions.h"

// The solution of one variant for both automata, as the answer sheets and
// the JSON print it. State names are those the sheet prints.

// Where a line of the stacked scheme lies.
enum class SchemePart { Start, Upper, Lower, End };

// "upper", "lower", "end" (and "start").
QString PartName(SchemePart part);

// State aN's number N, and the name of state N: "a3" and 3.
int StateNumber(const QString& state);
QString StateName(int n);

// A vertex of the stacked scheme, named as the program names it: its frame,
// its control's objectName and its caption.
struct VertexName {
    SchemePart part = SchemePart::Upper;
    QString control; // "PaintRomb2"; empty for no vertex
    QString caption; // "X2"
};

// The vertices a transition passes, in order, each joined to the next by an
// edge of the scheme: from the vertex of its from state (the one its mark's
// line enters, or its Moore vertex) to the vertex of its to state, the
// conditions, the operator vertex of a Mealy output and any vertex passed
// through on the way included.
using VertexPath = std::vector<VertexName>;

// Whether the path passes fragment 2's rectangle "X2", an operator vertex
// named like a condition, which the sheets pass through.
bool PassesThrough(const VertexPath& path);

// A Mealy mark: a ticked line and the state it stands for.
struct MealyMark {
    SchemePart part = SchemePart::Upper;
    int line = 0; // n of PaintLink<n> in that frame
    QString state;
    VertexName enters; // the vertex the line leads into
};

struct MealyTransition {
    QString from;
    Condition condition;
    QStringList outputs; // empty for a transition into the end vertex
    QString to;
    VertexPath path;
};

struct MooreState {
    QString state;
    QString output; // empty for a1
    // The vertex whose label shows the state: an operator rectangle, for a1
    // the start vertex; a1's other vertex is the end vertex.
    VertexName vertex;
    VertexName end; // a1 only
};

struct MooreTransition {
    QString from;
    Condition condition;
    QString to;
    VertexPath path;
};

// A vertex of a fragment that gets no Moore state: a condition vertex, or
// fragment 2's rectangle "X2", which the flow passes through.
struct StatelessVertex {
    SchemePart part = SchemePart::Upper;
    QString name; // the control's name: "PaintRomb1"
    QString caption;
    QRect rect; // the control's bounds in its frame
};

struct VariantSolution {
    int upper = 0;
    int lower = 0;
    std::vector<MealyMark> marks; // top-down: upper, lower, end
    std::vector<MealyTransition> mealy;
    std::vector<MooreState> states; // a1, a2, ... in label order
    std::vector<MooreTransition> moore;
    std::vector<StatelessVertex> stateless; // upper, then lower, in layout order
    QStringList notes; // the sheet's footnotes

    QString variantText() const; // "37"
    // The output of a Moore state; empty for a1 and for no such state.
    QString mooreOutput(const QString& state) const;
};

// The solution of the variant with these digits, from the answer key and the
// scheme's flow graph.
VariantSolution SolveVariant(int upper, int lower);
