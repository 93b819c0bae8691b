#pragma once

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <initializer_list>
#include <vector>

class QPainter;
class QPainterPath;

// Move-to / line-to on a QPainter with the classic canvas rule: a stroke from
// A to B paints A and not B, and the next line-to starts where the last one
// ended. Polygons follow the same rule.
//
// Where one logical pixel is one device pixel the pixels are rasterised here
// in the painter's pen colour, exactly. At any other scale (a high-DPI
// screen) the same geometry is stroked as lines through the pixel centres
// with a pen one logical pixel wide, rounded to whole device pixels, so every
// stroke stays one unbroken piece of even thickness. On a painter that keeps
// geometry rather than pixels (a PDF, an SVG) it is stroked through the pixel
// centres with a pen exactly one logical pixel wide, and cut where a clip
// would cut the pixels, since not every such painter clips and a clip costs
// a PDF a path each time.
class LineCanvas {
public:
    // visible: where the pixels of the drawing show, in the painter's units;
    // a painter that keeps geometry gets nothing outside it, nor outside the
    // painter's clip. A raster painter is left to its clip.
    // On a painter that keeps geometry the pen and brush of the last drawing
    // stay set: setting the caller's back after each drawing would make a
    // PDF write them out again for the next (TPaintBlock::paintTo sets its
    // caller's back once).
    explicit LineCanvas(QPainter& painter, const QRect& visible = QRect());

    // True when the painter maps logical pixels one to one onto device pixels.
    bool isPixelExact() const { return m_mode == Mode::PixelExact; }
    // True when the painter records geometry instead of pixels.
    static bool IsVectorPainter(const QPainter& painter);
    // The pen of the strokes on a painter that keeps geometry.
    static QPen VectorPen(const QColor& color);

    // A move to the first point, then a line-to through each of the rest.
    void polyline(std::initializer_list<QPoint> points);

    // A closed polygon: the pixels whose centres lie inside are filled with
    // fill, then the outline is stroked with the current pen through every
    // corner and back to the first, each corner painted once.
    void polygon(const QPolygon& corners, const QColor& fill);

    // Fills r and frames it with the pen colour: a border one pixel wide on
    // the inside of r.
    void framedRect(const QRect& r, const QColor& fill);

    // Scaled and vector painting only: fills the closed path through pixel
    // centres and strokes it with the current pen colour.
    void figure(const QPainterPath& outline, const QColor& fill);

private:
    enum class Mode { PixelExact, Scaled, Vector };

    void lineTo(QPoint to);
    QPen scaledPen() const;
    QPen figurePen() const;
    void strokeClosed(const QPainterPath& outline);
    void useVectorPen(const QPen& pen, const QBrush& brush);
    void vectorPolyline(std::initializer_list<QPoint> points);
    void vectorStrokes(const std::vector<QLineF>& segments, const std::vector<QPoint>& dots);

    QPainter& m_painter;
    QPoint m_pos;
    Mode m_mode = Mode::PixelExact;
    int m_penWidth = 1; // device pixels, for scaled painting
    // Vector painting: the area that shows, in logical pixels; null when
    // all of it shows.
    QRectF m_visible;
};
