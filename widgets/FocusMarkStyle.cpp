#include "widgets/FocusMarkStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (!(option->state & State_KeyboardFocusChange))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(FocusMarkColor(option->palette), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    // The stock style tells a push button's focus only by a bluer outline,
    // the same as a default button's: the box is drawn inside it too.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
};

} // namespace

QColor FocusMarkColor(const QPalette& palette)
{
    // Half as light as the highlight: 6:1 on the window's grey for the
    // stock highlight.
    return palette.color(QPalette::Highlight).darker(150);
}

void UseVisibleFocusMarks()
{
    if (dynamic_cast<FocusMarkStyle*>(QApplication::style()))
        return;
    // The proxy takes the base style over, and the application the proxy.
    QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}
