// The answer-sheet program gsa-answers, run as a teacher runs it: the PDF of
// all variants read back with poppler's tools, the JSON parsed, the PNG's
// pixels, and every bad command line.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <set>

#include "answers/CommandLine.h"
#include "answers/SchemeRaster.h"
#include "answers/SchemeView.h"
#include "answers/SheetPage.h"
#include "fragments/Catalogue.h"
#include "fragments/StateLabelCells.h"
#include "support/AnswerKey.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "window/FrameRegistry.h"
#include "window/MyLabel.h"

namespace {

// Sheet units (one scheme pixel) to the PDF's points.
constexpr double kPointsPerUnit = 595.0 / SheetPage::kSize.width();
// Tops of the four frames in a stacked scheme: start, upper, lower, end.
constexpr int kFrameTop[] = { 0, 25, 275, 525 };
// The table areas under the schemes, in sheet units.
const QRectF kMealyTable(28, 672, 329, 320);
const QRectF kMooreTable(403, 672, 329, 320);

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs gsa-answers in folder with neither a display nor a platform set, so
// that it has to pick the offscreen platform itself; adjust changes the
// environment further.
Run RunAnswers(const QStringList& arguments, const QString& folder,
    const std::function<void(QProcessEnvironment&)>& adjust = {})
{
    static QTemporaryDir runtime; // Qt's runtime folder, outside the folder under test
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (adjust)
        adjust(env);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(GSA_ANSWERS_BIN), arguments);
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QRectF box; // in points
    QString text;
};

// Every page's words with their boxes, from one run of pdftotext -bbox.
std::vector<std::vector<Word>> PdfWords(const QString& pdf)
{
    std::vector<std::vector<Word>> pages;
    QXmlStreamReader xml(
        Tool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") }));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.emplace_back();
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const auto a = xml.attributes();
            const QPointF from(a.value(QLatin1String("xMin")).toDouble(),
                a.value(QLatin1String("yMin")).toDouble());
            const QPointF to(a.value(QLatin1String("xMax")).toDouble(),
                a.value(QLatin1String("yMax")).toDouble());
            pages.back().push_back({ QRectF(from, to), xml.readElementText() });
        }
    }
    return pages;
}

// The rows of a table area, each row its cells left to right; the header
// row is left out.
std::vector<QStringList> TableRows(const std::vector<Word>& words, const QRectF& area)
{
    const QRectF points(area.topLeft() * kPointsPerUnit, area.size() * kPointsPerUnit);
    std::map<int, std::map<double, QString>> rows; // by row, then by x
    for (const Word& word : words) {
        if (points.contains(word.box.center()))
            rows[qRound(word.box.center().y())][word.box.left()] = word.text;
    }
    std::vector<QStringList> result;
    for (const auto& [y, cells] : rows) {
        QStringList row;
        for (const auto& [x, text] : cells)
            row << text;
        result.push_back(row);
    }
    if (!result.empty())
        result.erase(result.begin());
    return result;
}

// The word that starts (or, with fromRight, ends) near a point given in
// sheet units, or "".
QString WordAt(const std::vector<Word>& words, QPointF point, bool fromRight = false)
{
    point *= kPointsPerUnit;
    for (const Word& word : words) {
        const double x = fromRight ? word.box.right() : word.box.left();
        if (std::abs(x - point.x()) < 3 && std::abs(word.box.center().y() - point.y()) < 4)
            return word.text;
    }
    return {};
}

QString SheetCondition(QString condition)
{
    return condition.replace(QLatin1Char('&'), QStringLiteral("·"))
        .replace(QLatin1Char('!'), QStringLiteral("¬"));
}

std::vector<QStringList> MealyRowsOf(const QJsonObject& variant)
{
    std::vector<QStringList> rows;
    for (const QJsonValue& value :
        variant[QLatin1String("mealy")][QLatin1String("transitions")].toArray()) {
        const QJsonObject row = value.toObject();
        QStringList outputs;
        for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
            outputs << output.toString();
        rows.push_back({ row[QLatin1String("from")].toString(), row[QLatin1String("to")].toString(),
            SheetCondition(row[QLatin1String("condition")].toString()),
            outputs.isEmpty() ? QStringLiteral("—") : outputs.join(QLatin1Char(' ')) });
    }
    return rows;
}

std::vector<QStringList> MooreRowsOf(const QJsonObject& variant)
{
    const QJsonObject moore = variant[QLatin1String("moore")].toObject();
    std::map<QString, QString> outputs;
    for (const QJsonValue& value : moore[QLatin1String("states")].toArray()) {
        const QJsonObject state = value.toObject();
        const QString output = state[QLatin1String("output")].toString();
        outputs[state[QLatin1String("state")].toString()]
            = output.isEmpty() ? QStringLiteral("—") : output;
    }
    std::vector<QStringList> rows;
    for (const QJsonValue& value : moore[QLatin1String("transitions")].toArray()) {
        const QJsonObject row = value.toObject();
        const QString from = row[QLatin1String("from")].toString();
        rows.push_back({ from, outputs[from], row[QLatin1String("to")].toString(),
            SheetCondition(row[QLatin1String("condition")].toString()) });
    }
    return rows;
}

// "from>to:condition:outputs" for Mealy rows, "from>to:condition" for Moore.
QStringList RowKeys(const QJsonArray& rows, bool withOutputs)
{
    QStringList keys;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        QString key = row[QLatin1String("from")].toString() + QLatin1Char('>')
            + row[QLatin1String("to")].toString() + QLatin1Char(':')
            + row[QLatin1String("condition")].toString();
        if (withOutputs) {
            QStringList outputs;
            for (const QJsonValue& output : row[QLatin1String("outputs")].toArray())
                outputs << output.toString();
            key += QLatin1Char(':') + outputs.join(QLatin1Char(' '));
        }
        keys << key;
    }
    return keys;
}

const ControlLayout* Row(const FrameLayout& layout, int line)
{
    for (const ControlLayout& row : layout.controls) {
        if (row.isLink() && row.lineNumber() == line)
            return &row;
    }
    return nullptr;
}

const FrameLayout& LayoutOf(const QString& frame, int upper, int lower)
{
    if (frame == QLatin1String("upper"))
        return FragmentLayout(upper, false);
    if (frame == QLatin1String("lower"))
        return FragmentLayout(lower, true);
    return EndLayout();
}

int FrameTop(const QString& frame)
{
    return frame == QLatin1String("upper") ? kFrameTop[1]
        : frame == QLatin1String("lower")  ? kFrameTop[2]
                                           : kFrameTop[3];
}

// The centre of a line in its scheme, in scheme pixels.
QPoint LineCentre(const QString& frame, int line, int upper, int lower)
{
    const ControlLayout* row = Row(LayoutOf(frame, upper, lower), line);
    return row ? QPoint(row->left + row->width / 2, FrameTop(frame) + row->top + row->height / 2)
               : QPoint();
}

// Device pixels per scheme pixel of the schemes in a PDF and an SVG.
constexpr int kPrintRatio = 4;

// The pixels of the scheme's place on a page that the scheme as the controls
// draw it at the page's resolution (ratio device pixels per scheme pixel)
// does not explain: a pixel passes when each of its channels lies between
// the least and the greatest of that channel in the drawing's pixels around
// the same place, which a viewer's smoothing of a picture placed a fraction
// of a pixel off never leaves. The boxes of the state names, text drawn over
// the picture, are left out.
int PixelsOffTheDrawing(const QImage& page, QPoint origin, const SchemeView& view, int ratio)
{
    const QImage drawing = view.drawing(ratio).convertToFormat(QImage::Format_RGB32);
    const QImage placed = page.convertToFormat(QImage::Format_RGB32);
    const int w = drawing.width(), h = drawing.height();
    std::vector<char> text(std::size_t(w) * h, 0);
    for (const SchemeView::StateText& name : view.stateTexts()) {
        const QRect box = QRect(name.box.topLeft() * ratio, name.box.size() * ratio)
                              .adjusted(-1, -1, 1, 1)
                              .intersected(drawing.rect());
        for (int y = box.top(); y <= box.bottom(); ++y)
            std::fill_n(text.begin() + std::ptrdiff_t(y) * w + box.left(), box.width(), 1);
    }
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    int off = 0;
    for (int y = 0; y < h; ++y) {
        const QPoint at = origin * ratio + QPoint(0, y);
        if (at.y() < 0 || at.y() >= placed.height() || at.x() < 0 || at.x() + w > placed.width())
            return -1;
        const QRgb* got = row(placed, at.y()) + at.x();
        for (int x = 0; x < w; ++x) {
            if (text[std::size_t(y) * w + x])
                continue;
            for (const int shift : { 16, 8, 0 }) {
                int low = 255, high = 0;
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy) {
                    const QRgb* near = row(drawing, yy);
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
                        const int c = int(near[xx] >> shift) & 0xff;
                        low = std::min(low, c);
                        high = std::max(high, c);
                    }
                }
                const int c = int(got[x] >> shift) & 0xff;
                if (c < low - 2 || c > high + 2) {
                    ++off;
                    break;
                }
            }
        }
    }
    return off;
}

} // namespace

class TestAnswers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pdf;
    QJsonArray m_variants; // of the JSON of all variants
    std::vector<std::vector<Word>> m_pages;

    QJsonObject Variant(int number) const { return m_variants.at(number).toObject(); }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutions(); // the schemes drawn here as gsa-answers draws them
        QVERIFY(m_dir.isValid());
        for (const char* tool : { "pdfinfo", "pdftotext" }) {
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                "poppler-utils is missing: sh scripts/install-deps.sh installs it");
        }
        // The default output, in a folder of its own: nothing else appears.
        const QString sheets = m_dir.filePath(QStringLiteral("sheets"));
        QVERIFY(QDir().mkpath(sheets));
        const Run pdf = RunAnswers({}, sheets);
        QCOMPARE(pdf.status, 0);
        QCOMPARE(pdf.err, QString()); // stderr is no terminal: no progress line
        QCOMPARE(QDir(sheets).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("gsa-answers.pdf") });
        m_pdf = QDir(sheets).filePath(QStringLiteral("gsa-answers.pdf"));
        m_pages = PdfWords(m_pdf);

        const Run json
            = RunAnswers({ QStringLiteral("-o"), QStringLiteral("all.json") }, m_dir.path());
        QCOMPARE(json.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("all.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        m_variants = document.object()[QLatin1String("variants")].toArray();
        QCOMPARE(m_variants.size(), 100);
    }

    void pdfHasOnePagePerVariantWithItsTitle()
    {
        const QString info = Tool(QStringLiteral("pdfinfo"), { m_pdf });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+100\\n"))),
            qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("A4")));
        QCOMPARE(int(m_pages.size()), 100);
        for (int v = 0; v < 100; ++v) {
            QStringList texts;
            for (const Word& word : m_pages[v])
                texts << word.text;
            const QString text = texts.join(QLatin1Char(' '));
            const QString title = QStringLiteral("Вариант №%1").arg(v, 2, 10, QLatin1Char('0'));
            QVERIFY2(text.startsWith(title), qPrintable(text.left(40)));
            QVERIFY(text.contains(QStringLiteral("Автомат Мили")));
            QVERIFY(text.contains(QStringLiteral("Автомат Мура")));
        }
    }

    void handWorkedVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("marks"); // frame:line:state, top-down
        QTest::addColumn<QStringList>("mealy"); // from>to:condition:outputs
        QTest::addColumn<QStringList>("states"); // state:output
        QTest::addColumn<QStringList>("moore"); // from>to:condition

        // Upper 1 (three answer lines, Y4 back into X1), lower 8 (a
        // condition first, Y5 back into the entry junction).
        QTest::newRow("18") << 18
                            << QStringList { "upper:1:a1", "upper:2:a2", "upper:3:a3",
                                   "lower:20:a4", "lower:21:a5", "end:1:a1" }
                            << QStringList { "a1>a2:1:Y1", "a2>a3:X1:Y3", "a2>a4:!X1:Y2",
                                   "a3>a2:X2:Y4", "a3>a4:!X2&!X3:Y5", "a3>a5:!X2&X3:Y6",
                                   "a4>a4:!X3:Y5", "a4>a5:X3:Y6", "a5>a1:!X4:Y8", "a5>a1:X4:Y7" }
                            << QStringList { "a1:", "a2:Y1", "a3:Y2", "a4:Y3", "a5:Y4", "a6:Y5",
                                   "a7:Y6", "a8:Y7", "a9:Y8" }
                            << QStringList { "a1>a2:1", "a2>a3:!X1", "a2>a4:X1", "a3>a6:!X3",
                                   "a3>a7:X3", "a4>a5:X2", "a4>a6:!X2&!X3", "a4>a7:!X2&X3",
                                   "a5>a3:!X1", "a5>a4:X1", "a6>a6:!X3", "a6>a7:X3", "a7>a8:X4",
                                   "a7>a9:!X4", "a8>a1:1", "a9>a1:1" };
        // Upper 7 (Y1 back into the entry junction, so into the state a1),
        // lower 4 (Y7 back into X3, two conditions in a row).
        QTest::newRow("74") << 74
                            << QStringList { "upper:20:a1", "upper:2:a2", "lower:1:a3",
                                   "lower:2:a4", "end:1:a1" }
                            << QStringList { "a1>a2:1:Y3", "a2>a1:!X2:Y1", "a2>a3:!X1&X2:Y2",
                                   "a2>a3:X1&X2:Y4", "a3>a4:1:Y6", "a4>a1:!X3:Y5", "a4>a1:X3&X4:Y8",
                                   "a4>a4:X3&!X4:Y7" }
                            << QStringList { "a1:", "a2:Y1", "a3:Y2", "a4:Y3", "a5:Y4", "a6:Y5",
                                   "a7:Y6", "a8:Y7", "a9:Y8" }
                            << QStringList { "a1>a4:1", "a2>a4:1", "a3>a7:1", "a4>a2:!X2",
                                   "a4>a3:!X1&X2", "a4>a5:X1&X2", "a5>a7:1", "a6>a1:1", "a7>a6:!X3",
                                   "a7>a8:X3&!X4", "a7>a9:X3&X4", "a8>a6:!X3", "a8>a8:X3&!X4",
                                   "a8>a9:X3&X4", "a9>a1:1" };
    }

    void handWorkedVariant()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, mealy);
        QFETCH(QStringList, states);
        QFETCH(QStringList, moore);
        const QJsonObject solution = Variant(variant);
        QCOMPARE(solution[QLatin1String("variant")].toString(), QString::number(variant));
        QCOMPARE(solution[QLatin1String("upper")].toInt(), variant / 10);
        QCOMPARE(solution[QLatin1String("lower")].toInt(), variant % 10);

        QStringList jsonMarks;
        for (const QJsonValue& value :
            solution[QLatin1String("mealy")][QLatin1String("marks")].toArray()) {
            const QJsonObject mark = value.toObject();
            jsonMarks << QStringLiteral("%1:%2:%3")
                             .arg(mark[QLatin1String("frame")].toString())
                             .arg(mark[QLatin1String("line")].toInt())
                             .arg(mark[QLatin1String("state")].toString());
        }
        QCOMPARE(jsonMarks, marks);
        QCOMPARE(
            RowKeys(solution[QLatin1String("mealy")][QLatin1String("transitions")].toArray(), true),
            mealy);
        QStringList jsonStates;
        for (const QJsonValue& value :
            solution[QLatin1String("moore")][QLatin1String("states")].toArray())
            jsonStates << value[QLatin1String("state")].toString() + QLatin1Char(':')
                    + value[QLatin1String("output")].toString();
        QCOMPARE(jsonStates, states);
        QCOMPARE(RowKeys(solution[QLatin1String("moore")][QLatin1String("transitions")].toArray(),
                     false),
            moore);

        // The sheet's text: the same rows in its tables, each state name
        // beside its tick, each Moore label where the program places it.
        const std::vector<Word>& page = m_pages[variant];
        QCOMPARE(TableRows(page, kMealyTable), MealyRowsOf(solution));
        QCOMPARE(TableRows(page, kMooreTable), MooreRowsOf(solution));
        for (const QString& mark : marks) {
            const QStringList parts = mark.split(QLatin1Char(':'));
            const QPoint centre
                = LineCentre(parts[0], parts[1].toInt(), variant / 10, variant % 10);
            // Right of the tick, or left of it where the drawing has more room.
            const QPoint tick = SheetPage::kMealyScheme + centre;
            const QString right = WordAt(page, tick + QPoint(7, 0));
            QCOMPARE(right.isEmpty() ? WordAt(page, tick - QPoint(7, 0), true) : right, parts[2]);
        }
        for (int n = 1; n <= 10; ++n) {
            const int digit = n <= 5 ? variant / 10 : variant % 10;
            const int column = n <= 5 ? n : n <= 9 ? n - 4 : 6;
            const int frameTop = kFrameTop[n <= 5 ? 1 : n <= 9 ? 2 : 3];
            const QPoint label(
                StateLabelLeft[digit][column], frameTop + StateLabelTop[digit][column] + 7);
            QCOMPARE(WordAt(page, SheetPage::kMooreScheme + label),
                QStringLiteral("a%1").arg(n == 10 ? 1 : n));
        }
    }

    // The marks are the key's: the answer lines of both fragments and the
    // end line; a1 on the scheme's entry and the end line, then a2, a3 ...
    // And every transition leads to a state the sheet names.
    void everyVariantFollowsTheKey()
    {
        for (int v = 0; v < 100; ++v) {
            const int upper = v / 10, lower = v % 10;
            // The key as the course states it.
            std::set<std::pair<QString, int>> key { { QStringLiteral("end"), 1 } };
            for (const int line : testsupport::AnswerKey(upper).answers)
                key.insert({ QStringLiteral("upper"), line });
            for (const int line : testsupport::AnswerKey(lower).answers)
                key.insert({ QStringLiteral("lower"), line });
            const QJsonObject solution = Variant(v);
            const QJsonArray marks
                = solution[QLatin1String("mealy")][QLatin1String("marks")].toArray();
            std::set<std::pair<QString, int>> marked;
            QStringList names;
            for (const QJsonValue& value : marks) {
                marked.insert({ value[QLatin1String("frame")].toString(),
                    value[QLatin1String("line")].toInt() });
                names << value[QLatin1String("state")].toString();
            }
            QCOMPARE(marked, key);
            QStringList expected { QStringLiteral("a1") };
            for (int n = 2; n < int(marks.size()); ++n)
                expected << QStringLiteral("a%1").arg(n);
            expected << QStringLiteral("a1");
            QCOMPARE(names, expected);
            const std::set<int> entryJunction { 3, 5, 7, 8, 9 };
            QCOMPARE(
                marks.first()[QLatin1String("line")].toInt(), entryJunction.count(upper) ? 20 : 1);

            // Every Mealy row leads to a mark, every Moore row to a state.
            QStringList stateNames;
            for (const QJsonValue& value :
                solution[QLatin1String("moore")][QLatin1String("states")].toArray())
                stateNames << value[QLatin1String("state")].toString();
            QCOMPARE(stateNames.size(), 9);
            QStringList unknown;
            const auto check = [&](const QJsonArray& rows, const QStringList& known) {
                for (const QJsonValue& row : rows) {
                    if (!known.contains(row[QLatin1String("from")].toString())
                        || !known.contains(row[QLatin1String("to")].toString()))
                        unknown << RowKeys({ row }, false);
                }
            };
            check(solution[QLatin1String("mealy")][QLatin1String("transitions")].toArray(), names);
            check(solution[QLatin1String("moore")][QLatin1String("transitions")].toArray(),
                stateNames);
            QVERIFY2(unknown.isEmpty(),
                qPrintable(
                    QStringLiteral("variant %1: %2").arg(v).arg(unknown.join(QLatin1Char(' ')))));
            QCOMPARE(
                solution[QLatin1String("notes")].toArray().isEmpty(), upper != 2 && lower != 2);
        }
    }

    // The tables, and the footnotes the JSON's notes hold, are the sheet's.
    void everyPdfTableMatchesTheJson()
    {
        for (int v = 0; v < 100; ++v) {
            QCOMPARE(TableRows(m_pages[v], kMealyTable), MealyRowsOf(Variant(v)));
            QCOMPARE(TableRows(m_pages[v], kMooreTable), MooreRowsOf(Variant(v)));
            QStringList words;
            for (const Word& word : m_pages[v])
                words << word.text;
            const QString text = words.join(QLatin1Char(' '));
            for (const QJsonValue& note : Variant(v)[QLatin1String("notes")].toArray())
                QVERIFY2(
                    text.contains(note.toString().simplified()), qPrintable(QString::number(v)));
        }
    }

    void oneVariantAsJson()
    {
        const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("74"),
                                       QStringLiteral("-o"), QStringLiteral("one.json") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("one.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QJsonArray variants
            = QJsonDocument::fromJson(text).object()[QLatin1String("variants")].toArray();
        QCOMPARE(variants.size(), 1);
        QCOMPARE(variants.first().toObject(), Variant(74));
        // The keys in the documented order.
        const QStringList order { "\"variant\"", "\"upper\"", "\"lower\"", "\"mealy\"", "\"marks\"",
            "\"transitions\"", "\"moore\"", "\"states\"", "\"transitions\"", "\"notes\"" };
        qsizetype at = 0;
        for (const QString& key : order) {
            at = text.indexOf(key.toUtf8(), at);
            QVERIFY2(at >= 0, qPrintable(key));
        }
    }

    // The PNG of a variant: the red cross at every answer line's centre on
    // the Mealy scheme, and none on the other clickable lines.
    void pngShowsTheTicks()
    {
        const Run run = RunAnswers({ QStringLiteral("--variant"), QStringLiteral("18"),
                                       QStringLiteral("-o"), QStringLiteral("v18.png") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QImage image(m_dir.filePath(QStringLiteral("v18.png")));
        QCOMPARE(image.size(), SheetPage::kSize * 2);
        image = image.convertToFormat(QImage::Format_RGB32);
        const auto redOn = [&](QPoint origin, QPoint scheme) {
            return image.pixel((origin + scheme) * 2) == qRgb(255, 0, 0);
        };
        const auto red = [&](QPoint scheme) { return redOn(SheetPage::kMealyScheme, scheme); };
        const QStringList marks { "upper:1", "upper:2", "upper:3", "lower:20", "lower:21",
            "end:1" };
        for (const QString& frame : { QStringLiteral("upper"), QStringLiteral("lower") }) {
            for (const ControlLayout& row : LayoutOf(frame, 1, 8).controls) {
                if (!row.isClickable())
                    continue;
                const QPoint c = LineCentre(frame, row.lineNumber(), 1, 8);
                const bool answer
                    = marks.contains(frame + QLatin1Char(':') + QString::number(row.lineNumber()));
                int crossPixels = 0;
                for (int d = -4; d <= 4; ++d)
                    crossPixels += red(c + QPoint(d, d)) + red(c + QPoint(d, -d));
                QCOMPARE(crossPixels, answer ? 18 : 0);
                // The Moore scheme carries no tick at all.
                int mooreCross = 0;
                for (int d = -4; d <= 4; ++d)
                    mooreCross += redOn(SheetPage::kMooreScheme, c + QPoint(d, d));
                QCOMPARE(mooreCross, 0);
            }
        }
        const QPoint end = LineCentre(QStringLiteral("end"), 1, 1, 8);
        QVERIFY(red(end + QPoint(3, 3)) && red(end + QPoint(-3, 3)));

        // Both schemes drawn by the controls at the picture's resolution,
        // pixel for pixel, not enlarged from scale 1.
        const VariantSolution solution = SolveVariant(1, 8);
        QCOMPARE(PixelsOffTheDrawing(image, SheetPage::kMealyScheme,
                     SchemeView(solution, SchemeView::Automaton::Mealy), 2),
            0);
        QCOMPARE(PixelsOffTheDrawing(image, SheetPage::kMooreScheme,
                     SchemeView(solution, SchemeView::Automaton::Moore), 2),
            0);
    }

    // The schemes of the PDF are the controls' own drawing at four device
    // pixels per scheme pixel, stored without loss: a page rendered at that
    // resolution shows them pixel for pixel, on every page, across the
    // junctions of the frames, not a picture enlarged from scale 1.
    void pdfSchemesAreDrawnAtPrintResolution_data()
    {
        QTest::addColumn<int>("variant");
        for (const int variant : { 18, 99 })
            QTest::addRow("%02d", variant) << variant;
    }

    void pdfSchemesAreDrawnAtPrintResolution()
    {
        QFETCH(int, variant);
        const QString stem = m_dir.filePath(QStringLiteral("page%1").arg(variant));
        const QString page = QString::number(variant + 1);
        Tool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-f"), page, QStringLiteral("-l"), page, QStringLiteral("-singlefile"),
                QStringLiteral("-scale-to-x"),
                QString::number(SheetPage::kSize.width() * kPrintRatio),
                QStringLiteral("-scale-to-y"), QStringLiteral("-1"), m_pdf, stem });
        const QImage rendered(stem + QStringLiteral(".ppm"));
        QCOMPARE(rendered.width(), SheetPage::kSize.width() * kPrintRatio);
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        for (const auto& [origin, automaton] :
            { std::pair(SheetPage::kMealyScheme, SchemeView::Automaton::Mealy),
                std::pair(SheetPage::kMooreScheme, SchemeView::Automaton::Moore) }) {
            const SchemeView view(solution, automaton);
            QCOMPARE(PixelsOffTheDrawing(rendered, origin, view, kPrintRatio), 0);
        }
    }

    void svgHoldsTheSheetAsText()
    {
        const Run run = RunAnswers(
            { QStringLiteral("--variant=05"), QStringLiteral("-o"), QStringLiteral("v05.svg") },
            m_dir.path());
        QCOMPARE(run.status, 0);
        QFile file(m_dir.filePath(QStringLiteral("v05.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("Вариант №05")));
        QVERIFY(svg.contains(QStringLiteral(">a9<")));
        // A4: 210 mm wide.
        QVERIFY(svg.contains(
            QRegularExpression(QStringLiteral("<svg width=\"(209\\.[5-9]|210\\.[0-4])\\d*mm\""))));

        // Each scheme a picture of the controls' drawing at print resolution,
        // shown at the scheme's size and averaged where it is shown smaller.
        const QRegularExpression picture(
            QStringLiteral("<image [^>]*width=\"(\\d+)\" height=\"(\\d+)\" "
                           "[^>]*image-rendering=\"optimizeQuality\" "
                           "xlink:href=\"data:image/png;base64,([^\"]+)\""));
        const VariantSolution solution = SolveVariant(0, 5);
        const SchemeView schemes[] = { SchemeView(solution, SchemeView::Automaton::Mealy),
            SchemeView(solution, SchemeView::Automaton::Moore) };
        int seen = 0;
        for (const QRegularExpressionMatch& match : picture.globalMatch(svg)) {
            QVERIFY(seen < 2);
            const SchemeView& view = schemes[seen++];
            QCOMPARE(QSize(match.captured(1).toInt(), match.captured(2).toInt()), view.size());
            QImage decoded = QImage::fromData(QByteArray::fromBase64(match.captured(3).toLatin1()));
            decoded.setDevicePixelRatio(kPrintRatio); // shown at the size above
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32),
                view.drawing(kPrintRatio).convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(seen, 2);
    }

    // The sheet's Moore labels stand where the exercise puts them, also
    // where a label steps aside from a stroke it would hide.
    void mooreLabelsWhereTheWindowPutsThem_data()
    {
        QTest::addColumn<int>("variant");
        for (const int variant : { 0, 21, 46, 59, 83 })
            QTest::addRow("%02d", variant) << variant;
    }

    void mooreLabelsWhereTheWindowPutsThem()
    {
        QFETCH(int, variant);
        std::vector<QPoint> inWindow;
        {
            testsupport::WindowFixture window;
            QVERIFY(window.show());
            testsupport::ShowVariant(window.form.get(), variant / 10, variant % 10);
            QVERIFY(testsupport::StartMarking(window.form.get(), false));
            QWidget* frames[] = { UpperFrames[variant / 10], LowerFrames[variant % 10], EndFrame };
            for (int n = 1; n <= 10; ++n) {
                QVERIFY(StateLabels[n]);
                const int part = n <= 5 ? 1 : n <= 9 ? 2 : 3; // upper, lower, end
                QCOMPARE(StateLabels[n]->parentWidget(), frames[part - 1]);
                inWindow.push_back(QPoint(0, kFrameTop[part]) + StateLabels[n]->pos());
            }
        }

        const SchemeView view(
            SolveVariant(variant / 10, variant % 10), SchemeView::Automaton::Moore);
        std::vector<QPoint> onSheet;
        for (const SchemeView::StateText& label : view.stateTexts())
            onSheet.push_back(label.box.topLeft());
        QCOMPARE(onSheet, inWindow);
    }

    // Run from cron or CI, with no runtime folder set and home and temporary
    // folder empty: the program picks the offscreen platform itself, and
    // leaves nothing but FILE behind and nothing on stderr.
    void writesNothingButFileWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("pdf") << QStringList { "--variant", "21", "-o", "sheet.pdf" } << "sheet.pdf";
        QTest::newRow("png") << QStringList { "--variant", "21", "-o", "sheet.png" } << "sheet.png";
    }

    void writesNothingButFileWithoutRuntimeFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Run run = RunAnswers(arguments, folder.path(), [&](QProcessEnvironment& env) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("HOME"), folder.path());
            env.insert(QStringLiteral("TMPDIR"), folder.path());
        });
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { file });
    }

    void helpAndVersion()
    {
        const Run help = RunAnswers({ QStringLiteral("--help") }, m_dir.path());
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("Usage: gsa-answers [-o FILE] [--variant NN]")));
        const Run version = RunAnswers({ QStringLiteral("--version") }, m_dir.path());
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("gsa-answers ")));
    }

    // On a terminal, a run over all variants shows its progress on stderr.
    void progressLineOnATerminal()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("script(1) is not installed");
        const QString command
            = QStringLiteral("env -u QT_QPA_PLATFORM -u DISPLAY '%1' -o '%2'")
                  .arg(QStringLiteral(GSA_ANSWERS_BIN), m_dir.filePath(QStringLiteral("tty.json")));
        const QString typescript = Tool(QStringLiteral("script"),
            { QStringLiteral("-qec"), command, QStringLiteral("/dev/null") });
        QVERIFY2(
            typescript.contains(QStringLiteral("100 of 100 variants")), qPrintable(typescript));
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // what must not appear
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList { "--colour" } << "gsa-answers.pdf"
                                        << "unknown option '--colour'";
        QTest::newRow("stray argument") << QStringList { "sheets.pdf" } << "sheets.pdf"
                                        << "unexpected argument 'sheets.pdf'";
        QTest::newRow("one digit") << QStringList { "--variant", "7" } << "gsa-answers.pdf"
                                   << "two digits 00-99, not '7'";
        QTest::newRow("three digits") << QStringList { "--variant", "100" } << "gsa-answers.pdf"
                                      << "not '100'";
        QTest::newRow("not digits") << QStringList { "--variant", "x1" } << "gsa-answers.pdf"
                                    << "not 'x1'";
        QTest::newRow("no variant given") << QStringList { "--variant" } << "gsa-answers.pdf"
                                          << "--variant needs two digits";
        QTest::newRow("no file given") << QStringList { "-o" } << "gsa-answers.pdf"
                                       << "option -o needs a file name";
        QTest::newRow("unknown extension") << QStringList { "-o", "sheets.docx" } << "sheets.docx"
                                           << "unknown extension of 'sheets.docx'";
        QTest::newRow("no extension") << QStringList { "-o", "sheets" } << "sheets"
                                      << "unknown extension of 'sheets'";
        QTest::newRow("png of all") << QStringList { "-o", "a.png" } << "a.png"
                                    << "give --variant NN";
        QTest::newRow("svg of all") << QStringList { "-o", "a.svg" } << "a.svg"
                                    << "give --variant NN";
        QTest::newRow("missing folder")
            << QStringList { "-o", "no/such/folder/a.pdf", "--variant", "00" }
            << "no/such/folder/a.pdf"
            << "cannot write 'no/such/folder/a.pdf'";
        QTest::newRow("control characters")
            << QStringList { "-o", "a\nb\x1b[2J.docx" } << "a\nb\x1b[2J.docx"
            << "unknown extension of 'a\\x0ab\\x1b[2J.docx'";
        QTest::newRow("a folder") << QStringList { "-o", "folder.json" } << "folder.json/x"
                                  << "cannot write 'folder.json': it is a folder";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.json")));
        QFile(folder.filePath(QStringLiteral("folder.json/x"))).open(QIODevice::WriteOnly);
        const QDir dir(folder.path());
        const QStringList before
            = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const Run run = RunAnswers(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("gsa-answers: ")) && run.err.contains(message),
            qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.err.endsWith(QLatin1Char('\n')));
        QCOMPARE(run.out, QString());
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        if (!file.endsWith(QLatin1String("/x")))
            QVERIFY(!QFile::exists(dir.filePath(file)));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("variant"); // -1: all
        QTest::newRow("defaults") << QStringList {} << "gsa-answers.pdf" << int(OutputFormat::Pdf)
                                  << -1;
        QTest::newRow("one page") << QStringList { "--variant", "09" } << "gsa-answers.pdf"
                                  << int(OutputFormat::Pdf) << 9;
        QTest::newRow("long forms") << QStringList { "--output=x.PNG", "--variant=90" } << "x.PNG"
                                    << int(OutputFormat::Png) << 90;
        QTest::newRow("svg") << QStringList { "--variant", "00", "-o", "a b.svg" } << "a b.svg"
                             << int(OutputFormat::Svg) << 0;
        QTest::newRow("json of all") << QStringList { "-o", "/tmp/x.json" } << "/tmp/x.json"
                                     << int(OutputFormat::Json) << -1;
        QTest::newRow("last file wins") << QStringList { "-o", "a.svg", "-o", "b.json" } << "b.json"
                                        << int(OutputFormat::Json) << -1;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, format);
        QFETCH(int, variant);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QCOMPARE(parsed.error, QString());
        QCOMPARE(parsed.options.output, output);
        QCOMPARE(int(parsed.options.format), format);
        QCOMPARE(parsed.options.variant.value_or(-1), variant);
    }
};

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
