/*
 * Judges rows of transition tables against the solved variants and turns the outcome into a report
 * and an exit code. A path goes through ReadTableFileBytes, CheckTableBytes and CheckTableText in
 * turn; a problem with the file as a whole ends this with no report. JudgeRows does the judging in
 * passes: it sorts the rows into tables, solves the variants, checks the tables on several
 * threads, then writes the texts. The passes find each other's results by index: a row's table,
 * and its place among that table's readable rows.
 */
#include "answers/TableFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include "answers/InputFile.h"
#include "answers/TableReader.h"
#include "solution/TableCheck.h"
#include "solution/TableVerdictText.h"
#include "widgets/PrintableText.h"

namespace {

// An unreadable row among others gives 1; 2 is kept for input refused as a whole.
constexpr int kWrong = 1;
constexpr int kBadInput = 2;
// A class's tables are a few hundred kilobytes; far more is not a table.
constexpr qint64 kMaxTableFileBytes = 16 * 1024 * 1024;

// Two students' tables of the same variant and automaton have different keys, so they are judged
// apart.
struct TableKey {
    QString student;
    int variant;
    Automaton automaton;
    friend bool operator<(const TableKey& a, const TableKey& b)
    {
        return std::tie(a.student, a.variant, a.automaton)
            < std::tie(b.student, b.variant, b.automaton);
    }
};

// rows and lines grow together, so lines[r] belongs to rows[r]; an unreadable row is in neither
// and is just counted.
struct FileTable {
    TableKey key;
    std::vector<TableRow> rows; // the readable ones, for the checker
    std::vector<int> lines; // each of those rows' line in the file
    int unreadableRows = 0;
};

} // namespace

// bytes is set on success and problem on failure; the other one is left as it was.
bool ReadTableFileBytes(const QString& path, QByteArray& bytes, QString& problem)
{
    InputRead input = ReadInputFile(path, kMaxTableFileBytes);
    if (!input.ok()) {
        problem = QCoreApplication::translate("TableFile", "cannot read %1: %2")
                      .arg(InputName(path), input.problem);
        return false;
    }
    bytes = std::move(input.bytes);
    return true;
}

QString JudgedTable::verdictLine() const
{
    // The variant is padded to two digits: 7 is shown as 07.
    const QString name = QStringLiteral("%1 %2")
                             .arg(variant, 2, 10, QLatin1Char('0'))
                             .arg(AutomatonName(automaton));
    if (right)
        return name + QCoreApplication::translate("TableFile", ": right");
    return QCoreApplication::translate(
        "TableFile", "%1: wrong: %2 of %3 rows faulty, %4 transitions missing")
        .arg(name)
        .arg(faultyRows)
        .arg(rows)
        .arg(missingTransitions);
}

// students must reach as far as rows, since both are read at the same index, and the rows pointed
// to must outlive the call.
JudgedRows JudgeRows(
    const std::vector<const TableFileRow*>& rows, const std::vector<QString>& students)
{
    std::vector<FileTable> tables;
    std::map<TableKey, int> tableOf;
    std::vector<std::pair<int, int>> place(rows.size(), { -1, -1 }); // (table, checked row)
    JudgedRows judged;
    judged.rows.resize(rows.size());
    // An index and not a pointer, because push_back may move the tables.
    int last = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableFileRow& row = *rows[i];
        // Without a variant and an automaton the row counts in no table; its fault text is still
        // written below.
        if (!row.tableKnown)
            continue;
        // A table's rows mostly come together: the last one's is tried first.
        const TableKey key { students[i], row.variant, row.automaton };
        // Keys are equal when neither is less than the other.
        if (last < 0 || tables[last].key < key || key < tables[last].key) {
            // A new key gets the present size of tables, the index push_back is about to fill. A
            // known key gives its old index, so a table whose rows are scattered over the file is
            // still one table.
            auto [at, added] = tableOf.try_emplace(key, int(tables.size()));
            if (added)
                tables.push_back({ key, {}, {}, 0 });
            last = at->second;
        }
        FileTable& table = tables[last];
        judged.rows[i].table = last;
        // The row counts against its table but is kept from the checker, and its place stays (-1,
        // -1).
        if (!row.readable()) {
            ++table.unreadableRows;
            continue;
        }
        place[i] = { last, int(table.rows.size()) };
        table.rows.push_back(row.row);
        table.lines.push_back(row.line);
    }

    // Solved once per variant and before the threads start, so that they only read the map.
    // Variant 47 is solved as SolveVariant(4, 7).
    std::map<int, VariantSolution> solutions;
    for (const FileTable& table : tables) {
        const int v = table.key.variant;
        if (!solutions.count(v))
            solutions.emplace(v, SolveVariant(v / 10, v % 10));
    }
    // The tables are judged apart from each other, so a class's many are
    // judged on all processors; each verdict is the same as alone.
    std::vector<TableVerdict> verdicts(tables.size());
    std::atomic<std::size_t> next { 0 };
    const auto judge = [&] {
        // next++ gives out each index once, so no two threads judge the same table or write the
        // same verdict.
        for (std::size_t t = next++; t < tables.size(); t = next++) {
            const FileTable& table = tables[t];
            verdicts[t]
                = CheckTable(solutions.at(table.key.variant), table.key.automaton, table.rows);
        }
    };
    // hardware_concurrency may return 0, hence the max. 16 processors and 3 tables give 3: two
    // started threads and the calling one, which judges too.
    const std::size_t helpers = std::min<std::size_t>(
        { std::max(1U, std::thread::hardware_concurrency()), 8, tables.size() });
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < helpers; ++i)
        threads.emplace_back(judge);
    judge();
    // The verdicts may be read only after these joins.
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableFileRow& row = *rows[i];
        // Each fault already begins with its row number, so nothing is put before it.
        if (!row.readable()) {
            judged.rows[i].text = row.faults.join(QLatin1Char('\n'));
            continue;
        }
        // Relies on a readable row having a known table; otherwise place would still hold -1.
        const auto [t, r] = place[i];
        const FileTable& table = tables[t];
        judged.rows[i].text
            = QCoreApplication::translate("TableFile", "row %1: %2")
                  .arg(row.line)
                  .arg(RowVerdictText(verdicts[t].rows[r], table.rows[r], table.key.automaton,
                      verdicts[t].notation, table.lines, Audience::Teacher));
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const FileTable& table = tables[t];
        const TableVerdict& verdict = verdicts[t];
        JudgedTable out;
        out.student = table.key.student;
        out.variant = table.key.variant;
        out.automaton = table.key.automaton;
        // With 10 readable rows, 1 of them faulty, and 2 unreadable ones, the table has 12 rows, 3
        // of them faulty.
        out.rows = int(table.rows.size()) + table.unreadableRows;
        out.faultyRows = verdict.faultyRows() + table.unreadableRows;
        out.missingTransitions = verdict.missingTransitions;
        // One unreadable row is enough to make a table wrong, even if the checker finds nothing
        // missing.
        out.right = out.faultyRows == 0 && verdict.missing.empty();
        out.score = verdict.score();
        if (!verdict.renaming.empty()) {
            QStringList pairs;
            for (const auto& [yours, sheets] : verdict.renaming)
                pairs << QCoreApplication::translate("TableFile", "%1 is %2").arg(yours, sheets);
            out.notes << QCoreApplication::translate(
                             "TableFile", "  states renamed to the sheet's: ")
                    + pairs.join(QStringLiteral(", "));
        }
        for (const MissingCombinations& missing : verdict.missing)
            out.notes << QStringLiteral("  ")
                    + MissingText(missing, verdict.notation, Audience::Teacher);
        // Pushed in the order of the local tables, which keeps JudgedRow::table a valid index into
        // judged.tables.
        judged.tables.push_back(out);
    }
    return judged;
}

TableFileCheck CheckTableBytes(const QByteArray& bytes)
{
    return CheckTableText(ReadTableText(bytes));
}

TableFileCheck CheckTableText(const TableFileText& file)
{
    TableFileCheck check;
    if (!file.problem.isEmpty()) {
        check.exitCode = kBadInput;
        check.problem = file.problem;
        return check;
    }
    std::vector<const TableFileRow*> rows;
    std::vector<QString> students;
    for (const TableFileRow& row : file.rows) {
        rows.push_back(&row);
        students.push_back(row.student);
    }
    const JudgedRows judged = JudgeRows(rows, students);

    QString& report = check.report;
    // The row texts are measured with their line breaks; 200 a table is an estimate, and a longer
    // report still grows.
    qsizetype size = 0;
    for (const JudgedRow& row : judged.rows)
        size += row.text.size() + 1;
    report.reserve(size + 200 * qsizetype(judged.tables.size()));
    if (!file.ignoredColumns.isEmpty()) {
        QStringList names;
        for (const QString& name : file.ignoredColumns)
            names << QStringLiteral("'%1'").arg(Printable(name));
        report += QCoreApplication::translate("TableFile", "columns ignored: ")
            + names.join(QStringLiteral(", ")) + QLatin1Char('\n');
    }
    for (std::size_t i = 0; i < judged.rows.size(); ++i) {
        report += judged.rows[i].text + QLatin1Char('\n');
        // Needed besides the tables' verdicts: a row whose table is unknown belongs to none of
        // them.
        if (!file.rows[i].readable())
            check.exitCode = kWrong;
    }
    for (const JudgedTable& table : judged.tables) {
        QString line = table.verdictLine();
        if (file.hasStudentColumn)
            line = QStringLiteral("%1: %2").arg(Printable(table.student), line);
        report += line + QLatin1Char('\n');
        for (const QString& note : table.notes)
            report += note + QLatin1Char('\n');
        if (!table.right)
            check.exitCode = kWrong;
    }
    if (report.isEmpty())
        report = QStringLiteral("\n");
    return check;
}

TableFileCheck CheckTableFile(const QString& path)
{
    TableFileCheck check;
    QByteArray bytes;
    if (!ReadTableFileBytes(path, bytes, check.problem)) {
        check.exitCode = kBadInput;
        return check;
    }
    check = CheckTableBytes(bytes);
    // A read failure has returned above with the file already named, so the name is not put in
    // twice.
    if (!check.problem.isEmpty())
        check.problem = QStringLiteral("%1: %2").arg(PrintableName(path), check.problem);
    return check;
}
