#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>

class QPainter;

// Move-to / line-to on a QPainter with the classic canvas rule: a stroke from
// A to B paints A and not B, and the next line-to starts where the last one
// ended. Polygons follow the same rule. QPainter::drawLine paints both end
// points, so the pixels are rasterised here in the painter's pen colour.
class LineCanvas {
public:
    explicit LineCanvas(QPainter& painter)
        : m_painter(painter)
    {
    }

    void moveTo(int x, int y) { m_pos = QPoint(x, y); }
    void lineTo(int x, int y);

    // A closed polygon: the pixels whose centres lie inside are filled with
    // fill, then the outline is stroked with the current pen through every
    // corner and back to the first, each corner painted once.
    void polygon(const QPolygon& corners, const QColor& fill);

private:
    QPainter& m_painter;
    QPoint m_pos;
};
