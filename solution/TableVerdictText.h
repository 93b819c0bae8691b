#pragma once

#include <QString>

#include <vector>

#include "solution/TableCheck.h"

// What the checker's verdicts say: one wording per reason, written in
// Russian and translated (context "VerdictText"), so the transition table
// window and gsa-answers --check say the same in either language.

// "ok" / «верно», or why the row is wrong, the states named as the row
// names them and conditions in the table's notation; rowNumbers maps the
// verdict's rows to the numbers the table shows (for an overlap).
QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers);

// What a state lacks: "missing from a3: X1&!X2" / «Из a3 не хватает
// переходов при X1·¬X2.», or that no row leaves it.
QString MissingText(const MissingCombinations& missing, const Notation& notation);
