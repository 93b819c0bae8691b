#include "controls/PaintLinkBase.h"

#include <QMouseEvent>

void TPaintLinkBase::setLinkKind(TLinkKind kind)
{
    m_linkKind = kind;
    InvalidateStrokes();
    update();
}

void TPaintLinkBase::mousePressEvent(QMouseEvent* event)
{
    m_click.press(event);
}

void TPaintLinkBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.release(event, rect()))
        Q_EMIT OnClick(this);
}

void TPaintLinkBase::TakeRelease(QMouseEvent* event, bool onLine)
{
    if (m_click.release(event, onLine))
        Q_EMIT OnClick(this);
}

void TPaintLinkBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is no press: one click in all.
    event->accept();
}
