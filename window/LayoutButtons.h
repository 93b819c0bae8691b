#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;
class TSpeedButton;

// The colour of a control's text in its enabled states; a disabled control
// keeps the style's greyed text.
void SetEnabledTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// A flat button of the layout at its place, named, filled with the button
// face first where it is opaque.
TSpeedButton* MakeSpeedButton(
    QWidget* parent, const QString& name, const QRect& bounds, bool opaque);

// A flat button with a caption in this font and, while enabled, this colour.
TSpeedButton* MakeTextButton(QWidget* parent, const QString& name, const QRect& bounds,
    const QString& caption, const QFont& font, const QColor& color, bool opaque);
