/*
 * Writes the solutions as one CSV text, header line first, and encodes it once at the end; with no
 * solutions the header stands alone.
 */
#include "answers/CsvWriter.h"

#include <QStringList>

QByteArray SolutionsCsv(const std::vector<VariantSolution>& solutions)
{
    QString text = CsvLine(TableCsvHeader());
    for (const VariantSolution& s : solutions) {
        for (const MealyTransition& row : s.mealy) {
            text += CsvLine({ s.variantText(), QStringLiteral("mealy"), row.from, row.to,
                JsonText(row.condition), row.outputs.join(QLatin1Char(' ')) });
        }
        // Rows that leave the same state repeat its output.
        for (const MooreTransition& row : s.moore) {
            text += CsvLine({ s.variantText(), QStringLiteral("moore"), row.from, row.to,
                JsonText(row.condition), s.mooreOutput(row.from) });
        }
    }
    return text.toUtf8();
}
