#include "widgets/ScrollBarStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

class DirectLineScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        // One pixel beyond the bar on every side, so that at any scale the
        // clip covers every device pixel of the bar and leaves the system
        // clip as the only limit.
        painter->setClipRect(option->rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void UseDirectLineScrollBars(QAbstractScrollArea* area)
{
    // Over the style the application's proxy (the focus marks') stands on.
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    QStyle* base = QStyleFactory::create(style->name());
    if (!base)
        return;
    auto* bars = new DirectLineScrollBarStyle(base);
    bars->setParent(area);
    area->horizontalScrollBar()->setStyle(bars);
    area->verticalScrollBar()->setStyle(bars);
}
