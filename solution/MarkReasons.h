#pragma once

#include <QString>

#include "solution/Solution.h"

// Why practice mode marks a line or a label as it does: the rule of the
// course that applies to that very line or label, worked out from the
// scheme's flow graph (what the line leaves and enters, whether it loops
// back, whether it runs below a junction), in one Russian sentence.

enum class MarkReasonKind {
    // Why an answer line carries a mark.
    AfterStart, // the input of the vertex after the start vertex: a1
    AfterOperator, // the input of a vertex that follows an operator vertex
    EndInput, // the input of the end vertex: a1
    MainFlow, // lines merge before the vertex: the main flow's line
    // Why another line carries none.
    AfterCondition, // the vertex it leads into follows no operator vertex
    LoopBack, // it returns to a vertex higher up
    BelowJunction, // it runs below the point where lines merge
    BeforeFrameEdge, // the mark is on the next frame's entry line
    OneMarkPerInput, // the input's one mark is on another line
    // Why a vertex gets a Moore state or none.
    OperatorState, // an operator vertex: a state of its own
    ConditionVertex, // a condition vertex: no state
    PassThroughRectangle, // fragment 2's rectangle "X2": no state
    NoVertex, // the label stands beside no operator vertex
};

struct MarkReason {
    MarkReasonKind kind = MarkReasonKind::OneMarkPerInput;
    QString text; // one Russian sentence
};

// Why line PaintLink<line> of that part is an answer line or is not one.
MarkReason ExplainLine(const VariantSolution& solution, SchemePart part, int line);

// Why the vertex with this control name gets a Moore state or none.
MarkReason ExplainVertex(const VariantSolution& solution, SchemePart part, const QString& control);
