#pragma once

#include <QByteArray>

#include <vector>

#include "solution/Solution.h"

// The automata of the variants in Graphviz's DOT language, for a teacher's
// own drawings: per variant a digraph of the Mealy automaton (v37_mealy),
// then one of the Moore automaton (v37_moore), each state a node, each
// transition an edge labelled as the sheets print it. UTF-8.
QByteArray SolutionsDot(const std::vector<VariantSolution>& solutions);
