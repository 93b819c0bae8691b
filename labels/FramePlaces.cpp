/*
 * Searches for the nearest spot where a box fits and judges whether a spot on a frame is bare. The
 * search knows nothing of frames: it tries shifts in order of distance and asks the caller's
 * predicate, for which FrameGround::isBare can serve. FrameGround takes its picture once, at
 * construction, but reads the positions of the child widgets anew at each question.
 */
#include "labels/FramePlaces.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "controls/PaintLink.h"
#include "labels/MyLabel.h"

std::optional<QPoint> NearestPlace(
    QPoint place, QSize size, int reach, const std::function<bool(const QRect&)>& fits)
{
    std::vector<QPoint> shifts;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            shifts.emplace_back(dx, dy);
    }
    // With two steps to go, (-2, 0) and (2, 0) come before the diagonals and (0, ±2) last. The
    // stable sort keeps the order of generation among equals, so left is tried before right.
    std::stable_sort(shifts.begin(), shifts.end(), [](QPoint a, QPoint b) {
        const int da = std::abs(a.x()) + std::abs(a.y());
        const int db = std::abs(b.x()) + std::abs(b.y());
        return da != db ? da < db : std::abs(a.y()) < std::abs(b.y());
    });
    for (QPoint shift : shifts) {
        if (fits(QRect(place + shift, size)))
            return place + shift;
    }
    return std::nullopt;
}

std::optional<QPoint> NearestPlaceBeside(QPoint first, QPoint second, QSize size, int reach,
    const std::function<bool(const QRect&)>& fits)
{
    const std::optional<QPoint> atFirst = NearestPlace(first, size, reach, fits);
    const std::optional<QPoint> atSecond = NearestPlace(second, size, reach, fits);
    // Only a strictly shorter move wins for the second start. If neither start has a place, the
    // empty atFirst is returned.
    if (atSecond
        && (!atFirst
            || (*atSecond - second).manhattanLength() < (*atFirst - first).manhattanLength()))
        return atSecond;
    return atFirst;
}

FrameGround::FrameGround(QWidget* frame)
    : m_frame(frame)
    , m_drawing(frame->size(), QImage::Format_RGB32)
{
    m_drawing.fill(frame->palette().color(QPalette::Window));
    // DrawChildren alone leaves out the frame's own background, so the fill above must supply the
    // ground colour that isBare compares with.
    frame->render(&m_drawing, QPoint(), QRegion(), QWidget::DrawChildren);
}

bool FrameGround::isBare(const QRect& area) const
{
    // Also keeps the pixel loops below within the image.
    if (!m_drawing.rect().contains(area))
        return false;
    for (const QObject* child : m_frame->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isHidden())
            continue;
        QRect taken;
        // Measured by its larger extent, so the spot stays free when the label is toggled. The
        // extra pixel means that a label ending at x = 20 lets a box start at 22.
        if (const auto* label = qobject_cast<const TMyLabel*>(widget))
            taken = QRect(label->pos(), LabelExtent(label)).adjusted(-1, -1, 1, 1);
        else if (qobject_cast<const QLabel*>(widget))
            taken = widget->geometry().adjusted(-1, -1, 1, 1);
        else if (qobject_cast<const TPaintBlock*>(widget)
            && !qobject_cast<const TPaintLink*>(widget))
            taken = widget->geometry();
        if (taken.intersects(area))
            return false;
    }
    const QRgb ground = m_frame->palette().color(QPalette::Window).rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_drawing.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] != ground)
                return false;
        }
    }
    return true;
}
