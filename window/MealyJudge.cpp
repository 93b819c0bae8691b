/*
 * Compares the ticks on display with the solution's marks, line by line and part by part, and
 * sorts the differences into extra and missed.
 */
#include "window/MealyJudge.h"

#include <algorithm>

#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "window/Exercise.h"

namespace {

// Lines are PaintLink1 ... PaintLink21.
constexpr int kLastLine = 21;

} // namespace

PartMarks CompareTicks(const TFrame* frame, const VariantSolution& solution, SchemePart part)
{
    PartMarks marks;
    // A part with no frame yields empty lists and so counts as right.
    if (!frame)
        return marks;
    for (int n = 1; n <= kLastLine; ++n) {
        TPaintLink* line = frame->Link(n);
        if (!line)
            continue;
        // The part must match as well as the number, because each frame numbers its lines from 1.
        const bool answer = std::any_of(solution.marks.begin(), solution.marks.end(),
            [&](const MealyMark& mark) { return mark.part == part && mark.line == n; });
        if (line->Check() && !answer)
            marks.extra.push_back(line);
        else if (!line->Check() && answer)
            marks.missed.push_back(line);
    }
    return marks;
}

MealyVerdict JudgeMealyMarking(const Exercise& exercise)
{
    const auto compare = [&exercise](SchemePart part) {
        return CompareTicks(exercise.frameOf(part), exercise.Solution, part);
    };
    return { compare(SchemePart::Upper), compare(SchemePart::Lower), compare(SchemePart::End) };
}
