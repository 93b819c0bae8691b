#pragma once

#include <QString>

#include <vector>

#include "solution/TableCheck.h"

// What the checker's verdicts say: one wording per reason and audience,
// written in Russian and translated (context "VerdictText"). The teacher's
// wording (gsa-answers --check) names the sheet's transition; the student's
// (the transition table window) names the kind of fault and a counterexample
// (TableDiagnosis), never the right target, output or condition.
enum class Audience { Teacher, Student };

// "ok" / «верно», or why the row is wrong, the states named as the row
// names them and conditions in the table's notation; rowNumbers maps the
// verdict's rows to the numbers the table shows (for an overlap).
QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers, Audience audience);

// What a state lacks: "missing from a3: X1&!X2" / «Из a3 не хватает
// переходов при X1·¬X2.» for the teacher, «Из a3 не описан переход при X1 =
// 1, X2 = 0.» for the student, or that no row leaves it.
QString MissingText(
    const MissingCombinations& missing, const Notation& notation, Audience audience);
