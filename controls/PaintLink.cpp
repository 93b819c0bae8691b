/*
 * Draws a connection line as polylines worked out from its kind and size, and lays a tick mark
 * over it while the check flag is set. tickMark alone supplies the end points for direct drawing,
 * the cached picture and the repaint rectangle, so the three agree. setCheck resets the tick's
 * colour and the shown-answer flag, so a caller that wants either to be different must set it
 * after setCheck.
 */
#include "controls/PaintLink.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include "controls/Colors.h"
#include "controls/ControlAccessibility.h"
#include "controls/LineCanvas.h"

namespace {

// Each stroke is a polyline: a move to its first point, then line-to through
// the rest.
void drawStrokes(LineCanvas& pen, std::initializer_list<std::initializer_list<QPoint>> strokes)
{
    for (const auto& stroke : strokes)
        pen.polyline(stroke);
}

// A 40 x 21 RightArr has cx = 20 and cy = 10: the shaft runs from (1, 10) to (39, 10), and the
// arms end at (30, 5) and (30, 15). Coordinates equal to w or h lie one past the last column or
// row.
void drawShapeStrokes(LineCanvas& pen, TLinkKind kind, int w, int h)
{
    const int cx = w / 2;
    const int cy = h / 2;
    using P = QPoint;
    // For an arrow, the first polyline runs along the whole line and on into one arm of the head;
    // the second starts again at the tip for the other arm.
    switch (kind) {
    case TLinkKind::VertLine:
        drawStrokes(pen, { { P(cx, 1), P(cx, h - 1) } });
        break;
    case TLinkKind::HorizLine:
        drawStrokes(pen, { { P(1, cy), P(w - 1, cy) } });
        break;
    case TLinkKind::LeftArr:
        drawStrokes(
            pen, { { P(w - 1, cy), P(1, cy), P(11, cy - 5) }, { P(1, cy), P(11, cy + 5) } });
        break;
    case TLinkKind::RightArr:
        drawStrokes(pen,
            { { P(1, cy), P(w - 1, cy), P(w - 10, cy - 5) }, { P(w - 1, cy), P(w - 10, cy + 5) } });
        break;
    case TLinkKind::TopArr:
        drawStrokes(
            pen, { { P(cx, h - 1), P(cx, 1), P(cx - 5, 11) }, { P(cx, 1), P(cx + 5, 11) } });
        break;
    case TLinkKind::DownArr:
        drawStrokes(pen,
            { { P(cx, 1), P(cx, h - 1), P(cx + 5, h - 10) }, { P(cx, h - 1), P(cx - 5, h - 10) } });
        break;
    // The upright run keeps 5 pixels from the right edge, which leaves room for the head on both
    // sides. At 50 x 40 it goes down x = 45 to the tip (45, 40), with arms to (50, 30) and (40,
    // 30).
    case TLinkKind::LeftBottomArr:
        drawStrokes(pen,
            { { P(0, 0), P(w - 5, 0), P(w - 5, h), P(w, h - 10) },
                { P(w - 5, h), P(w - 10, h - 10) } });
        break;
    case TLinkKind::RightBottomArr:
        drawStrokes(
            pen, { { P(w, 0), P(5, 0), P(5, h), P(0, h - 10) }, { P(5, h), P(10, h - 10) } });
        break;
    case TLinkKind::BottomRightArr:
        drawStrokes(
            pen, { { P(0, h), P(0, 5), P(w, 5), P(w - 10, 0) }, { P(w, 5), P(w - 10, 10) } });
        break;
    case TLinkKind::BottomLeftArr:
        drawStrokes(
            pen, { { P(w - 1, h), P(w - 1, 5), P(0, 5), P(10, 0) }, { P(0, 5), P(10, 10) } });
        break;
    case TLinkKind::LeftTopArr:
        drawStrokes(pen,
            { { P(0, h - 1), P(w - 5, h - 1), P(w - 5, 0), P(w, 10) },
                { P(w - 5, 0), P(w - 10, 10) } });
        break;
    case TLinkKind::RightTopArr:
        drawStrokes(
            pen, { { P(w, h - 1), P(5, h - 1), P(5, 0), P(0, 10) }, { P(5, 0), P(10, 10) } });
        break;
    case TLinkKind::TopRightArr:
        drawStrokes(pen,
            { { P(0, 0), P(0, h - 5), P(w, h - 5), P(w - 10, h - 10) },
                { P(w, h - 5), P(w - 10, h) } });
        break;
    case TLinkKind::TopLeftArr:
        drawStrokes(pen,
            { { P(w - 1, 0), P(w - 1, h - 5), P(0, h - 5), P(10, h - 10) },
                { P(0, h - 5), P(10, h) } });
        break;
    }
}

// The tick mark: two single strokes on the middle of the line.
struct TickStroke {
    QPoint from;
    QPoint to;
};
using TickMark = std::array<TickStroke, 2>;

TickMark tickMark(TLinkKind kind, int w, int h)
{
    const int cx = w / 2;
    const int cy = h / 2;
    using P = QPoint;
    switch (kind) {
    case TLinkKind::VertLine:
    case TLinkKind::HorizLine:
    case TLinkKind::LeftArr:
    case TLinkKind::RightArr:
    case TLinkKind::TopArr:
    case TLinkKind::DownArr:
        // Straight kinds share the cross around the middle of the control, returned after the
        // switch.
        break;
    // Bent kinds are ticked on their long run, not in the middle of the rectangle: here that run
    // is at x = w - 5, so the cross spans w - 10 to w. A change to a run in drawShapeStrokes needs
    // the same change here.
    case TLinkKind::LeftBottomArr:
    case TLinkKind::LeftTopArr:
        return { { { P(w - 10, cy - 5), P(w, cy + 5) }, { P(w - 10, cy + 5), P(w, cy - 5) } } };
    case TLinkKind::RightBottomArr:
    case TLinkKind::RightTopArr:
        return { { { P(0, cy - 5), P(10, cy + 5) }, { P(10, cy - 5), P(0, cy + 5) } } };
    case TLinkKind::BottomRightArr:
    case TLinkKind::BottomLeftArr:
        return { { { P(cx - 5, 0), P(cx + 5, 10) }, { P(cx + 5, 0), P(cx - 5, 10) } } };
    case TLinkKind::TopRightArr:
        return { { { P(cx - 5, h - 10), P(cx + 5, h) }, { P(cx + 5, h - 10), P(cx, h) } } };
    case TLinkKind::TopLeftArr:
        return { { { P(cx - 5, h - 9), P(cx + 5, h - 1) }, { P(cx + 5, h - 9), P(cx, h - 1) } } };
    }
    return { { { P(cx + 5, cy - 5), P(cx - 5, cy + 5) },
        { P(cx - 5, cy - 5), P(cx + 5, cy + 5) } } };
}

void drawTickMark(LineCanvas& pen, TLinkKind kind, int w, int h)
{
    for (const TickStroke& stroke : tickMark(kind, w, h))
        pen.polyline({ stroke.from, stroke.to });
}

// Every pixel a write of Check can change.
QRect tickBox(TLinkKind kind, int w, int h)
{
    // Starts as a null rectangle, which the first union simply replaces. A straight 40 x 21 line
    // gives (15, 5) to (25, 15), both corners included, so 11 x 11 pixels.
    QRect box;
    for (const TickStroke& stroke : tickMark(kind, w, h)) {
        // Strokes run in either direction, so the corners come from the smaller and the larger of
        // each coordinate.
        const QPoint topLeft(
            std::min(stroke.from.x(), stroke.to.x()), std::min(stroke.from.y(), stroke.to.y()));
        const QPoint bottomRight(
            std::max(stroke.from.x(), stroke.to.x()), std::max(stroke.from.y(), stroke.to.y()));
        box |= QRect(topLeft, bottomRight);
    }
    return box;
}

}

TPaintLink::TPaintLink(QWidget* owner)
    : TPaintLinkBase(owner)
    , m_tickColor(Colors::clRed)
{
}

void TPaintLink::setCheck(bool value)
{
    const bool was = m_check;
    m_check = value;
    m_tickColor = Colors::clRed;
    m_shownAnswer = false;
    if (!m_tickable)
        m_check = false;
    // Compared after the tickable test: writing true to an unticked, untickable line changes
    // nothing and notifies nobody, while any write to a ticked one that has become untickable
    // clears it and notifies.
    if (m_check != was)
        NotifyCheckedChanged(this);
    // Only the tick mark can change: the controls that overlap the rest of
    // the line, and their captions, need not repaint.
    update(tickBox(LinkKind(), width(), height()));
}

void TPaintLink::DrawShape(QPainter& canvas)
{
    // The line goes first so that the tick lies on top of it.
    DrawStrokes(canvas);
    if (!m_check)
        return;
    LineCanvas pen(canvas, VisibleRect());
    // The picture replaces the strokes only under plain painting. In another mode its transparent
    // pixels could count too: CompositionMode_Source, for one, would clear the canvas across the
    // whole box.
    if (pen.isPixelExact() && canvas.opacity() == 1.0
        && canvas.compositionMode() == QPainter::CompositionMode_SourceOver) {
        const TickPicture& tick = TickPictureForShape();
        canvas.drawImage(tick.box.topLeft(), tick.image);
        return;
    }
    // DrawStrokes left the border colour in the pen, so the tick needs its own.
    canvas.setPen(StrokePen(m_tickColor));
    drawTickMark(pen, LinkKind(), width(), height());
}

void TPaintLink::setTickColor(const QColor& color)
{
    if (color == m_tickColor)
        return;
    m_tickColor = color;
    // Without a tick nothing on screen depends on the colour; the next painted tick reads it then.
    if (m_check)
        update(tickBox(LinkKind(), width(), height()));
}

const TPaintLink::TickPicture& TPaintLink::TickPictureForShape()
{
    TickPicture& tick = m_tickPicture;
    // The picture depends on kind, size and colour, so a change of one of them redraws it, while
    // moving the line does not. A default QSize is empty, which keeps the initial entry from
    // passing as a finished picture.
    if (tick.kind == LinkKind() && tick.size == size() && tick.color == m_tickColor.rgb()
        && !tick.size.isEmpty())
        return tick;
    tick.kind = LinkKind();
    tick.size = size();
    tick.color = m_tickColor.rgb();
    // The box holds the strokes' end points too, which a stroke leaves out.
    tick.box = tickBox(LinkKind(), width(), height());
    tick.image = QImage(tick.box.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill they would show around the strokes.
    tick.image.fill(Qt::transparent);
    QPainter painter(&tick.image);
    // Strokes are given in the control's coordinates, so the box's corner, (15, 5) for a straight
    // 40 x 21 line, has to land on the image's (0, 0).
    painter.translate(-tick.box.topLeft());
    painter.setPen(StrokePen(m_tickColor));
    LineCanvas pen(painter);
    drawTickMark(pen, LinkKind(), width(), height());
    return tick;
}

void TPaintLink::DrawStrokes(QPainter& canvas)
{
    LineCanvas pen(canvas, VisibleRect());
    canvas.setPen(StrokePen(BorderColor()));
    drawShapeStrokes(pen, LinkKind(), width(), height());
}

void TPaintLink::DrawCaption(QPainter& canvas)
{
    Qt::Alignment alignment;
    switch (LinkKind()) {
    case TLinkKind::VertLine:
    case TLinkKind::HorizLine:
    case TLinkKind::TopArr:
    case TLinkKind::DownArr:
        alignment = Qt::AlignTop | Qt::AlignRight;
        break;
    case TLinkKind::LeftArr:
    case TLinkKind::RightArr:
        alignment = Qt::AlignTop | Qt::AlignHCenter;
        break;
    default:
        alignment = Qt::AlignCenter;
        break;
    }
    DrawCaptionIn(canvas, ClientRect(), alignment);
}
