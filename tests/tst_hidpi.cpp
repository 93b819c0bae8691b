// The flowchart controls on a high-DPI device: each figure, line and tick
// is drawn as unbroken strokes one logical pixel wide, in the shape it has
// at scale 1, and captions are drawn at the device's resolution.
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "controls/PaintKvadrat.h"
#include "controls/PaintLink.h"
#include "controls/PaintOval.h"
#include "controls/PaintRomb.h"
#include "support/Pixels.h"

namespace {

const QColor Ground(0, 160, 80);
const QColor Fill(255, 255, 0);
const QColor Border(0, 0, 255);
const QColor Red(255, 0, 0);

// Renders the control through its parent's paint into an image of the given
// device pixel ratio, on Ground. The control lies at its parent's corner.
QImage renderAt(TPaintBlock& control, qreal scale)
{
    QWidget* parent = control.parentWidget();
    parent->resize(control.size());
    const QSize device(
        int(std::ceil(control.width() * scale)), int(std::ceil(control.height() * scale)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Ground);
    parent->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::vector<QPoint> pixelsOf(const QImage& image, const QColor& colour)
{
    std::vector<QPoint> found;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                found.emplace_back(x, y);
    return found;
}

// The number of 8-connected pieces the pixels of one colour make.
int pieces(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgba();
    return testsupport::CountPieces(
        image, image.rect(), [wanted](const QColor& c) { return c.rgba() == wanted; });
}

// A picture of one colour's pixels, for failure messages.
QString sketch(const QImage& image, const QColor& colour)
{
    QString text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            text += image.pixel(x, y) == colour.rgb() ? u'#' : u'.';
        text += u'\n';
    }
    return text;
}

// The pixels of `colour` at `scale` keep the shape drawn at scale 1: each lies
// within one logical pixel of a pixel painted at scale 1 and, unless
// insideOnly, each pixel painted at scale 1 has one at `scale` within a
// device pixel of its square.
bool sameShape(const QImage& atOne, const QImage& scaled, qreal scale, const QColor& colour,
    QString* why, bool insideOnly = false)
{
    const QRgb wanted = colour.rgb();
    const auto paintedNear = [&](const QImage& image, QRect area) {
        area = area.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == wanted)
                    return true;
        return false;
    };
    for (QPoint p : pixelsOf(scaled, colour)) {
        const QPoint logical(int(p.x() / scale), int(p.y() / scale));
        if (!paintedNear(atOne, QRect(logical - QPoint(1, 1), QSize(3, 3)))) {
            *why
                = QStringLiteral("device pixel (%1, %2) lies off the figure").arg(p.x()).arg(p.y());
            return false;
        }
    }
    if (insideOnly)
        return true;
    for (QPoint p : pixelsOf(atOne, colour)) {
        const QRect square(
            QPoint(int(std::floor(p.x() * scale)) - 1, int(std::floor(p.y() * scale)) - 1),
            QPoint(int(std::ceil((p.x() + 1) * scale)), int(std::ceil((p.y() + 1) * scale))));
        if (!paintedNear(scaled, square)) {
            *why = QStringLiteral("pixel (%1, %2) of scale 1 is missing").arg(p.x()).arg(p.y());
            return false;
        }
    }
    return true;
}

int strokeWidth(qreal scale) { return std::max(1, int(std::lround(scale))); }

using MakeControl = std::function<std::unique_ptr<TPaintBlock>(QWidget*)>;

std::unique_ptr<TPaintBlock> vertex(TPaintBlock* control, QSize size)
{
    control->setBounds(0, 0, size.width(), size.height());
    control->setColor(Fill);
    control->setBorderColor(Border);
    return std::unique_ptr<TPaintBlock>(control);
}

std::unique_ptr<TPaintBlock> line(QWidget* parent, TLinkKind kind, QSize size)
{
    auto* line = new TPaintLink(parent);
    line->setBounds(0, 0, size.width(), size.height());
    line->setBorderColor(Border);
    line->setLinkKind(kind);
    return std::unique_ptr<TPaintBlock>(line);
}

const char* const kKindNames[] = { "VertLine", "HorizLine", "LeftArr", "RightArr", "TopArr",
    "DownArr", "LeftBottomArr", "RightBottomArr", "BottomRightArr", "BottomLeftArr", "LeftTopArr",
    "RightTopArr", "TopRightArr", "TopLeftArr" };

} // namespace

Q_DECLARE_METATYPE(MakeControl)

class TestHiDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void strokesStayWhole_data();
    void strokesStayWhole();
    void straightRunsAreOneLogicalPixel_data();
    void straightRunsAreOneLogicalPixel();
    void captionsAreDrawnAtDeviceResolution();
    void drawnTheSameThroughAMovedPainter_data();
    void drawnTheSameThroughAMovedPainter();
};

void TestHiDpi::strokesStayWhole_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<qreal>("scale");

    std::vector<std::pair<QByteArray, MakeControl>> controls;
    controls.emplace_back("oval 75x25", [](QWidget* p) {
        return vertex(new TPaintOval(p), { 75, 25 });
    });
    controls.emplace_back("oval 20x50", [](QWidget* p) {
        return vertex(new TPaintOval(p), { 20, 50 });
    });
    controls.emplace_back("romb 75x25", [](QWidget* p) {
        return vertex(new TPaintRomb(p), { 75, 25 });
    });
    controls.emplace_back("romb 76x22", [](QWidget* p) {
        return vertex(new TPaintRomb(p), { 76, 22 });
    });
    controls.emplace_back("kvadrat 75x25", [](QWidget* p) {
        return vertex(new TPaintKvadrat(p), { 75, 25 });
    });
    for (int kind = 0; kind < 14; ++kind) {
        for (QSize size : { QSize(75, 25), QSize(40, 60) }) {
            controls.emplace_back(QByteArray(kKindNames[kind]) + ' '
                    + QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()),
                [kind, size](QWidget* p) { return line(p, TLinkKind(kind), size); });
        }
    }
    controls.emplace_back("RightArr 76x9", [](QWidget* p) {
        return line(p, TLinkKind::RightArr, { 76, 9 });
    });
    for (const auto& [name, make] : controls)
        for (qreal scale : { 1.25, 1.5, 2.0, 3.0 })
            QTest::addRow("%s at %g", name.constData(), scale) << make << scale;
}

void TestHiDpi::strokesStayWhole()
{
    QFETCH(MakeControl, make);
    QFETCH(qreal, scale);
    QWidget parent;
    const std::unique_ptr<TPaintBlock> control = make(&parent);
    auto* link = qobject_cast<TPaintLink*>(control.get());
    // The figure's strokes, then a line's tick, which lies over its strokes.
    for (const QColor& colour : { Border, Red }) {
        if (colour == Red && !link)
            continue;
        if (link)
            link->setCheck(colour == Red);
        const QImage atOne = renderAt(*control, 1.0);
        const QImage scaled = renderAt(*control, scale);
        const std::vector<QPoint> logical = pixelsOf(atOne, colour);
        const QString drawn = sketch(scaled, colour);
        // One unbroken piece wherever scale 1 has one.
        QCOMPARE(pieces(atOne, colour), 1);
        QVERIFY2(pieces(scaled, colour) == 1,
            qPrintable(QStringLiteral("%1 pieces\n%2").arg(pieces(scaled, colour)).arg(drawn)));
        QString why;
        QVERIFY2(sameShape(atOne, scaled, scale, colour, &why), qPrintable(why + u'\n' + drawn));
        // One logical pixel wide: the strokes cover about as many device
        // pixels as the logical ones scaled by the scale and the pen's width
        // (a diagonal up to the square root of 2 more, and the caps at its
        // ends), not a dotted trace
        // of single points and not a double line.
        const double ratio = double(pixelsOf(scaled, colour).size())
            / (logical.size() * scale * strokeWidth(scale));
        QVERIFY2(ratio > 0.75 && ratio < 1.8,
            qPrintable(QStringLiteral("area ratio %1\n%2").arg(ratio).arg(drawn)));
        // A vertex's fill stays inside its outline (the outline may cover
        // it near a sharp corner).
        if (!link)
            QVERIFY2(sameShape(atOne, scaled, scale, Fill, &why, true),
                qPrintable(why + u'\n' + sketch(scaled, Fill)));
    }
}

void TestHiDpi::straightRunsAreOneLogicalPixel_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : { 1.25, 1.5, 2.0, 3.0 })
        QTest::addRow("%g", scale) << scale;
}

// Every device row across a vertical line and every column across a
// horizontal one holds the same number of device pixels: the pen's width.
void TestHiDpi::straightRunsAreOneLogicalPixel()
{
    QFETCH(qreal, scale);
    QWidget parent;
    for (TLinkKind kind : { TLinkKind::VertLine, TLinkKind::HorizLine }) {
        TPaintLink line(&parent);
        line.setBounds(0, 0, 31, 31);
        line.setBorderColor(Border);
        line.setLinkKind(kind);
        const QImage image = renderAt(line, scale);
        const bool vertical = kind == TLinkKind::VertLine;
        // Away from the ends, which the square caps may round.
        const int from = int(std::ceil(3 * scale));
        const int to = int(std::floor(28 * scale));
        for (int along = from; along < to; ++along) {
            int across = 0;
            for (int i = 0; i < (vertical ? image.width() : image.height()); ++i)
                across
                    += image.pixel(vertical ? QPoint(i, along) : QPoint(along, i)) == Border.rgb();
            QVERIFY2(across == strokeWidth(scale),
                qPrintable(QStringLiteral("%1 pixels across at %2\n%3")
                               .arg(across)
                               .arg(along)
                               .arg(sketch(image, Border))));
        }
    }
    // The operator vertex's frame, the same on all four sides.
    TPaintKvadrat kvadrat(&parent);
    kvadrat.setBounds(0, 0, 31, 31);
    kvadrat.setColor(Fill);
    kvadrat.setBorderColor(Border);
    const QImage image = renderAt(kvadrat, scale);
    const int middle = image.width() / 2;
    int top = 0, left = 0;
    for (int i = 0; i < middle; ++i) {
        top += image.pixel(middle, i) == Border.rgb();
        left += image.pixel(i, middle) == Border.rgb();
    }
    QCOMPARE(top, strokeWidth(scale));
    QCOMPARE(left, strokeWidth(scale));
}

// A caption drawn at the device's resolution has detail finer than a logical
// pixel; a picture drawn at scale 1 and enlarged would not.
void TestHiDpi::captionsAreDrawnAtDeviceResolution()
{
    QWidget parent;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    parent.setFont(font);
    TPaintKvadrat kvadrat(&parent);
    kvadrat.setBounds(0, 0, 75, 25);
    kvadrat.setColor(Fill);
    kvadrat.setBorderColor(Border);
    kvadrat.setFontColor(Qt::black);
    kvadrat.setCaption(QStringLiteral("Y1"));
    const QImage image = renderAt(kvadrat, 2.0);
    int text = 0;
    int mixedBlocks = 0;
    for (int y = 4; y + 1 < image.height() - 4; y += 2)
        for (int x = 4; x + 1 < image.width() - 4; x += 2) {
            const QRgb c = image.pixel(x, y);
            text += c != Fill.rgb();
            mixedBlocks += c != image.pixel(x + 1, y) || c != image.pixel(x, y + 1)
                || c != image.pixel(x + 1, y + 1);
        }
    QVERIFY(text > 20);
    QVERIFY2(mixedBlocks > 10, qPrintable(QString::number(mixedBlocks)));
}

void TestHiDpi::drawnTheSameThroughAMovedPainter_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<qreal>("scale");
    const std::pair<const char*, MakeControl> controls[] = {
        { "kvadrat",
            [](QWidget* p) {
                return vertex(new TPaintKvadrat(p), { 75, 25 });
            } },
        { "oval",
            [](QWidget* p) {
                return vertex(new TPaintOval(p), { 75, 25 });
            } },
        { "romb",
            [](QWidget* p) {
                return vertex(new TPaintRomb(p), { 75, 25 });
            } },
        { "RightBottomArr",
            [](QWidget* p) {
                return line(p, TLinkKind::RightBottomArr, { 40, 60 });
            } },
    };
    for (const auto& [name, make] : controls)
        for (qreal scale : { 2.0, 3.0, 4.0 })
            QTest::addRow("%s at %g", name, scale) << make << scale;
}

// A frame paints its controls through one painter moved to each control's
// place; every figure lands where the moved painter puts it, pixel for pixel
// the control drawn at the corner.
void TestHiDpi::drawnTheSameThroughAMovedPainter()
{
    QFETCH(MakeControl, make);
    QFETCH(qreal, scale);
    QWidget parent;
    const std::unique_ptr<TPaintBlock> control = make(&parent);
    const QImage atCorner = renderAt(*control, scale);
    const QPoint offset(37, 23); // logical pixels
    QImage moved((control->size() + QSize(offset.x(), offset.y())) * scale, QImage::Format_RGB32);
    moved.setDevicePixelRatio(scale);
    moved.fill(Ground);
    {
        QPainter painter(&moved);
        painter.translate(offset);
        control->paintTo(painter);
    }
    const QImage part = moved.copy(QRect(offset * scale, atCorner.size()));
    QVERIFY2(part == atCorner.convertToFormat(part.format()), qPrintable(sketch(moved, Border)));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
