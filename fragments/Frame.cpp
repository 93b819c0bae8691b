/*
 * Builds a frame's controls from its layout rows and turns mouse events into clicks on the nearest
 * clickable stroke. A line's click event runs PaintLinkClick, which hands the line's number and
 * answer flag to the virtual LinkClicked, where a subclass gives the click its meaning. The
 * marking lock is not tested on this path; that is up to the handler, as in TE.
 */
#include "fragments/Frame.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>

#include "catalogue/Catalogue.h"
#include "controls/Colors.h"
#include "controls/LayoutFonts.h"
#include "controls/PaintKvadrat.h"
#include "controls/PaintLink.h"
#include "controls/PaintOval.h"
#include "controls/PaintRomb.h"

namespace {

// The branch captions of the drawings, for lupdate.
[[maybe_unused]] constexpr const char* kBranchCaptions[]
    = { QT_TRANSLATE_NOOP("Scheme", "Да"), QT_TRANSLATE_NOOP("Scheme", "Нет") };

QString TranslatedByCatalogues(const char* caption)
{
    return QCoreApplication::translate("Scheme", caption);
}

// Never null: SetCaptionTranslation turns nullptr back into the catalogue lookup, so it is called
// without a test.
CaptionTranslation g_captionTranslation = TranslatedByCatalogues;

// The blanks after a caption place it in its rectangle: they stay.
QString TranslatedCaption(const char* caption)
{
    const QString text = QString::fromUtf8(caption);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    // A caption that is empty or all blanks has nothing to look up. Otherwise only the text before
    // the blanks is the key: "Да" with two blanks is looked up as "Да" and gets its two blanks
    // back.
    if (end == 0)
        return text;
    return g_captionTranslation(text.left(end).toUtf8().constData()) + text.mid(end);
}

TPaintBlock* CreateControl(ControlKind kind, QWidget* owner)
{
    switch (kind) {
    case ControlKind::Oval:
        return new TPaintOval(owner);
    case ControlKind::Kvadrat:
        return new TPaintKvadrat(owner);
    case ControlKind::Romb:
        return new TPaintRomb(owner);
    case ControlKind::Link:
        return new TPaintLink(owner);
    }
    // The constructor uses the result untested, so a new ControlKind needs its own case above.
    return nullptr;
}

QFont ControlFont(int pixelSize)
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), pixelSize, true);
}

void ApplyFont(TPaintBlock* control, FontRole role)
{
    // Built once and shared by every control that uses them.
    static const QFont font11 = ControlFont(11);
    static const QFont font13 = ControlFont(13);
    // These defaults are the Vertex look; Terminal changes only the size and Caption only the
    // colour.
    const QFont* font = &font11;
    QColor color = Colors::clWindowText;
    switch (role) {
    case FontRole::None:
        return; // keeps following the frame's font and text colour
    case FontRole::Vertex:
        break;
    case FontRole::Terminal:
        font = &font13;
        break;
    case FontRole::Caption:
        color = Colors::clBlue;
        break;
    }
    control->setOwnFont(*font);
    control->setFontColor(color);
}

} // namespace

void SetCaptionTranslation(CaptionTranslation translation)
{
    g_captionTranslation = translation ? translation : TranslatedByCatalogues;
}

TFrame::TFrame(QWidget* owner, const FrameLayout& frameLayout)
    : QWidget(owner)
{
    // Slots that no clickable row fills must read as not clickable, or PaintLinkClick would pass
    // their numbers on.
    m_clickFlags.fill(kNotClickable);
    setObjectName(QString::fromStdString(frameLayout.componentName));
    resize(frameLayout.width, frameLayout.height);
    // Its own background, not the parent's.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::clWindow);
    setPalette(pal);

    // Row order matters: later siblings are stacked above earlier ones, and ClickableLineNear
    // prefers the later of two equally near lines.
    for (const ControlLayout& row : frameLayout.controls) {
        TPaintBlock* control = CreateControl(row.kind, this);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setBounds(row.left, row.top, row.width, row.height);
        control->setCaption(TranslatedCaption(row.caption));
        if (row.color == ColorRole::Window)
            control->setColor(Colors::clWindow);
        ApplyFont(control, row.font);
        if (!row.isLink())
            continue;
        auto* line = static_cast<TPaintLink*>(control);
        line->setLinkKind(row.shape);
        line->setCheck(false);
        const int n = row.lineNumber();
        // A line numbered outside 1 to 21 is still drawn, but Link cannot find it, clicks on it
        // are not connected and SetLinesTickable passes it by.
        if (n < 1 || n >= kLineSlots)
            continue;
        m_links[n] = line;
        if (!row.isClickable())
            continue;
        m_clickFlags[n] = row.click;
        m_clickableLines.push_back(line);
        connect(line, &TPaintLinkBase::OnClick, this, [this, n] { PaintLinkClick(n); });
    }
}

TPaintLink* TFrame::Link(int n) const { return n >= 1 && n < kLineSlots ? m_links[n] : nullptr; }

void TFrame::PaintLinkClick(int n)
{
    if (n < 1 || n >= kLineSlots || m_clickFlags[n] == kNotClickable)
        return;
    LinkClicked(n, m_clickFlags[n]);
}

void TFrame::LinkClicked(int, int) { }

void TFrame::SetLinesTickable(bool tickable)
{
    m_linesTickable = tickable;
    // Only the flag changes here: a tick already on a line stays until the next setCheck.
    for (TPaintLink* line : m_links) {
        if (line)
            line->setTickable(tickable);
    }
}

TPaintLink* TFrame::ClickableLineNear(QPoint p) const
{
    TPaintLink* nearest = nullptr;
    int nearestDistance = 0;
    for (TPaintLink* line : m_clickableLines) {
        // The rectangle test spares distant lines the stroke measurement. A 40 x 21 line at (100,
        // 50) is measured for x from 95 to 144 and y from 45 to 75.
        if (line->isHidden() || !line->isEnabled()
            || !line->geometry()
                    .adjusted(-kStrokeReach, -kStrokeReach, kStrokeReach, kStrokeReach)
                    .contains(p))
            continue;
        const int d = line->StrokeDistanceSquared(line->mapFromParent(p), kStrokeReach);
        // A negative distance counts as out of reach. With <= an equal distance goes to the line
        // created later.
        if (d >= 0 && (!nearest || d <= nearestDistance)) {
            nearest = line;
            nearestDistance = d;
        }
    }
    return nearest;
}

TPaintLinkBase* TFrame::LineForPress(QPoint p) const { return ClickableLineNear(p); }

bool TFrame::RouteMouse(QMouseEvent* event)
{
    const QPoint at = PressedPixel(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Overwritten even when no line is near, so that a release cannot go to the line of an
        // earlier press.
        m_pressTarget = ClickableLineNear(at);
        if (!m_pressTarget)
            return false;
        // The second press of a double-click is no press for a line.
        if (event->type() == QEvent::MouseButtonPress)
            m_pressTarget->TakePress(event);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        TPaintLink* line = m_pressTarget;
        if (!line)
            return false;
        // On a release, buttons() holds those still down, so with two buttons pressed the target
        // stays until the last one is let go.
        if (event->buttons() == Qt::NoButton)
            m_pressTarget = nullptr;
        const QPoint local = line->mapFromParent(at);
        // Wider than the rule for a press: the release also counts anywhere in the line's
        // rectangle, not just near its stroke.
        line->TakeRelease(event,
            line->rect().contains(local) || line->StrokeDistanceSquared(local, kStrokeReach) >= 0);
        return true;
    }
    default:
        return false;
    }
}

void TFrame::mousePressEvent(QMouseEvent* event)
{
    if (!RouteMouse(event))
        QWidget::mousePressEvent(event);
}

void TFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!RouteMouse(event))
        QWidget::mouseReleaseEvent(event);
}

void TFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QWidget's double-click handler calls mousePressEvent, so an unclaimed double-click passes
    // through RouteMouse a second time, again finds no line and is then left to the parent.
    if (!RouteMouse(event))
        QWidget::mouseDoubleClickEvent(event);
}

int TFrame::ToggleTick(TPaintLink* line)
{
    // Tag decides, not Check: on an untickable line setCheck(true) leaves Check false, yet Tag and
    // the returned count still move. Two calls in a row return +1 and -1, or the reverse.
    if (line->Tag() == 0) {
        line->setCheck(true);
        line->setTag(1);
        return 1;
    }
    if (line->Tag() == 1) {
        line->setCheck(false);
        line->setTag(0);
        return -1;
    }
    return 0;
}

TFragmentFrame::TFragmentFrame(
    QWidget* owner, const FrameLayout& frameLayout, int digit, bool lower)
    : TFrame(owner, frameLayout)
    , m_digit(digit)
    , m_lower(lower)
{
}

void TFragmentFrame::LinkClicked(int lineNo, int answer) { Clesked(lineNo, answer); }
