#include "controls/PaintKvadrat.h"

#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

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
    canvas.fillRect(r, Color());
    // Frame: one pixel on the inside of r.
    const QColor border = BorderColor();
    canvas.fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
    canvas.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
    canvas.fillRect(QRect(r.left(), r.top(), 1, r.height()), border);
    canvas.fillRect(QRect(r.right(), r.top(), 1, r.height()), border);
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
