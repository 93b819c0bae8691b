/*
 * Paints a coloured panel from the outside in: fill, optional black border, then the bevel inside
 * what is left.
 */
#include "widgets/Panel.h"

#include <QPainter>

#include "controls/Colors.h"

TPanel::TPanel(QWidget* parent, const QColor& color, bool singleBorder)
    : QWidget(parent)
    , m_singleBorder(singleBorder)
{
    // Qt does not clear the background of an opaque widget, so paintEvent() must cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColor(color);
}

void TPanel::setColor(const QColor& color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

QRect TPanel::InnerRect() const
{
    // A 100 x 50 panel leaves 98 x 48 at (1, 1), or 96 x 46 at (2, 2) with the border.
    const int edge = m_singleBorder ? 2 : 1;
    return rect().adjusted(edge, edge, -edge, -edge);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);

    QRect r = rect();
    if (m_singleBorder) {
        p.setPen(Colors::clBlack);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // A 2 x 2 panel with a border has no room for the bevel.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Bevel: light on the top and left edges, shadow on the bottom and right
    // edges, the shadow owning both corners it touches.
    p.setPen(Colors::clWhite);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(Colors::clGray);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}
