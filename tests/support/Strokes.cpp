/*
 * Turns what a flowchart control paints into a list of points, and supplies the geometry to
 * compare it with: the ends of a straight stroke, and distances kept squared so that they stay
 * whole numbers. Points are in the parent's coordinates, so those of controls in one frame compare
 * directly.
 */
#include "support/Strokes.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>

#include "controls/PaintLink.h"

namespace testsupport {

int DistanceSquared(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

std::vector<QPoint> PaintedPixels(TPaintBlock* control)
{
    const QColor background(Qt::magenta);
    QImage image(control->size(), QImage::Format_RGB32);
    image.fill(background);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        control->paintTo(painter);
    }
    const bool line = qobject_cast<TPaintLink*>(control) != nullptr;
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Colours must match exactly: a line's pixel smoothed into another shade is left out,
            // as is a vertex's pixel that is itself magenta.
            if (line ? c == control->BorderColor() : c != background)
                pixels.push_back(control->pos() + QPoint(x, y));
        }
    }
    return pixels;
}

int DistanceSquaredTo(const std::vector<QPoint>& pixels, QPoint p)
{
    int best = INT_MAX;
    for (QPoint q : pixels)
        best = std::min(best, DistanceSquared(p, q));
    return best;
}

std::optional<LineEnds> EndsOf(const TPaintLink* line)
{
    const int w = line->width();
    const int h = line->height();
    const int cx = w / 2;
    const int cy = h / 2;
    const QPoint o = line->pos();
    switch (line->LinkKind()) {
    case TLinkKind::VertLine:
        // Plain lines stop one pixel short of both edges: with h = 20, whose rows are 0 to 19,
        // they run from y = 1 to y = 18.
        return LineEnds { o + QPoint(cx, 1), o + QPoint(cx, h - 2), false };
    case TLinkKind::HorizLine:
        return LineEnds { o + QPoint(1, cy), o + QPoint(w - 2, cy), false };
    case TLinkKind::LeftArr:
        // Arrows span 1 to the last pixel in either direction, and only the order differs: with w
        // = 20 a left arrow runs from x = 19 to 1, a right arrow from 1 to 19.
        return LineEnds { o + QPoint(w - 1, cy), o + QPoint(1, cy), true };
    case TLinkKind::RightArr:
        return LineEnds { o + QPoint(1, cy), o + QPoint(w - 1, cy), true };
    case TLinkKind::TopArr:
        return LineEnds { o + QPoint(cx, h - 1), o + QPoint(cx, 1), true };
    case TLinkKind::DownArr:
        return LineEnds { o + QPoint(cx, 1), o + QPoint(cx, h - 1), true };
    default:
        return std::nullopt;
    }
}

QString PointText(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

} // namespace testsupport
