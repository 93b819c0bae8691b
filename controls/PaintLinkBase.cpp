/*
 * Decides whether a mouse press on a connection line belongs to it and raises the click on
 * release. A press that the parent's hit test gives elsewhere is ignored, so Qt offers it to the
 * parent, and a flag sends the following release the same way. The hit test is looked up on first
 * need and forgotten when the parent changes.
 */
#include "controls/PaintLinkBase.h"

#include <QMouseEvent>

#include "controls/LineHitTest.h"

void TPaintLinkBase::setLinkKind(TLinkKind kind)
{
    m_linkKind = kind;
    InvalidateStrokes();
    update();
}

const LineHitTest* TPaintLinkBase::ParentHitTest() const
{
    if (!m_hitTestKnown) {
        m_hitTest = dynamic_cast<const LineHitTest*>(parentWidget());
        m_hitTestKnown = true;
    }
    return m_hitTest;
}

void TPaintLinkBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        m_hitTestKnown = false;
    TPaintBlock::changeEvent(event);
}

bool TPaintLinkBase::PressIsMine(QMouseEvent* event) const
{
    const LineHitTest* hitTest = ParentHitTest();
    // Without a hit test in the parent, each press the control receives is its own.
    return !hitTest || hitTest->LineForPress(mapToParent(LineHitTest::PressedPixel(event))) == this;
}

void TPaintLinkBase::mousePressEvent(QMouseEvent* event)
{
    m_passedOn = !PressIsMine(event);
    if (m_passedOn) {
        event->ignore();
        return;
    }
    m_click.press(event);
}

void TPaintLinkBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_passedOn) {
        // With several buttons down, releases keep going to the parent until the last button is
        // up.
        if (event->buttons() == Qt::NoButton)
            m_passedOn = false;
        event->ignore();
        return;
    }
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
    m_passedOn = !PressIsMine(event);
    if (m_passedOn) {
        event->ignore();
        return;
    }
    // The second press of a double-click is no press: one click in all.
    event->accept();
}
