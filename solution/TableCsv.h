#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "solution/TableCheck.h"

// Transition tables as comma-separated text, the format gsa-answers writes
// and --check reads: UTF-8, LF line ends, a field quoted only where it holds
// a comma, a quote or a line end.

// One line of fields.
QString CsvLine(const QStringList& fields);

// variant,automaton,from,to,condition,output
QStringList TableCsvHeader();

// A student's file of tables, as the practice window saves it: the header
// with the column student first, then each table's rows.
constexpr qint64 kMaxStudentTablesBytes = 1024 * 1024;

struct StudentTables {
    QByteArray bytes; // the whole file, a byte-order mark first
    QString problem; // empty when bytes hold the file
    bool foreign = false; // earlier was not written so
};

// The file earlier (empty for a new one) with the table of variant and
// automaton as rows, which replace the rows of that automaton that earlier
// holds and are added to those of the other. Every row is the student's;
// an empty student keeps the name earlier gives. Only a file written so is
// taken as earlier: another is refused, to lose nothing of it.
StudentTables SaveStudentTable(const QByteArray& earlier, const QString& student, int variant,
    Automaton automaton, const std::vector<TableRow>& rows);
