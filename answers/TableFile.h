#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "solution/TableCheck.h"

struct TableFileRow;
struct TableFileText;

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
TableFileCheck CheckTableText(const TableFileText& file);

// The bytes of a file of tables, bounded as a table file can be; false
// with problem set ("cannot read 'FILE': why").
bool ReadTableFileBytes(const QString& path, QByteArray& bytes, QString& problem);

// Rows of any number of files judged as tables, one per student, variant
// and automaton, for the single file's report and the class's.
struct JudgedTable {
    QString student;
    int variant = 0;
    Automaton automaton = Automaton::Mealy;
    int rows = 0; // the unreadable ones included
    int faultyRows = 0; // the unreadable ones included
    int missingTransitions = 0;
    int score = 0; // percent of the sheet's transitions given right
    bool right = false;
    QStringList notes; // indented lines: the renaming, what is missing

    // "22 mealy: right" / "22 mealy: wrong: K of M rows faulty, L
    // transitions missing".
    QString verdictLine() const;
};

struct JudgedRow {
    int table = -1; // none where the variant or automaton cannot be read
    // "row N: ok", "row N: why", or a line per unreadable cell, joined by
    // line breaks.
    QString text;
};

struct JudgedRows {
    std::vector<JudgedRow> rows; // as given
    std::vector<JudgedTable> tables; // in order of first appearance
};

// students[i] owns rows[i].
JudgedRows JudgeRows(
    const std::vector<const TableFileRow*>& rows, const std::vector<QString>& students);
