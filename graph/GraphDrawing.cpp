/*
 * Paints a state graph from places computed beforehand. DrawGraph draws the transitions first and
 * the states over them, so the filled circles cover any curve that runs beneath. Places and texts
 * are matched by index, so the geometry must have been laid out from the same graph. The painter's
 * own state is saved at the start and restored at the end.
 */
#include "graph/GraphDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "graph/GraphStyle.h"

namespace {

// Leaves the painter without a pen and with a filled brush, so callers set both again before
// drawing anything else.
void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip, const QColor& colour)
{
    QPointF direction = tip - from;
    const double length = std::hypot(direction.x(), direction.y());
    // Coinciding points give no direction, and dividing by their length would fail.
    if (length < 1e-6)
        return;
    direction /= length;
    const QPointF normal(-direction.y(), direction.x());
    const double head = 9;
    const QPointF base = tip - direction * head;
    const QPointF points[] = { tip, base + normal * 3.5, base - normal * 3.5 };
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points, 3);
}

QColor TransitionColour(const GraphMarks& marks, int t)
{
    // Selection wins over the fault colour. The faulty list may be shorter than the transitions,
    // or empty: a missing entry counts as not faulty.
    if (t == marks.selectedTransition)
        return GraphStyle::kSelected;
    if (std::size_t(t) < marks.faulty.size() && marks.faulty[std::size_t(t)])
        return GraphStyle::kFaulty;
    return GraphStyle::kInk;
}

} // namespace

void DrawGraph(QPainter& painter, const StateGraph& graph, const GraphGeometry& geometry,
    const GraphMarks& marks)
{
    if (!geometry.ok())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont labelFont = GraphStyle::LabelFont();
    for (int t = 0; t < int(geometry.transitions.size()); ++t) {
        const TransitionPlace& where = geometry.transitions[std::size_t(t)];
        if (where.spline.empty())
            continue;
        const QColor colour = TransitionColour(marks, t);
        const bool selected = t == marks.selectedTransition;
        QPainterPath path(where.spline.front());
        // Each segment adds three points to the start, so 7 points make two curves, at i = 1 and
        // 4.
        for (std::size_t i = 1; i + 2 < where.spline.size(); i += 3)
            path.cubicTo(where.spline[i], where.spline[i + 1], where.spline[i + 2]);
        // The previous arrow head left a filled brush, which would fill the area under this curve.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, selected ? 2.2 : 1.2));
        painter.drawPath(path);
        DrawArrowHead(painter, where.spline.back(), where.arrowTip, colour);
        if (where.labelBox.isEmpty())
            continue;
        painter.setFont(labelFont);
        // The arrow head switched the pen off, and text is drawn with the pen.
        painter.setPen(colour);
        QFont font = labelFont;
        font.setBold(selected);
        painter.setFont(font);
        // The box was measured in the regular font, so a bold label may be wider; it stays centred
        // and unclipped.
        painter.drawText(where.labelBox, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
            graph.transitionLabel(t));
    }

    const QFont stateFont = GraphStyle::StateFont();
    painter.setFont(stateFont);
    for (int s = 0; s < int(geometry.states.size()); ++s) {
        const StatePlace& place = geometry.states[std::size_t(s)];
        // A radius of 0 is the default of a state the layout did not place.
        if (place.radius <= 0)
            continue;
        const bool selected = s == marks.selectedState;
        const QColor colour = selected ? GraphStyle::kSelected : GraphStyle::kInk;
        painter.setPen(QPen(colour, selected ? 2.2 : 1.2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(place.centre, place.radius, place.radius);
        painter.setPen(colour);
        const QRectF box(place.centre - QPointF(place.radius, place.radius),
            QSizeF(2 * place.radius, 2 * place.radius));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, graph.stateLabel(s));
        if (graph.states[std::size_t(s)].name == StateName(1)) {
            const QPointF tip = place.centre - QPointF(place.radius, 0);
            const QPointF tail = tip - QPointF(GraphStyle::kInitialArrow, 0);
            painter.setPen(QPen(GraphStyle::kInk, 1.2));
            // The line stops 4 short of the tip, inside the 9 long head, so its blunt end does not
            // blur the point.
            painter.drawLine(tail, tip - QPointF(4, 0));
            DrawArrowHead(painter, tail, tip, GraphStyle::kInk);
        }
    }
    painter.restore();
}
