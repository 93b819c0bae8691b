/*
 * Paints one line of text in a line edit's panel, without being an editor. Setters and font
 * changes only mark the shaped text stale; the next paint rebuilds it through laidOutText and
 * reuses it until it goes stale again. Code that changes m_text or the font must therefore clear
 * m_laidOut, or the old glyphs stay on screen.
 */
#include "widgets/DigitBox.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The line edit's margins around its text line.
constexpr int kHorizontalMargin = 2;

} // namespace

TDigitBox::TDigitBox(QWidget* parent)
    : QWidget(parent)
{
    m_layout.setCacheEnabled(true);
}

void TDigitBox::setText(const QString& text)
{
    const QString kept = text.left(m_maxLength);
    // Compared after the cut: with a limit of 2, setting "123" over "12" changes nothing, so
    // neither a repaint nor an accessibility event follows.
    if (kept == m_text)
        return;
    m_text = kept;
    m_laidOut = false;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_text);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void TDigitBox::setMaxLength(int length)
{
    m_maxLength = length;
    // Cuts the present text to a lower limit. Raising the limit later does not bring the lost
    // characters back.
    setText(m_text);
}

void TDigitBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
    QWidget::changeEvent(event);
}

QTextLayout& TDigitBox::laidOutText()
{
    if (!m_laidOut) {
        m_layout.setText(m_text);
        m_layout.setFont(font());
        QTextOption option = m_layout.textOption();
        option.setTextDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        // Trailing spaces count in naturalTextWidth, which paintEvent uses to decide whether to
        // scroll.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_layout.createLine();
        m_layout.endLayout();
        m_laidOut = true;
    }
    return m_layout;
}

void TDigitBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();

    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    p.setClipRect(r);

    const QFontMetrics fm = fontMetrics();
    const int fmHeight = std::max(fm.boundingRect(m_text).height(), fm.height());
    const QRect lineRect(r.x() + kHorizontalMargin, r.y() + (r.height() - fmHeight + 1) / 2,
        r.width() - 2 * kHorizontalMargin, fmHeight);

    QTextLayout& layout = laidOutText();
    const QTextLine line = layout.lineAt(0);
    // Left aligned and vertically centred; a text wider than its line is
    // scrolled so that its end, where the cursor stands, shows.
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int hscroll = 0;
    if (widthUsed > lineRect.width()) {
        const int cursorX = qRound(line.cursorToX(int(m_text.size())));
        // Puts the cursor on the last visible column: with cursorX 24 and a width of 10 the scroll
        // is 15, leaving the cursor at 9.
        hscroll = std::max(0, cursorX - lineRect.width() + 1);
    }
    // Shifts by the difference in ascents, so the baseline stays put when a fallback font makes
    // the line taller.
    const QPoint topLeft
        = lineRect.topLeft() - QPoint(hscroll, qRound(line.ascent()) - fm.ascent());
    p.setPen(pal.text().color());
    layout.draw(&p, topLeft, {}, r);
}
