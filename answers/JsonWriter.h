#pragma once

#include <QByteArray>

#include <vector>

#include "solution/Solution.h"

// The solutions as one UTF-8 JSON object, keys in a fixed order:
// { "variants": [ { "variant", "upper", "lower", "mealy": { "marks",
// "transitions" }, "moore": { "states", "transitions" }, "notes" } ] }.
QByteArray SolutionsJson(const std::vector<VariantSolution>& solutions);
