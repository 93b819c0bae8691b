/*
 * Paints a flat button in one of two ways: without a picture the base class draws all of it; with
 * one the style draws the frame and the picture goes on top.
 */
#include "widgets/SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "controls/Colors.h"

TSpeedButton::TSpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void TSpeedButton::setOpaque(bool opaque)
{
    setAutoFillBackground(opaque);
    if (opaque) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, Colors::clBtnFace);
        setPalette(pal);
        setBackgroundRole(QPalette::Button);
    }
}

void TSpeedButton::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    // The frame under the mouse or while pressed; no label.
    p.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool down = option.state & QStyle::State_Sunken;
    // The logical size, so a 460 x 500 pixmap of ratio 2 is centred as 230 x 250.
    const QSize size = m_picture.deviceIndependentSize().toSize();
    // The + 1 puts an odd spare pixel on the left or top: width 25 and picture 20 give x = 3.
    QPoint at((width() - size.width() + 1) / 2, (height() - size.height() + 1) / 2);
    if (down)
        at += QPoint(1, 1);
    p.setClipRect(rect());
    p.drawPixmap(at, m_picture);
}
