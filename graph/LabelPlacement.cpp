/*
 * Moves transition labels that crowd a circle, another label or a foreign curve. ClearLabels
 * samples the curves as points, tests the labels with Scene::clear and tries places beside the
 * label's own curve, taking the first clear one. Curves and circles stay put; only label boxes
 * change, and later tests see the new boxes because Scene refers to the live geometry.
 */
#include "graph/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStepsPerSegment = 16;
// A label keeps this far from every curve but its own.
constexpr double kClearance = 3;
// And stands this far from its own.
constexpr double kOffset = 2;

// Zero for a point inside the box. For a box from 0 to 10, a point level with it at x = 13 is 3
// away.
double Distance(const QRectF& box, const QPointF& p)
{
    const double dx = std::max({ box.left() - p.x(), 0.0, p.x() - box.right() });
    const double dy = std::max({ box.top() - p.y(), 0.0, p.y() - box.bottom() });
    return std::hypot(dx, dy);
}

struct Scene {
    const GraphGeometry& geometry;
    std::vector<std::vector<QPointF>> curves;

    bool clear(std::size_t label, const QRectF& box) const
    {
        for (const StatePlace& state : geometry.states)
            if (Distance(box, state.centre) < state.radius + kClearance)
                return false;
        for (std::size_t t = 0; t < geometry.transitions.size(); ++t)
            if (t != label && box.intersects(geometry.transitions[t].labelBox))
                return false;
        // The label must also be nearer its own curve than any other, by at least 1, so that it
        // reads as belonging there: at 4 from its own, others must be 5 away; at 0, kClearance
        // asks for 3.
        const double own = ::Distance(box, curves[label]);
        for (std::size_t t = 0; t < curves.size(); ++t)
            if (t != label && ::Distance(box, curves[t]) < std::max(own + 1, kClearance))
                return false;
        return true;
    }
};

} // namespace

// One segment yields 21 points: the start, 16 along the curve and 4 on the straight run to the
// arrow tip, so labels keep off the arrow too.
std::vector<QPointF> CurvePoints(const TransitionPlace& where)
{
    std::vector<QPointF> points;
    const std::vector<QPointF>& s = where.spline;
    if (s.empty())
        return points;
    points.push_back(s.front());
    for (std::size_t i = 1; i + 2 < s.size(); i += 3) {
        for (int k = 1; k <= kStepsPerSegment; ++k) {
            const double t = double(k) / kStepsPerSegment;
            const double u = 1 - t;
            points.push_back(u * u * u * s[i - 1] + 3 * u * u * t * s[i] + 3 * u * t * t * s[i + 1]
                + t * t * t * s[i + 2]);
        }
    }
    for (int k = 1; k <= 4; ++k)
        points.push_back(s.back() + (where.arrowTip - s.back()) * (k / 4.0));
    return points;
}

double Distance(const QRectF& box, const std::vector<QPointF>& points)
{
    // With no points the distance stays huge, so a transition without a curve blocks no label.
    double nearest = 1e9;
    for (const QPointF& p : points)
        nearest = std::min(nearest, Distance(box, p));
    return nearest;
}

void ClearLabels(GraphGeometry& geometry)
{
    Scene scene { geometry, {} };
    for (const TransitionPlace& where : geometry.transitions)
        scene.curves.push_back(CurvePoints(where));
    // From the curve's middle outwards, on either side.
    const double along[] = { 0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.15, 0.85, 0.1, 0.9 };
    // A label moved late in a pass may open room for an earlier one, hence the repeats, limited to
    // three.
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (std::size_t t = 0; t < geometry.transitions.size(); ++t) {
            TransitionPlace& where = geometry.transitions[t];
            const std::vector<QPointF>& curve = scene.curves[t];
            if (where.labelBox.isEmpty() || curve.size() < 3 || scene.clear(t, where.labelBox))
                continue;
            const QSizeF size = where.labelBox.size();
            for (const double fraction : along) {
                // Clamped so that both neighbours exist for the tangent: with 21 points, 0.5 gives
                // index 10, within 1 to 19.
                const std::size_t i = std::clamp<std::size_t>(
                    std::size_t(fraction * double(curve.size() - 1)), 1, curve.size() - 2);
                QPointF tangent = curve[i + 1] - curve[i - 1];
                const double length = std::hypot(tangent.x(), tangent.y());
                if (length < 1e-6)
                    continue;
                tangent /= length;
                const QPointF normal(-tangent.y(), tangent.x());
                // Half the box's extent along the normal, plus the gap. A 20 by 12 label stands 6
                // + 2 = 8 from a horizontal curve and 10 + 2 = 12 from a vertical one.
                const double reach = std::abs(normal.x()) * size.width() / 2
                    + std::abs(normal.y()) * size.height() / 2 + kOffset;
                bool placed = false;
                for (const double side : { 1.0, -1.0 }) {
                    const QPointF centre = curve[i] + normal * (side * reach);
                    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
                    if (scene.clear(t, box)) {
                        where.labelBox = box;
                        placed = moved = true;
                        break;
                    }
                }
                // When no candidate is clear, the label keeps its old place.
                if (placed)
                    break;
            }
        }
        // Nothing changed, so another pass would find the same.
        if (!moved)
            break;
    }
}
