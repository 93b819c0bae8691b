#pragma once

#include <QString>
#include <QStringList>

#include "solution/TableCheck.h"

// gsa-answers --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]: a
// class's work in one run. Each PATH is a table file or a folder of them
// (every *.csv in it, in name order). A row belongs to the student its
// student column names, else to the one its file is named after; students
// are matched to the roster by any of its columns, and each hands in a
// Mealy and a Moore table of the variant the roster assigns.
//
// One file alone, without a student column, a roster or -o, is reported
// exactly as it always was.

struct ClassCheck {
    int exitCode = 0; // 0 all right, 1 anything wrong or missing, 2 nothing read
    QString report; // for stdout
    QStringList problems; // for stderr, a line each
};

ClassCheck CheckTables(
    const QStringList& paths, const QString& rosterPath, const QString& resultsPath);

// A table's feedback as the results file gives it: «Мили: верно.»,
// «Мура: 2 строки с ошибками, пропущен 1 переход.»
QString TableFeedback(Automaton automaton, int faultyRows, int missingTransitions);
