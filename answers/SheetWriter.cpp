#include "answers/SheetWriter.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "answers/JsonWriter.h"
#include "answers/SchemeRaster.h"
#include "answers/SheetPage.h"
#include "solution/Solution.h"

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

QString WritePdf(QSaveFile& out, const std::vector<int>& variants, const Progress& progress)
{
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Разметка ГСА: ответы"));
    writer.setCreator(QStringLiteral("gsa-answers"));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot start a PDF document");
    // The page's width exactly, not the whole device pixels it holds: one
    // sheet unit is then a fixed part of a point, and the schemes' pictures
    // meet a viewer's pixel grid alike on every page.
    const qreal width
        = writer.pageLayout().fullRectPoints().width() * kPdfResolution / kPointsPerInch;
    SchemeRaster raster(kPrintRatio, true);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        ScaleToSheet(painter, width);
        SheetPage::Draw(painter, Solve(variants[i]), raster);
        painter.restore();
        if (progress)
            progress(int(i) + 1, int(variants.size()));
    }
    painter.end();
    return {};
}

QString WritePng(QSaveFile& out, int variant)
{
    QImage image(SheetPage::kSize * kPngScale, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(1000 * kPngScale * SheetPage::kSize.width() / 210.0));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    ScaleToSheet(painter, image.width());
    // The schemes at the picture's own resolution, pixel for pixel.
    SchemeRaster raster(kPngScale, false);
    SheetPage::Draw(painter, Solve(variant), raster);
    painter.end();
    return image.save(&out, "PNG") ? QString() : QStringLiteral("the picture was not written");
}

QString WriteSvg(QSaveFile& out, int variant)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(SheetPage::kSize);
    generator.setViewBox(QRect(QPoint(0, 0), SheetPage::kSize));
    // So that the drawing's size is the A4 page's.
    generator.setResolution(qRound(SheetPage::kSize.width() * kMillimetresPerInch / 210.0));
    generator.setTitle(QStringLiteral("Вариант №%1%2").arg(variant / 10).arg(variant % 10));
    QPainter painter;
    if (!painter.begin(&generator))
        return QStringLiteral("cannot start an SVG drawing");
    SchemeRaster raster(kPrintRatio, false);
    SheetPage::Draw(painter, Solve(variant), raster);
    painter.end();
    return {};
}

QString WriteJson(QSaveFile& out, const std::vector<int>& variants, const Progress& progress)
{
    std::vector<VariantSolution> solutions;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        solutions.push_back(Solve(variants[i]));
        if (progress)
            progress(int(i) + 1, int(variants.size()));
    }
    const QByteArray json = SolutionsJson(solutions);
    return out.write(json) == json.size() ? QString() : out.errorString();
}

} // namespace

QString WriteAnswers(const QString& file, OutputFormat format, const std::vector<int>& variants,
    const Progress& progress)
{
    const auto cannot = [&](const QString& why) {
        return QStringLiteral("cannot write '%1': %2").arg(Printable(file), why);
    };
    if (QFileInfo(file).isDir())
        return cannot(QStringLiteral("it is a folder"));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return cannot(out.errorString());

    QString problem;
    switch (format) {
    case OutputFormat::Pdf:
        problem = WritePdf(out, variants, progress);
        break;
    case OutputFormat::Png:
        problem = WritePng(out, variants.front());
        break;
    case OutputFormat::Svg:
        problem = WriteSvg(out, variants.front());
        break;
    case OutputFormat::Json:
        problem = WriteJson(out, variants, progress);
        break;
    }
    if (problem.isEmpty() && out.error() != QFileDevice::NoError)
        problem = out.errorString();
    if (!problem.isEmpty()) {
        out.cancelWriting();
        return cannot(problem);
    }
    if (!out.commit())
        return cannot(out.errorString());
    return {};
}
