#pragma once

#include "fragments/Frame.h" // MarkingLocked, which the window sets and resets

// The state of one exercise. All of it is zero when the program starts;
// FormCreate gives it its start-up values.
extern int UpperIndex; // selected upper digit, 0..9
extern int LowerIndex; // selected lower digit, 0..9
extern int SchemeShown; // 1 once a scheme has been assembled
extern int ShownUpper; // digits of the scheme on display
extern int ShownLower;
extern int AttemptsLeft; // checks the student may still fail

// Puts the state (and MooreMode) back to its program-start values: for tests,
// which run several windows in one process, and for practice mode's next
// exercise.
void ResetExerciseState();
