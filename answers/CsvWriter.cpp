#include "answers/CsvWriter.h"

#include <QStringList>

namespace {

QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString CsvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& field : fields)
        out << Field(field);
    return out.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QStringList TableCsvHeader()
{
    return { QStringLiteral("variant"), QStringLiteral("automaton"), QStringLiteral("from"),
        QStringLiteral("to"), QStringLiteral("condition"), QStringLiteral("output") };
}

QByteArray SolutionsCsv(const std::vector<VariantSolution>& solutions)
{
    QString text = CsvLine(TableCsvHeader());
    for (const VariantSolution& s : solutions) {
        for (const MealyTransition& row : s.mealy) {
            text += CsvLine({ s.variantText(), QStringLiteral("mealy"), row.from, row.to,
                JsonText(row.condition), row.outputs.join(QLatin1Char(' ')) });
        }
        for (const MooreTransition& row : s.moore) {
            text += CsvLine({ s.variantText(), QStringLiteral("moore"), row.from, row.to,
                JsonText(row.condition), s.mooreOutput(row.from) });
        }
    }
    return text.toUtf8();
}
