// The table reader against what students and spreadsheets really save: the
// same right tables in every spelling the course accepts are judged right,
// and hostile files end soon with a verdict or one line.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "answers/TableFile.h"
#include "solution/TableCheck.h"
#include "widgets/Languages.h"

namespace {

// The sheet's rows of a variant, each as its six cells.
std::vector<QStringList> SheetCells(int variant, Automaton automaton)
{
    // The cells stand in the order of kHeader, and the rewriting functions below rely on the
    // places: 1 is the automaton, 2 and 3 the states, 4 the condition, 5 the output.
    std::vector<QStringList> rows;
    for (const TableRow& row : SheetTable(SolveVariant(variant / 10, variant % 10), automaton))
        rows.push_back({ QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0')),
            AutomatonName(automaton), row.from, row.to, row.condition, row.output });
    return rows;
}

// Windows-1251 for the characters these files use.
QByteArray ToWindows1251(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The letters U+0410 to U+044F lie in one run in both encodings, so an offset is enough:
        // U+041C becomes C0 + 0C = CC. The signs have entries of their own, and anything else
        // turns into a question mark, so a new character in the test files needs a branch here.
        if (u < 0x80)
            bytes += char(u);
        else if (u >= 0x0410 && u <= 0x044F)
            bytes += char(0xC0 + (u - 0x0410));
        else if (u == 0x00AC)
            bytes += char(0xAC);
        else if (u == 0x00B7)
            bytes += char(0xB7);
        else if (u == 0x2014)
            bytes += char(0x97);
        else
            bytes += '?';
    }
    return bytes;
}

using Cells = std::function<QStringList(QStringList)>; // one row's cells rewritten

// Both tables of variant 22 under one header, Mealy first. Cells are joined without quoting, so a
// rewrite must not bring in the separator or a quote, and it must return the cells in the order of
// the header given.
QString File(const QString& header, const QString& separator, const Cells& rewrite,
    const QString& newline = QStringLiteral("\n"))
{
    QString text = header + newline;
    for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore })
        for (const QStringList& cells : SheetCells(22, automaton))
            text += rewrite(cells).join(separator) + newline;
    return text;
}

QStringList Same(QStringList cells) { return cells; }

// Every negation and conjunction of a condition in other signs.
Cells Signs(const QString& negation, const QString& conjunction)
{
    // Captured by value, because the returned function is called after the arguments of Signs are
    // gone. With "-" and "&" the condition X1&!X2 becomes X1&-X2.
    return [=](QStringList cells) {
        cells[4].replace(QLatin1Char('!'), negation).replace(QLatin1Char('&'), conjunction);
        return cells;
    };
}

// Changes only the rows without an output and leaves real outputs alone.
Cells NoOutputAs(const QString& none)
{
    return [=](QStringList cells) {
        if (cells[5].isEmpty())
            cells[5] = none;
        return cells;
    };
}

// Has no newline at its end, so that a test can add columns to it first.
const QString kHeader = QStringLiteral("variant,automaton,from,to,condition,output");

// Cells of a file of hostile size.
QByteArray Repeated(const QByteArray& line, int times)
{
    QByteArray bytes;
    bytes.reserve(line.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

// One table whose rows chain n distinct states: a1 -> a2 -> ... -> an.
QByteArray Chain(int n)
{
    // Gives n - 1 rows: Chain(3) is a1 -> a2 and a2 -> a3.
    QByteArray bytes = kHeader.toUtf8() + '\n';
    for (int i = 1; i < n; ++i)
        bytes
            += "22,mealy,a" + QByteArray::number(i) + ",a" + QByteArray::number(i + 1) + ",X1,Y1\n";
    return bytes;
}

} // namespace

// Calls CheckTableBytes in this process and starts no program, so a crash or an exhausted stack in
// the reader ends the test run itself.
class TestTableReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The checker speaks English here, as gsa-answers does under C.
    void initTestCase() { InstallCatalogues(InterfaceLanguage::English); }

    // Variant 22's two right tables, as files of real spreadsheets and
    // students: each is judged right throughout.
    void realWorldFilesRight_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QString russian = QStringLiteral("вариант;автомат;из;в;условие;выход");
        // Writes the automaton in Russian, once with one capital and once in capitals only, and
        // puts other signs in the condition and a dash for no output.
        const Cells russianCells = [](QStringList cells) {
            cells[1] = cells[1] == QLatin1String("mealy") ? QStringLiteral("Мили")
                                                          : QStringLiteral("МУРА");
            cells[4]
                .replace(QLatin1Char('!'), QChar(0x00AC))
                .replace(QLatin1Char('&'), QChar(0x00B7));
            return NoOutputAs(QStringLiteral("—"))(cells);
        };
        QTest::newRow("Windows-1251, semicolons, CRLF, Russian header")
            << ToWindows1251(File(russian, ";", russianCells, "\r\n"));
        QTest::newRow("UTF-8 with a byte-order mark, Russian header")
            << "\xEF\xBB\xBF" + File(russian, ";", russianCells).toUtf8();
        // The header is copied first, since replace works in place and kHeader is constant.
        QTest::newRow("tabs") << File(QString(kHeader).replace(',', '\t'), "\t", Same).toUtf8();
        // The header names the six columns back to front, so reversing each row puts every cell
        // under its name again.
        QTest::newRow("columns reordered, in capitals")
            << File("OUTPUT,Condition,To,From,Automaton,Variant", ",", [](QStringList c) {
                   std::reverse(c.begin(), c.end());
                   return c;
               }).toUtf8();
        // Two empty names make the header eight fields wide. Two rows of empty cells go in before
        // each Moore row: one has all eight fields, the other only three with blanks in them, and
        // neither may be reported as a fault.
        QTest::newRow("empty columns and rows of empty cells")
            << File(kHeader + ",,", ",",
                   [](QStringList c) {
                       return c << ""
                                << "";
                   })
                   .replace("\n22,moore", "\n,,,,,,,\n , ,\n22,moore")
                   .toUtf8();
        QTest::newRow("a column of its own, ignored") << File(kHeader + ",email", ",",
            [](QStringList c) { return c << "s@uni.ru"; }).toUtf8();
        // Only the spelling changes: a2 becomes A2 in one column and a02 in the other.
        QTest::newRow("states as A2 and a02") << File(kHeader, ",", [](QStringList c) {
            c[2] = c[2].toUpper();
            c[3].insert(1, '0');
            return c;
        }).toUtf8();
        for (const QString none : { "—", "–", "-", "Y0", "Yk", "yk" })
            QTest::newRow(qPrintable("no output as " + none))
                << File(kHeader, ",", NoOutputAs(none)).toUtf8();
        QTest::newRow("X1*~X2") << File(kHeader, ",", Signs("~", "*")).toUtf8();
        QTest::newRow("X1&-X2") << File(kHeader, ",", Signs("-", "&")).toUtf8();
        QTest::newRow("X1∙¬X2") << File(kHeader, ",", Signs("¬", "∙")).toUtf8();
        // The combining overline follows the character it covers. Here it comes after the X, so
        // !X2 becomes X, overline, 2. In the next case it comes after the digit: X, 2, overline.
        QTest::newRow("X1·X̄2 (a combining overline)") << File(kHeader, ",", [](QStringList c) {
            c[4].replace(QRegularExpression("!X(\\d)"), "X\u0305\\1").replace('&', "·");
            return c;
        }).toUtf8();
        QTest::newRow("X1&X2̄ (the overline after the digit)")
            << File(kHeader, ",", [](QStringList c) {
                   c[4].replace(QRegularExpression("!X(\\d)"), "X\\1\u0305");
                   return c;
               }).toUtf8();
        QTest::newRow("(X1&!X2) in parentheses") << File(kHeader, ",", [](QStringList c) {
            if (c[4].contains('&'))
                c[4] = "(" + c[4] + ")";
            return c;
        }).toUtf8();
    }
    void realWorldFilesRight()
    {
        QFETCH(QByteArray, file);
        const TableFileCheck check = CheckTableBytes(file);
        QCOMPARE(check.problem, QString());
        const QStringList lines = check.report.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains("22 mealy: right") && lines.contains("22 moore: right"),
            qPrintable(check.report));
        // Two lines are verdicts, and one more may name ignored columns. Every other line must be
        // a row that is ok, so neither a fault nor an unexpected remark can hide beside the right
        // verdicts.
        QVERIFY2(lines.filter(QRegularExpression("^row \\d+: ok$")).size()
                == lines.size() - 2 - lines.filter("columns ignored").size(),
            qPrintable(check.report));
        QCOMPARE(check.exitCode, 0);
    }

    // Columns of its own are named once, whatever the number of rows.
    void ignoredColumnsNamedOnce()
    {
        const TableFileCheck check
            = CheckTableBytes(File(kHeader + ",email,Группа,email", ",", [](QStringList c) {
                  return c << "a"
                           << "b"
                           << "c";
              }).toUtf8());
        QCOMPARE(check.report.section('\n', 0, 0), "columns ignored: 'email', 'Группа'");
        // The header has email twice and every row has a cell for each, yet the word may occur
        // only once in the whole report.
        QCOMPARE(check.report.count("email"), 1);
    }

    // Files a careless or malicious hand-in makes: each ends with a verdict
    // or one line (the benchmark measures how soon), within the stack and
    // without reading past what a table can be.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Each state leads to the next, so a walk that called itself for each state would go as
        // deep as the chain is long.
        QTest::newRow("10,000 chained states") << Chain(10000) << 1 << "22 mealy: wrong";
        QTest::newRow("100,000 chained states") << Chain(100000) << 1 << "22 mealy: wrong";
        // Too many fields in the header get the file refused with 2, as no row can be read without
        // it. The same in a row, as in the next case, is a fault of that row and gives 1.
        QTest::newRow("a header of 1,000,000 fields") << Repeated("variant,", 1000000)
                + "\n22,mealy,a1,a2,1,Y1\n" << 2 << "more than 64 fields";
        QTest::newRow("a row of 1,000,000 fields")
            << kHeader.toUtf8() + "\n22,mealy,a1,a2,1,Y1" + Repeated(",", 1000000) + "\n"
            << 1 << "row 2: more than 64 fields";
        // Tables 0 to 99 are Mealy and 100 to 199 Moore, for the variants 00 to 99 each time. The
        // 500 rows of a table form a ring, as i % 500 + 1 leads from a500 back to a1.
        QByteArray spread = kHeader.toUtf8() + '\n';
        for (int t = 0; t < 200; ++t) {
            const QByteArray variant = QByteArray::number(t % 100).rightJustified(2, '0');
            const QByteArray automaton = t < 100 ? "mealy" : "moore";
            for (int i = 1; i <= 500; ++i)
                spread += variant + ',' + automaton + ",a" + QByteArray::number(i) + ",a"
                    + QByteArray::number(i % 500 + 1) + ",X" + QByteArray::number(i % 4 + 1)
                    + ",Y1\n";
        }
        QTest::newRow("100,000 rows over 200 tables of 500 states")
            << spread << 1 << "99 moore: wrong";
        // The first row is right, and the other 99,999 repeat it and count as faulty.
        QTest::newRow("100,000 rows of one transition")
            << kHeader.toUtf8() + '\n' + Repeated("22,mealy,a1,a2,1,Y1\n", 100000) << 1
            << "22 mealy: wrong: 99999 of 100000 rows faulty";
        // The seed is fixed, so the file is the same in every run. The arithmetic wraps at 32
        // bits, and the values are taken from the upper bits because the low bits of such a
        // generator repeat after few steps. The shift binds before the &, so states run from a0 to
        // a7, inputs from X1 to X4 and outputs from Y1 to Y8.
        QTest::newRow("ten states at random, many tables") << [] {
            QByteArray bytes = kHeader.toUtf8() + '\n';
            quint32 seed = 1;
            for (int t = 0; t < 200; ++t)
                for (int i = 0; i < 40; ++i) {
                    seed = seed * 1103515245u + 12345u;
                    bytes += QByteArray::number(t % 100).rightJustified(2, '0')
                        + (t < 100 ? ",mealy,a" : ",moore,a") + QByteArray::number(seed >> 28 & 7)
                        + ",a" + QByteArray::number(seed >> 24 & 7) + ",X"
                        + QByteArray::number((seed >> 20 & 3) + 1) + ",Y"
                        + QByteArray::number((seed >> 16 & 7) + 1) + "\n";
                }
            return bytes;
        }() << 1 << "00 mealy: wrong";
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const TableFileCheck check = CheckTableBytes(file);
        QCOMPARE(check.exitCode, exitCode);
        // The text may be in either member, so both are searched. Only the first 400 characters
        // are printed on failure, as a report on 100,000 rows would flood the log.
        QVERIFY2((check.problem + check.report).contains(says),
            qPrintable((check.problem + check.report).left(400)));
        if (exitCode == 2)
            QVERIFY(!check.problem.contains('\n'));
    }

    // Every file the fuzz target starts from or once found slow or failing:
    // a report, or one line of refusal.
    void fuzzFilesReplayed_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : { "table_seeds", "table_regressions" }) {
            const QDir dir(QStringLiteral(GSA_FUZZ_DIR "/") + QLatin1String(folder));
            const QStringList names = dir.entryList(QDir::Files, QDir::Name);
            // A folder that is missing or empty lists no names, and its cases would otherwise drop
            // out unnoticed.
            QVERIFY(!names.isEmpty());
            for (const QString& name : names)
                QTest::newRow(qPrintable(QLatin1String(folder) + '/' + name)) << dir.filePath(name);
        }
    }
    void fuzzFilesReplayed()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TableFileCheck check = CheckTableBytes(file.readAll());
        // The two outcomes exclude each other: a refusal has one line in problem and no report,
        // and a judged file has no problem and a report of whole lines. Whether the verdict is
        // right is not asked here.
        if (check.exitCode == 2) {
            QVERIFY(!check.problem.isEmpty() && !check.problem.contains('\n'));
            QCOMPARE(check.report, QString());
        } else {
            QCOMPARE(check.problem, QString());
            QVERIFY(check.report.endsWith('\n'));
        }
    }
};

// Creates a QCoreApplication for the tests but needs no display. The include below supplies moc's
// code for the class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestTableReader)
#include "tst_tablereader.moc"
