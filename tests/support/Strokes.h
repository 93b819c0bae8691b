#pragma once

// What the flowchart controls of a frame paint, pixel by pixel, for tests
// that compare the drawing with the flow graph, the hit test and the labels.

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class TPaintBlock;
class TPaintLink;

namespace testsupport {

int DistanceSquared(QPoint a, QPoint b);

// The pixels a control paints, in its parent's coordinates. For a line only
// its strokes in the border colour (no caption, no tick); for a vertex
// everything it paints, fill included.
std::vector<QPoint> PaintedPixels(TPaintBlock* control);

// The squared distance from p to the nearest of the pixels; INT_MAX when
// there are none.
int DistanceSquaredTo(const std::vector<QPoint>& pixels, QPoint p);

// The two ends of a straight line's stroke in its parent's coordinates: the
// tail first, the arrow's tip second.
struct LineEnds {
    QPoint tail;
    QPoint tip;
    bool hasHead;
};
// Nothing for the bent shapes, which the layouts do not use.
std::optional<LineEnds> EndsOf(const TPaintLink* line);

QString PointText(QPoint p);

} // namespace testsupport
