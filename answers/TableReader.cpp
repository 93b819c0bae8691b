/*
 * Turns the bytes of a CSV file into TableFileRows, with a message for each cell that cannot be
 * read. ReadCsv drives the work through two callbacks: readHeader finds which cell holds which
 * column, and take checks a record's length and hands it to a RowReader. The header must therefore
 * be read before the first record. A bad cell or record becomes a fault of its row and reading
 * goes on, while a bad header or a problem of the CSV refuses the whole file. State names and the
 * last student's name are shared across rows to save copies.
 */
#include "answers/TableReader.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <optional>

#include "answers/CsvReader.h"
#include "answers/CsvWriter.h"
#include "solution/ConditionParser.h"
#include "widgets/PrintableText.h"

namespace {

// The values index both the names in ColumnNamed and the array of cell positions, so the order
// here and there must match. kStudent doubles as the number of required columns and kColumns as
// the size: a new required column goes before kStudent.
enum Column { kVariant, kAutomaton, kFrom, kTo, kCondition, kOutput, kStudent, kColumns };
constexpr int kNeeded = kStudent; // the columns before student must all be there

// Matches either language whatever the case and the blanks around: " Variant " and "вариант" are
// both kVariant. Empty for a name that is no column.
std::optional<Column> ColumnNamed(const QString& cell)
{
    static const std::array<std::pair<const char*, const char*>, kColumns> names = { {
        { "variant", "вариант" },
        { "automaton", "автомат" },
        { "from", "из" },
        { "to", "в" },
        { "condition", "условие" },
        { "output", "выход" },
        { "student", "студент" },
    } };
    const QString name = cell.trimmed().toLower();
    for (int c = 0; c < kColumns; ++c)
        if (name == QLatin1String(names[c].first) || name == QString::fromUtf8(names[c].second))
            return Column(c);
    return std::nullopt;
}

// The variant fragment 2's rectangle "X2" lies in, for the reason a row
// with "X2" as its output gets.
bool HasRectangleX2(int variant)
{
    // Solving a variant just for a message is costly, so the answer is kept for the next row that
    // asks. The variant is the index and must be 0 ... 99. No lock guards the array, so rows are
    // to be read on one thread at a time.
    static std::array<int, 100> known {}; // 0 not yet asked, 1 no, 2 yes
    if (!known[variant]) {
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        bool passes = false;
        // One transition whose path passes through the rectangle is enough.
        for (const MealyTransition& t : solution.mealy)
            passes = passes || PassesThrough(t.path);
        known[variant] = passes ? 2 : 1;
    }
    return known[variant] == 2;
}

// Words the parser's fault for the row's message, quoting the piece of the condition at
// parsed.position where there is one. The text must be the very one that was parsed, or the
// position would point elsewhere.
QString ConditionProblem(const ParsedCondition& parsed, const QString& text)
{
    const QString what
        = QCoreApplication::translate("TableFile", "the condition '%1' ").arg(Printable(text));
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        return what
            + QCoreApplication::translate(
                "TableFile", "ends where an input X1 ... X4 should follow");
    case ConditionFault::NoSuchInput: {
        // Takes in the digits after the first character, so that the whole name is quoted: for
        // "X12" at position 0, end goes from 1 to 3 and the message names X12, not X1.
        qsizetype end = parsed.position + 1;
        while (end < text.size() && text[end].isDigit())
            ++end;
        return what
            + QCoreApplication::translate("TableFile", "names '%1': the inputs are X1 ... X4")
                  .arg(Printable(text.mid(parsed.position, end - parsed.position)));
    }
    // The other faults quote the single character at the position. A Cyrillic Х looks just like
    // the Latin X, so without the hint the message would seem to refuse a correct letter.
    default: {
        const QString character = text.mid(parsed.position, 1);
        QString hint;
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = QCoreApplication::translate("TableFile", " (a Cyrillic letter: type a Latin X)");
        return what
            + QCoreApplication::translate("TableFile", "cannot be read at '%1'%2")
                  .arg(Printable(character), hint);
    }
    }
}

// Reads one record into one row. An object serves for a single read, which moves the row out, and
// it keeps references to the record and the positions, so both must outlive it.
class RowReader {
public:
    RowReader(const CsvRecord& record, const std::array<int, kColumns>& at)
        : m_record(record)
        , m_at(at)
    {
    }

    // The order of the steps matters: readAutomaton and readOutput both look at the variant, so
    // readVariant comes first. No step stops the next, so a row reports all its bad cells at once.
    TableFileRow read(QHash<int, QString>& stateNames, QString& lastStudent)
    {
        m_row.line = m_record.line;
        if (m_at[kStudent] >= 0) {
            // One name for a student's consecutive rows, not one per row.
            const QStringView student = QStringView(cell(kStudent).text).trimmed();
            // Assigning a QString shares its data, so a run of rows with the same student holds
            // one copy of the name.
            if (student != lastStudent)
                lastStudent = student.toString();
            m_row.student = lastStudent;
        }
        readVariant();
        readAutomaton();
        m_row.row.from = state(kFrom, "from", stateNames);
        m_row.row.to = state(kTo, "to", stateNames);
        readCondition();
        readOutput();
        return std::move(m_row);
    }

private:
    // The reader takes only rows that reach every column it reads.
    const CsvCell& cell(Column c) const { return m_record.cells[m_at[c]]; }

    // column is a place in the line, not a Column: the condition's faults point inside their cell.
    void fault(int column, const QString& why)
    {
        m_row.faults << QCoreApplication::translate("TableFile", "row %1, column %2: %3")
                            .arg(m_row.line)
                            .arg(column)
                            .arg(why);
    }
    void fault(const CsvCell& cell, const QString& why) { fault(cell.column, why); }

    void readVariant()
    {
        const CsvCell& c = cell(kVariant);
        const QStringView text = QStringView(c.text).trimmed();
        // One or two digits, so "7" and "07" are both variant 7. The comparison with '0' and '9'
        // keeps out digits of other scripts, which isDigit would accept.
        bool ok = !text.isEmpty() && text.size() <= 2;
        for (const QChar ch : text)
            ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!ok) {
            fault(c,
                QCoreApplication::translate(
                    "TableFile", "unknown variant '%1': a variant is 00 ... 99")
                    .arg(Printable(text.toString())));
            // m_row.variant is left unset here; the later steps recognize that by its not being 0
            // or more.
            return;
        }
        m_row.variant = text.toInt();
    }

    void readAutomaton()
    {
        const CsvCell& c = cell(kAutomaton);
        const QStringView text = QStringView(c.text).trimmed();
        const auto is
            = [&](QStringView name) { return text.compare(name, Qt::CaseInsensitive) == 0; };
        if (is(u"mealy") || is(u"мили")) {
            m_row.automaton = Automaton::Mealy;
        } else if (is(u"moore") || is(u"мура")) {
            m_row.automaton = Automaton::Moore;
        } else {
            fault(c,
                QCoreApplication::translate(
                    "TableFile", "unknown automaton '%1': it is mealy or moore")
                    .arg(Printable(c.text.trimmed())));
            return;
        }
        // Reached only with a readable automaton, so this is true when both parts that choose the
        // table are known.
        m_row.tableKnown = m_row.variant >= 0;
    }

    // "a" and a number, leading zeros dropped: "A2" and "a02" are a2. Each
    // name is made once, whatever the number of rows naming it.
    QString state(Column column, const char* what, QHash<int, QString>& names)
    {
        const CsvCell& c = cell(column);
        const QStringView text = QStringView(c.text).trimmed();
        const bool latin = !text.isEmpty() && text[0].toLower() == QLatin1Char('a');
        const bool cyrillic = !text.isEmpty() && text[0].toLower() == QChar(0x0430);
        // At most nine digits after the letter, so the largest number, 999999999, still fits an
        // int.
        bool digits = text.size() >= 2 && text.size() <= 10;
        for (qsizetype i = 1; digits && i < text.size(); ++i)
            digits = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
        // Tested before the general refusal: a Cyrillic а looks like the Latin one, and "is no
        // state" would puzzle whoever typed it.
        if (cyrillic && digits) {
            fault(c,
                QCoreApplication::translate(
                    "TableFile", "'%1' in %2 begins with a Cyrillic letter: type a Latin a")
                    .arg(Printable(text.toString()), QLatin1String(what)));
            return {};
        }
        if (!latin || !digits) {
            fault(c,
                QCoreApplication::translate(
                    "TableFile", "'%1' in %2 is no state: a state is 'a' and a number, as a1")
                    .arg(Printable(text.toString()), QLatin1String(what)));
            return {};
        }
        // Looked up by number and not by text, so "a2", "A2" and "a02" share one name.
        const int number = text.mid(1).toInt();
        auto at = names.find(number);
        if (at == names.end())
            at = names.insert(number, StateName(number));
        return *at;
    }

    void readCondition()
    {
        const CsvCell& c = cell(kCondition);
        // The cell is parsed untrimmed, so that the parser's positions count from the start of the
        // cell's text.
        const ParsedCondition parsed = ParseCondition(c.text);
        // Both columns count from 1, hence the - 1: a fault in column 3 of a condition whose cell
        // starts at column 12 is reported at column 14.
        if (!parsed.ok())
            fault(c.column + parsed.column(c.text) - 1, ConditionProblem(parsed, c.text));
        m_row.row.condition = c.text;
    }

    // Y1 ... Y8; none as empty, a dash, or the start and end vertices Y0 and
    // Yk, which have no output.
    void readOutput()
    {
        const CsvCell& c = cell(kOutput);
        const QStringView text = QStringView(c.text).trimmed();
        const auto is
            = [&](QStringView name) { return text.compare(name, Qt::CaseInsensitive) == 0; };
        // Returning without a fault leaves the output empty, which stands for none.
        if (text.isEmpty() || is(u"-") || is(u"—") || is(u"–") || is(u"Y0") || is(u"Yk"))
            return;
        if (text.size() == 2 && text[0].toUpper() == QLatin1Char('Y') && text[1] >= QLatin1Char('1')
            && text[1] <= QLatin1Char('8')) {
            // Made once and shared by the rows, like the state names.
            static const std::array<QString, 8> outputs
                = { QStringLiteral("Y1"), QStringLiteral("Y2"), QStringLiteral("Y3"),
                      QStringLiteral("Y4"), QStringLiteral("Y5"), QStringLiteral("Y6"),
                      QStringLiteral("Y7"), QStringLiteral("Y8") };
            // '3' - '1' is 2, the index of "Y3"; a small y gives the same capital form.
            m_row.row.output = outputs[text[1].unicode() - '1'];
            return;
        }
        // The variant is tested before HasRectangleX2, which uses it as an index. Where it is
        // unknown or has no such rectangle, X2 gets the general message below.
        const bool rectangle
            = (is(u"X2") || is(u"Х2")) && m_row.variant >= 0 && HasRectangleX2(m_row.variant);
        if (rectangle) {
            fault(c,
                QCoreApplication::translate("TableFile",
                    "'%1' as the output: fragment 2's rectangle X2 is passed "
                    "through, as on the answer sheets: it gives no output and has no "
                    "state")
                    .arg(Printable(c.text.trimmed())));
            return;
        }
        fault(c,
            QCoreApplication::translate(
                "TableFile", "unknown output '%1': an output is Y1 ... Y8, or empty for none")
                .arg(Printable(c.text.trimmed())));
    }

    const CsvRecord& m_record;
    const std::array<int, kColumns>& m_at;
    TableFileRow m_row;
};

} // namespace

QString TableHeaderText() { return TableCsvHeader().join(QLatin1Char(',')); }

// The result has either a problem and no rows, or no problem and at least one row.
TableFileText ReadTableText(const QByteArray& bytes)
{
    TableFileText file;
    std::array<int, kColumns> at;
    // at[c] is the index of column c's cell in a record, or -1 while the header has not named it.
    at.fill(-1);
    int headerCells = 0;
    int lastNeeded = 0;
    QHash<int, QString> stateNames;
    QString lastStudent;
    // Returns false, with file.problem set, to refuse the header.
    const auto readHeader = [&](const CsvText& csv) {
        headerCells = int(csv.header.cells.size());
        QStringList headerText;
        for (int i = 0; i < headerCells; ++i) {
            const QString name = csv.header.cells[i].text.trimmed();
            headerText << name;
            if (name.isEmpty())
                continue; // a spreadsheet's empty column
            const std::optional<Column> column = ColumnNamed(name);
            if (!column) {
                // An unknown name is listed once however often it comes; only the known columns
                // may not repeat.
                if (!file.ignoredColumns.contains(name))
                    file.ignoredColumns << name;
                continue;
            }
            // The two languages count as one column, so a header with both "variant" and "вариант"
            // is refused.
            if (at[*column] >= 0) {
                file.problem = QCoreApplication::translate(
                    "TableFile", "row %1: the header names '%2' twice")
                                   .arg(csv.header.line)
                                   .arg(Printable(name));
                return false;
            }
            at[*column] = i;
        }
        // Stops at the first missing column, since the message quotes the whole header anyway.
        // With no line in the file the row is given as 1, not 0.
        for (int c = 0; c < kNeeded; ++c) {
            if (at[c] < 0) {
                file.problem
                    = QCoreApplication::translate("TableFile",
                        "row %1: the header must be '%2' (in any order, "
                        "or in Russian), not '%3'")
                          .arg(std::max(csv.header.line, 1))
                          .arg(TableHeaderText(), Printable(headerText.join(csv.separator)));
                return false;
            }
        }
        file.hasStudentColumn = at[kStudent] >= 0;
        // The farthest cell that will be read, the student's included: with the required columns
        // at 0 ... 5 and the student at 8 it is 8.
        for (const int a : at)
            lastNeeded = std::max(lastNeeded, a);
        return true;
    };
    const auto take = [&](CsvRecord&& record) {
        TableFileRow row;
        row.line = record.line;
        if (!record.problem.isEmpty()) {
            // A problem that starts with its own column continues the phrase after a comma;
            // another follows a colon.
            row.faults << (record.problemNamesColumn
                    ? QCoreApplication::translate("TableFile", "row %1, %2")
                          .arg(record.line)
                          .arg(record.problem)
                    : QCoreApplication::translate("TableFile", "row %1: %2")
                          .arg(record.line)
                          .arg(record.problem));
            file.rows.push_back(row);
            return;
        }
        const int fields = int(record.cells.size());
        // More fields than the header: only empty ones, as spreadsheets pad.
        bool extra = false;
        // Under a header of 6 cells, a record of 8 fields passes if the last two are blank.
        for (int i = headerCells; i < fields; ++i)
            extra = extra || !record.cells[i].text.trimmed().isEmpty();
        // Every index in at is below fields after this test, which RowReader::cell relies on. A
        // short record still passes if it lacks only ignored columns: with lastNeeded 5, six
        // fields will do and five will not.
        if (fields <= lastNeeded || extra) {
            row.faults << QCoreApplication::translate(
                "TableFile", "row %1: %2 fields, the header has %3")
                              .arg(record.line)
                              .arg(fields)
                              .arg(headerCells);
            file.rows.push_back(row);
            return;
        }
        file.rows.push_back(RowReader(record, at).read(stateNames, lastStudent));
    };
    const auto known = [](const QString& cell) { return ColumnNamed(cell).has_value(); };
    const CsvText csv = ReadCsv(bytes, known, readHeader, take);
    // The header's own refusal is kept in preference to the reader's problem.
    if (file.problem.isEmpty())
        file.problem = csv.problem;
    if (file.problem.isEmpty() && csv.header.cells.empty())
        readHeader(csv); // no line at all: the header's refusal
    if (file.problem.isEmpty() && file.rows.empty())
        file.problem = QCoreApplication::translate("TableFile", "no rows below the header");
    // A problem may come up after some rows were taken; they are dropped so that no part of a
    // refused file is judged.
    if (!file.problem.isEmpty())
        file.rows.clear();
    return file;
}
