#include "answers/TableFile.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

#include "answers/CsvWriter.h"
#include "answers/InputFile.h"
#include "solution/ConditionParser.h"
#include "solution/TableCheck.h"
#include "solution/TableVerdictText.h"
#include "widgets/PrintableText.h"

namespace {

constexpr int kRight = 0;
constexpr int kWrong = 1;
constexpr int kBadInput = 2;
// A class's tables are a few hundred kilobytes; far more is not a table.
constexpr qint64 kMaxTableFileBytes = 16 * 1024 * 1024;

enum Field { kVariant, kAutomaton, kFrom, kTo, kCondition, kOutput };

struct CsvField {
    QString text;
    int column = 1; // of its first character inside any quotes, 1-based
};

class BadInput {
public:
    QString message;
};

// A field that cannot be taken; problem holds %1 for the field as written.
BadInput FieldProblem(int row, const CsvField& field, const QString& problem)
{
    return {
        QCoreApplication::translate("TableFile", "row %1, column %2: ").arg(row).arg(field.column)
        + problem.arg(Printable(field.text))
    };
}

// One line of comma-separated fields, a field optionally in double quotes
// with "" for a quote inside.
std::vector<CsvField> SplitLine(const QString& line, int row)
{
    std::vector<CsvField> fields;
    qsizetype at = 0;
    for (;;) {
        CsvField field;
        if (at < line.size() && line[at] == QLatin1Char('"')) {
            field.column = CharacterColumn(line, at + 1);
            ++at;
            for (;;) {
                if (at >= line.size())
                    throw BadInput { QCoreApplication::translate("TableFile",
                        "row %1: a quote opened at column %2 is not "
                        "closed")
                                         .arg(row)
                                         .arg(field.column - 1) };
                if (line[at] == QLatin1Char('"')) {
                    if (at + 1 < line.size() && line[at + 1] == QLatin1Char('"')) {
                        field.text += QLatin1Char('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field.text += line[at++];
            }
            while (at < line.size() && line[at] == QLatin1Char(' '))
                ++at;
            if (at < line.size() && line[at] != QLatin1Char(',')) {
                throw BadInput { QCoreApplication::translate(
                    "TableFile", "row %1, column %2: '%3' after a quoted field")
                                     .arg(row)
                                     .arg(CharacterColumn(line, at))
                                     .arg(Printable(line.mid(at, 1))) };
            }
        } else {
            field.column = CharacterColumn(line, at);
            const qsizetype comma = line.indexOf(QLatin1Char(','), at);
            field.text = line.mid(at, comma < 0 ? -1 : comma - at);
            at = comma < 0 ? line.size() : comma;
        }
        fields.push_back(field);
        if (at >= line.size())
            return fields;
        ++at; // the comma
    }
}

// "a" and a number, as the table names a state; leading zeros dropped.
QString StateName(const CsvField& field, int row, const char* what)
{
    const QString text = field.text.trimmed();
    bool ok = text.size() >= 2 && text.size() <= 10 && text[0] == QLatin1Char('a');
    for (qsizetype i = 1; ok && i < text.size(); ++i)
        ok = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    if (!ok) {
        throw FieldProblem(row, field,
            QCoreApplication::translate("TableFile", "'%1' in ") + QLatin1String(what)
                + QCoreApplication::translate(
                    "TableFile", " is no state: a state is 'a' and a number, as a1"));
    }
    return QStringLiteral("a%1").arg(text.mid(1).toInt());
}

QString ConditionProblem(const ParsedCondition& parsed, const CsvField& field, int row)
{
    const int column = field.column + parsed.column(field.text) - 1;
    const QString where
        = QCoreApplication::translate("TableFile", "row %1, column %2: the condition '%3' ")
              .arg(row)
              .arg(column)
              .arg(Printable(field.text));
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        return where
            + QCoreApplication::translate(
                "TableFile", "ends where an input X1 ... X4 should follow");
    case ConditionFault::NoSuchInput: {
        qsizetype end = parsed.position + 1;
        while (end < field.text.size() && field.text[end].isDigit())
            ++end;
        return where
            + QCoreApplication::translate("TableFile", "names '%1': the inputs are X1 ... X4")
                  .arg(Printable(field.text.mid(parsed.position, end - parsed.position)));
    }
    default: {
        const QString character = field.text.mid(parsed.position, 1);
        QString hint;
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = QCoreApplication::translate("TableFile", " (a Cyrillic letter: type a Latin X)");
        return where
            + QCoreApplication::translate("TableFile", "cannot be read at '%1'%2")
                  .arg(Printable(character), hint);
    }
    }
}

struct TableKey {
    int variant;
    Automaton automaton;
    friend bool operator<(const TableKey& a, const TableKey& b)
    {
        return std::tie(a.variant, a.automaton) < std::tie(b.variant, b.automaton);
    }
};

struct FileTable {
    TableKey key;
    std::vector<TableRow> rows;
    std::vector<int> lines; // each row's line in the file
};

struct ParsedFile {
    std::vector<FileTable> tables; // in order of first appearance
    std::vector<std::pair<int, int>> rowOrder; // (table, row) by line
};

ParsedFile ParseFile(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw BadInput { QCoreApplication::translate("TableFile", "the file is not UTF-8 text") };
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);

    QStringList header;
    if (!lines.isEmpty())
        for (const CsvField& f : SplitLine(lines[0], 1))
            header << f.text.trimmed().toLower();
    if (header != TableCsvHeader()) {
        throw BadInput { QCoreApplication::translate(
            "TableFile", "row 1: the header must be '%1', not '%2'")
                             .arg(TableCsvHeader().join(QLatin1Char(',')),
                                 Printable(lines.isEmpty() ? QString() : lines[0])) };
    }

    ParsedFile file;
    std::map<TableKey, int> tableOf;
    for (int i = 1; i < lines.size(); ++i) {
        const int row = i + 1;
        if (lines[i].trimmed().isEmpty())
            continue;
        const std::vector<CsvField> fields = SplitLine(lines[i], row);
        if (fields.size() != std::size_t(TableCsvHeader().size())) {
            throw BadInput { QCoreApplication::translate(
                "TableFile", "row %1: %2 fields, the header has %3")
                                 .arg(row)
                                 .arg(fields.size())
                                 .arg(TableCsvHeader().size()) };
        }
        const QString variantText = fields[kVariant].text.trimmed();
        bool ok = !variantText.isEmpty() && variantText.size() <= 2;
        for (const QChar c : variantText)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!ok) {
            throw FieldProblem(row, fields[kVariant],
                QCoreApplication::translate(
                    "TableFile", "unknown variant '%1': a variant is 00 ... 99"));
        }
        const QString automatonText = fields[kAutomaton].text.trimmed().toLower();
        if (automatonText != QLatin1String("mealy") && automatonText != QLatin1String("moore")) {
            throw FieldProblem(row, fields[kAutomaton],
                QCoreApplication::translate(
                    "TableFile", "unknown automaton '%1': it is mealy or moore"));
        }
        TableRow tableRow;
        tableRow.from = StateName(fields[kFrom], row, "from");
        tableRow.to = StateName(fields[kTo], row, "to");
        tableRow.condition = fields[kCondition].text;
        const ParsedCondition parsed = ParseCondition(tableRow.condition);
        if (!parsed.ok())
            throw BadInput { ConditionProblem(parsed, fields[kCondition], row) };
        const QString output = fields[kOutput].text.trimmed().toUpper();
        const bool outputOk = output.isEmpty()
            || (output.size() == 2 && output[0] == QLatin1Char('Y') && output[1] >= QLatin1Char('1')
                && output[1] <= QLatin1Char('8'));
        if (!outputOk) {
            throw FieldProblem(row, fields[kOutput],
                QCoreApplication::translate(
                    "TableFile", "unknown output '%1': an output is Y1 ... Y8, or empty for none"));
        }
        tableRow.output = output;

        const TableKey key { variantText.toInt(),
            automatonText == QLatin1String("mealy") ? Automaton::Mealy : Automaton::Moore };
        auto [at, added] = tableOf.try_emplace(key, int(file.tables.size()));
        if (added)
            file.tables.push_back({ key, {}, {} });
        FileTable& table = file.tables[at->second];
        file.rowOrder.push_back({ at->second, int(table.rows.size()) });
        table.rows.push_back(tableRow);
        table.lines.push_back(row);
    }
    if (file.rowOrder.empty())
        throw BadInput { QCoreApplication::translate("TableFile", "no rows below the header") };
    return file;
}

} // namespace

TableFileCheck CheckTableBytes(const QByteArray& bytes)
{
    TableFileCheck check;
    ParsedFile file;
    try {
        file = ParseFile(bytes);
    } catch (const BadInput& bad) {
        check.exitCode = kBadInput;
        check.problem = bad.message;
        return check;
    }

    std::map<int, VariantSolution> solutions;
    std::vector<TableVerdict> verdicts;
    for (const FileTable& table : file.tables) {
        const int v = table.key.variant;
        if (!solutions.count(v))
            solutions.emplace(v, SolveVariant(v / 10, v % 10));
        verdicts.push_back(CheckTable(solutions.at(v), table.key.automaton, table.rows));
    }

    QStringList lines;
    for (const auto& [t, r] : file.rowOrder) {
        const FileTable& table = file.tables[t];
        lines << QCoreApplication::translate("TableFile", "row %1: %2")
                     .arg(table.lines[r])
                     .arg(RowVerdictText(verdicts[t].rows[r], table.rows[r], table.key.automaton,
                         verdicts[t].notation, table.lines));
    }
    for (std::size_t t = 0; t < file.tables.size(); ++t) {
        const FileTable& table = file.tables[t];
        const TableVerdict& verdict = verdicts[t];
        const QString name = QStringLiteral("%1 %2")
                                 .arg(table.key.variant, 2, 10, QLatin1Char('0'))
                                 .arg(AutomatonName(table.key.automaton));
        if (verdict.right()) {
            lines << name + QCoreApplication::translate("TableFile", ": right");
        } else {
            check.exitCode = kWrong;
            lines << QCoreApplication::translate(
                "TableFile", "%1: wrong: %2 of %3 rows faulty, %4 transitions missing")
                         .arg(name)
                         .arg(verdict.faultyRows())
                         .arg(table.rows.size())
                         .arg(verdict.missingTransitions);
        }
        if (!verdict.renaming.empty()) {
            QStringList pairs;
            for (const auto& [yours, sheets] : verdict.renaming)
                pairs << QCoreApplication::translate("TableFile", "%1 is %2").arg(yours, sheets);
            lines << QCoreApplication::translate("TableFile", "  states renamed to the sheet's: ")
                    + pairs.join(QStringLiteral(", "));
        }
        for (const MissingCombinations& missing : verdict.missing)
            lines << QStringLiteral("  ") + MissingText(missing, verdict.notation);
    }
    check.report = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return check;
}

TableFileCheck CheckTableFile(const QString& path)
{
    const InputRead input = ReadInputFile(path, kMaxTableFileBytes);
    if (!input.ok()) {
        TableFileCheck check;
        check.exitCode = kBadInput;
        check.problem = QCoreApplication::translate("TableFile", "cannot read %1: %2")
                            .arg(InputName(path), input.problem);
        return check;
    }
    TableFileCheck check = CheckTableBytes(input.bytes);
    if (!check.problem.isEmpty())
        check.problem = QStringLiteral("%1: %2").arg(PrintableName(path), check.problem);
    return check;
}
