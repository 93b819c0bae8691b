#include "controls/PaintOval.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/LineCanvas.h"

namespace {

constexpr int CornerEllipse = 30;

// Leftmost pixel of each row of a rounded rectangle (0, 0, w, h) whose corners
// are quarters of an ew x eh ellipse. A pixel belongs to the figure when its
// centre lies inside the corner ellipse grown by half a pixel, which keeps the
// figure symmetric in both axes; the rightmost pixel is w-1 minus the leftmost.
std::vector<int> rowStarts(int w, int h, int ew, int eh)
{
    const double a = (ew - 1) / 2.0;
    const double b = (eh - 1) / 2.0;
    std::vector<int> starts(h);
    for (int y = 0; y < h; ++y) {
        const double dy = std::max(0.0, b - std::min(y, h - 1 - y));
        const double t = dy / (b + 0.5);
        const double dx = (a + 0.5) * std::sqrt(std::max(0.0, 1.0 - t * t));
        starts[y] = std::clamp(int(std::ceil(a - dx - 1e-9)), 0, (w - 1) / 2);
    }
    return starts;
}

}

void TPaintOval::DrawCaption(QPainter& canvas)
{
    DrawCaptionIn(canvas, ClientRect(), Qt::AlignCenter);
}

void TPaintOval::DrawShape(QPainter& canvas)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const int ew = std::min(CornerEllipse, w);
    const int eh = std::min(CornerEllipse, h);
    canvas.setPen(StrokePen(BorderColor()));
    LineCanvas pen(canvas, VisibleRect());
    if (!pen.isPixelExact()) {
        // The same figure as a path through the centres of the outline's
        // pixels, stroked at the scale of the device.
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), (ew - 1) / 2.0, (eh - 1) / 2.0);
        pen.figure(outline, Color());
        return;
    }
    const std::vector<int> starts = rowStarts(w, h, ew, eh);
    const auto inside
        = [&](int x, int y) { return y >= 0 && y < h && x >= starts[y] && x <= w - 1 - starts[y]; };

    // The outline is every pixel of the figure with a side neighbour outside
    // it; the rest is the fill.
    QPolygon outline;
    for (int y = 0; y < h; ++y) {
        const int left = starts[y];
        const int right = w - 1 - left;
        int fillFrom = -1;
        for (int x = left; x <= right; ++x) {
            const bool edge
                = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge) {
                outline << QPoint(x, y);
                if (fillFrom >= 0)
                    canvas.fillRect(QRect(fillFrom, y, x - fillFrom, 1), Color());
                fillFrom = -1;
            } else if (fillFrom < 0) {
                fillFrom = x;
            }
        }
    }
    canvas.drawPoints(outline);
}
