#include "widgets/Pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

#include "controls/Colors.h"
#include "widgets/Fonts.h"

namespace {

const QColor kArrowFill { 0, 192, 0 };
const QColor kArrowOutline { 0, 96, 0 };
const QColor kArrowShadow { 128, 128, 128 };
constexpr QPoint kShadowOffset { 2, 2 };

// Arrow outlines pointing right, in the picture's pixel grid. A left arrow
// is the same outline mirrored about the picture's vertical centre line, so
// its shadow still falls to the lower right.
QPolygon RightArrowOutline()
{
    // Shaft from x 7 to 16, head from 16 to the tip at 24, centred on row 12:
    // with its shadow the arrow sits in the middle of a 23 x 22 button.
    return QPolygon(
        { { 7, 9 }, { 16, 9 }, { 16, 5 }, { 24, 12 }, { 16, 19 }, { 16, 15 }, { 7, 15 } });
}

QList<QPolygon> DoubleRightOutlines(int left)
{
    // Two heads side by side, each 10 px wide and 15 px high.
    return { QPolygon({ { left, 5 }, { left + 10, 12 }, { left, 19 } }),
        QPolygon({ { left + 10, 5 }, { left + 20, 12 }, { left + 10, 19 } }) };
}

QPolygon Mirrored(const QPolygon& polygon, int width)
{
    QPolygon result;
    for (const QPoint& pt : polygon)
        result << QPoint(width - 1 - pt.x(), pt.y());
    return result;
}

QImage DrawArrows(QSize size, const QList<QPolygon>& outlines)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kArrowGround);
    QPainter p(&image);
    // Hard edges: the ground must stay one exact colour for the mask.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kArrowShadow);
    p.setBrush(kArrowShadow);
    for (const QPolygon& outline : outlines)
        p.drawPolygon(outline.translated(kShadowOffset));
    p.setPen(kArrowOutline);
    p.setBrush(kArrowFill);
    for (const QPolygon& outline : outlines)
        p.drawPolygon(outline);
    return image;
}

} // namespace

QImage DrawArrowPicture(ArrowPicture kind)
{
    switch (kind) {
    case ArrowPicture::Right:
        return DrawArrows({ 33, 27 }, { RightArrowOutline() });
    case ArrowPicture::Left:
        return DrawArrows({ 33, 27 }, { Mirrored(RightArrowOutline(), 33) });
    case ArrowPicture::DoubleLeft: {
        QList<QPolygon> outlines;
        for (const QPolygon& head : DoubleRightOutlines(9))
            outlines << Mirrored(head, 40);
        return DrawArrows({ 40, 27 }, outlines);
    }
    case ArrowPicture::DoubleRight:
        return DrawArrows({ 42, 27 }, DoubleRightOutlines(10));
    }
    return {};
}

QPixmap TransparentPixmap(const QImage& picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (picture.isNull())
        return pixmap;
    const QColor ground = picture.pixelColor(0, picture.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(ground, Qt::MaskInColor));
    return pixmap;
}

QImage DrawNoPicture()
{
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(255, 0, 0), 2.5);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.25, 2.25, 13.5, 13.5);
    p.drawEllipse(ring);
    // The bar runs from the upper left to the lower right of the ring.
    const qreal inset = 6.75 * (1.0 - 0.70710678);
    p.drawLine(QPointF(ring.left() + inset, ring.top() + inset),
        QPointF(ring.right() - inset, ring.bottom() - inset));
    return image;
}

QImage DrawExitPicture(const QColor& textColor)
{
    constexpr int side = 57;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Colors::clSilver);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Colors::clBlack);
    p.setBrush(Colors::clBlack);
    // Lower right half, below the diagonal from the bottom-left corner to
    // the top-right corner.
    p.drawPolygon(QPolygon({ { side - 1, 0 }, { side - 1, side - 1 }, { 0, side - 1 } }));

    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(textColor);
    p.setFont(LayoutFont(QStringLiteral("Arial"), 13, true));
    // Rotate about the centre of the black half's inner band so that the
    // word rises along the diagonal.
    p.translate(side * 0.62, side * 0.62);
    p.rotate(-45);
    p.drawText(QRectF(-30, -9, 60, 18), Qt::AlignCenter, QStringLiteral("Exit"));
    return image;
}

QImage DesignPreviewPicture()
{
    QImage image(230, 250, QImage::Format_RGB32);
    image.fill(Colors::clWhite);
    return image;
}
