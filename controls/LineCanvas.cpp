#include "controls/LineCanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Offset along the minor axis after `step` of `steps` major steps towards
// `delta`: the nearest integer, a tie resolved towards the start point.
int minorOffset(int step, int delta, int steps)
{
    const int num = 2 * step * std::abs(delta);
    const int den = 2 * steps;
    const int rounded = (num + steps - 1) / den; // round half down
    return delta < 0 ? -rounded : rounded;
}

int majorSteps(QPoint from, QPoint to)
{
    return std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
}

QPointF centre(QPoint pixel) { return QPointF(pixel) + QPointF(0.5, 0.5); }

// The segment through the pixel centres of a stroke from a to b. The last
// stroke of a polyline stops at the last pixel it paints, b being left out as
// on the pixel grid; the square caps then cover both end pixels.
QLineF centreSegment(QPoint a, QPoint b, bool leaveOutEnd)
{
    const QPointF from = centre(a);
    QPointF to = centre(b);
    if (leaveOutEnd) {
        const int steps = majorSteps(a, b);
        to = from + (to - from) * (double(steps - 1) / steps);
    }
    return QLineF(from, to);
}

} // namespace

LineCanvas::LineCanvas(QPainter& painter)
    : m_painter(painter)
{
    const QTransform t = painter.deviceTransform();
    m_pixelExact = t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx())
        && t.dy() == std::round(t.dy());
    if (!m_pixelExact) {
        const double scale = std::sqrt(std::abs(t.determinant()));
        m_penWidth = std::max(1, int(std::lround(scale)));
    }
}

QPen LineCanvas::scaledPen() const
{
    QPen pen(m_painter.pen().color(), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

void LineCanvas::lineTo(QPoint to)
{
    const int dx = to.x() - m_pos.x();
    const int dy = to.y() - m_pos.y();
    const int steps = majorSteps(m_pos, to);
    if (steps > 0 && (dx == 0 || dy == 0)) {
        // A straight run: one rectangle from A up to, not including, B.
        const QPoint last = to - QPoint((dx > 0) - (dx < 0), (dy > 0) - (dy < 0));
        const QRect run(QPoint(std::min(m_pos.x(), last.x()), std::min(m_pos.y(), last.y())),
            QPoint(std::max(m_pos.x(), last.x()), std::max(m_pos.y(), last.y())));
        m_painter.fillRect(run, m_painter.pen().color());
    } else if (steps > 0) {
        QPolygon pixels(steps);
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        for (int i = 0; i < steps; ++i) {
            const int major = (xMajor ? dx : dy) < 0 ? -i : i;
            const int minor = minorOffset(i, xMajor ? dy : dx, steps);
            pixels[i] = m_pos + (xMajor ? QPoint(major, minor) : QPoint(minor, major));
        }
        m_painter.drawPoints(pixels);
    }
    m_pos = to;
}

void LineCanvas::polyline(std::initializer_list<QPoint> points)
{
    if (points.size() < 2)
        return;
    if (m_pixelExact) {
        auto it = points.begin();
        m_pos = *it;
        for (++it; it != points.end(); ++it)
            lineTo(*it);
        return;
    }
    // Each stroke a segment of its own with square caps, so a joint is
    // covered by both strokes that meet there, whatever their angle.
    std::vector<QLineF> segments;
    std::vector<QPoint> dots; // strokes of a single pixel
    for (auto it = points.begin(); it + 1 != points.end(); ++it) {
        const QPoint a = *it;
        const QPoint b = *(it + 1);
        const bool last = it + 2 == points.end();
        const int steps = majorSteps(a, b);
        if (steps == 0)
            continue;
        if (last && steps == 1)
            dots.push_back(a);
        else
            segments.push_back(centreSegment(a, b, last));
    }
    m_pos = *(points.end() - 1);
    m_painter.save();
    m_painter.setPen(scaledPen());
    m_painter.drawLines(segments.data(), int(segments.size()));
    m_painter.restore();
    // A zero-length line is no stroke to the painter: the pixel is a square
    // of the pen's width.
    const double side = m_penWidth / std::sqrt(std::abs(m_painter.deviceTransform().determinant()));
    for (QPoint dot : dots)
        m_painter.fillRect(QRectF(centre(dot) - QPointF(side, side) / 2, QSizeF(side, side)),
            m_painter.pen().color());
}

void LineCanvas::polygon(const QPolygon& corners, const QColor& fill)
{
    if (corners.size() < 2)
        return;
    if (!m_pixelExact) {
        QPainterPath outline;
        outline.addPolygon(QPolygonF(corners).translated(0.5, 0.5));
        outline.closeSubpath();
        figure(outline, fill);
        return;
    }
    const QRect box = corners.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Crossings of the row with the edges, each edge half-open in y so a
        // corner on the row is counted once.
        std::vector<double> xs;
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPoint a = corners[i];
            const QPoint b = corners[(i + 1) % corners.size()];
            if ((a.y() <= y) == (b.y() <= y))
                continue;
            xs.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int left = int(std::ceil(xs[i]));
            const int right = int(std::floor(xs[i + 1]));
            if (left <= right)
                m_painter.fillRect(QRect(left, y, right - left + 1, 1), fill);
        }
    }
    m_pos = corners.first();
    for (qsizetype i = 1; i < corners.size(); ++i)
        lineTo(corners[i]);
    lineTo(corners.first());
}

void LineCanvas::framedRect(const QRect& r, const QColor& fill)
{
    if (r.isEmpty())
        return;
    const QColor border = m_painter.pen().color();
    if (!m_pixelExact) {
        // In device pixels: the border lies inside r's device rectangle, as
        // the toolkit rounds it (also for the control's mask), and is the
        // pen's width on every side.
        const QTransform toDevice = m_painter.deviceTransform();
        const QRectF mapped = toDevice.mapRect(QRectF(r));
        const QRect outer(QPoint(int(std::lround(mapped.left())), int(std::lround(mapped.top()))),
            QPoint(int(std::lround(mapped.right())) - 1, int(std::lround(mapped.bottom())) - 1));
        m_painter.save();
        m_painter.setWorldTransform(toDevice.inverted() * m_painter.worldTransform());
        m_painter.fillRect(outer, border);
        const QRect inner = outer.adjusted(m_penWidth, m_penWidth, -m_penWidth, -m_penWidth);
        if (!inner.isEmpty())
            m_painter.fillRect(inner, fill);
        m_painter.restore();
        return;
    }
    m_painter.fillRect(r, fill);
    m_painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
    m_painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
    m_painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), border);
    m_painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), border);
}

void LineCanvas::figure(const QPainterPath& outline, const QColor& fill)
{
    m_painter.fillPath(outline, fill);
    strokeClosed(outline);
}

void LineCanvas::strokeClosed(const QPainterPath& outline)
{
    // Sharp corners keep their tip (clipped where it leaves the control).
    QPen pen = scaledPen();
    pen.setMiterLimit(4);
    m_painter.save();
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(outline);
    m_painter.restore();
}
