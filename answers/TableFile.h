#pragma once

#include <QByteArray>
#include <QString>

// gsa-answers --check FILE.csv: the transition tables of a class, one row a
// line under the header "variant,automaton,from,to,condition,output", each
// table (a variant and an automaton) judged by the solution layer's checker.

struct TableFileCheck {
    int exitCode = 0; // 0 every table right, 1 one is wrong, 2 bad input
    QString report; // for stdout: a line per row, then a verdict per table
    QString problem; // for stderr, one line, when exitCode is 2
};

// The rows are numbered as the file's lines, the header being line 1, so
// that "row 5" is the fifth line in an editor and row 5 in a spreadsheet.
TableFileCheck CheckTableFile(const QString& path);
TableFileCheck CheckTableBytes(const QByteArray& bytes);
