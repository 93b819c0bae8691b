/*
 * Turns CSV bytes into a roster in two steps: the header settles the column names and where
 * student and variant stand, then the records become rows aligned to those columns. A header that
 * fails sets problem and returns before any row is read, while a bad record or variant only adds
 * to faults and reading goes on. ReadCsv is handed the same name tests that later find the
 * columns.
 */
#include "answers/Roster.h"

#include <QCoreApplication>

#include "answers/CsvReader.h"
#include "widgets/PrintableText.h"

namespace {

bool Named(const QString& cell, const char* english, const char* russian)
{
    const QString name = cell.trimmed().toLower();
    return name == QLatin1String(english) || name == QString::fromUtf8(russian);
}
bool IsStudent(const QString& cell) { return Named(cell, "student", "студент"); }
bool IsVariant(const QString& cell) { return Named(cell, "variant", "вариант"); }

} // namespace

QString Roster::student(const RosterRow& row) const
{
    // A refused roster can have studentColumn at -1; column 0 then stands in, and value() gives an
    // empty string when the row has no such cell.
    return row.cells.value(studentColumn >= 0 ? studentColumn : 0);
}

QString MatchKey(const QString& text) { return text.trimmed().toCaseFolded(); }

Roster ReadRoster(const QByteArray& bytes, bool needVariant)
{
    Roster roster;
    const CsvText csv
        = ReadCsv(bytes, [](const QString& cell) { return IsStudent(cell) || IsVariant(cell); });
    if (!csv.problem.isEmpty()) {
        roster.problem = csv.problem;
        return roster;
    }
    for (int i = 0; i < int(csv.header.cells.size()); ++i) {
        const QString name = csv.header.cells[i].text.trimmed();
        // The first match wins; a second student column stays an ordinary column.
        if (IsStudent(name) && roster.studentColumn < 0)
            roster.studentColumn = i;
        else if (IsVariant(name) && roster.variantColumn < 0)
            roster.variantColumn = i;
        roster.columns << name;
    }
    // Empty columns at the end are a spreadsheet's padding.
    while (!roster.columns.isEmpty() && roster.columns.back().isEmpty()
        && roster.studentColumn < roster.columns.size() - 1
        && roster.variantColumn < roster.columns.size() - 1)
        roster.columns.removeLast();
    if (roster.studentColumn < 0 || (needVariant && roster.variantColumn < 0)) {
        roster.problem = QCoreApplication::translate(
            "Roster", "row %1: the header must name the column '%2', not '%3'")
                             .arg(std::max(csv.header.line, 1))
                             .arg(roster.studentColumn < 0 ? QStringLiteral("student")
                                                           : QStringLiteral("variant"),
                                 Printable(roster.columns.join(csv.separator)));
        return roster;
    }
    for (const CsvRecord& record : csv.records) {
        RosterRow row;
        row.line = record.line;
        // A record the reader faulted gives no row, unlike a bad variant below, whose row is kept
        // with variant -1.
        if (!record.problem.isEmpty()) {
            roster.faults << QCoreApplication::translate("Roster", "row %1: %2")
                                 .arg(record.line)
                                 .arg(record.problem);
            continue;
        }
        // Pads short records and drops cells past the last column, so indexing by variantColumn
        // below stays in range.
        for (int i = 0; i < int(roster.columns.size()); ++i)
            row.cells << (i < int(record.cells.size()) ? record.cells[i].text.trimmed()
                                                       : QString());
        if (roster.variantColumn >= 0) {
            const QString v = row.cells[roster.variantColumn];
            // isDigit() also accepts other scripts' digits, hence the limit to ASCII: "07" gives
            // 7, while "7" and "007" become faults.
            const bool digits = v.size() == 2 && v[0].isDigit() && v[1].isDigit()
                && v[0].unicode() < 128 && v[1].unicode() < 128;
            if (digits)
                row.variant = v.toInt();
            else if (!v.isEmpty())
                roster.faults << QCoreApplication::translate("Roster",
                    "row %1, column %2: the variant '%3' is not two "
                    "digits 00 ... 99")
                                     .arg(record.line)
                                     .arg(record.cells[roster.variantColumn].column)
                                     .arg(Printable(v));
        }
        roster.rows.push_back(row);
    }
    return roster;
}
