#pragma once

#include <QByteArray>

// A class's file of transition tables for gsa-answers --check, as a
// teacher might collect it: the sheets' tables of the variants in turn,
// both automata, each transition split into one row per input combination
// and the rows shuffled; every third table numbers its states in another
// order, every fifth has a wrong output, every seventh a wrong target.
// Cut at `rows` rows. With students, each pair of tables is a student's
// (a column student), so the tables do not repeat however many rows.
QByteArray ClassTableFile(int rows, bool students = false);

// One table whose rows chain as many states: a1 -> a2 -> ... (hostile: the
// states outnumber the sheet's thousands of times).
QByteArray ChainTableFile(int rows);

// The most work a hand-in can ask of the renaming search: students' tables
// of 100 rows each drawn at random over ten states, each search running
// into its budget.
QByteArray RandomTablesFile(int rows);
