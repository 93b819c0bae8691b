#pragma once

#include "catalogue/LinkKind.h"
#include "controls/ClickOnRelease.h"
#include "controls/PaintBlock.h"

class LineHitTest;

// A connection line: a shape and a click event raised on release inside the
// control after a press inside it. In a container with a hit test
// (LineHitTest) a press is the line's only where the hit test says so.
class TPaintLinkBase : public TPaintBlock {
    Q_OBJECT

public:
    using TPaintBlock::TPaintBlock;

    TLinkKind LinkKind() const { return m_linkKind; }
    void setLinkKind(TLinkKind kind); // always invalidates

    // A press and its release that the parent's hit test (LineHitTest)
    // hands to this line although the toolkit gave them to another control;
    // `onLine` says whether the release lies on this line.
    void TakePress(QMouseEvent* event) { m_click.press(event); }
    void TakeRelease(QMouseEvent* event, bool onLine);

    // The click of the keyboard and of assistive technology: the same
    // event a mouse click raises, so it takes the same way.
    void Click() { Q_EMIT OnClick(this); }

Q_SIGNALS:
    void OnClick(TPaintLinkBase* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // False when the parent's hit test gives a press at this point of the
    // line to another line or to none.
    bool PressIsMine(QMouseEvent* event) const;
    // The parent's hit test, or nullptr when the parent has none; looked up
    // once per parent, since every press asks it.
    const LineHitTest* ParentHitTest() const;

    TLinkKind m_linkKind = TLinkKind::VertLine;
    ClickOnRelease m_click;
    bool m_passedOn = false; // the press went to the parent, and so goes its release
    mutable const LineHitTest* m_hitTest = nullptr;
    mutable bool m_hitTestKnown = false; // m_hitTest is the current parent's
};
