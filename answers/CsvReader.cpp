/*
 * Turns the bytes of a saved table into records of cells, line by line. The bytes are decoded
 * once, the first line that is not blank is split with three candidate separators, and the winner
 * then splits the lines below it. A problem in the decoding or the header stops the reading, while
 * one in a later line stays in its record, which is still passed on. Lines are cut at LF before
 * quotes are looked at, so a quoted field cannot run over a line end.
 */
#include "answers/CsvReader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>

#include "solution/ConditionParser.h"
#include "widgets/PrintableText.h"

namespace {

// Windows-1251 from 0x80 up; 0x98 is unassigned.
constexpr std::array<char16_t, 128> kWindows1251 = {
    // clang-format off
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // clang-format on
};

// Each byte becomes exactly one UTF-16 unit, so the uninitialised string of the same length is
// filled to its end. The table is read only for 0x80 to 0xBF; above that the letter is computed:
// 0xE0 gives 0x0410 + 0x20 = 0x0430.
QString FromWindows1251(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            *out++ = QChar(byte);
        else if (byte < 0xC0)
            *out++ = QChar(kWindows1251[byte - 0x80]);
        else
            *out++ = QChar(char16_t(0x0410 + (byte - 0xC0))); // А ... я in order
    }
    return text;
}

// The 1-based column of index in line, counted in characters, not UTF-16
// units, as an editor counts them; from an earlier column known.
class Columns {
public:
    explicit Columns(QStringView line)
        : m_line(line)
    {
    }
    int at(qsizetype index)
    {
        // The scan resumes where the last call stopped, so indexes must not go down: a smaller one
        // just gets the current column. A surrogate pair adds one: with a pair at 0 and 1 and a
        // comma at 2, index 3 is column 3.
        for (; m_index < index && m_index < m_line.size(); ++m_index)
            m_column += !m_line[m_index].isLowSurrogate();
        return m_column;
    }

private:
    QStringView m_line;
    qsizetype m_index = 0;
    int m_column = 1;
};

CsvRecord SplitLine(QStringView line, int lineNumber, QChar separator)
{
    CsvRecord record;
    record.line = lineNumber;
    Columns columns(line);
    qsizetype at = 0;
    for (;;) {
        // Tested before a cell is read, so 64 fields pass and a 65th fails; the 64 already read
        // stay in the record.
        if (int(record.cells.size()) == kMaxCsvFields) {
            record.problem = QCoreApplication::translate(
                "CsvReader", "more than %1 fields: no table has so many")
                                 .arg(kMaxCsvFields);
            return record;
        }
        CsvCell cell;
        if (at < line.size() && line[at] == QLatin1Char('"')) {
            cell.column = columns.at(at + 1);
            ++at;
            for (;;) {
                // For "a""b" the first pass takes a and finds a doubled quote, which adds one
                // quote to the text; the second takes b and ends the field, giving a"b.
                const qsizetype quote = line.indexOf(QLatin1Char('"'), at);
                if (quote < 0) {
                    record.problem = QCoreApplication::translate(
                        "CsvReader", "a quote opened at column %1 is not closed")
                                         .arg(cell.column - 1);
                    return record;
                }
                cell.text += line.mid(at, quote - at);
                at = quote + 1;
                if (at < line.size() && line[at] == QLatin1Char('"')) {
                    cell.text += QLatin1Char('"');
                    ++at;
                    continue;
                }
                break;
            }
            while (at < line.size() && line[at] == QLatin1Char(' '))
                ++at;
            if (at < line.size() && line[at] != separator) {
                record.problemNamesColumn = true;
                record.problem = QCoreApplication::translate(
                    "CsvReader", "column %1: '%2' after a quoted field")
                                     .arg(columns.at(at))
                                     .arg(Printable(line.mid(at, 1).toString()));
                return record;
            }
        } else {
            cell.column = columns.at(at);
            const qsizetype end = line.indexOf(separator, at);
            cell.text = line.mid(at, end < 0 ? -1 : end - at).toString();
            at = end < 0 ? line.size() : end;
        }
        record.cells.push_back(std::move(cell));
        // A separator that ends the line gets past this test and leads to one more pass, which
        // adds an empty cell: "a," has two cells, and an empty line has one.
        if (at >= line.size())
            return record;
        ++at; // the separator
    }
}

bool Blank(const CsvRecord& record)
{
    // A line that failed to split is not blank, so that its problem reaches the caller.
    if (!record.problem.isEmpty())
        return false;
    for (const CsvCell& cell : record.cells)
        if (!cell.text.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

bool DecodeText(const QByteArray& bytes, QString& text)
{
    // Tested first, because a NUL is valid UTF-8 and would pass the decoder; text is left
    // untouched.
    if (bytes.contains('\0'))
        return false;
    // Stateless makes a sequence cut off by the end of the bytes an error at once, not a remainder
    // kept for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError())
        text = FromWindows1251(bytes);
    else if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return true;
}

CsvText ReadCsv(const QByteArray& bytes, const std::function<bool(const QString&)>& knownColumn,
    const std::function<bool(const CsvText&)>& header, const std::function<void(CsvRecord&&)>& take)
{
    CsvText csv;
    QString text;
    if (!DecodeText(bytes, text)) {
        csv.problem
            = QCoreApplication::translate("CsvReader", "not a text file (it holds NUL bytes)");
        return csv;
    }
    // Lines by hand rather than split(): one pass, no list of the whole file.
    qsizetype start = 0;
    int lineNumber = 0;
    bool headerFound = false;
    // An empty text still gives one empty line; it ends the loop with no header, no problem and
    // neither callback called.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        ++lineNumber;
        QStringView line = QStringView(text).mid(start, end - start);
        start = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!headerFound) {
            if (line.trimmed().isEmpty())
                continue;
            // Starting at -1 lets the comma win even when no column is known, and a later
            // separator must beat the count, not equal it. For "from;to", with just those two
            // names known, the comma scores 0 and the semicolon 2.
            int bestKnown = -1;
            for (const QChar separator :
                { QChar(QLatin1Char(',')), QChar(QLatin1Char(';')), QChar(QLatin1Char('\t')) }) {
                CsvRecord header = SplitLine(line, lineNumber, separator);
                int known = 0;
                for (const CsvCell& cell : header.cells)
                    known += knownColumn(cell.text);
                if (known > bestKnown) {
                    bestKnown = known;
                    csv.separator = separator;
                    csv.header = header;
                }
            }
            headerFound = true;
            if (!csv.header.problem.isEmpty()) {
                csv.problem = QCoreApplication::translate("CsvReader", "row %1, the header: %2")
                                  .arg(lineNumber)
                                  .arg(csv.header.problem);
                return csv;
            }
            if (!header(csv))
                return csv;
            continue;
        }
        CsvRecord record = SplitLine(line, lineNumber, csv.separator);
        if (!Blank(record))
            take(std::move(record));
    }
    return csv;
}

CsvText ReadCsv(const QByteArray& bytes, const std::function<bool(const QString&)>& knownColumn)
{
    std::vector<CsvRecord> records;
    CsvText csv = ReadCsv(
        bytes, knownColumn, [](const CsvText&) { return true; },
        [&](CsvRecord&& record) { records.push_back(std::move(record)); });
    csv.records = std::move(records);
    return csv;
}
