#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A class list as a spreadsheet saves it: a header, a row per student, a
// column student (or студент) and any others (email, idnumber, group ...);
// a roster also has the column variant (or вариант), two digits.

struct RosterRow {
    int line = 0;
    QStringList cells; // one per column, trimmed; empty where the row is short
    int variant = -1; // -1 where the variant column is missing or empty
};

struct Roster {
    QString problem; // one line when the file is no class list
    QStringList columns; // the header's names, in order
    int studentColumn = -1;
    int variantColumn = -1;
    std::vector<RosterRow> rows;
    // "row N, column M: why" for a variant cell that is not two digits.
    QStringList faults;

    QString student(const RosterRow& row) const;
};

// A list without a student column is refused, and with needVariant one
// without a variant column.
Roster ReadRoster(const QByteArray& bytes, bool needVariant);

// What a student is matched by: case and surrounding blanks ignored.
QString MatchKey(const QString& text);
