#include "controls/LineCanvas.h"

#include <QPainter>
#include <QPolygon>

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

}

void LineCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    const int dx = to.x() - m_pos.x();
    const int dy = to.y() - m_pos.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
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

void LineCanvas::polygon(const QPolygon& corners, const QColor& fill)
{
    if (corners.size() < 2)
        return;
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
    moveTo(corners.first().x(), corners.first().y());
    for (qsizetype i = 1; i < corners.size(); ++i)
        lineTo(corners[i].x(), corners[i].y());
    lineTo(corners.first().x(), corners.first().y());
}
