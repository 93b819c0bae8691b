#pragma once

#include <QLabel>
#include <QString>

// Sets a label's text and sizes the label to it as adjustSize() does; its
// position, and so its left edge, stays. A child label with a plain,
// unwrapped, non-empty text and no frame, margins, indent, buddy, minimum size
// or selectable text (every caption of the window) is measured with one text
// layout, where the label's own size hints would lay the text out three
// times.
void SetCaption(QLabel* label, const QString& text);

// Writes both layers of a two-layer shadow caption, the coloured one first.
// Layers of one font and alignment are measured once.
void SetShadowCaption(QLabel* coloured, QLabel* white, const QString& text);

// The size SetCaption gives a label of this font with a plain, unwrapped,
// left-aligned text and no frame, margin or indent, worked out without a
// label: a label made only to be measured tells assistive technology of
// its text, from an object gone a moment later.
QSize CaptionSize(const QFont& font, const QString& text);
