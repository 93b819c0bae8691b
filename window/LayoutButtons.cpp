/*
 * Builds the layout's flat buttons in two layers: the text button starts as the plain one and then
 * gets its caption, font and colour, so name, bounds and opacity are set in a single function.
 */
#include "window/LayoutButtons.h"

#include "widgets/SpeedButton.h"

void SetEnabledTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette pal = widget->palette();
    // This changes a copy of the palette; the widget takes the colours only at setPalette.
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
    widget->setPalette(pal);
}

TSpeedButton* MakeSpeedButton(
    QWidget* parent, const QString& name, const QRect& bounds, bool opaque)
{
    auto* button = new TSpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setOpaque(opaque);
    return button;
}

TSpeedButton* MakeTextButton(QWidget* parent, const QString& name, const QRect& bounds,
    const QString& caption, const QFont& font, const QColor& color, bool opaque)
{
    TSpeedButton* button = MakeSpeedButton(parent, name, bounds, opaque);
    button->setText(caption);
    button->setFont(font);
    SetEnabledTextColor(button, QPalette::ButtonText, color);
    return button;
}
