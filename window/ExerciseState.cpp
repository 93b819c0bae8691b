/*
 * Holds the globals of one exercise and resets them together; it destroys no frames, and once
 * SchemeShown is 0 ReleaseScheme destroys none either.
 */
#include "window/ExerciseState.h"

#include "controls/PaintLink.h"

int UpperIndex = 0;
int LowerIndex = 0;
int SchemeShown = 0;
int ShownUpper = 0;
int ShownLower = 0;
int AttemptsLeft = 0;

void ResetExerciseState()
{
    UpperIndex = 0;
    LowerIndex = 0;
    SchemeShown = 0;
    ShownUpper = 0;
    ShownLower = 0;
    MarkingLocked = 0;
    AttemptsLeft = 0;
    MooreMode = false;
}
