#pragma once

#include <QString>
#include <QStringList>

#include "solution/TableCheck.h"

// What the transition table window says about a student's table, in
// Russian: a reason per row and what is missing per state.

inline const QString kTableRight = QStringLiteral("Таблица переходов составлена верно");
inline const QString kRowRight = QStringLiteral("верно");

// «Таблица переходов — автомат Мили» or «… — автомат Мура».
QString TransitionTableTitle(Automaton automaton);

// «верно», or why the row is wrong; rows are numbered from 1 as the table
// shows them, rowNumbers mapping the verdict's rows to those numbers.
QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers);

// One line per state that lacks transitions.
QStringList MissingTexts(const TableVerdict& verdict);
