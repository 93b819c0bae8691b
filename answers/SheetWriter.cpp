#include "answers/SheetWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "answers/AnswersLanguage.h"
#include "answers/CsvWriter.h"
#include "answers/DotWriter.h"
#include "answers/GraphPage.h"
#include "answers/JsonWriter.h"
#include "answers/OutputFile.h"
#include "answers/SchemeRaster.h"
#include "answers/SheetPage.h"
#include "solution/Solution.h"
#include "widgets/PrintableText.h"

namespace {

constexpr int kPdfResolution = 300; // dots per inch of the page's coordinates
constexpr int kPngScale = 2; // device pixels per sheet unit: about 184 dpi
// Device pixels per scheme pixel of the schemes in a PDF or an SVG: about
// 370 dpi on the page, above a printer's 300, and a whole number, so that
// every stroke is four even device pixels wide.
constexpr int kPrintRatio = 4;
constexpr qreal kMillimetresPerInch = 25.4;
constexpr qreal kPointsPerInch = 72;

VariantSolution Solve(int variant) { return SolveVariant(variant / 10, variant % 10); }

// Sheet units onto a device whose page is width device units wide.
void ScaleToSheet(QPainter& painter, qreal width)
{
    const qreal scale = width / SheetPage::kSize.width();
    painter.scale(scale, scale);
}

} // namespace

QString WriteSheetsPdf(QIODevice& out, const std::vector<int>& variants, bool shareFrames,
    SheetPage::Kind kind, const Progress& progress, const std::function<bool()>& failed,
    bool graphs)
{
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(kind == SheetPage::Kind::Task
            ? SheetText(QT_TRANSLATE_NOOP("Sheet", "Разметка ГСА: задания"))
            : SheetText(QT_TRANSLATE_NOOP("Sheet", "Разметка ГСА: ответы")));
    writer.setCreator(QStringLiteral("gsa-answers"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QCoreApplication::translate("SheetWriter", "cannot start a PDF document");
    // The page's width exactly, not the whole device pixels it holds: one
    // sheet unit is then a fixed part of a point, and the schemes' pictures
    // meet a viewer's pixel grid alike on every page.
    const qreal width
        = writer.pageLayout().fullRectPoints().width() * kPdfResolution / kPointsPerInch;
    SchemeRaster raster(kPrintRatio, shareFrames);
    // A file that failed fails the run: the pages after it are not drawn.
    for (std::size_t i = 0; i < variants.size() && !(failed && failed()); ++i) {
        if (i > 0)
            writer.newPage();
        const VariantSolution solution = Solve(variants[i]);
        painter.save();
        ScaleToSheet(painter, width);
        SheetPage::Draw(painter, solution, raster, kind);
        painter.restore();
        if (graphs) {
            writer.newPage();
            painter.save();
            ScaleToSheet(painter, width);
            const QString problem = GraphPage::Draw(painter, solution);
            painter.restore();
            if (!problem.isEmpty())
                return problem;
        }
        if (progress)
            progress(int(i) + 1, int(variants.size()));
    }
    painter.end();
    return {};
}

namespace {

// The height of a picture: the sheet, and with graphs its graph page below.
QSize PictureSize(bool graphs)
{
    return QSize(SheetPage::kSize.width(), SheetPage::kSize.height() * (graphs ? 2 : 1));
}

// The graph page below the sheet, in sheet units.
QString DrawGraphsBelow(QPainter& painter, int variant)
{
    painter.save();
    painter.translate(0, SheetPage::kSize.height());
    const QString problem = GraphPage::Draw(painter, Solve(variant));
    painter.restore();
    return problem;
}

QString WritePng(QIODevice& out, int variant, SheetPage::Kind kind, bool graphs)
{
    QImage image(PictureSize(graphs) * kPngScale, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(1000 * kPngScale * SheetPage::kSize.width() / 210.0));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    ScaleToSheet(painter, image.width());
    // The schemes at the picture's own resolution, pixel for pixel.
    SchemeRaster raster(kPngScale, false);
    SheetPage::Draw(painter, Solve(variant), raster, kind);
    const QString problem = graphs ? DrawGraphsBelow(painter, variant) : QString();
    painter.end();
    if (!problem.isEmpty())
        return problem;
    // Encoded in memory: the encoder's own complaint about a failing device
    // would go to stderr, and the file's failure is reported by the file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QCoreApplication::translate("SheetWriter", "the picture could not be encoded");
    out.write(png);
    return {};
}

QString WriteSvg(QIODevice& out, int variant, SheetPage::Kind kind, bool graphs)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(PictureSize(graphs));
    generator.setViewBox(QRect(QPoint(0, 0), PictureSize(graphs)));
    // So that the drawing's size is the A4 page's.
    generator.setResolution(qRound(SheetPage::kSize.width() * kMillimetresPerInch / 210.0));
    generator.setTitle(
        SheetText(QT_TRANSLATE_NOOP("Sheet", "Вариант №%1%2")).arg(variant / 10).arg(variant % 10));
    QPainter painter;
    if (!painter.begin(&generator))
        return QCoreApplication::translate("SheetWriter", "cannot start an SVG drawing");
    SchemeRaster raster(kPrintRatio, false);
    SheetPage::Draw(painter, Solve(variant), raster, kind);
    const QString problem = graphs ? DrawGraphsBelow(painter, variant) : QString();
    painter.end();
    return problem;
}

std::vector<VariantSolution> SolveAll(const std::vector<int>& variants, const Progress& progress)
{
    std::vector<VariantSolution> solutions;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        solutions.push_back(Solve(variants[i]));
        if (progress)
            progress(int(i) + 1, int(variants.size()));
    }
    return solutions;
}

} // namespace

QString WriteAnswers(const QString& file, OutputFormat format, SheetPage::Kind kind,
    const std::vector<int>& variants, const Progress& progress, bool graphs)
{
    const auto cannot = [&](const QString& why) {
        return QCoreApplication::translate("SheetWriter", "cannot write '%1': %2")
            .arg(PrintableName(file), why);
    };
    OutputFile out(file);
    if (!out.begin())
        return cannot(out.problem());

    // The writers' failures to write are the file's, reported by it; what
    // they return is a failure of their own.
    QString problem;
    switch (format) {
    case OutputFormat::Pdf:
        problem = WriteSheetsPdf(
            out, variants, true, kind, progress, [&] { return !out.problem().isEmpty(); }, graphs);
        break;
    case OutputFormat::Png:
        problem = WritePng(out, variants.front(), kind, graphs);
        break;
    case OutputFormat::Svg:
        problem = WriteSvg(out, variants.front(), kind, graphs);
        break;
    case OutputFormat::Json:
        out.write(SolutionsJson(SolveAll(variants, progress)));
        break;
    case OutputFormat::Csv:
        out.write(SolutionsCsv(SolveAll(variants, progress)));
        break;
    case OutputFormat::Dot:
        out.write(SolutionsDot(SolveAll(variants, progress)));
        break;
    }
    if (!out.problem().isEmpty())
        return cannot(out.problem());
    if (!problem.isEmpty())
        return cannot(problem);
    if (!out.commit())
        return cannot(out.problem());
    return {};
}
