#include "answers/Assignment.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <array>
#include <numeric>

#include "answers/CsvWriter.h"
#include "answers/OutputFile.h"
#include "answers/Roster.h"
#include "answers/TableFile.h"
#include "widgets/PrintableText.h"

namespace {

// The variants 00 ... 99 in an order that only the salt decides: a
// Fisher-Yates shuffle drawing from SHA-256 of the salt and the step, the
// same on every machine and library, unlike the standard distributions.
std::array<int, 100> VariantOrder(const QString& salt)
{
    std::array<int, 100> order;
    std::iota(order.begin(), order.end(), 0);
    const QByteArray key = salt.toUtf8();
    for (int i = 99; i > 0; --i) {
        const QByteArray digest = QCryptographicHash::hash(
            key + '\0' + QByteArray::number(i), QCryptographicHash::Sha256);
        quint64 draw = 0;
        for (int b = 0; b < 8; ++b)
            draw = draw << 8 | static_cast<unsigned char>(digest[b]);
        std::swap(order[i], order[draw % quint64(i + 1)]);
    }
    return order;
}

QString VariantText(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

AssignedRoster AssignVariants(const QByteArray& students, const QString& salt)
{
    AssignedRoster out;
    const Roster list = ReadRoster(students, false);
    if (!list.problem.isEmpty()) {
        out.problem = list.problem;
        return out;
    }
    // A row that cannot be read, or a variant that is no variant, would be
    // lost or kept wrong: the teacher mends the list first.
    if (!list.faults.isEmpty()) {
        out.problem = list.faults.front();
        return out;
    }
    QStringList columns = list.columns;
    int variantColumn = list.variantColumn;
    if (variantColumn < 0) {
        variantColumn = int(columns.size());
        columns << QStringLiteral("variant");
    }
    // Variants set by hand are taken first; the others go in the salt's order
    // to the rows without one, from those not yet taken while any are left.
    std::array<bool, 100> taken {};
    for (const RosterRow& row : list.rows)
        if (row.variant >= 0)
            taken[row.variant] = true;
    const std::array<int, 100> order = VariantOrder(salt);
    std::size_t next = 0;
    QString text = QChar(0xFEFF) + CsvLine(columns);
    for (const RosterRow& row : list.rows) {
        QStringList cells = row.cells;
        while (cells.size() < columns.size())
            cells << QString();
        if (row.variant < 0) {
            int v = -1;
            for (std::size_t tried = 0; tried < order.size() && v < 0; ++tried) {
                const int candidate = order[next++ % order.size()];
                if (!taken[candidate])
                    v = candidate;
            }
            if (v < 0) { // more than 100 students: variants are shared
                v = order[next++ % order.size()];
            } else {
                taken[v] = true;
            }
            cells[variantColumn] = VariantText(v);
        }
        text += CsvLine(cells);
    }
    out.bytes = text.toUtf8();
    return out;
}

QString WriteAssignedRoster(
    const QString& studentsPath, const QString& salt, const QString& rosterPath)
{
    QByteArray bytes;
    QString problem;
    if (!ReadTableFileBytes(studentsPath, bytes, problem))
        return problem;
    const AssignedRoster roster = AssignVariants(bytes, salt);
    if (!roster.problem.isEmpty())
        return QStringLiteral("%1: %2").arg(PrintableName(studentsPath), roster.problem);
    OutputFile out(rosterPath);
    if (!out.begin() || out.write(roster.bytes) != roster.bytes.size() || !out.commit())
        return QCoreApplication::translate("Assignment", "cannot write '%1': %2")
            .arg(PrintableName(rosterPath), out.problem());
    return {};
}
