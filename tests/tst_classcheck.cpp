// gsa-answers --check on a whole class, as a teacher runs it: a folder of
// hand-ins and a roster, the report grouped by student, the scores, the
// results file a gradebook imports, and the exit status.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include "answers/Assignment.h"
#include "answers/ClassCheck.h"
#include "answers/CsvReader.h"
#include "solution/TableCheck.h"

namespace {

// A status of -1 stands for a run that timed out, could not start or crashed. The tests expect 0,
// 1 or 2, so such a run fails its status check.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program with folder as its working directory. Relative paths in the arguments
// resolve there, which is why the report names files as "work/..." whatever the temporary folder
// is called.
Run Answers(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(GSA_ANSWERS_BIN), arguments);
    Run run;
    // waitForFinished is also false when the program could not be started. The early return leaves
    // status at -1 and both texts empty.
    if (!process.waitForFinished(60000))
        return run;
    // exitCode means something only after a normal exit, so a crash is mapped to -1 instead of
    // passing on a stray number.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The local QFile is closed, and so flushed, when the function returns, so a program started next
// reads the whole content. It creates no folders: the target folder must exist, or open fails and
// the result is false.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The sheet's rows of a table as cells, with prefix cells before them.
QByteArray Rows(int variant, Automaton automaton, const QString& prefix = {})
{
    QByteArray rows;
    // The two digits of the variant select the solution: 37 is solved as 3 and 7, 5 as 0 and 5.
    // The number is printed padded to two digits, so 5 becomes "05". The five text cells go in
    // with one arg call, so a percent sign in one of them is not taken for a place marker of
    // another.
    for (const TableRow& row : SheetTable(SolveVariant(variant / 10, variant % 10), automaton))
        rows += (prefix
            + QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                  .arg(variant, 2, 10, QLatin1Char('0'))
                  .arg(AutomatonName(automaton), row.from, row.to, row.condition, row.output))
                    .toUtf8();
    return rows;
}

// It ends with a line feed, so rows can be appended directly, and "student," can be put in front
// to make the header of a file with a student column.
const QByteArray kHeader = "variant,automaton,from,to,condition,output\n";

// The lines of the report that belong to a student: from its heading to
// its summary line.
QStringList Block(const QString& report, const QString& student)
{
    // The search for a regular expression in a string list matches whole lines, so the heading is
    // either exactly "student NAME" or that followed by a comma and more. Escaping keeps special
    // characters in a name from acting as a pattern.
    const QStringList lines = report.split('\n');
    const qsizetype start = lines.indexOf(
        QRegularExpression("student " + QRegularExpression::escape(student) + "(,.*)?"));
    // Without a heading the result is empty, so checks for a line in the block fail rather than
    // look at another student's lines.
    if (start < 0)
        return {};
    QStringList block;
    // The summary line is included and ends the block, so last() on the result gives the summary.
    // If there is none, the block runs to the end of the report.
    for (qsizetype i = start; i < lines.size(); ++i) {
        block << lines[i];
        if (lines[i].startsWith(student + ": variant "))
            break;
    }
    return block;
}

// pdftotext's text of a PDF, page by page.
QStringList PdfPages(const QString& pdf)
{
    // Needs pdftotext on the search path; the argument "-" sends the text to standard output. If
    // the tool cannot run, its output is empty and the returned list is empty too, so the page
    // count check fails.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    process.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    // pdftotext ends a page with a form feed, so three pages split into four pieces, the last one
    // blank. That piece is dropped to make the size equal the page count.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

// Runs the program once on a mixed class in initTestCase and keeps what it printed and wrote in
// the members; exitStatusAndNoComplaints, results and reportByStudent only read them. The other
// tests either work in temporary folders of their own or call the assignment and feedback
// functions directly, so they don't depend on that shared run.
class TestClassCheck : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Run m_run;
    // Data rows of results.csv without the header, in file order; the index column of results_data
    // points into it.
    std::vector<QStringList> m_results;
    QStringList m_resultsHeader;
    // Score expected for the Moore table with one wrong output. It is worked out in initTestCase
    // from the size of the solution's table, so it need not be typed into the test data.
    int m_partialScore = -1;

private Q_SLOTS:
    // One class: a roster of six and a folder of hand-ins, judged once.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir dir(m_dir.path());
        QVERIFY(dir.mkdir("work"));
        const QString work = dir.filePath("work/");
        // The order of these lines fixes indexes 0 to 5 in results_data. Variant 22 occurs twice,
        // so a table's variant alone cannot tell whose work it is.
        QVERIFY(Write(dir.filePath("roster.csv"),
            "student,email,group,variant\n"
            "Антонова Анна,a@uni.ru,ИВТ-1,22\n"
            "Борисов Борис,b@uni.ru,ИВТ-1,37\n"
            "Васильев Василий,v@uni.ru,ИВТ-1,05\n"
            "Григорьева Галина,g@uni.ru,ИВТ-2,12\n"
            "Дмитриев Дмитрий,d@uni.ru,ИВТ-2,44\n"
            "Жукова Жанна,zh@uni.ru,ИВТ-2,22\n"));
        // Right, named by the file.
        QVERIFY(Write(work + "Антонова Анна.csv",
            kHeader + Rows(22, Automaton::Mealy) + Rows(22, Automaton::Moore)));
        // Partial, named by email in a student column, in two files: the
        // Moore table's first row has a wrong output.
        QByteArray moore = Rows(37, Automaton::Moore, " B@UNI.ru ,");
        // The first row is cut at its last comma and given another output: "Y2" if it was "Y1",
        // otherwise "Y1", so the new output differs from the right one whatever the table holds.
        // mid(end) starts at the line feed, which keeps the rows apart.
        const qsizetype end = moore.indexOf('\n');
        const QByteArray first = moore.left(end);
        const QString wrongOutput = first.endsWith(",Y1") ? "Y2" : "Y1";
        moore = first.left(first.lastIndexOf(',') + 1) + wrongOutput.toUtf8() + moore.mid(end);
        // The two files spell the address differently: here plain, in b2.csv with capitals and
        // surrounding spaces. The results expect a single row for both, so the match has to ignore
        // case and outer spaces.
        QVERIFY(
            Write(work + "b1.csv", "student," + kHeader + Rows(37, Automaton::Mealy, "b@uni.ru,")));
        QVERIFY(Write(work + "b2.csv", "student," + kHeader + moore));
        // Only the Mealy table.
        QVERIFY(Write(work + "васильев василий.csv", kHeader + Rows(5, Automaton::Mealy)));
        // Another variant's tables.
        QVERIFY(Write(work + "g@uni.ru.csv",
            kHeader + Rows(11, Automaton::Mealy) + Rows(11, Automaton::Moore)));
        // Not on the roster.
        QVERIFY(Write(work + "Егоров.csv",
            kHeader + Rows(22, Automaton::Mealy) + Rows(22, Automaton::Moore)));
        // One unreadable cell among good rows.
        QByteArray zh = kHeader + Rows(22, Automaton::Mealy) + Rows(22, Automaton::Moore);
        // replace changes every occurrence, so the expected one faulty row and one missing
        // transition rely on a1 starting exactly one row of this Moore table. The word "moore" in
        // the pattern leaves the Mealy rows as they are.
        zh.replace("22,moore,a1,", "22,moore,b1,");
        QVERIFY(Write(work + "Жукова Жанна.csv", zh));

        m_run = Answers(
            { "--check", "work", "--roster", "roster.csv", "-o", "results.csv" }, m_dir.path());
        QFile results(dir.filePath("results.csv"));
        QVERIFY(results.open(QIODevice::ReadOnly));
        const QByteArray bytes = results.readAll();
        // The byte order mark is checked on the raw bytes, before parsing. The header test later
        // compares the first cell with plain "student", so the mark must not end up in that cell.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const CsvText csv = ReadCsv(bytes, [](const QString&) { return true; });
        QCOMPARE(csv.separator, QLatin1Char(','));
        for (const CsvCell& cell : csv.header.cells)
            m_resultsHeader << cell.text;
        for (const CsvRecord& record : csv.records) {
            QStringList cells;
            for (const CsvCell& cell : record.cells)
                cells << cell.text;
            m_results.push_back(cells);
        }
        // The partial table's score from the sheet: one transition of all.
        const VariantSolution v37 = SolveVariant(3, 7);
        // The solution's own table is checked against itself just to learn how many transitions it
        // has.
        const int transitions
            = CheckTable(v37, Automaton::Moore, SheetTable(v37, Automaton::Moore)).transitions;
        // Rounds 100 * (transitions - 1) / transitions to the nearest whole number in integer
        // arithmetic. With 12 transitions it is (2200 + 12) / 24 = 92, where the exact value is
        // 91.67.
        m_partialScore = (200 * (transitions - 1) + transitions) / (2 * transitions);
    }

    void exitStatusAndNoComplaints()
    {
        QCOMPARE(m_run.err, QString());
        // Status 1 means that some work is not right. The unreadable cell and the student who is
        // not on the roster belong to the report, so standard error stays empty.
        QCOMPARE(m_run.status, 1);
    }

    // Each student's row in the results, in roster order, then the others.
    void results_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("right") << 0
                               << QStringList { "Антонова Анна", "a@uni.ru", "ИВТ-1", "22", "100",
                                      "100", "100.0", "Мили: верно. Мура: верно." };
        // SCORE and GRADE are place markers that results() replaces, because the numbers depend on
        // how many transitions variant 37 has.
        QTest::newRow("partial, two files, matched by email")
            << 1
            << QStringList { "Борисов Борис", "b@uni.ru", "ИВТ-1", "37", "100", "SCORE", "GRADE",
                   "Мили: верно. Мура: 1 строка с ошибкой." };
        // The grade is the mean of the two scores, and a table not handed in counts as 0: (100 +
        // 0) / 2 gives 50.0.
        QTest::newRow("missing Moore table")
            << 2
            << QStringList { "Васильев Василий", "v@uni.ru", "ИВТ-1", "05", "100", "0", "50.0",
                   "Мили: верно. Мура: таблицы нет." };
        // The tables are right for variant 11, yet they earn nothing, since the roster gives this
        // student 12.
        QTest::newRow("another variant")
            << 3
            << QStringList { "Григорьева Галина", "g@uni.ru", "ИВТ-2", "12", "0", "0", "0.0",
                   "Мили: таблица варианта 11, а не 12. Мура: таблица варианта 11, а не 12." };
        QTest::newRow("no work") << 4
                                 << QStringList { "Дмитриев Дмитрий", "d@uni.ru", "ИВТ-2", "44",
                                        "0", "0", "0.0", "Работа не сдана." };
        QTest::newRow("one bad cell")
            << 5
            << QStringList { "Жукова Жанна", "zh@uni.ru", "ИВТ-2", "22", "100", "SCORE6", "GRADE6",
                   "Мили: верно. Мура: 1 строка с ошибкой, пропущен 1 переход." };
        // Comes after the six roster rows. Email and group have no source and stay empty; the
        // variant is the one found in the tables.
        QTest::newRow("not on the roster") << 6
                                           << QStringList { "Егоров", "", "", "22", "100", "100",
                                                  "100.0", "Мили: верно. Мура: верно." };
    }
    void results()
    {
        QFETCH(int, index);
        QFETCH(QStringList, cells);
        QCOMPARE(m_resultsHeader,
            QStringList(
                { "student", "email", "group", "variant", "mealy", "moore", "grade", "feedback" }));
        // Six students of the roster and one outsider. The count is checked before m_results is
        // indexed.
        QCOMPARE(int(m_results.size()), 7);
        QStringList got = m_results[index];
        if (cells[5] == "SCORE") {
            cells[5] = QString::number(m_partialScore);
            cells[6] = QString::number((100 + m_partialScore) / 2.0, 'f', 1);
        }
        // The exact score is left open here: it must lie between 1 and 99 and is then copied from
        // the result. The grade is still tested, as it must be the mean of that score and 100.
        // Text that is no number turns into 0 and fails the range check.
        if (cells[5] == "SCORE6") { // the score of a table that lacks one row
            QVERIFY(got[5].toInt() > 0 && got[5].toInt() < 100);
            cells[5] = got[5];
            cells[6] = QString::number((100 + got[5].toInt()) / 2.0, 'f', 1);
        }
        QCOMPARE(got, cells);
    }

    // The report: a block per student, rows by file, then the tables, what
    // is missing, and the summary line.
    void reportByStudent()
    {
        const QStringList zh = Block(m_run.out, "Жукова Жанна");
        QVERIFY2(zh.size() > 3, qPrintable(m_run.out));
        QCOMPARE(zh.first(), "student Жукова Жанна, variant 22");
        // Row numbers count the header as row 1, so the first table row is row 2.
        QVERIFY(zh.contains("work/Жукова Жанна.csv: row 2: ok"));
        QCOMPARE(zh.filter("in from is no state").size(), 1);
        QVERIFY(zh.filter("in from is no state").first().startsWith("work/Жукова Жанна.csv: row "));
        QVERIFY(zh.contains("22 mealy: right"));
        // The total number of rows is left open by the pattern. The English report keeps the
        // plural in "1 transitions", unlike the Russian feedback, which inflects its nouns.
        QCOMPARE(zh.filter(QRegularExpression("^22 moore: wrong: 1 of \\d+ rows faulty, 1 "
                                              "transitions missing$"))
                     .size(),
            1);

        const QStringList b = Block(m_run.out, "Борисов Борис");
        // Rows from both files must appear in the one block, which shows that the two hand-ins
        // were joined under one student.
        QVERIFY(
            b.filter("work/b1.csv: row ").size() > 0 && b.filter("work/b2.csv: row ").size() > 0);
        QCOMPARE(b.last(),
            QStringLiteral("Борисов Борис: variant 37, mealy 100, moore %1, grade %2")
                .arg(m_partialScore)
                .arg((100 + m_partialScore) / 2.0, 0, 'f', 1));

        QVERIFY(Block(m_run.out, "Васильев Василий").contains("Васильев Василий: no moore table"));
        QVERIFY(Block(m_run.out, "Григорьева Галина")
                    .contains("Григорьева Галина: the moore table is of variant 11, not 12"));
        // The whole block is compared, so a student without work gets these three lines and no
        // line about tables.
        QCOMPARE(Block(m_run.out, "Дмитриев Дмитрий"),
            QStringList(
                { "student Дмитриев Дмитрий, variant 44", "Дмитриев Дмитрий: no work handed in",
                    "Дмитриев Дмитрий: variant 44, mealy 0, moore 0, grade 0.0" }));
        QVERIFY(Block(m_run.out, "Егоров").contains("Егоров: not on the roster"));
        // Roster order, then the others.
        const QStringList headings = m_run.out.split('\n').filter(QRegularExpression("^student "));
        QCOMPARE(headings.size(), 7);
        // In the alphabet Егоров would stand between Дмитриев and Жукова, so the last place shows
        // that students outside the roster follow it rather than being sorted in.
        QVERIFY(headings.last().startsWith("student Егоров"));
    }

    // A class all right exits 0; no readable file at all exits 2 with a line
    // per file.
    void exitStatuses()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("a.csv"),
            kHeader + Rows(22, Automaton::Mealy) + Rows(22, Automaton::Moore)));
        QVERIFY(Write(dir.filePath("b.csv"),
            kHeader + Rows(37, Automaton::Mealy) + Rows(37, Automaton::Moore)));
        // With no roster, the student is named after the file without its extension, and the
        // variant is taken from the tables.
        const Run right = Answers({ "--check", "a.csv", "b.csv" }, dir.path());
        QCOMPARE(right.err, QString());
        QCOMPARE(right.status, 0);
        // The leading line feed ties the match to the start of a line, so a longer name that ends
        // in "a" would not pass.
        QVERIFY(right.out.contains("\na: variant 22, mealy 100, moore 100, grade 100.0\n"));
        QVERIFY(right.out.contains("\nb: variant 37, mealy 100, moore 100, grade 100.0\n"));

        QVERIFY(Write(dir.filePath("c.csv"), "no,table\n1,2\n"));
        const Run none = Answers({ "--check", "c.csv", "missing.csv" }, dir.path());
        QCOMPARE(none.status, 2);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err.count('\n'), 2);
        QVERIFY(none.err.contains("gsa-answers: c.csv: row 1: the header must be"));
        QVERIFY(none.err.contains("gsa-answers: cannot read 'missing.csv'"));

        // One unreadable file among readable ones gives 1 instead of 2, even though a.csv is
        // right, and a.csv is still judged.
        const Run some = Answers({ "--check", "a.csv", "c.csv" }, dir.path());
        QCOMPARE(some.status, 1);
        QCOMPARE(some.err.count('\n'), 1);
        QVERIFY(some.out.contains("\na: variant 22, mealy 100, moore 100, grade 100.0\n"));
    }

    // --assign: the list's rows and columns kept, a variant each, the same
    // for the same salt, distinct for up to 100 students.
    void assignment_data()
    {
        QTest::addColumn<int>("students");
        QTest::newRow("3") << 3;
        // Two digits give 100 variants, 00 to 99, so this is the largest class in which everybody
        // can have a different one; 101 students force one repeat.
        QTest::newRow("100") << 100;
        QTest::newRow("101") << 101;
    }
    void assignment()
    {
        QFETCH(int, students);
        // Uses a semicolon, CRLF line ends and a Russian heading for the student column, placed
        // second, to show that none of these must be in one fixed form.
        QByteArray list = "email;Студент;group\r\n";
        for (int i = 0; i < students; ++i)
            list += "s" + QByteArray::number(i) + "@uni.ru;Student " + QByteArray::number(i) + ";g"
                + QByteArray::number(i % 3) + "\r\n";
        const AssignedRoster first = AssignVariants(list, "spring");
        QCOMPARE(first.problem, QString());
        // The same list and salt must give identical bytes, while another salt must change the
        // outcome.
        QCOMPARE(AssignVariants(list, "spring").bytes, first.bytes);
        QVERIFY(AssignVariants(list, "autumn").bytes != first.bytes);
        QVERIFY(first.bytes.startsWith("\xEF\xBB\xBF"));
        const CsvText csv = ReadCsv(first.bytes, [](const QString&) { return true; });
        QStringList header;
        for (const CsvCell& cell : csv.header.cells)
            header << cell.text;
        QCOMPARE(header, QStringList({ "email", "Студент", "group", "variant" }));
        QCOMPARE(int(csv.records.size()), students);
        std::set<QString> variants;
        for (int i = 0; i < students; ++i) {
            const std::vector<CsvCell>& cells = csv.records[i].cells;
            QCOMPARE(int(cells.size()), 4);
            QCOMPARE(cells[1].text, QStringLiteral("Student %1").arg(i));
            QVERIFY(QRegularExpression("^\\d\\d$").match(cells[3].text).hasMatch());
            variants.insert(cells[3].text);
        }
        // For 101 students the set must hold 100 variants: every variant is in use and just one is
        // given out twice.
        QCOMPARE(int(variants.size()), std::min(students, 100));
    }

    // Variants the teacher set stay, and no other student gets them.
    void assignmentKeepsVariants()
    {
        const AssignedRoster roster
            = AssignVariants("student,variant,email\nA,07,a@x\nB,,b@x\nC,42,c@x\nD,,d@x\n", "w");
        QCOMPARE(roster.problem, QString());
        // mid(3) skips the three bytes of the byte order mark, so the first line can be compared
        // as it stands.
        const QStringList lines = QString::fromUtf8(roster.bytes.mid(3)).split('\n');
        QCOMPARE(lines[0], "student,variant,email");
        QCOMPARE(lines[1], "A,07,a@x");
        QCOMPARE(lines[3], "C,42,c@x");
        for (const int i : { 2, 4 }) {
            const QString v = lines[i].section(',', 1, 1);
            QVERIFY2(v.size() == 2 && v != "07" && v != "42", qPrintable(lines[i]));
        }
        QVERIFY(lines[2].section(',', 1, 1) != lines[4].section(',', 1, 1));

        QCOMPARE(AssignVariants("email\na@x\n", "w").problem,
            "row 1: the header must name the column 'student', not 'email'");
        // The column counts characters in the line, not cells: in "A,7" the digit is the third
        // character.
        QVERIFY(AssignVariants("student,variant\nA,7\n", "w")
                    .problem.startsWith("row 2, column 3: the variant '7' is not two digits"));
    }

    // The roster --assign writes is the one --check reads, byte for byte the
    // same from run to run.
    void assignedRosterChecks()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("students.csv"), "student,email\nАнна,a@x\n"));
        const QStringList assign { "--assign", "students.csv", "--salt", "s", "-o", "roster.csv" };
        QCOMPARE(Answers(assign, dir.path()).status, 0);
        QFile roster(dir.filePath("roster.csv"));
        QVERIFY(roster.open(QIODevice::ReadOnly));
        const QByteArray bytes = roster.readAll();
        // The file must be closed before it is opened again, because open fails on a QFile that is
        // already open. Reopening also starts reading from the beginning of what the second run
        // wrote.
        roster.close();
        QCOMPARE(Answers(assign, dir.path()).status, 0);
        QVERIFY(roster.open(QIODevice::ReadOnly));
        QCOMPARE(roster.readAll(), bytes);
        const int variant = QString::fromUtf8(bytes).section('\n', 1, 1).section(',', 2).toInt();
        QVERIFY(Write(dir.filePath("a@x.csv"),
            kHeader + Rows(variant, Automaton::Mealy) + Rows(variant, Automaton::Moore)));
        const Run check = Answers({ "--check", "a@x.csv", "--roster", "roster.csv" }, dir.path());
        QCOMPARE(check.err, QString());
        QCOMPARE(check.status, 0);
        QVERIFY(check.out.startsWith(
            QStringLiteral("student Анна, variant %1\n").arg(variant, 2, 10, QLatin1Char('0'))));
    }

    // The feedback's Russian numerals.
    // One task sheet per student, in the roster's order, each of the
    // student's variant and naming the student and the group.
    void taskSheetsOfRoster()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("roster.csv"),
            "\xEF\xBB\xBFstudent;email;Группа;variant\r\n"
            "Иванов Иван;i@x;ИВТ-21;37\r\n"
            "Петрова Анна;p@x;ИВТ-22;05\r\n"
            "Сидоров Олег;s@x;;37\r\n"));
        // Two of the three students share variant 37, so the pages have to be told apart by name
        // and not by their task.
        const Run run
            = Answers({ "--blank", "--roster", "roster.csv", "-o", "tasks.pdf" }, dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QStringList pages = PdfPages(dir.filePath("tasks.pdf"));
        QCOMPARE(pages.size(), 3);
        // A null group means that the student has none, and the page is then checked to show no
        // "ИВТ" at all, so a group cannot carry over from another student's sheet.
        const struct {
            const char* name;
            const char* group;
            const char* variant;
        } expected[] = { { "Иванов Иван", "ИВТ-21", "37" }, { "Петрова Анна", "ИВТ-22", "05" },
            { "Сидоров Олег", nullptr, "37" } };
        for (int i = 0; i < 3; ++i) {
            // simplified turns line breaks and runs of spaces into single spaces, so a name or
            // heading split by the page layout is still found.
            const QString page = pages[i].simplified();
            QVERIFY2(page.contains(QString::fromUtf8(expected[i].name)), qPrintable(page));
            QVERIFY2(
                page.contains(QStringLiteral("Вариант №") + expected[i].variant), qPrintable(page));
            if (expected[i].group)
                QVERIFY(page.contains(QString::fromUtf8(expected[i].group)));
            else
                QVERIFY(!page.contains(QStringLiteral("ИВТ")));
            // The others' names are on their own sheets only.
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    QVERIFY(!page.contains(QString::fromUtf8(expected[j].name)));
        }
        // A roster of one as a picture: the SVG names the student.
        QVERIFY(Write(dir.filePath("one.csv"), "student,variant\nИванов Иван,37\n"));
        const Run svg = Answers({ "--blank", "--roster", "one.csv", "-o", "task.svg" }, dir.path());
        QCOMPARE(svg.status, 0);
        QFile file(dir.filePath("task.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Иванов Иван")));
    }

    // A roster that cannot give every student a variant is refused with one
    // line, and nothing is written.
    void taskSheetsRefused_data()
    {
        QTest::addColumn<QByteArray>("roster");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("more");
        QTest::addColumn<QString>("says");
        QTest::newRow("no variant column")
            << QByteArray("student,group\nИванов,ИВТ\n") << "tasks.pdf" << QStringList()
            << "the header must name the column 'variant'";
        // The bad cell starts at character 8, after the six letters of "Петров" and the comma.
        // Cyrillic letters count as one character each, not as their two UTF-8 bytes.
        QTest::newRow("bad variant")
            << QByteArray("student,variant\nИванов,37\nПетров,7x\n") << "tasks.pdf" << QStringList()
            << "row 3, column 8: the variant '7x' is not two digits";
        QTest::newRow("empty variant") << QByteArray("student,variant\nИванов,\n") << "tasks.pdf"
                                       << QStringList() << "row 2: 'Иванов' has no variant";
        QTest::newRow("no students") << QByteArray("student,variant\n") << "tasks.pdf"
                                     << QStringList() << "no student in the roster";
        QTest::newRow("png of two")
            << QByteArray("student,variant\nИванов,37\nПетров,05\n") << "tasks.png" << QStringList()
            << "a .png file holds one task sheet: 'roster.csv' has 2";
        QTest::newRow("with --variant") << QByteArray("student,variant\nИванов,37\n") << "tasks.pdf"
                                        << QStringList { "--variant", "37" } << "give no --variant";
        // "--no-blank" is a marker for the test body, not an option handed to the program: it
        // makes the body leave out "--blank".
        QTest::newRow("answer sheets")
            << QByteArray("student,variant\nИванов,37\n") << "tasks.pdf"
            << QStringList { "--no-blank" } << "--roster goes with --check or --blank";
    }
    void taskSheetsRefused()
    {
        QFETCH(QByteArray, roster);
        QFETCH(QString, output);
        QFETCH(QStringList, more);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("roster.csv"), roster));
        QStringList arguments { "--roster", "roster.csv", "-o", output };
        if (more != QStringList { "--no-blank" })
            arguments = QStringList { "--blank" } + arguments + more;
        const Run run = Answers(arguments, dir.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        // The folder is new for each data row, so a file found here could only come from the
        // refused run.
        QVERIFY(!QFileInfo::exists(dir.filePath(output)));
    }

    void feedback_data()
    {
        QTest::addColumn<int>("faulty");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("text");
        QTest::newRow("right") << 0 << 0 << "Мили: верно.";
        QTest::newRow("1, 1") << 1 << 1 << "Мили: 1 строка с ошибкой, пропущен 1 переход.";
        // The numeral decides the form of noun, adjective and verb: 1, 21 take the singular, 2, 3
        // and 22 the second form, 5 and 11 the third. 11 ends in 1 but does not follow 1, which is
        // why it is tested beside 21.
        QTest::newRow("2, 3") << 2 << 3 << "Мили: 2 строки с ошибками, пропущены 3 перехода.";
        QTest::newRow("5, 11") << 5 << 11 << "Мили: 5 строк с ошибками, пропущено 11 переходов.";
        QTest::newRow("21, 22") << 21 << 22 << "Мили: 21 строка с ошибкой, пропущены 22 перехода.";
        // A count of zero leaves its part out of the sentence; with both counts at zero the text
        // is "верно".
        QTest::newRow("missing only") << 0 << 1 << "Мили: пропущен 1 переход.";
    }
    void feedback()
    {
        QFETCH(int, faulty);
        QFETCH(int, missing);
        QFETCH(QString, text);
        QCOMPARE(TableFeedback(Automaton::Mealy, faulty, missing), text);
    }
};

// No application object is created. The tests wait for their processes with waitForFinished, which
// needs no running event loop.
QTEST_APPLESS_MAIN(TestClassCheck)
#include "tst_classcheck.moc"
