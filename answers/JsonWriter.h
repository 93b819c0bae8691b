#pragma once

#include <QByteArray>

#include <vector>

#include "solution/Solution.h"

// The solutions as one UTF-8 JSON object of format 2, keys in a fixed order:
// { "format": 2, "variants": [ { "variant", "upper", "lower",
//   "mealy": { "marks": [ { "frame", "line", "state", "enters" } ],
//              "transitions": [ { "from", "condition", "outputs", "to", "path" } ] },
//   "moore": { "states": [ { "state", "output", "vertex" (, "end" for a1) } ],
//              "transitions": [ { "from", "condition", "to", "path" } ] },
//   "notes" } ] }
// A vertex is { "frame", "vertex", "caption" }, a path's step
// "frame/control". One row of an array a line.
QByteArray SolutionsJson(const std::vector<VariantSolution>& solutions);
