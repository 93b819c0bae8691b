#include "controls/PaintLinkBase.h"

#include <QMouseEvent>

void TPaintLinkBase::setLinkKind(TLinkKind kind)
{
    m_linkKind = kind;
    update();
}

void TPaintLinkBase::mousePressEvent(QMouseEvent* event)
{
    // Qt grabs the mouse for the pressed widget until the release.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TPaintLinkBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick(this);
}

void TPaintLinkBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is no press: one click in all.
    event->accept();
}
