// gsa-answers --check FILE.csv as a teacher runs it: what it prints for a
// class's tables, its exit status, and the one line it gives for a file it
// cannot understand.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "solution/TableCheck.h"

namespace {

// What one run of the program left behind. The status starts at -1, which no test here expects, so
// a run whose file could not be written, or that did not start, timed out or crashed, fails the
// comparison with 0, 1 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// gsa-answers --check on a file holding text (bytes as they are).
Run Check(const QByteArray& content)
{
    // The directory has to outlive the child process, which reads the file in it. As process is
    // declared later it is destroyed first: after a timeout its destructor kills the child, and
    // only then is the directory removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    // Closing flushes what QFile still buffers, so the child sees the whole content and not a part
    // of it.
    file.close();
    QProcess process;
    process.start(QStringLiteral(GSA_ANSWERS_BIN), { QStringLiteral("--check"), path });
    Run run;
    // False both when the program did not start and when it is still running after 60 seconds. The
    // caller then gets status -1 and empty texts.
    if (!process.waitForFinished(60000))
        return run;
    // An exit code means something only after a normal exit, so a crash is mapped to -1 and cannot
    // pass for a verdict.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    // The temporary path differs from run to run. With the bare name in its place a test can
    // compare the message as fixed text, as notATable does with "gsa-answers: class.csv: ".
    run.err = QString::fromUtf8(process.readAllStandardError()).replace(path, "class.csv");
    return run;
}

// Row 1 of the files built here, so the first row of a table is row 2 in the expected reports. It
// ends in a newline, and rows are appended directly.
const QByteArray kHeader = "variant,automaton,from,to,condition,output\n";

// The sheet's table of a variant as the file's rows.
QByteArray SheetRows(int variant, Automaton automaton)
{
    QByteArray rows;
    // The variant's two digits are passed apart: 22 gives SolveVariant(2, 2), and 5 gives
    // SolveVariant(0, 5).
    for (const TableRow& row : SheetTable(SolveVariant(variant / 10, variant % 10), automaton)) {
        // The number is padded to two digits, so variant 5 is written as 05. The second arg()
        // fills the five remaining places in one pass, so a percent sign in a cell's text would
        // not be taken for another place.
        rows += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                    .arg(variant, 2, 10, QLatin1Char('0'))
                    .arg(AutomatonName(automaton), row.from, row.to, row.condition, row.output)
                    .toUtf8();
    }
    return rows;
}

} // namespace

// All tests but the comparison tables they build run the real program as a child process and look
// at its exit status and streams. A slot ending in _data fills a table, and the slot of the same
// name without the suffix runs once for each of its rows, so the names and types in QFETCH must
// match those in addColumn.
class TestTableFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A class's right tables, in any order and spelling the file allows.
    void rightFileExitsZero()
    {
        // The order of the tables matters for the end of the test: 22 Moore, 05 Mealy, 22 Mealy is
        // neither by number nor by automaton, and the verdicts are expected in just this order.
        QByteArray file = "\xEF\xBB\xBF" + kHeader; // a byte-order mark, as spreadsheets write
        file += SheetRows(22, Automaton::Moore) + SheetRows(5, Automaton::Mealy)
            + "\r\n" // a blank line is no row
            + SheetRows(22, Automaton::Mealy);
        // A replace that finds nothing changes nothing and reports nothing, so without this check
        // the test could go on passing while no longer trying the odd spellings.
        QVERIFY(file.contains("05,mealy,a1,a2,1,")); // the row rewritten below
        // One row takes several liberties at once: quoted cells, a variant without its leading
        // zero, a capital and blanks around the automaton, a state with a leading zero, and an
        // empty condition in place of 1. The output after the last comma stays as it was.
        file.replace("05,mealy,a1,a2,1,", "\"5\", Mealy ,a01,\"a2\",\"\",");
        const Run run = Check(file);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // Every line of the file ends in one newline, so the count less the header and the blank
        // line is the number of table rows. The report then has one line for each of them and
        // three verdicts.
        const int rows = int(file.count('\n')) - 2;
        QCOMPARE(lines.size(), rows + 3);
        // The verdicts come after all the row lines, so the part of the list from index rows on is
        // exactly the three of them.
        QCOMPARE(lines.mid(rows),
            QStringList({ "22 moore: right", "05 mealy: right", "22 mealy: right" }));
        QCOMPARE(lines[0], "row 2: ok");
        // The blank line keeps its number and has no line of its own.
        const int blank = 2
            + int((SheetRows(22, Automaton::Moore) + SheetRows(5, Automaton::Mealy)).count('\n'));
        // Table rows start at 2, so if the first two tables had 20 rows they would be rows 2 to 21
        // and the blank line row 22. Rows 21 and 23 must then be reported and row 22 must not. The
        // colon in the search text keeps a number from matching the start of a longer one.
        QVERIFY(run.out.contains(QStringLiteral("row %1: ok\n").arg(blank - 1)));
        QVERIFY(!run.out.contains(QStringLiteral("row %1:").arg(blank)));
        QVERIFY(run.out.contains(QStringLiteral("row %1: ok\n").arg(blank + 1)));
    }

    // The report of a wrong table, word for word: faults by row (as the
    // file's lines), the renaming used, what is missing, exit status 1.
    void wrongFileReport()
    {
        // Variant 22, Mealy, with a2 and a3 named the other way round.
        const QByteArray file = kHeader
            + "22,mealy,a1,a3,1,Y1\n"
              "22,mealy,a3,a2,X1,Y3\n"
              "22,mealy,a3,a4,1,Y2\n" // should be !X1
              "22,mealy,a2,a3,X2,Y4\n"
              "22,mealy,a4,a5,1,Y6\n" // should be Y5
              "22,mealy,a5,a1,¬X3,Y6\n"
              "22,mealy,a5,a6,X3,Y7\n"
              "22,mealy,a5,a6,X3·X4,Y7\n" // a second row for X3·X4
              "22,mealy,a6,a1,¬X4,\n"
              "22,mealy,a6,a5,X4,Y8\n"
              "22,mealy,a6,a7,X1·¬X1,Y8\n"; // holds nowhere
        // The four faulty rows are 4, 6, 9 and 12, each with a fault of another kind. Row 4 has
        // condition 1, which also takes in the X1 that row 3 already uses, and row 9 asks for
        // X3·X4, which lies within row 8's X3.
        const Run run = Check(file);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 1);
        // States are named as the file names them, also in the faults: "a3 -> a2" is row 3 as
        // written. From a2 the file has only the row for X2, so ¬X2 is the one missing transition.
        // The one row 4 was meant to give counts as a faulty row and is not listed as missing too.
        QCOMPARE(run.out,
            "row 2: ok\n"
            "row 3: ok\n"
            "row 4: the condition covers input combinations of another transition: X1 of a3 -> a2 "
            "with Y3\n"
            "row 5: ok\n"
            "row 6: the transition is right, the output is wrong: Y5, not Y6\n"
            "row 7: ok\n"
            "row 8: ok\n"
            "row 9: overlaps row 8 in X3·X4\n"
            "row 10: ok\n"
            "row 11: ok\n"
            "row 12: the condition X1·¬X1 holds for no input combination\n"
            "22 mealy: wrong: 4 of 11 rows faulty, 1 transitions missing\n"
            "  states renamed to the sheet's: a2 is a3, a3 is a2\n"
            "  missing from a2: ¬X2 (fragment 2's rectangle X2 is passed through, as on the answer "
            "sheets: it gives no output and has no state)\n");
    }

    // How a wrong output reads, for each automaton and for none.
    void wrongOutputs_data()
    {
        // A row is given without its newline, which wrongOutputs adds. The reason is the whole
        // text after "row 2: ", since the line is compared for equality, so notes in parentheses
        // must be spelled out.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Mealy") << QByteArray("22,mealy,a1,a2,1,Y2")
                               << "the transition is right, the output is wrong: Y1, not Y2";
        QTest::newRow("Mealy, none") << QByteArray("22,mealy,a6,a1,!X4,Y1")
                                     << "the transition is right, the output is wrong: no output, "
                                        "not Y1 (fragment 2's rectangle X2 is passed through, as "
                                        "on the answer sheets: it gives no output and has no "
                                        "state)"; // a6's way to the end passes it
        QTest::newRow("Mealy, none given") << QByteArray("22,mealy,a1,a2,1,")
                                           << "the transition is right, the output is wrong: Y1, "
                                              "not none";
        // In a Moore table the output belongs to the state the transition leaves. The row goes
        // from a2 to a3, and it is a2's output Y1 that the message asks for.
        QTest::newRow("Moore") << QByteArray("22,moore,a2,a3,!X1,Y8")
                               << "the transition is right, the output is wrong: a2 outputs Y1, "
                                  "not Y8";
        QTest::newRow("Moore a1") << QByteArray("22,moore,a1,a2,1,Y1")
                                  << "the transition is right, the output is wrong: a1 has no "
                                     "output, not Y1";
    }
    void wrongOutputs()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, reason);
        // The file holds one row of a whole table, so transitions are missing as well and the
        // status would be 1 for that alone. The test of the output is therefore the text of the
        // first line, and what follows it is left unchecked.
        const Run run = Check(kHeader + row + "\n");
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out.section('\n', 0, 0), "row 2: " + reason);
    }

    // A file that is no table: exit 2, nothing on stdout, one line on
    // stderr.
    void notATable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // A right row under a bad header shows that the header alone gets the file refused.
        const QByteArray good = "22,mealy,a1,a2,1,Y1\n";
        QTest::newRow("empty file") << QByteArray() << "row 1: the header must be";
        QTest::newRow("wrong header") << QByteArray("variant,from,to,condition,output\n" + good)
                                      << "row 1: the header must be "
                                         "'variant,automaton,from,to,condition,output' (in any "
                                         "order, or in Russian), not "
                                         "'variant,from,to,condition,output'";
        QTest::newRow("a column twice")
            << QByteArray("variant,automaton,from,to,condition,output,from\n" + good)
            << "row 1: the header names 'from' twice";
        QTest::newRow("no rows") << kHeader << "no rows below the header";
        // The length is given because the constructor would otherwise stop at the NUL: 19
        // characters up to Y1, then the NUL and the newline make 21.
        QTest::newRow("NUL bytes")
            << kHeader + QByteArray("22,mealy,a1,a2,1,Y1\0\n", 21) << "not a text file";
        // The header has 6 fields, and 59 more commas make 65, one over the limit. The newline is
        // trimmed first, or the commas would land in row 2.
        QTest::newRow("header of 65 fields")
            << QByteArray(kHeader.trimmed() + QByteArray(59, ',') + "\n" + good)
            << "row 1, the header: more than 64 fields";
    }
    void notATable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const Run run = Check(file);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // The message column may hold only a part of the line, so it is searched for, while the
        // program and file name must stand at the start. The newline count below then allows no
        // second line.
        QVERIFY2(run.err.startsWith("gsa-answers: class.csv: ") && run.err.contains(message),
            qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
    }

    // Every kind of cell the checker cannot take is a fault of its row,
    // named by row, column and character; the other rows and tables are
    // judged, and the file exits 1.
    void unreadableCells_data()
    {
        // Columns in the messages count characters from 1. In "22,mealy,a1,a2,1,Y1" the variant is
        // at 1, the automaton at 4, the states at 10 and 13, the condition at 16 and the output at
        // 18.
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("message");
        const QByteArray good = "22,mealy,a1,a2,1,Y1\n";
        // A lone byte FF cannot occur in UTF-8. In Windows-1251 it is the letter U+044F, and the
        // message shows that letter.
        QTest::newRow("not UTF-8: read as Windows-1251")
            << QByteArray("22,mealy,a1,a2,\xff,Y1\n")
            << "row 2, column 16: the condition '\u044f' cannot be read at '\u044f'";
        QTest::newRow("too few fields")
            << QByteArray(good + "22,mealy,a1,a2,1\n") << "row 3: 5 fields, the header has 6";
        QTest::newRow("too many fields")
            << QByteArray("22,mealy,a1,a2,X1,X2,Y1\n") << "row 2: 7 fields, the header has 6";
        QTest::newRow("unclosed quote") << QByteArray("22,mealy,\"a1,a2,1,Y1\n")
                                        << "row 2: a quote opened at column 10 is not closed";
        QTest::newRow("text after a quote") << QByteArray("22,mealy,\"a1\"x,a2,1,Y1\n")
                                            << "row 2, column 14: 'x' after a quoted field";
        // Two fields and 63 more commas make 65. Unlike a header of that size, which gets the file
        // refused, this is a fault of one row.
        QTest::newRow("a row of 65 fields")
            << QByteArray("22,mealy" + QByteArray(63, ',') + "\n") << "row 2: more than 64 fields";
        QTest::newRow("variant 100")
            << QByteArray("100,mealy,a1,a2,1,Y1\n") << "row 2, column 1: unknown variant '100'";
        QTest::newRow("unknown automaton")
            << QByteArray("22,mili,a1,a2,1,Y1\n") << "row 2, column 4: unknown automaton 'mili'";
        QTest::newRow("state without a")
            << QByteArray("22,mealy,1,a2,1,Y1\n") << "row 2, column 10: '1' in from is no state";
        QTest::newRow("state with a letter")
            << QByteArray("22,mealy,a1,a2b,1,Y1\n") << "row 2, column 13: 'a2b' in to is no state";
        QTest::newRow("cyrillic a") << QByteArray("22,mealy,\xd0\xb0"
                                                  "1,a2,1,Y1\n")
                                    << "row 2, column 10: '\u04301' in from begins with a "
                                       "Cyrillic letter: type a Latin a";
        QTest::newRow("doubled sign") << QByteArray("22,mealy,a1,a2,X1&&X2,Y1\n")
                                      << "row 2, column 19: the condition 'X1&&X2' cannot be read "
                                         "at '&'";
        QTest::newRow("no such input") << QByteArray("22,mealy,a1,a2,!X5,Y1\n")
                                       << "row 2, column 17: the condition '!X5' names 'X5'";
        // The condition fills columns 16 to 18 and the fault is where it ends, at 19. The dot is
        // two bytes in UTF-8, so a count of bytes would give 20.
        QTest::newRow("condition cut short")
            << QByteArray("22,mealy,a1,a2,X1·,Y1\n")
            << "row 2, column 19: the condition 'X1·' ends where an input X1 ... X4 should follow";
        QTest::newRow("unclosed parenthesis") << QByteArray(
            "22,mealy,a1,a2,(X1&X2,Y1\n") << "row 2, column 22: the condition '(X1&X2' ends where";
        QTest::newRow("cyrillic X") << QByteArray("22,mealy,a1,a2,Х1,Y1\n")
                                    << "row 2, column 16: the condition 'Х1' cannot be read at "
                                       "'Х' (a Cyrillic letter: type a Latin X)";
        QTest::newRow("output Y9")
            << QByteArray("22,mealy,a1,a2,1,Y9\n") << "row 2, column 18: unknown output 'Y9'";
        QTest::newRow("two outputs")
            << QByteArray("22,mealy,a1,a2,1,Y1 Y2\n") << "unknown output 'Y1 Y2'";
        // The escape character must come out as the visible text \x1b, since the raw character
        // would act on the terminal that shows the report.
        QTest::newRow("control character")
            << QByteArray("22,mealy,a1,a2,1,Y\x1b[2J\n") << "unknown output 'Y\\x1b[2J'";
        QTest::newRow("X2 as an output where fragment 2 is")
            << QByteArray("22,mealy,a1,a2,1,X2\n")
            << "row 2, column 18: 'X2' as the output: fragment 2's rectangle X2 is passed "
               "through, as on the answer sheets: it gives no output and has no state";
        QTest::newRow("X2 as an output elsewhere")
            << QByteArray("37,mealy,a1,a2,1,X2\n") << "row 2, column 18: unknown output 'X2'";
    }
    void unreadableCells()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, message);
        // The right table of variant 05 comes after the bad row, so its verdict shows that reading
        // went on. For the unclosed quote this means the fault ends with its line and does not
        // swallow the rows below.
        const Run run = Check(kHeader + rows + SheetRows(5, Automaton::Mealy));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // Exactly one line may hold the message, so a fault reported twice fails as well.
        QVERIFY2(lines.filter(message).size() == 1, qPrintable(run.out));
        QVERIFY2(lines.contains("05 mealy: right"), qPrintable(run.out));
    }

    // Every unreadable cell of a row is listed, each on its line, and the
    // row counts as a faulty row of its table.
    void everyUnreadableCellListed()
    {
        const Run run = Check(kHeader + "22,mealy,b1,a2,Z,Y9\n22,mealy,a1,a2,1,Y1\n");
        QCOMPARE(run.status, 1);
        // Row 2 has three lines but counts once in "1 of 2 rows faulty". The file names a2, so
        // what it lacks is listed by condition, while a3 to a6 appear nowhere in it and are each
        // reported as a whole state.
        QCOMPARE(run.out,
            "row 2, column 10: 'b1' in from is no state: a state is 'a' and a number, as a1\n"
            "row 2, column 16: the condition 'Z' cannot be read at 'Z'\n"
            "row 2, column 18: unknown output 'Y9': an output is Y1 ... Y8, or empty for none\n"
            "row 3: ok\n"
            "22 mealy: wrong: 1 of 2 rows faulty, 9 transitions missing\n"
            "  missing from a2: 1\n"
            "  missing: the state a3 of the sheet, with all its transitions (fragment 2's "
            "rectangle X2 is passed through, as on the answer sheets: it gives no output and has "
            "no state)\n"
            "  missing: the state a4 of the sheet, with all its transitions\n"
            "  missing: the state a5 of the sheet, with all its transitions\n"
            "  missing: the state a6 of the sheet, with all its transitions (fragment 2's "
            "rectangle X2 is passed through, as on the answer sheets: it gives no output and has "
            "no state)\n");
    }

    // --check takes tables, a roster and a results file only.
    void checkWithOtherOptions_data()
    {
        // The test creates none of the files named here. The expected messages are about the
        // options, so these have to be judged before a file is opened.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QStringList { "--check" } << "option --check needs a file name";
        QTest::newRow("with -o b.pdf") << QStringList { "--check", "a.csv", "-o", "b.pdf" }
                                       << "with --check, -o names the results file: use .csv";
        QTest::newRow("with --variant") << QStringList { "--variant", "37", "--check",
            "a.csv" } << "--check judges tables: give no --variant, --blank or --graphs";
        QTest::newRow("with --blank") << QStringList { "--check", "a.csv",
            "--blank" } << "--check judges tables: give no --variant, --blank or --graphs";
        QTest::newRow("twice") << QStringList { "--check", "a.csv", "--check", "b.csv" }
                               << "option --check given twice";
        QTest::newRow("roster twice") << QStringList { "--check", "a.csv", "--roster", "r.csv",
            "--roster", "r.csv" } << "option --roster given twice";
        QTest::newRow("roster without --check")
            << QStringList { "--roster", "r.csv", "-o", "a.pdf" } << "--roster goes with --check";
        QTest::newRow("--assign without --salt") << QStringList { "--assign", "s.csv", "-o",
            "r.csv" } << "--assign STUDENTS.csv and --salt WORD go together";
        QTest::newRow("--assign to a PDF") << QStringList { "--assign", "s.csv", "--salt", "w",
            "-o", "r.pdf" } << "--assign writes the roster: give -o ROSTER.csv";
        QTest::newRow("--assign with --check")
            << QStringList { "--assign", "s.csv", "--salt", "w", "-o", "r.csv", "--check", "a.csv" }
            << "--assign writes the roster: give -o ROSTER.csv and no other option";
        QTest::newRow("a path before --check")
            << QStringList { "a.csv", "--check", "b.csv" } << "unexpected argument 'a.csv'";
    }
    void checkWithOtherOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QProcess process;
        // Started directly, because Check() can only pass --check and one existing file.
        process.start(QStringLiteral(GSA_ANSWERS_BIN), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY2(err.endsWith("(see gsa-answers --help)\n"), qPrintable(err));
        QCOMPARE(err.count('\n'), 1);
    }

    // The right tables as -o FILE.csv writes them are judged right, every
    // variant and both automata.
    void roundTrip()
    {
        // Holds the written file until it has been read back. Check() then puts the same bytes in
        // a file of its own.
        QTemporaryDir dir;
        const QString csv = dir.filePath("all.csv");
        QProcess writer;
        writer.start(QStringLiteral(GSA_ANSWERS_BIN), { "-o", csv });
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Run run = Check(file.readAll());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // Lines about rows must all be ok, and what is left over is taken for verdicts. An
        // unexpected extra line thus lands in this list and upsets its count.
        QStringList verdicts;
        for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith("row "))
                QVERIFY2(line.endsWith(": ok"), qPrintable(line));
            else
                verdicts << line;
        }
        // 100 variants with two automata each. The size is checked before first() and last(),
        // which must not be called on an empty list.
        QCOMPARE(verdicts.size(), 200);
        QCOMPARE(verdicts.first(), "00 mealy: right");
        QCOMPARE(verdicts.last(), "99 moore: right");
        QCOMPARE(verdicts.filter(": right").size(), 200);
    }

    // A path that cannot be opened gives status 2 and one line, as a file that is no table does,
    // but the message quotes the path as it was given. Check() cannot be used, since it creates
    // its file.
    void unreadableFile()
    {
        QProcess process;
        process.start(QStringLiteral(GSA_ANSWERS_BIN), { "--check", "/no/such/class.csv" });
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith("gsa-answers: cannot read '/no/such/class.csv'"), qPrintable(err));
        QCOMPARE(err.count('\n'), 1);
    }
};

// No application object is created. QProcess manages without an event loop here because the tests
// block in waitForFinished. The include below brings in moc's code, needed as the Q_OBJECT class
// is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
