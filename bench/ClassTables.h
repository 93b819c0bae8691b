#pragma once

#include <QByteArray>

// A class's file of transition tables for gsa-answers --check, as a
// teacher might collect it: the sheets' tables of the variants in turn,
// both automata, each transition split into one row per input combination
// and the rows shuffled; every third table numbers its states in another
// order, every fifth has a wrong output, every seventh a wrong target.
// Cut at `rows` rows.
QByteArray ClassTableFile(int rows);
