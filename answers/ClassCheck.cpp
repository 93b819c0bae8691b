/*
 * Judges the table files of a class and builds both the report and the results file. CheckTables
 * reads the roster, then the table files, gives each row an owner, hands all rows at once to
 * JudgeRows and then writes up one student after another. Students, rows and judged tables are
 * tied together by index, so the vectors must keep their order once filled. A single plain file
 * without a student column leaves early through CheckTableText. Files that cannot be read are
 * noted as problems and skipped; they end the run only when no file is left.
 */
#include "answers/ClassCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <map>
#include <optional>

#include "answers/CsvWriter.h"
#include "answers/OutputFile.h"
#include "answers/Roster.h"
#include "answers/TableFile.h"
#include "answers/TableReader.h"
#include "widgets/PrintableText.h"

namespace {

constexpr int kWrong = 1;
constexpr int kBadInput = 2;

// Russian plural forms: 1, 2-4, 5 and up (21 as 1, 12 as 5).
QString Plural(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100;
    const int units = n % 10;
    // 11 to 14 are tested first because their last digit would mislead: 12 ends in 2 and 111 in 1,
    // yet both take the many form.
    const char* form = (tens >= 11 && tens <= 14) ? many
        : units == 1                              ? one
        : (units >= 2 && units <= 4)              ? few
                                                  : many;
    return QString::fromUtf8(form);
}

QString RussianName(Automaton automaton)
{
    return automaton == Automaton::Mealy ? QStringLiteral("Мили") : QStringLiteral("Мура");
}

struct InputFileText {
    QString path;
    TableFileText text;
};

// The files the paths name: a folder's *.csv in name order.
std::vector<QString> Files(const QStringList& paths, QStringList& problems)
{
    std::vector<QString> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // "-" is passed on as it is, even if a folder of that name exists.
        if (path != QLatin1String("-") && info.isDir()) {
            QDir dir(path);
            const QFileInfoList entries = dir.entryInfoList(
                { QStringLiteral("*.csv"), QStringLiteral("*.CSV") }, QDir::Files, QDir::Name);
            // A folder without tables adds a problem line but does not stop the run: the other
            // paths are still read.
            if (entries.isEmpty())
                problems << QCoreApplication::translate(
                    "ClassCheck", "cannot read '%1': the folder holds no .csv file")
                                .arg(PrintableName(path));
            QStringList names;
            for (const QFileInfo& entry : entries)
                names << entry.fileName();
            // Two patterns cover the two spellings of the extension; a name is kept once even if
            // both should match it.
            names.removeDuplicates();
            std::sort(names.begin(), names.end()); // by code point, whatever the locale
            for (const QString& name : names)
                files.push_back(dir.filePath(name));
            continue;
        }
        files.push_back(path);
    }
    return files;
}

// The name a row's student gets when the row itself names none: "work/a1.CSV" gives "a1". Any
// other extension stays part of the name.
QString BaseName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

struct Student {
    QString name; // as the roster or the first of the student's rows spells it
    int rosterRow = -1; // -1: not on the roster
    int variant = -1; // the roster's, else that of the first table
    std::vector<int> rows; // into all rows
};

struct ScoredTable {
    std::optional<int> table; // the right variant's, into the judged tables
    int score = 0;
};

} // namespace

// Joins only the parts that apply: a count of zero is left out, and two zeros give «верно».
QString TableFeedback(Automaton automaton, int faultyRows, int missingTransitions)
{
    QStringList parts;
    if (faultyRows > 0)
        parts << QStringLiteral("%1 %2")
                     .arg(faultyRows)
                     .arg(Plural(
                         faultyRows, "строка с ошибкой", "строки с ошибками", "строк с ошибками"));
    // The verb agrees with the number as the noun does: 1 gives «пропущен 1 переход», 3 «пропущены
    // 3 перехода», 5 «пропущено 5 переходов».
    if (missingTransitions > 0)
        parts << QStringLiteral("%1 %2 %3")
                     .arg(Plural(missingTransitions, "пропущен", "пропущены", "пропущено"))
                     .arg(missingTransitions)
                     .arg(Plural(missingTransitions, "переход", "перехода", "переходов"));
    if (parts.isEmpty())
        parts << QStringLiteral("верно");
    return QStringLiteral("%1: %2.").arg(RussianName(automaton), parts.join(QStringLiteral(", ")));
}

ClassCheck CheckTables(
    const QStringList& paths, const QString& rosterPath, const QString& resultsPath)
{
    ClassCheck run;
    // Decided from the arguments alone. Whether the file has a student column is known only after
    // reading, so that half of the condition is tested further down.
    const bool plainFile = paths.size() == 1
        && (paths[0] == QLatin1String("-") || !QFileInfo(paths[0]).isDir()) && rosterPath.isEmpty()
        && resultsPath.isEmpty();

    std::optional<Roster> roster;
    if (!rosterPath.isEmpty()) {
        QByteArray bytes;
        QString problem;
        if (!ReadTableFileBytes(rosterPath, bytes, problem)) {
            // Without a usable roster no row could be given to its student, so nothing is judged.
            run.exitCode = kBadInput;
            run.problems << problem;
            return run;
        }
        roster = ReadRoster(bytes, true);
        if (!roster->problem.isEmpty()) {
            run.exitCode = kBadInput;
            run.problems << QStringLiteral("%1: %2").arg(
                PrintableName(rosterPath), roster->problem);
            return run;
        }
        // Faulty roster rows do not stop the run, but the lines added here keep the exit status
        // from being 0.
        for (const QString& fault : roster->faults)
            run.problems << QStringLiteral("%1: %2").arg(PrintableName(rosterPath), fault);
    }

    std::vector<InputFileText> files;
    for (const QString& path : Files(paths, run.problems)) {
        QByteArray bytes;
        QString problem;
        if (!ReadTableFileBytes(path, bytes, problem)) {
            run.problems << problem;
            continue;
        }
        TableFileText text = ReadTableText(bytes);
        if (!text.problem.isEmpty()) {
            run.problems << QStringLiteral("%1: %2").arg(PrintableName(path), text.problem);
            continue;
        }
        // Rows are later held as pointers into this vector, so it must be complete before the
        // first pointer is taken and stay unchanged afterwards.
        files.push_back({ path, std::move(text) });
    }
    if (files.empty()) {
        // No table could be read; run.problems already says why for each path.
        run.exitCode = kBadInput;
        return run;
    }
    // With plainFile set, Files returned exactly the one path given, so files[0] is that file.
    if (plainFile && !files[0].text.hasStudentColumn) {
        const TableFileCheck check = CheckTableText(files[0].text);
        run.exitCode = check.exitCode;
        run.report = check.report;
        return run;
    }

    // Any roster cell that names one student alone finds that student.
    QHash<QString, int> rosterIndex;
    // Keys found in more than one roster row, such as a group shared by several students. They
    // point to no single student and are not used for matching.
    QHash<QString, bool> ambiguous;
    if (roster) {
        for (int r = 0; r < int(roster->rows.size()); ++r) {
            QStringList keys;
            for (const QString& cell : roster->rows[r].cells)
                if (!cell.isEmpty())
                    keys << MatchKey(cell);
            // Without this, a student with the same text in two columns would make that key
            // ambiguous within a single row.
            keys.removeDuplicates();
            for (const QString& key : keys) {
                if (rosterIndex.contains(key))
                    ambiguous.insert(key, true);
                // This replaces an earlier row's entry, but such a key has just been marked
                // ambiguous, and the lookup below passes ambiguous keys over.
                rosterIndex.insert(key, r);
            }
        }
    }
    std::vector<Student> students;
    if (roster) {
        // Every roster row becomes a student before any other student is added, so a roster row's
        // number is also its index in students. The lookup below relies on this when it takes
        // rosterIndex's value as s. It also gives students who handed in nothing their place in
        // the report.
        for (int r = 0; r < int(roster->rows.size()); ++r)
            students.push_back(
                { roster->student(roster->rows[r]), r, roster->rows[r].variant, {} });
    }
    QHash<QString, int> studentOf; // unrostered, by match key
    std::vector<const TableFileRow*> rows;
    std::vector<QString> owners;
    std::vector<QString> rowFile;
    for (const InputFileText& file : files) {
        for (const TableFileRow& row : file.text.rows) {
            const QString name = file.text.hasStudentColumn && !row.student.isEmpty()
                ? row.student
                : BaseName(file.path);
            const QString key = MatchKey(name);
            int s = -1;
            // The roster is tried first. A key that is missing there or ambiguous goes to the
            // unrostered students: its first row creates the student, and later rows with the same
            // key join it.
            if (roster && rosterIndex.contains(key) && !ambiguous.contains(key)) {
                s = rosterIndex.value(key);
            } else if (studentOf.contains(key)) {
                s = studentOf.value(key);
            } else {
                s = int(students.size());
                studentOf.insert(key, s);
                students.push_back({ name, -1, -1, {} });
            }
            // rows, owners and rowFile grow together, one entry per table row; the number stored
            // here is the row's index in all three.
            students[s].rows.push_back(int(rows.size()));
            rows.push_back(&row);
            // The owner is the student's index as text, not the name, so rows that spell one
            // student differently are still judged together. toInt turns it back below.
            owners.push_back(QString::number(s));
            rowFile.push_back(file.path);
        }
    }
    // The result's rows are read below with the same indexes as rows.
    const JudgedRows judged = JudgeRows(rows, owners);

    // Rostered students in the roster's order, then the others by name.
    std::vector<int> order;
    // The indexes are sorted, not the students, because the judged tables and studentOf refer to
    // positions in students.
    for (int s = 0; s < int(students.size()); ++s)
        order.push_back(s);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool ra = students[a].rosterRow >= 0;
        const bool rb = students[b].rosterRow >= 0;
        if (ra != rb)
            return ra;
        if (ra)
            return students[a].rosterRow < students[b].rosterRow;
        return students[a].name < students[b].name;
    });

    std::map<int, std::vector<int>> tablesOf; // student -> judged tables in order
    for (int t = 0; t < int(judged.tables.size()); ++t)
        tablesOf[judged.tables[t].student.toInt()].push_back(t);

    QStringList lines;
    QString results;
    QStringList resultColumns;
    if (roster) {
        // The roster's variant column is left out here because variant is written again as the
        // first of the fixed columns; the cells below skip it in the same way.
        for (int c = 0; c < int(roster->columns.size()); ++c)
            if (c != roster->variantColumn)
                resultColumns << roster->columns[c];
    } else {
        resultColumns << QStringLiteral("student");
    }
    // U+FEFF becomes the UTF-8 byte-order mark when the text is converted for writing.
    results = QChar(0xFEFF)
        + CsvLine(resultColumns
            + QStringList { QStringLiteral("variant"), QStringLiteral("mealy"),
                QStringLiteral("moore"), QStringLiteral("grade"), QStringLiteral("feedback") });
    // Set before the students are looked at: a skipped file or a faulty roster row must not end in
    // status 0, even if every table that was read is right.
    if (!run.problems.isEmpty())
        run.exitCode = kWrong;

    for (const int s : order) {
        Student& student = students[s];
        // The lookup adds an empty list for a student without tables. A std::map keeps this
        // reference valid while later students add theirs.
        const std::vector<int>& tables = tablesOf[s];
        // Without a variant from the roster, the student's first judged table sets it, and the
        // other tables are measured against that one.
        if (student.variant < 0 && !tables.empty())
            student.variant = judged.tables[tables.front()].variant;
        const QString variantText = student.variant >= 0
            ? QStringLiteral("%1").arg(student.variant, 2, 10, QLatin1Char('0'))
            : QString();
        const QString name = Printable(student.name);
        // Both texts go into one arg call, which fills the places in a single pass, so a "%2"
        // inside a student's name is not taken for a place.
        lines << QCoreApplication::translate("ClassCheck", "student %1%2")
                     .arg(name,
                         variantText.isEmpty()
                             ? QString()
                             : QCoreApplication::translate("ClassCheck", ", variant ")
                                 + variantText);
        // A row's judgement may run over several lines; each one gets the file's name in front.
        for (const int r : student.rows)
            for (const QString& line : judged.rows[r].text.split(QLatin1Char('\n')))
                lines << QStringLiteral("%1: %2").arg(PrintableName(rowFile[r]), line);
        // Notes go to the report in the messages' language, feedback to the results file in
        // Russian.
        QStringList notes;
        if (student.rosterRow < 0 && roster)
            notes << QCoreApplication::translate("ClassCheck", "not on the roster");
        if (student.rows.empty())
            notes << QCoreApplication::translate("ClassCheck", "no work handed in");
        QStringList feedback;
        // Starts false for a student without work, since the loops below would find nothing wrong
        // there.
        bool allRight = !student.rows.empty();
        for (const int r : student.rows)
            allRight = allRight && rows[r]->readable();
        int scores[2] = { 0, 0 };
        for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore }) {
            std::optional<int> own;
            QStringList others;
            for (const int t : tables) {
                const JudgedTable& table = judged.tables[t];
                if (table.automaton != automaton)
                    continue;
                // Only a table of the student's own variant can score. With variant 07 and a Mealy
                // table of variant 12, others holds "12", the Mealy score stays 0 and the feedback
                // is «Мили: таблица варианта 12, а не 07.»
                if (table.variant == student.variant)
                    own = t;
                else
                    others << QStringLiteral("%1").arg(table.variant, 2, 10, QLatin1Char('0'));
            }
            // The verdicts are reported for every table of this automaton, including those of
            // another variant.
            for (const int t : tables) {
                const JudgedTable& table = judged.tables[t];
                if (table.automaton == automaton) {
                    lines << table.verdictLine() << table.notes;
                }
            }
            const int index = automaton == Automaton::Mealy ? 0 : 1;
            if (own) {
                const JudgedTable& table = judged.tables[*own];
                scores[index] = table.score;
                allRight = allRight && table.right;
                feedback << TableFeedback(automaton, table.faultyRows, table.missingTransitions);
            } else {
                // A missing table counts as wrong, but it is spelled out only for students who
                // handed in something; the rest get a single remark about missing work.
                allRight = false;
                if (!student.rows.empty()) {
                    if (!others.isEmpty()) {
                        notes << QCoreApplication::translate(
                            "ClassCheck", "the %1 table is of variant %2, not %3")
                                     .arg(AutomatonName(automaton),
                                         others.join(QStringLiteral(", ")), variantText);
                        feedback << QStringLiteral("%1: таблица варианта %2, а не %3.")
                                        .arg(RussianName(automaton),
                                            others.join(QStringLiteral(", ")), variantText);
                    } else {
                        notes << QCoreApplication::translate("ClassCheck", "no %1 table")
                                     .arg(AutomatonName(automaton));
                        feedback << QStringLiteral("%1: таблицы нет.").arg(RussianName(automaton));
                    }
                }
            }
        }
        if (student.rows.empty())
            feedback << QStringLiteral("Работа не сдана.");
        // Work by someone who is not on the roster is judged and scored, yet it still sets exit
        // status 1.
        if (student.rosterRow < 0 && roster)
            allRight = false;
        if (!allRight)
            run.exitCode = kWrong;
        // The mean of the two scores: 5 and 4 give "4.5". Half of a whole number needs no more
        // than one decimal, so nothing is rounded away.
        const QString grade = QString::number((scores[0] + scores[1]) / 2.0, 'f', 1);
        for (const QString& note : notes)
            lines << QStringLiteral("%1: %2").arg(name, note);
        lines << QCoreApplication::translate(
            "ClassCheck", "%1: variant %2, mealy %3, moore %4, grade %5")
                     .arg(name, variantText.isEmpty() ? QStringLiteral("none") : variantText)
                     .arg(scores[0])
                     .arg(scores[1])
                     .arg(grade);

        QStringList cells;
        // The cells must follow the header's order. Short roster rows are filled up with empty
        // cells, and a student who is not on the roster gets the name in the student column and
        // blanks in the others.
        if (roster) {
            QStringList own
                = student.rosterRow >= 0 ? roster->rows[student.rosterRow].cells : QStringList();
            while (own.size() < roster->columns.size())
                own << QString();
            if (student.rosterRow < 0)
                own[roster->studentColumn] = student.name;
            for (int c = 0; c < int(own.size()); ++c)
                if (c != roster->variantColumn)
                    cells << own[c];
        } else {
            cells << student.name;
        }
        cells << variantText << QString::number(scores[0]) << QString::number(scores[1]) << grade
              << feedback.join(QLatin1Char(' '));
        results += CsvLine(cells);
    }
    run.report = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');

    if (!resultsPath.isEmpty()) {
        OutputFile out(resultsPath);
        const QByteArray bytes = results.toUtf8();
        // The steps run in order and stop at the first that fails, so a short write is not
        // committed. Status 2 then replaces 0 or 1, while the report is still returned.
        if (!out.begin() || out.write(bytes) != bytes.size() || !out.commit()) {
            run.problems << QCoreApplication::translate("ClassCheck", "cannot write '%1': %2")
                                .arg(PrintableName(resultsPath), out.problem());
            run.exitCode = kBadInput;
        }
    }
    return run;
}
