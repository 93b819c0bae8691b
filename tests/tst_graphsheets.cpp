// gsa-answers' state graphs, run as a teacher runs it: the DOT of every
// variant read back by Graphviz's own dot, and the graph pages after the
// sheets.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "solution/Solution.h"

namespace {

// Starts gsa-answers as a child process and compares its exit status, its error text and the DOT,
// PDF, PNG or SVG file it writes with the expected result. Calls to outside programs go through
// RunProgram, which waits for the end and hands back a Run; its status stays -1 when the program
// did not end normally. RunAnswers fills in the gsa-answers binary, while PdfPages and PdfPageText
// put pdfinfo and pdftotext to work on a finished PDF. The tests share one temporary folder but
// write under different file names, so none depends on another having run first.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Blocks until the program ends. A program that cannot be started or overruns the wait yields the
// untouched Run: status -1 and both texts empty, so a comparison with an expected status fails
// instead of hanging.
Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder,
    const QByteArray& input = {}, const QProcessEnvironment& environment = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // An empty environment means that the child inherits the test's own.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!input.isEmpty())
        process.write(input);
    // Gives the child end of input once the written bytes are through. A program that reads its
    // graph from standard input, as dot does when no file is named, would otherwise wait until the
    // timeout.
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    // The exit code has a meaning only after a normal exit, so a crash is mapped to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// GSA_ANSWERS_BIN is a string literal defined by the build. A relative name after -o lands in the
// given folder, because that is the child's working directory.
Run RunAnswers(const QStringList& arguments, const QString& folder,
    const QProcessEnvironment& environment = {})
{
    return RunProgram(QStringLiteral(GSA_ANSWERS_BIN), arguments, folder, {}, environment);
}

// Reads the count from the "Pages:" line of pdfinfo's output. Without that line, also when pdfinfo
// did not run, the result is -1. The file needs an absolute path, since pdfinfo runs in the
// system's temporary folder.
int PdfPages(const QString& file)
{
    const Run info = RunProgram(QStringLiteral("pdfinfo"), { file }, QDir::tempPath());
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Pages count from 1. Giving the same number as first and last page limits pdftotext to that page,
// and the closing "-" sends the text to standard output instead of a file.
QString PdfPageText(const QString& file, int page)
{
    const QString number = QString::number(page);
    return QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, file, QStringLiteral("-") },
        QDir::tempPath())
                                 .out);
}

} // namespace

class TestGraphSheets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dotOfEveryVariantParses();
    void graphPagesFollowTheSheets();
    void graphsNeedNoPluginConfiguration();
    void graphsBelowAPicture_data();
    void graphsBelowAPicture();
    void documentedDotIsTheProgramsOutput();
    void refusedCombinations_data();
    void refusedCombinations();

private:
    // Holds the files the runs write and is deleted together with the test object.
    QTemporaryDir m_dir;
};

// The DOT of all variants, read by dot itself: 200 digraphs in the order
// v00_mealy, v00_moore, …, each with one node per state and one edge per
// transition of the solution.
void TestGraphSheets::dotOfEveryVariantParses()
{
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (dot.isEmpty())
        QSKIP("Graphviz's dot is not installed");
    // With no --variant the program writes the whole set of variants into one file.
    const Run run = RunAnswers({ QStringLiteral("-o"), QStringLiteral("all.dot") }, m_dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const Run svg
        = RunProgram(dot, { QStringLiteral("-Tsvg"), QStringLiteral("all.dot") }, m_dir.path());
    QCOMPARE(svg.status, 0);
    QCOMPARE(svg.err, QString()); // not even a warning
    // dot writes one SVG document per digraph, one after another. Cutting at the opening tag
    // leaves each graph's title, nodes and edges in a piece of its own, in the order of the
    // digraphs.
    QStringList documents = QString::fromUtf8(svg.out).split(QStringLiteral("<svg "));
    documents.removeFirst(); // what comes before the first
    QCOMPARE(documents.size(), 200);
    for (int variant = 0; variant < 100; ++variant) {
        // The two digits of the number are passed separately: 37 becomes SolveVariant(3, 7).
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        const int mooreStates = int(solution.states.size());
        QStringList mealyStates;
        for (const MealyMark& mark : solution.marks)
            mealyStates << mark.state;
        // Several marks may name the same state, but the graph has one node for it, so the
        // distinct names are counted.
        mealyStates.removeDuplicates();
        const struct {
            QString name;
            int states;
            int transitions;
        } expected[] = {
            { QStringLiteral("v%1_mealy").arg(solution.variantText()), int(mealyStates.size()),
                int(solution.mealy.size()) },
            { QStringLiteral("v%1_moore").arg(solution.variantText()), mooreStates,
                int(solution.moore.size()) },
        };
        for (int a = 0; a < 2; ++a) {
            // Each variant takes two places, Mealy before Moore: variant 37 has documents 74 and
            // 75.
            const QString& document = documents[variant * 2 + a];
            QVERIFY2(document.contains(QStringLiteral("<title>%1</title>").arg(expected[a].name)),
                qPrintable(expected[a].name));
            QCOMPARE(document.count(QStringLiteral("class=\"node\"")), expected[a].states);
            QCOMPARE(document.count(QStringLiteral("class=\"edge\"")), expected[a].transitions);
        }
    }
}

// --graphs: after each variant's sheet, its graph page.
void TestGraphSheets::graphPagesFollowTheSheets()
{
    const Run run = RunAnswers(
        { QStringLiteral("--graphs"), QStringLiteral("--variant"), QStringLiteral("10-12,37"),
            QStringLiteral("-o"), QStringLiteral("graphs.pdf") },
        m_dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString file = m_dir.filePath(QStringLiteral("graphs.pdf"));
    // The list 10-12,37 names four variants, each with a sheet and a graph page. Sheets fall on
    // odd pages and graphs on even ones, so variant 37, the fourth, has pages 7 and 8.
    QCOMPARE(PdfPages(file), 8);
    const QString sheet = PdfPageText(file, 7);
    const QString graphs = PdfPageText(file, 8);
    QVERIFY2(
        sheet.contains(QStringLiteral("Вариант №37")) && !sheet.contains(QStringLiteral("графы")),
        qPrintable(sheet));
    QVERIFY2(graphs.contains(QStringLiteral("Вариант №37: графы автоматов"))
            && graphs.contains(QStringLiteral("Автомат Мили"))
            && graphs.contains(QStringLiteral("Автомат Мура")),
        qPrintable(graphs));
    // What the graphs say: the labels of variant 37's transitions.
    for (const char* label : { "X1·¬X2 / Y3", "¬X4 / Y5", "a8 / Y7", "a1 / —" })
        QVERIFY2(graphs.contains(QString::fromUtf8(label)), label);
    QVERIFY(PdfPageText(file, 2).contains(QStringLiteral("Вариант №10: графы автоматов")));

    const Run plain = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("10-12,37"),
                                     QStringLiteral("-o"), QStringLiteral("plain.pdf") },
        m_dir.path());
    QCOMPARE(plain.status, 0);
    // The same four variants without the option give sheets alone, which shows that the other four
    // pages came from --graphs.
    QCOMPARE(PdfPages(m_dir.filePath(QStringLiteral("plain.pdf"))), 4);
}

// Graphviz finds its plugins through a configuration file that its
// package writes when installed; where it is missing, its own programs have
// no layout and no format at all. gsa-answers gives its layout context its
// plugins itself and reads no configuration: pointed at a plugin folder
// without one, it draws the graphs all the same.
void TestGraphSheets::graphsNeedNoPluginConfiguration()
{
    QTemporaryDir noPlugins;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the system's environment is kept; only Graphviz's plugin folder is redirected,
    // to an empty one.
    environment.insert(QStringLiteral("GVBINDIR"), noPlugins.path());
    const QString dot = QStandardPaths::findExecutable(QStringLiteral("dot"));
    if (!dot.isEmpty()) {
        // A control: dot itself must fail in this environment, or the success of gsa-answers below
        // would prove nothing. It is left out where dot is not installed, and the main check still
        // runs.
        const Run trap = RunProgram(
            dot, { QStringLiteral("-Tsvg") }, m_dir.path(), "digraph { a -> b }", environment);
        QVERIFY2(trap.status != 0, "dot found its plugins without their configuration");
    }
    const Run run = RunAnswers(
        { QStringLiteral("--graphs"), QStringLiteral("--variant"), QStringLiteral("37"),
            QStringLiteral("-o"), QStringLiteral("unconfigured.pdf") },
        m_dir.path(), environment);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QString graphs = PdfPageText(m_dir.filePath(QStringLiteral("unconfigured.pdf")), 2);
    QVERIFY2(graphs.contains(QStringLiteral("X1·¬X2 / Y3")), qPrintable(graphs));
}

void TestGraphSheets::graphsBelowAPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << QStringLiteral("g37.png");
    QTest::newRow("svg") << QStringLiteral("g37.svg");
}

// A picture holds one page: with --graphs, the graph page below the sheet.
void TestGraphSheets::graphsBelowAPicture()
{
    QFETCH(QString, file);
    // Both passes write the same file name, so the run with graphs replaces the plain picture.
    for (const bool graphs : { false, true }) {
        QStringList arguments { QStringLiteral("--variant"), QStringLiteral("37"),
            QStringLiteral("-o"), file };
        if (graphs)
            arguments << QStringLiteral("--graphs");
        const Run run = RunAnswers(arguments, m_dir.path());
        QCOMPARE(run.status, 0);
        const QString path = m_dir.filePath(file);
        if (file.endsWith(QLatin1String(".png"))) {
            const QImage image(path);
            // The width stays the same and the height doubles: 2150 pixels for the sheet, 4300
            // with the graphs below it.
            QCOMPARE(image.size(), QSize(1520, graphs ? 4300 : 2150));
            // The lower half has ink only with graphs.
            const QImage lower = image.copy(0, 2150, 1520, image.height() - 2150);
            // Looks at every second pixel in both directions and counts those darker than
            // mid-grey. Without graphs the lower part has no rows, so the count stays 0.
            int ink = 0;
            for (int y = 0; y < lower.height(); y += 2)
                for (int x = 0; x < lower.width(); x += 2)
                    ink += qGray(lower.pixel(x, y)) < 128;
            QVERIFY(graphs ? ink > 500 : ink == 0);
        } else {
            QFile svg(path);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(svg.readAll());
            // One A4 page, or two one above the other, 760 sheet units wide.
            QVERIFY(text.contains(
                QStringLiteral("<svg width=\"210mm\" height=\"%1mm\"").arg(graphs ? 594 : 297)));
            // The height follows from the paper's proportions at 760 units of width: 760 · 297 /
            // 210 = 1074.86 for one page and 760 · 594 / 210 = 2149.71 for two.
            QVERIFY(text.contains(
                QStringLiteral("viewBox=\"0 0 760 %1\"")
                    .arg(graphs ? QStringLiteral("2149.71") : QStringLiteral("1074.86"))));
            QCOMPARE(text.contains(QStringLiteral("графы автоматов")), graphs);
        }
    }
}

// The teachers' page shows variant 74's DOT as the program writes it: its
// lines in order, «…» standing for lines left out.
void TestGraphSheets::documentedDotIsTheProgramsOutput()
{
    QFile page(QStringLiteral(GSA_SOURCE_DIR "/docs/gsa-answers.md"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("```dot\n"));
    QVERIFY(start >= 0);
    const qsizetype end = text.indexOf(QStringLiteral("\n```"), start);
    // The opening fence with its line break is 7 characters long. The end lies before the line
    // break of the closing fence, so no empty last line joins the example.
    const QStringList example = text.mid(start + 7, end - start - 7).split(QLatin1Char('\n'));
    const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("74"),
                                   QStringLiteral("-o"), QStringLiteral("74.dot") },
        m_dir.path());
    QCOMPARE(run.status, 0);
    QFile file(m_dir.filePath(QStringLiteral("74.dot")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList output = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Index of the next output line not yet matched. For an example A, …, C and the output A, B, C
    // it goes to 1 after A, passes B because of the gap, and matches C at 2.
    qsizetype at = 0;
    bool skipping = false;
    for (const QString& line : example) {
        // Only a line consisting of the sign alone opens a gap; an indented one would be compared
        // like any other line.
        if (line == QStringLiteral("…")) {
            skipping = true;
            continue;
        }
        // After a gap the first equal line counts. If there is none, the index stops at the end of
        // the output and the check below fails with the example's line as its message.
        while (skipping && at < output.size() && output[at] != line)
            ++at;
        QVERIFY2(at < output.size() && output[at] == line, qPrintable(line));
        ++at;
        skipping = false;
    }
}

// Each row gives the arguments and the middle part of the message; the test adds the program's
// name before it and the hint at --help after it.
void TestGraphSheets::refusedCombinations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("with blank") << QStringList { "--graphs", "--blank", "-o", "a.pdf" }
                                << "--graphs draws the answers' graphs: not with --blank";
    QTest::newRow("json") << QStringList { "--graphs", "-o", "a.json" }
                          << "--graphs draws pages: use .pdf, .png or .svg, not .json";
    QTest::newRow("dot") << QStringList { "--graphs", "-o", "a.dot" }
                         << "--graphs draws pages: use .pdf, .png or .svg, not .dot";
    QTest::newRow("twice") << QStringList { "--graphs", "-o", "a.pdf", "--graphs" }
                           << "option --graphs given twice";
    QTest::newRow("value") << QStringList { "--graphs=yes", "-o", "a.pdf" }
                           << "unknown option '--graphs=yes'";
}

// One line, exit status 2, no file.
void TestGraphSheets::refusedCombinations()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // A fresh folder for each row, so that a file left by another run cannot be mistaken for
    // output of this one.
    QTemporaryDir folder;
    const Run run = RunAnswers(arguments, folder.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QStringLiteral("gsa-answers: %1 (see gsa-answers --help)\n").arg(error));
    // Hidden entries are listed too, so a leftover dot file would also fail the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

// Runs without a GUI application object, which QImage does not need for loading and reading
// pixels.
QTEST_GUILESS_MAIN(TestGraphSheets)
#include "tst_graphsheets.moc"
