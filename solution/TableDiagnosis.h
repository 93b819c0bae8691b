#pragma once

#include <QString>

#include "solution/Conditions.h"

// Where a row of a student's table goes wrong, told without the answer: one
// group of input combinations, as the largest conjunction within the set
// where the row (or a state's missing rows) fails.

// A conjunction of fewest literals whose combinations all lie in the set;
// empty (unconditional) for the whole set. The set must not be empty.
Condition Counterexample(InputSet wrong);

// «при X1 = 1, X2 = 0», or «при любых входах» for the whole set.
QString CounterexampleText(InputSet wrong);
