#pragma once

#include <vector>

#include "solution/Solution.h"

class Exercise;
class TFrame;
class TPaintLink;

// The ticked lines of a part that the answer does not have, and the answer
// lines it has left unticked.
struct PartMarks {
    std::vector<TPaintLink*> extra;
    std::vector<TPaintLink*> missed;
    bool right() const { return extra.empty() && missed.empty(); }
};

// The ticks of one frame against the solution's marks of its part.
PartMarks CompareTicks(const TFrame* frame, const VariantSolution& solution, SchemePart part);

// The judge of a Mealy marking, for every mode: the ticks of the fragments
// and the end frame on display against the exercise's solution.
struct MealyVerdict {
    PartMarks upper;
    PartMarks lower;
    PartMarks end;
    bool right() const { return upper.right() && lower.right() && end.right(); }
};
MealyVerdict JudgeMealyMarking(const Exercise& exercise);
