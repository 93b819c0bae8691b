#include "controls/LineCanvas.h"

#include <QLineF>
#include <QPaintEngine>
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

// The part of a polygon within box, edge by edge of the box.
QPolygonF clipPolygon(QPolygonF polygon, const QRectF& box)
{
    const struct {
        bool vertical; // an edge at x = at, else at y = at
        double at;
        bool keepGreater;
    } edges[] = { { true, box.left(), true }, { true, box.right(), false },
        { false, box.top(), true }, { false, box.bottom(), false } };
    for (const auto& edge : edges) {
        const auto value = [&](QPointF p) { return edge.vertical ? p.x() : p.y(); };
        const auto inside = [&](QPointF p) {
            return edge.keepGreater ? value(p) >= edge.at : value(p) <= edge.at;
        };
        QPolygonF kept;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                kept << a;
            if (inside(a) != inside(b))
                kept << a + (b - a) * ((edge.at - value(a)) / (value(b) - value(a)));
        }
        polygon = kept;
    }
    return polygon;
}

// Rounding of the clip's bounds mapped back to logical pixels.
constexpr double kClipSlack = 1e-3;
// How far a stroke's band may reach beyond the visible area uncut: the
// corner of a square cap where a slanting stroke ends at the area's edge.
constexpr double kOvershoot = 0.25;

// The band a stroke one pixel wide with square caps covers, its corners
// turning the way QPainterPath::addRect turns, so that bands and squares
// in one path add up under the winding rule.
QPolygonF strokeBand(const QLineF& segment)
{
    const QPointF d = (segment.p2() - segment.p1()) / segment.length() / 2;
    const QPointF n(-d.y(), d.x());
    return QPolygonF(
        { segment.p1() - d - n, segment.p2() + d - n, segment.p2() + d + n, segment.p1() - d + n });
}

// A polyline's strokes as segments through the pixel centres, each with
// square caps; a last stroke of one pixel is a dot, since a zero-length
// segment is no stroke to a painter.
struct CentreStrokes {
    std::vector<QLineF> segments;
    std::vector<QPoint> dots;
};

CentreStrokes SplitIntoCentreStrokes(std::initializer_list<QPoint> points)
{
    CentreStrokes strokes;
    for (auto it = points.begin(); it + 1 != points.end(); ++it) {
        const QPoint a = *it;
        const QPoint b = *(it + 1);
        const bool last = it + 2 == points.end();
        const int steps = majorSteps(a, b);
        if (steps == 0)
            continue;
        if (last && steps == 1)
            strokes.dots.push_back(a);
        else
            strokes.segments.push_back(centreSegment(a, b, last));
    }
    return strokes;
}

} // namespace

bool LineCanvas::IsVectorPainter(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG:
    case QPaintEngine::Picture:
    case QPaintEngine::MacPrinter:
        return true;
    default:
        return false;
    }
}

LineCanvas::LineCanvas(QPainter& painter, const QRect& visible)
    : m_painter(painter)
{
    if (IsVectorPainter(painter)) {
        m_mode = Mode::Vector;
        QRectF shown = visible;
        if (painter.hasClipping())
            shown = visible.isNull() ? painter.clipBoundingRect()
                                     : shown & painter.clipBoundingRect();
        if (!shown.isNull())
            m_visible = shown.adjusted(-kClipSlack, -kClipSlack, kClipSlack, kClipSlack);
        return;
    }
    const QTransform t = painter.deviceTransform();
    const bool exact = t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx())
        && t.dy() == std::round(t.dy());
    if (!exact) {
        m_mode = Mode::Scaled;
        const double scale = std::sqrt(std::abs(t.determinant()));
        m_penWidth = std::max(1, int(std::lround(scale)));
    }
}

QPen LineCanvas::VectorPen(const QColor& color)
{
    return QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPen LineCanvas::scaledPen() const
{
    if (m_mode == Mode::Vector)
        return VectorPen(m_painter.pen().color());
    QPen pen(m_painter.pen().color(), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

void LineCanvas::vectorStrokes(const std::vector<QLineF>& segments, const std::vector<QPoint>& dots)
{
    // Strokes within the visible area are stroked, and so are those that
    // leave it by less than kOvershoot, which no viewer shows darker than a
    // faint edge. A straight run that leaves it is shortened to end where
    // the area does; of a slanting stroke that leaves it the part of its
    // band within the area is filled, as a clip would leave it.
    std::vector<QLineF> whole;
    QPainterPath cut;
    cut.setFillRule(Qt::WindingFill);
    const QRectF reach = m_visible.adjusted(-kOvershoot, -kOvershoot, kOvershoot, kOvershoot);
    for (QLineF segment : segments) {
        if (segment.p1() == segment.p2())
            continue;
        const QPolygonF band = strokeBand(segment);
        if (m_visible.isNull() || std::all_of(band.begin(), band.end(), [&](QPointF p) {
                return reach.contains(p);
            })) {
            whole.push_back(segment);
            continue;
        }
        if (segment.dx() == 0 || segment.dy() == 0) {
            const QRectF centres = m_visible.adjusted(0.5, 0.5, -0.5, -0.5);
            const auto inside = [&](QPointF p) {
                return QPointF(
                    std::clamp(p.x(), centres.left(), std::max(centres.left(), centres.right())),
                    std::clamp(p.y(), centres.top(), std::max(centres.top(), centres.bottom())));
            };
            const QLineF kept(inside(segment.p1()), inside(segment.p2()));
            const bool across = segment.dx() == 0
                ? segment.x1() >= centres.left() && segment.x1() <= centres.right()
                : segment.y1() >= centres.top() && segment.y1() <= centres.bottom();
            if (!across)
                continue;
            if (kept.p1() == kept.p2())
                cut.addRect(QRectF(kept.p1() - QPointF(0.5, 0.5), QSizeF(1, 1)) & m_visible);
            else
                whole.push_back(kept);
            continue;
        }
        const QPolygonF kept = clipPolygon(band, m_visible);
        if (kept.size() >= 3) {
            cut.addPolygon(kept);
            cut.closeSubpath();
        }
    }
    for (const QPoint dot : dots) {
        QRectF square(dot, QSizeF(1, 1));
        if (!m_visible.isNull())
            square &= m_visible;
        if (!square.isEmpty())
            cut.addRect(square);
    }
    if (!whole.empty()) {
        useVectorPen(scaledPen(), Qt::NoBrush);
        m_painter.drawLines(whole.data(), int(whole.size()));
    }
    if (!cut.isEmpty())
        m_painter.fillPath(cut, m_painter.pen().color());
}

void LineCanvas::vectorPolyline(std::initializer_list<QPoint> points)
{
    // The pixels of the grid's strokes are the unit squares along the lines
    // through their centres: each stroke a segment with square caps, so a
    // joint is covered by both strokes that meet there.
    const CentreStrokes strokes = SplitIntoCentreStrokes(points);
    m_pos = *(points.end() - 1);
    vectorStrokes(strokes.segments, strokes.dots);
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
    if (m_mode == Mode::Vector) {
        vectorPolyline(points);
        return;
    }
    if (m_mode == Mode::PixelExact) {
        auto it = points.begin();
        m_pos = *it;
        for (++it; it != points.end(); ++it)
            lineTo(*it);
        return;
    }
    // Each stroke a segment of its own with square caps, so a joint is
    // covered by both strokes that meet there, whatever their angle.
    const CentreStrokes strokes = SplitIntoCentreStrokes(points);
    m_pos = *(points.end() - 1);
    m_painter.save();
    m_painter.setPen(scaledPen());
    m_painter.drawLines(strokes.segments.data(), int(strokes.segments.size()));
    m_painter.restore();
    // A zero-length line is no stroke to the painter: the pixel is a square
    // of the pen's width.
    const double side = m_penWidth / std::sqrt(std::abs(m_painter.deviceTransform().determinant()));
    for (QPoint dot : strokes.dots)
        m_painter.fillRect(QRectF(centre(dot) - QPointF(side, side) / 2, QSizeF(side, side)),
            m_painter.pen().color());
}

void LineCanvas::polygon(const QPolygon& corners, const QColor& fill)
{
    if (corners.size() < 2)
        return;
    if (m_mode == Mode::Vector) {
        // Filled and stroked through the corners' centres, cut where it
        // leaves the centres of the visible pixels: a sharp corner beyond
        // the area ends in a short stroke along its edge.
        QPolygonF shape = QPolygonF(corners).translated(0.5, 0.5);
        if (!m_visible.isNull())
            shape = clipPolygon(shape, m_visible.adjusted(0.5, 0.5, -0.5, -0.5));
        if (shape.size() < 2)
            return;
        QPainterPath outline;
        outline.addPolygon(shape);
        outline.closeSubpath();
        // Bevelled: a mitred corner where the cut meets a slanting edge
        // would reach beyond the area, and each corner within it lies at the
        // area's edge, where the pixels end too.
        QPen pen = scaledPen();
        pen.setJoinStyle(Qt::BevelJoin);
        useVectorPen(pen, fill);
        m_painter.drawPath(outline);
        return;
    }
    if (m_mode == Mode::Scaled) {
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
    if (m_mode == Mode::Vector) {
        // The border's pixels are those the pen covers when it runs through
        // the centres of r's outer ring; the fill is what lies inside them.
        useVectorPen(scaledPen(), fill);
        m_painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    if (m_mode == Mode::Scaled) {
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
    if (m_mode == Mode::Vector) {
        // Filled and stroked as one path.
        useVectorPen(figurePen(), fill);
        m_painter.drawPath(outline);
        return;
    }
    m_painter.fillPath(outline, fill);
    strokeClosed(outline);
}

QPen LineCanvas::figurePen() const
{
    // Sharp corners keep their tip (clipped where it leaves the control).
    QPen pen = scaledPen();
    pen.setMiterLimit(4);
    return pen;
}

void LineCanvas::useVectorPen(const QPen& pen, const QBrush& brush)
{
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
}

void LineCanvas::strokeClosed(const QPainterPath& outline)
{
    const QPen pen = figurePen();
    m_painter.save();
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(outline);
    m_painter.restore();
}
