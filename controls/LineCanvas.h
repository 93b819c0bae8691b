#pragma once

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <initializer_list>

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
// stroke stays one unbroken piece of even thickness.
class LineCanvas {
public:
    explicit LineCanvas(QPainter& painter);

    // True when the painter maps logical pixels one to one onto device pixels.
    bool isPixelExact() const { return m_pixelExact; }

    // A move to the first point, then a line-to through each of the rest.
    void polyline(std::initializer_list<QPoint> points);

    // A closed polygon: the pixels whose centres lie inside are filled with
    // fill, then the outline is stroked with the current pen through every
    // corner and back to the first, each corner painted once.
    void polygon(const QPolygon& corners, const QColor& fill);

    // Fills r and frames it with the pen colour: a border one pixel wide on
    // the inside of r.
    void framedRect(const QRect& r, const QColor& fill);

    // Scaled painting only: fills the closed path through pixel centres and
    // strokes it with the current pen colour.
    void figure(const QPainterPath& outline, const QColor& fill);

private:
    void lineTo(QPoint to);
    QPen scaledPen() const;
    void strokeClosed(const QPainterPath& outline);

    QPainter& m_painter;
    QPoint m_pos;
    bool m_pixelExact = true;
    int m_penWidth = 1; // device pixels, for scaled painting
};
