#pragma once

#include <QByteArray>
#include <QString>

// gsa-answers --assign STUDENTS.csv --salt WORD -o ROSTER.csv: a variant for
// every student of a class list. The list's rows and columns are kept in
// order and a column variant added (two digits); a variant column already
// there is kept where the teacher filled it in. The same list and salt give
// the same file byte for byte, another salt another assignment, and no two
// students share a variant while there are at most 100.

struct AssignedRoster {
    QByteArray bytes; // the roster: UTF-8 with a byte-order mark, comma-separated
    QString problem; // one line when the list cannot be read; bytes empty then
};

AssignedRoster AssignVariants(const QByteArray& students, const QString& salt);

// The file written; the problem in one line, empty when written.
QString WriteAssignedRoster(
    const QString& studentsPath, const QString& salt, const QString& rosterPath);
