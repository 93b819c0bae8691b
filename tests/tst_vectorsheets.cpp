// The PDF and SVG sheets of gsa-answers as a teacher opens them: the schemes
// are lines, shapes and text, not pictures; rasterised at the sheets' scales
// they look as the picture sheets do, dark pixel for dark pixel within one
// pixel; the scheme's captions are text a viewer finds where they stand; the
// pages are A4.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

#include "answers/SchemeRaster.h"
#include "answers/SchemeView.h"
#include "answers/SheetPage.h"
#include "controls/PaintBlock.h"
#include "controls/PaintKvadrat.h"
#include "controls/PaintLink.h"
#include "controls/PaintOval.h"
#include "controls/PaintRomb.h"
#include "widgets/Fonts.h"

namespace {

// The variants of the PDF: fragment 2 above and below, the loop-back lines
// of fragments 3, 5 and 7, and the first and last page.
const std::vector<int> kVariants { 0, 2, 23, 57, 75, 99 };
// A sheet unit (one scheme pixel) is one of the PDF's dots at 92 dpi.
constexpr int kSheetDpi = 92;
constexpr double kPointsPerUnit = 72.0 / kSheetDpi;

QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool RunAnswers(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(GSA_ANSWERS_BIN), arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QString VariantText(int variant)
{
    return QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0'));
}

// The sheet as the picture sheets draw it (the PNG's way): the schemes as
// the controls' pictures at scale device pixels per sheet unit.
QImage PicturePage(int variant, SheetPage::Kind kind, int scale)
{
    QImage image(SheetPage::kSize * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    SchemeRaster raster(scale, false);
    SheetPage::Draw(painter, SolveVariant(variant / 10, variant % 10), kind, &raster);
    return image;
}

// Where a sheet's schemes lie, in sheet units.
std::vector<QRect> SchemeAreas(int variant)
{
    const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
    const QSize size = SchemeView(solution, SchemeView::Automaton::Mealy).size();
    return { QRect(SheetPage::kMealyScheme, size), QRect(SheetPage::kMooreScheme, size) };
}

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// The dark pixels of from within area that have no dark pixel of to among
// their eight neighbours or at their own place, as "x,y" (at most ten).
QStringList UnmatchedDark(const QImage& from, const QImage& to, const QRect& area)
{
    QStringList unmatched;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!Dark(from.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = to.valid(x + dx, y + dy) && Dark(to.pixel(x + dx, y + dy));
            if (!near && ++count <= 10)
                unmatched << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    if (count > 10)
        unmatched << QStringLiteral("… %1 in all").arg(count);
    return unmatched;
}

struct Word {
    QRectF box; // in points
    QString text;
};

std::vector<Word> PageWords(const QString& pdf, int page)
{
    std::vector<Word> words;
    const QString number = QString::number(page);
    QXmlStreamReader xml(Tool(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-bbox"), pdf,
            QStringLiteral("-") }));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const QPointF from(
            a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF to(
            a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        words.push_back({ QRectF(from, to), xml.readElementText() });
    }
    return words;
}

} // namespace

class TestVectorSheets : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pdf; // answer sheets of kVariants, one page each, in order
    QString m_blank; // task sheets of the same
    QString m_svg; // the answer sheet of variant 23

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A page of a PDF rasterised as poppler shows it, one sheet unit being
    // scale pixels.
    QImage RenderedPage(const QString& pdf, int page, int scale) const
    {
        const QString number = QString::number(page);
        const QString stem = path(QStringLiteral("page-%1-%2").arg(page).arg(scale));
        Tool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                QStringLiteral("-singlefile"), QStringLiteral("-r"),
                QString::number(kSheetDpi * scale), pdf, stem });
        return QImage(stem + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutions(); // the picture pages drawn as gsa-answers draws them
        QVERIFY(m_dir.isValid());
        for (const char* tool : { "pdfinfo", "pdftotext", "pdftoppm", "pdfimages" }) {
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                "poppler-utils is missing: sh scripts/install-deps.sh installs it");
        }
        QStringList variants;
        for (const int variant : kVariants)
            variants << VariantText(variant);
        const QString list = variants.join(QLatin1Char(','));
        m_pdf = path(QStringLiteral("answers.pdf"));
        m_blank = path(QStringLiteral("tasks.pdf"));
        m_svg = path(QStringLiteral("v23.svg"));
        QVERIFY(RunAnswers({ QStringLiteral("--variant"), list, QStringLiteral("-o"), m_pdf }));
        QVERIFY(RunAnswers({ QStringLiteral("--blank"), QStringLiteral("--variant"), list,
            QStringLiteral("-o"), m_blank }));
        QVERIFY(RunAnswers(
            { QStringLiteral("--variant"), QStringLiteral("23"), QStringLiteral("-o"), m_svg }));
        QVERIFY(RunAnswers({ QStringLiteral("--graphs"), QStringLiteral("--variant"),
            QStringLiteral("23"), QStringLiteral("-o"), path(QStringLiteral("graphs.pdf")) }));
    }

    // No picture anywhere: neither an image that poppler lists nor an image
    // object in the PDF's structure, nor an image element in the SVG.
    void noPictureInPdfOrSvg_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("answer sheets") << QStringLiteral("answers.pdf");
        QTest::newRow("task sheets") << QStringLiteral("tasks.pdf");
        QTest::newRow("with graph pages") << QStringLiteral("graphs.pdf");
    }

    void noPictureInPdfOrSvg()
    {
        QFETCH(QString, file);
        const QStringList listed
            = Tool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path(file) })
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(listed.size(), 2); // the header and its rule
        QFile pdf(path(file));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(!bytes.contains("/Subtype /Image"));

        QFile svg(m_svg);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        QVERIFY(!drawing.contains("<image"));
        QVERIFY(drawing.contains("<polyline") || drawing.contains("<path"));
    }

    // Every page, and the SVG, is A4: the PDF's in the whole points that
    // the PDF engine writes (595 x 842), the SVG's 210 x 297 mm exactly.
    void pagesAreA4()
    {
        const QString info = Tool(QStringLiteral("pdfinfo"),
            { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QString::number(kVariants.size()), m_pdf });
        const QRegularExpression size(
            QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts \\(A4\\)"));
        int pages = 0;
        for (const QRegularExpressionMatch& match : size.globalMatch(info)) {
            ++pages;
            QVERIFY(qAbs(match.captured(1).toDouble() - 210 / 25.4 * 72) < 0.5);
            QVERIFY(qAbs(match.captured(2).toDouble() - 297 / 25.4 * 72) < 0.5);
        }
        QCOMPARE(pages, int(kVariants.size()));

        QFile svg(m_svg);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString head = QString::fromUtf8(svg.read(400));
        QVERIFY2(head.contains(QStringLiteral("<svg width=\"210mm\" height=\"297mm\"")),
            qPrintable(head));
        // The drawing fills the page: its view box has the page's shape.
        const QRegularExpressionMatch box
            = QRegularExpression(QStringLiteral("viewBox=\"0 0 ([\\d.]+) ([\\d.]+)\"")).match(head);
        QVERIFY(box.hasMatch());
        QCOMPARE(box.captured(1).toDouble(), double(SheetPage::kSize.width()));
        QVERIFY(
            qAbs(box.captured(2).toDouble() / box.captured(1).toDouble() - 297.0 / 210.0) < 1e-5);
    }

    // Rasterised at the picture sheets' scales (the PNG's two pixels a unit,
    // the print's four), the vector schemes and the picture schemes agree:
    // each dark pixel of one lies within one pixel of a dark pixel of the
    // other, ticks, captions, arrows, loop-backs and state names included.
    void vectorSchemesLookAsThePictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("kind");
        const int answers = int(SheetPage::Kind::Answers);
        for (int page = 1; page <= int(kVariants.size()); ++page)
            QTest::addRow("answers %02d x4", kVariants[page - 1])
                << QStringLiteral("answers.pdf") << page << 4 << answers;
        QTest::newRow("answers 57 x2") << QStringLiteral("answers.pdf") << 4 << 2 << answers;
        QTest::newRow("tasks 23 x2")
            << QStringLiteral("tasks.pdf") << 3 << 2 << int(SheetPage::Kind::Task);
        QTest::newRow("tasks 75 x4")
            << QStringLiteral("tasks.pdf") << 5 << 4 << int(SheetPage::Kind::Task);
        QTest::newRow("svg 23 x2") << QStringLiteral("v23.svg") << 0 << 2 << answers;
    }

    void vectorSchemesLookAsThePictures()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        QFETCH(int, scale);
        QFETCH(int, kind);
        const int variant = page > 0 ? kVariants[page - 1] : 23;
        QImage vector;
        if (page > 0) {
            vector = RenderedPage(path(file), page, scale);
        } else {
            QSvgRenderer svg(path(file));
            QVERIFY(svg.isValid());
            vector = QImage(SheetPage::kSize * scale, QImage::Format_RGB32);
            vector.fill(Qt::white);
            QPainter painter(&vector);
            // The view box's units are sheet units, whatever the page's size.
            svg.render(&painter, QRectF(QPointF(0, 0), svg.viewBoxF().size() * scale));
        }
        QVERIFY(vector.width() >= SheetPage::kSize.width() * scale);
        QVERIFY(vector.height() >= (SheetPage::kSize.height() - 1) * scale);
        const QImage picture = PicturePage(variant, SheetPage::Kind(kind), scale);
        int inked = 0;
        for (const QRect& area : SchemeAreas(variant)) {
            const QRect pixels(area.topLeft() * scale, area.size() * scale);
            const QStringList missing = UnmatchedDark(picture, vector, pixels);
            QVERIFY2(missing.isEmpty(),
                qPrintable(
                    QStringLiteral("dark in the picture only: ") + missing.join(QLatin1Char(' '))));
            const QStringList extra = UnmatchedDark(vector, picture, pixels);
            QVERIFY2(extra.isEmpty(),
                qPrintable(
                    QStringLiteral("dark in the vectors only: ") + extra.join(QLatin1Char(' '))));
            for (int y = pixels.top(); y <= pixels.bottom(); y += scale)
                for (int x = pixels.left(); x <= pixels.right(); x += scale)
                    inked += Dark(vector.pixel(x, y));
        }
        QVERIFY(inked > 1000); // a page with its schemes on it, not a blank one
    }

    // Every shape, its tick and its caption drawn as vectors (recorded on a
    // picture, played back smoothed as a viewer shows it) lies within one
    // pixel of the print picture the controls paint, at four pixels a unit,
    // also where a stroke leaves a control too small for it.
    void everyShapeAsVectorsLooksAsThePicture_data()
    {
        QTest::addColumn<int>("kind"); // a TLinkKind, or -1 to -3 for the vertices
        QTest::addColumn<QSize>("size");
        for (int kind = 0; kind <= int(TLinkKind::TopLeftArr); ++kind) {
            QTest::addRow("line %d", kind) << kind << QSize(41, 33);
            QTest::addRow("line %d small", kind) << kind << QSize(15, 9);
        }
        QTest::newRow("terminal") << -1 << QSize(75, 25);
        QTest::newRow("operator") << -2 << QSize(75, 25);
        QTest::newRow("condition") << -3 << QSize(75, 25);
        QTest::newRow("condition narrow") << -3 << QSize(30, 25);
    }

    void everyShapeAsVectorsLooksAsThePicture()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        constexpr int kScale = 4;
        QWidget host;
        host.resize(size);
        TPaintBlock* control = nullptr;
        if (kind >= 0) {
            auto* line = new TPaintLink(&host);
            line->setLinkKind(TLinkKind(kind));
            line->setCheck(true);
            line->setCaption(QStringLiteral("Да"));
            control = line;
        } else if (kind == -1) {
            control = new TPaintOval(&host);
        } else if (kind == -2) {
            control = new TPaintKvadrat(&host);
        } else {
            control = new TPaintRomb(&host);
        }
        if (kind < 0)
            control->setCaption(QStringLiteral("X1"));
        control->setGeometry(QRect(QPoint(0, 0), size));

        // A margin round the control, where nothing may show.
        const QSize page = size + QSize(6, 6);
        QImage picture(page * kScale, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setDevicePixelRatio(kScale);
        {
            QPainter painter(&picture);
            painter.translate(3, 3);
            control->paintTo(painter);
        }
        QPicture recorded;
        {
            QPainter painter(&recorded);
            control->paintTo(painter);
        }
        QImage vector(page * kScale, QImage::Format_RGB32);
        vector.fill(Qt::white);
        {
            QPainter painter(&vector);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(kScale, kScale);
            painter.translate(3, 3);
            painter.drawPicture(0, 0, recorded);
        }
        picture.setDevicePixelRatio(1);
        const QStringList missing = UnmatchedDark(picture, vector, vector.rect());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        const QStringList extra = UnmatchedDark(vector, picture, vector.rect());
        QVERIFY2(extra.isEmpty(), qPrintable(extra.join(QLatin1Char(' '))));
    }

    // The scheme's captions are text: poppler finds each where its control
    // stands on the page (Y0, the vertices, "Да" and "Нет" of the lines),
    // on answer and task sheets alike.
    void captionsAreTextWhereTheyStand_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("page");
        QTest::newRow("answers 02") << QStringLiteral("answers.pdf") << 2;
        QTest::newRow("answers 57") << QStringLiteral("answers.pdf") << 4;
        QTest::newRow("tasks 99") << QStringLiteral("tasks.pdf") << 6;
    }

    void captionsAreTextWhereTheyStand()
    {
        QFETCH(QString, file);
        QFETCH(int, page);
        const int variant = kVariants[page - 1];
        const std::vector<Word> words = PageWords(path(file), page);
        const SchemeView view(
            SolveVariant(variant / 10, variant % 10), SchemeView::Automaton::Mealy);
        int captions = 0;
        for (const SchemePart part :
            { SchemePart::Start, SchemePart::Upper, SchemePart::Lower, SchemePart::End }) {
            QWidget* frame = view.frame(part);
            for (QObject* child : frame->children()) {
                const auto* control = qobject_cast<TPaintBlock*>(child);
                if (!control || control->Caption().trimmed().isEmpty())
                    continue;
                for (const QPoint origin : { SheetPage::kMealyScheme, SheetPage::kMooreScheme }) {
                    const QRectF place(QRectF(control->geometry().translated(origin + frame->pos()))
                                           .adjusted(-1, -1, 1, 1)
                                           .topLeft()
                            * kPointsPerUnit,
                        QSizeF(control->size() + QSize(2, 2)) * kPointsPerUnit);
                    for (const QString& text :
                        control->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                        bool found = false;
                        for (const Word& word : words)
                            found
                                = found || (word.text == text && place.contains(word.box.center()));
                        QVERIFY2(found,
                            qPrintable(QStringLiteral("%1 of %2 at %3,%4")
                                           .arg(text, control->objectName())
                                           .arg(place.x())
                                           .arg(place.y())));
                        ++captions;
                    }
                }
            }
        }
        QVERIFY(captions >= 20);
    }

    // The SVG's captions and state names are text elements.
    void svgCaptionsAreText()
    {
        QFile svg(m_svg);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QStringList texts;
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("text"))
                texts << xml.readElementText().trimmed();
        }
        QVERIFY(!xml.hasError());
        for (const char* text : { "Y0", "Yk", "X1", "Да", "Нет", "a1" })
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }
};

QTEST_MAIN(TestVectorSheets)
#include "tst_vectorsheets.moc"
