#pragma once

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

// A Mealy mark: a ticked line and the state it stands for.
struct MealyMark {
    SchemePart part = SchemePart::Upper;
    int line = 0; // n of PaintLink<n> in that frame
    QString state;
};

struct MealyTransition {
    QString from;
    Condition condition;
    QStringList outputs; // empty for a transition into the end vertex
    QString to;
    bool passesThrough = false; // passes fragment 2's rectangle "X2"
};

struct MooreState {
    QString state;
    QString output; // empty for a1
};

struct MooreTransition {
    QString from;
    Condition condition;
    QString to;
    bool passesThrough = false; // passes fragment 2's rectangle "X2"
};

struct VariantSolution {
    int upper = 0;
    int lower = 0;
    std::vector<MealyMark> marks; // top-down: upper, lower, end
    std::vector<MealyTransition> mealy;
    std::vector<MooreState> states; // a1, a2, ... in label order
    std::vector<MooreTransition> moore;
    QStringList notes; // the sheet's footnotes

    QString variantText() const; // "37"
};

// The solution of the variant with these digits, from the answer key and the
// scheme's flow graph.
VariantSolution SolveVariant(int upper, int lower);
