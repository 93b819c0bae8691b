#include "support/Uncovered.h"

#include <QRect>
#include <QWidget>

#include "controls/LineHitTest.h"
#include "controls/PaintBlock.h"
#include "controls/PaintLinkBase.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

bool IsUncovered(const QWidget* control, QPoint local)
{
    if (!control->rect().contains(local))
        return false;
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return true;
    const QPoint inParent = control->mapToParent(local);
    if (!parent->rect().contains(inParent))
        return false;
    const QWidget* top = parent->childAt(inParent);
    // A press that falls to a flowchart control, or to the frame itself,
    // goes to the line the frame's hit test names, and to no line where it
    // names none.
    const auto* hitTest = dynamic_cast<const LineHitTest*>(parent);
    if (hitTest && (!top || qobject_cast<const TPaintBlock*>(top))) {
        const TPaintLinkBase* line = hitTest->LineForPress(inParent);
        if (line || qobject_cast<const TPaintLinkBase*>(control))
            return line == control;
    }
    return top == control;
}

std::optional<QPoint> UncoveredPoint(const QWidget* control)
{
    // The middle of the pixel grid: the middle pixel, or the four nearest
    // the middle, of which the topmost left one wins.
    return UncoveredPoint(control, QPointF(control->width() - 1, control->height() - 1) / 2, {});
}

std::optional<QPoint> UncoveredPoint(
    const QWidget* control, QPointF near, const std::function<bool(QPoint)>& accept)
{
    const QRect area = control->rect();
    if (area.isEmpty())
        return std::nullopt;

    std::optional<QPoint> best;
    double bestDistance = 0; // squared
    const auto consider = [&](QPoint p) {
        if (!area.contains(p) || (accept && !accept(p)) || !IsUncovered(control, p))
            return;
        const double dx = p.x() - near.x(), dy = p.y() - near.y();
        const double distance = dx * dx + dy * dy;
        const bool better = !best || distance < bestDistance
            || (distance == bestDistance
                && (p.y() < best->y() || (p.y() == best->y() && p.x() < best->x())));
        if (better) {
            best = p;
            bestDistance = distance;
        }
    };

    // Square rings around the pixel nearest to near, outwards: a point of
    // ring r is at least r - 1 from near, so the search stops once the best
    // point found is nearer than that. The centre of a control is usually
    // uncovered, and then the first ring decides.
    const QPoint centre(int(std::floor(near.x())), int(std::floor(near.y())));
    const int farthest
        = std::max({ std::abs(centre.x() - area.left()), std::abs(area.right() - centre.x()),
            std::abs(centre.y() - area.top()), std::abs(area.bottom() - centre.y()) });
    for (int r = 0; r <= farthest; ++r) {
        if (best && r >= 1 && double(r - 1) * (r - 1) > bestDistance)
            break;
        if (r == 0) {
            consider(centre);
            continue;
        }
        for (int d = -r; d <= r; ++d) {
            consider(centre + QPoint(d, -r));
            consider(centre + QPoint(d, r));
        }
        for (int d = -r + 1; d <= r - 1; ++d) {
            consider(centre + QPoint(-r, d));
            consider(centre + QPoint(r, d));
        }
    }
    return best;
}

} // namespace testsupport
