#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "solution/TableCheck.h"

// A file of transition tables as students and spreadsheets write them: the
// columns variant, automaton, from, to, condition, output and optionally
// student (or вариант, автомат, из, в, условие, выход, студент), in any case
// and order; the cells in the spellings the course's students use. A cell
// that cannot be taken is a fault of its row, never of the file.

struct TableFileRow {
    int line = 0; // the file's line, the header's counted
    QString student; // as written, trimmed; empty without the column
    bool tableKnown = false; // variant and automaton read
    int variant = -1;
    Automaton automaton = Automaton::Mealy;
    TableRow row; // states as "a3", outputs as "Y3" or empty
    // "row 5, column 3: why", one per cell that cannot be taken.
    QStringList faults;

    bool readable() const { return faults.isEmpty(); }
};

struct TableFileText {
    QString problem; // one line when the file is no table at all
    QStringList ignoredColumns; // named in the header, read by no one
    bool hasStudentColumn = false;
    std::vector<TableFileRow> rows; // in the file's order
};

TableFileText ReadTableText(const QByteArray& bytes);

// The header the reader wants, as the refusal names it.
QString TableHeaderText();
