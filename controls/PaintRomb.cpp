#include "controls/PaintRomb.h"

#include <QPainter>
#include <QPolygon>

#include "controls/LineCanvas.h"

void TPaintRomb::DrawCaption(QPainter& canvas)
{
    DrawCaptionIn(canvas, ClientRect(), Qt::AlignCenter);
}

void TPaintRomb::DrawShape(QPainter& canvas)
{
    const int w = width();
    const int h = height();
    canvas.setPen(StrokePen(BorderColor()));
    // The right corner lies at x = W, beyond the last column, and is clipped;
    // the bottom one at y = H-1.
    const QPolygon corners(
        { QPoint(w / 2, 0), QPoint(w, h / 2), QPoint(w / 2, h - 1), QPoint(0, h / 2) });
    LineCanvas(canvas, VisibleRect()).polygon(corners, Color());
}
