#pragma once

#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace testsupport {

// Whether a click at local (the control's own coordinates) reaches the
// control: the point lies inside the control and inside its parent, and no
// sibling in front of the control (nor anything such a sibling holds)
// covers it. A line in a frame is reached only where the frame's hit test
// hands a press to it, near its stroke; one without a click handler never.
bool IsUncovered(const QWidget* control, QPoint local);

// The uncovered point of the control nearest to its centre, where a student
// aims; nothing when it is covered everywhere.
std::optional<QPoint> UncoveredPoint(const QWidget* control);

// The uncovered point of the control nearest to near among the points that
// accept takes (every point when accept is empty); nothing when there is
// none. Of points equally near, the topmost, then the leftmost.
std::optional<QPoint> UncoveredPoint(
    const QWidget* control, QPointF near, const std::function<bool(QPoint)>& accept);

} // namespace testsupport
