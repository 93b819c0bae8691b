/*
 * Turns a roster file into two parallel lists, a variant and a printable student for each row, or
 * into one line saying why it was refused. The checks go from the whole file to its rows: the
 * bytes are read, then parsed, then each row is tested for a variant. The first failure ends the
 * reading with both lists empty, so a caller need only look at problem.
 */
#include "answers/RosterSheets.h"

#include <QCoreApplication>

#include "answers/Roster.h"
#include "answers/TableFile.h"
#include "widgets/PrintableText.h"

namespace {

// The first match wins, whatever its letter case; -1 leaves every student's group empty.
int GroupColumn(const Roster& roster)
{
    for (int i = 0; i < int(roster.columns.size()); ++i) {
        const QString name = roster.columns[i].toLower();
        if (name == QLatin1String("group") || name == QStringLiteral("группа"))
            return i;
    }
    return -1;
}

} // namespace

RosterSheets ReadRosterSheets(const QString& path)
{
    RosterSheets sheets;
    // Rows before the bad one are already in the lists, so they are cleared too.
    const auto refuse = [&](const QString& why) {
        sheets.problem = QStringLiteral("%1: %2").arg(PrintableName(path), why);
        sheets.variants.clear();
        sheets.students.clear();
        return sheets;
    };
    QByteArray bytes;
    if (!ReadTableFileBytes(path, bytes, sheets.problem))
        return sheets;
    const Roster roster = ReadRoster(bytes, true);
    if (!roster.problem.isEmpty())
        return refuse(roster.problem);
    if (!roster.faults.isEmpty())
        return refuse(roster.faults.front());
    const int group = GroupColumn(roster);
    for (const RosterRow& row : roster.rows) {
        // Only a negative number means no variant: 0 passes, being variant 00.
        if (row.variant < 0) {
            return refuse(QCoreApplication::translate("RosterSheets",
                "row %1: '%2' has no variant; give one or write the roster with --assign")
                              .arg(row.line)
                              .arg(Printable(roster.student(row))));
        }
        sheets.variants.push_back(row.variant);
        // Shown as a message would show it: a control character in a name
        // must not reach the page.
        sheets.students.push_back({ Printable(roster.student(row)),
            group >= 0 ? Printable(row.cells.value(group)) : QString() });
    }
    if (sheets.variants.empty())
        return refuse(QCoreApplication::translate("RosterSheets", "no student in the roster"));
    return sheets;
}
