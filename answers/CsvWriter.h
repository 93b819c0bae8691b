#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

#include "solution/Solution.h"
#include "solution/TableCsv.h"

// The transition tables as CSV (UTF-8, LF line ends, a field quoted only
// where it holds a comma, a quote or a line end), one row a transition,
// each variant's Mealy rows then its Moore rows in the solution's order:
//   variant,automaton,from,to,condition,output
// automaton is "mealy" or "moore"; condition as in the JSON ("X1&!X2",
// "1"); output is a Mealy transition's outputs joined by a space (empty
// into the end vertex), a Moore row's the output of its from state (empty
// for a1).
QByteArray SolutionsCsv(const std::vector<VariantSolution>& solutions);

// CsvLine and TableCsvHeader, which --check reads the same way, are
// solution/TableCsv's, shared with the practice window's saved tables.
