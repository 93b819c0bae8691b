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

// Dots per inch of a PDF page's coordinates: one sheet unit a dot, so that
// the coordinates the PDF holds are the drawing's own, short and alike from
// page to page. The sheet's 760 units then span 594.8 of the page's 595
// points, 0.08 mm short of its right edge.
constexpr int kPdfResolution = 92;
constexpr int kPngScale = 2; // device pixels per sheet unit: about 184 dpi
// The A4 page of an SVG, in tenths of a millimetre at 254 dpi, so that its
// size is written as 210 x 297 mm exactly.
constexpr QSize kSvgPage(2100, 2970);
constexpr int kSvgResolution = 254;

VariantSolution Solve(int variant) { return SolveVariant(variant / 10, variant % 10); }

// Sheet units onto a device whose page is width device units wide.
void ScaleToSheet(QPainter& painter, qreal width)
{
    const qreal scale = width / SheetPage::kSize.width();
    painter.scale(scale, scale);
}

SheetPage::Student StudentOf(const std::vector<SheetPage::Student>& students, std::size_t i)
{
    return i < students.size() ? students[i] : SheetPage::Student();
}

} // namespace

QString WriteSheetsPdf(QIODevice& out, const std::vector<int>& variants, SheetPage::Kind kind,
    const Progress& progress, const std::function<bool()>& failed, bool graphs,
    SchemeRaster* raster, const std::vector<SheetPage::Student>& students)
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
    // A file that failed fails the run: the pages after it are not drawn.
    for (std::size_t i = 0; i < variants.size() && !(failed && failed()); ++i) {
        if (i > 0)
            writer.newPage();
        const VariantSolution solution = Solve(variants[i]);
        SheetPage::Draw(painter, solution, kind, raster, StudentOf(students, i));
        if (graphs) {
            writer.newPage();
            const QString problem = GraphPage::Draw(painter, solution);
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

QString WritePng(QIODevice& out, int variant, SheetPage::Kind kind, bool graphs,
    const SheetPage::Student& student)
{
    QImage image(PictureSize(graphs) * kPngScale, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(1000 * kPngScale * SheetPage::kSize.width() / 210.0));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    ScaleToSheet(painter, image.width());
    // The schemes at the picture's own resolution, pixel for pixel.
    SchemeRaster raster(kPngScale, false);
    SheetPage::Draw(painter, Solve(variant), kind, &raster, student);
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

QString WriteSvg(QIODevice& out, int variant, SheetPage::Kind kind, bool graphs,
    const SheetPage::Student& student)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    // A4, or two A4 pages one above the other with graphs.
    const int pages = graphs ? 2 : 1;
    generator.setSize(QSize(kSvgPage.width(), kSvgPage.height() * pages));
    generator.setResolution(kSvgResolution);
    // Sheet units across the page's width: the sheet's last fraction of a
    // unit, below its margin, lies beyond the A4 page.
    const qreal width = SheetPage::kSize.width();
    generator.setViewBox(QRectF(0, 0, width, width * kSvgPage.height() / kSvgPage.width() * pages));
    generator.setTitle(
        SheetText(QT_TRANSLATE_NOOP("Sheet", "Вариант №%1%2")).arg(variant / 10).arg(variant % 10));
    QPainter painter;
    if (!painter.begin(&generator))
        return QCoreApplication::translate("SheetWriter", "cannot start an SVG drawing");
    SheetPage::Draw(painter, Solve(variant), kind, nullptr, student);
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
    const std::vector<int>& variants, const Progress& progress, bool graphs,
    const std::vector<SheetPage::Student>& students)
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
            out, variants, kind, progress, [&] { return !out.problem().isEmpty(); }, graphs,
            nullptr, students);
        break;
    case OutputFormat::Png:
        problem = WritePng(out, variants.front(), kind, graphs, StudentOf(students, 0));
        break;
    case OutputFormat::Svg:
        problem = WriteSvg(out, variants.front(), kind, graphs, StudentOf(students, 0));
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
