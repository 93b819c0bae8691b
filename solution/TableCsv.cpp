/*
 * Writes transition tables as comma-separated lines and merges one table into a student's saved
 * file. SaveStudentTable parses the earlier bytes with OwnRecords, which accepts only text in the
 * shape CsvLine produces, drops the rows of the automaton being saved, then writes the header, the
 * kept rows and the new ones. On refusal it returns empty bytes with problem set, so a caller must
 * look at problem before storing the bytes.
 */
#include "solution/TableCsv.h"

#include <optional>

namespace {

QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, so the outer ones stay single: a"b
    // becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList StudentHeader() { return QStringList { QStringLiteral("student") } + TableCsvHeader(); }

// The records of a text CsvLine wrote, the header included; nothing where it
// was not written so (a stray quote, a line of another width).
std::optional<std::vector<QStringList>> OwnRecords(const QString& text, qsizetype width)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a quoted field only at its start; one after other text falls through
            // to the refusal below.
            quoted = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('\n')) {
            record << field;
            field.clear();
            if (c == QLatin1Char('\n')) {
                // Equal width is also what lets SaveStudentTable index record[0] and record[2]
                // unchecked.
                if (record.size() != width)
                    return std::nullopt;
                records.push_back(record);
                record.clear();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\r')) {
            // A bare carriage return refuses the text, so a file with CRLF line ends is not
            // accepted.
            return std::nullopt;
        } else {
            field += c;
        }
    }
    // Each record ends in a line feed, so anything left over means a cut-off last line or an
    // unclosed quote.
    if (quoted || !field.isEmpty() || !record.isEmpty())
        return std::nullopt;
    return records;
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

StudentTables SaveStudentTable(const QByteArray& earlier, const QString& student, int variant,
    Automaton automaton, const std::vector<TableRow>& rows)
{
    StudentTables out;
    const QStringList header = StudentHeader();
    std::vector<QStringList> kept;
    QString name = student.trimmed();
    if (!earlier.isEmpty()) {
        // The mark must go before parsing, or the first header field would not equal "student".
        const QByteArray bom("\xEF\xBB\xBF");
        const QByteArray body = earlier.startsWith(bom) ? earlier.mid(bom.size()) : earlier;
        const QString text = QString::fromUtf8(body);
        std::optional<std::vector<QStringList>> records;
        // Invalid UTF-8 decodes to replacement characters and no longer encodes to the same bytes,
        // so such a file is refused rather than rewritten damaged.
        if (earlier.size() <= kMaxStudentTablesBytes && text.toUtf8() == body)
            records = OwnRecords(text, header.size());
        if (!records || records->empty() || records->front() != header) {
            out.problem = QStringLiteral("not a file of tables saved here");
            out.foreign = true;
            return out;
        }
        // Record 0 is the header. Column 2 is the automaton, and its rows are dropped whatever
        // their variant.
        for (std::size_t i = 1; i < records->size(); ++i) {
            const QStringList& record = (*records)[i];
            if (name.isEmpty())
                name = record[0];
            if (record[2] != AutomatonName(automaton))
                kept.push_back(record);
        }
    }
    QString text = QChar(0xFEFF) + CsvLine(header);
    for (QStringList record : kept) {
        // Kept rows take the current name too, so the file never mixes two students.
        record[0] = name;
        text += CsvLine(record);
    }
    // Padded to two digits: 7 is written as 07.
    const QString variantText = QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0'));
    for (const TableRow& row : rows) {
        text += CsvLine({ name, variantText, AutomatonName(automaton), row.from, row.to,
            row.condition, row.output });
    }
    out.bytes = text.toUtf8();
    // The same limit applies on reading, so a larger file could not be extended by the next save.
    if (out.bytes.size() > kMaxStudentTablesBytes) {
        out.problem = QStringLiteral("the tables are larger than a file of tables may be");
        out.bytes.clear();
    }
    return out;
}
