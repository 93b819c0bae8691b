/*
 * Sizes labels to their captions with a single text measurement where that gives what the label
 * itself would work out, and falls back on adjustSize() elsewhere. SetCaption(),
 * SetShadowCaption() and CaptionSize() all end in TextSize(), so a size worked out without a label
 * agrees with one given to a label.
 */
#include "widgets/LabelText.h"

#include <QFontMetrics>
#include <QStyle>

namespace {

bool MeasuredDirectly(const QLabel* label)
{
    // Each condition rules out something that TextSize() leaves out of its sum; a new label
    // property that affects the size hint needs its own test here.
    return !label->isWindow() && !label->text().isEmpty() && label->textFormat() == Qt::PlainText
        && !label->wordWrap() && label->margin() == 0 && label->indent() < 0
        && label->frameWidth() == 0 && label->contentsMargins().isNull()
        && label->minimumSize().isNull() && label->buddy() == nullptr && label->pixmap().isNull()
        && !(label->textInteractionFlags()
            & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

// As the label's size hint measures an unwrapped plain text: aligned in the
// text's direction, without centring, tabs expanded, in a box 2000 pixels
// wide.
QSize TextSize(const QFontMetrics& metrics, const QString& text, Qt::Alignment alignment)
{
    const Qt::Alignment aligned = QStyle::visualAlignment(
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment);
    const int flags = int(aligned & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    return metrics.boundingRect(0, 0, 2000, 2000, flags, text).size();
}

QSize MeasuredSize(QLabel* label)
{
    // Polishing may change the font, so it has to come before the metrics are read.
    label->ensurePolished();
    return TextSize(label->fontMetrics(), label->text(), label->alignment());
}

} // namespace

void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    // Tested after setText(), because the new text decides too: an empty one goes to adjustSize().
    if (MeasuredDirectly(label))
        label->resize(MeasuredSize(label));
    else
        label->adjustSize();
}

void SetShadowCaption(QLabel* coloured, QLabel* white, const QString& text)
{
    if (!MeasuredDirectly(coloured) || !MeasuredDirectly(white) || white->font() != coloured->font()
        || white->alignment() != coloured->alignment()) {
        SetCaption(coloured, text);
        SetCaption(white, text);
        return;
    }
    coloured->setText(text);
    white->setText(text);
    // One size serves both layers, as their fonts and alignments were found equal above.
    const QSize size = MeasuredSize(coloured);
    coloured->resize(size);
    white->resize(size);
}

QSize CaptionSize(const QFont& font, const QString& text)
{
    return TextSize(QFontMetrics(font), text, Qt::AlignLeft | Qt::AlignVCenter);
}
