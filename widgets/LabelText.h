#pragma once

#include <QLabel>
#include <QString>

// Sets a label's text and sizes the label to it; its position, and so its
// left edge, stays.
inline void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// Writes both layers of a two-layer shadow caption, the coloured one first.
inline void SetShadowCaption(QLabel* coloured, QLabel* white, const QString& text)
{
    SetCaption(coloured, text);
    SetCaption(white, text);
}
