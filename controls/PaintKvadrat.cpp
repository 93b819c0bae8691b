#include "controls/PaintKvadrat.h"

#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include "controls/LineCanvas.h"

TPaintKvadrat::TPaintKvadrat(QWidget* owner)
    : TPaintBlock(owner)
{
    updateMouseArea();
}

QRect TPaintKvadrat::ClientRect() const { return rect().adjusted(1, 1, -1, -1); }

void TPaintKvadrat::DrawCaption(QPainter& canvas)
{
    DrawCaptionIn(canvas, ClientRect(), Qt::AlignCenter);
}

void TPaintKvadrat::DrawShape(QPainter& canvas)
{
    const QRect r = ClientRect();
    if (r.isEmpty())
        return;
    canvas.setPen(StrokePen(BorderColor()));
    LineCanvas(canvas, VisibleRect()).framedRect(r, Color());
}

void TPaintKvadrat::resizeEvent(QResizeEvent* event)
{
    TPaintBlock::resizeEvent(event);
    updateMouseArea();
}

void TPaintKvadrat::updateMouseArea()
{
    // The outer ring is not part of the control for the mouse: a press there
    // goes to whatever lies behind. An empty mask would mean "no mask" to Qt,
    // so a control that is all ring lets every press through instead.
    const QRect r = ClientRect();
    setAttribute(Qt::WA_TransparentForMouseEvents, r.isEmpty());
    if (r.isEmpty())
        clearMask();
    else
        setMask(QRegion(r));
}
