/*
 * Implements the labels that switch between a covered caption and a state name, and creates,
 * places and ties them to vertices. A mouse click only emits OnClick; whoever is bound to it
 * decides whether to call Toggle. Placement measures a label in both captions, so StateName must
 * be set before LabelExtent or KeepClearOfStrokes is called. CreateStateLabels places the whole
 * set, and SetBesideVertices later fills in the vertices from a solution.
 */
#include "labels/MyLabel.h"

#include <QAccessible>
#include <QMouseEvent>

#include <algorithm>

#include "catalogue/StateLabelCells.h"
#include "controls/Colors.h"
#include "controls/ControlAccessibility.h"
#include "controls/PaintBlock.h"
#include "labels/FramePlaces.h"
#include "solution/Solution.h"
#include "widgets/LabelText.h"

namespace {
const QString kCovered = QStringLiteral("___");
}

TMyLabel::TMyLabel(QWidget* owner)
    : QLabel(owner)
{
    // Opaque, in the colours it takes from its frame until they are set.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

// The leading :: is needed because the member hides the free function of the same name.
void TMyLabel::SetCaption(const QString& text) { ::SetCaption(this, text); }

void TMyLabel::SetFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TMyLabel::Toggle()
{
    // The flag changes first and the notification goes out last, so a listener finds flag, colour
    // and caption already in agreement.
    Uncovered = !Uncovered;
    if (Uncovered) {
        SetFontColor(Colors::clRed);
        SetCaption(StateName);
    } else {
        SetFontColor(Colors::clBlack);
        SetCaption(kCovered);
    }
    // The new caption has told of the new name (QLabel::setText).
    NotifyCheckedChanged(this);
}

void TMyLabel::mousePressEvent(QMouseEvent* event) { m_click.press(event); }

void TMyLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is checked against the label's own rectangle before a click is raised.
    if (m_click.release(event, rect()))
        Q_EMIT OnClick(this);
}

void TMyLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click gives no click of its own.
    event->accept();
}

TMyLabel* CreateCoveredLabel(QWidget* frame, QPoint at, const QString& stateName)
{
    auto* label = new TMyLabel(frame);
    label->move(at);
    label->SetCaption(kCovered);
    label->StateName = stateName;
    label->raise();
    // A child added to a frame that is already visible stays hidden until it is shown.
    label->show();
    return label;
}

TMyLabel* CreateStateLabel(QWidget* frame, int n, int digit, int column)
{
    // The name ends in a blank, "a3 " for n = 3, so it does not equal a plain "a3".
    return CreateCoveredLabel(frame,
        QPoint(StateLabelLeft[digit][column], StateLabelTop[digit][column]),
        QStringLiteral("a%1 ").arg(n));
}

namespace {

// The size the label takes with a caption.
QSize CaptionSize(const TMyLabel* label, const QString& text)
{
    return ::CaptionSize(label->font(), text);
}

bool CoversStroke(const QWidget* frame, const QRect& area)
{
    for (const QObject* child : frame->children()) {
        const auto* control = qobject_cast<const TPaintBlock*>(child);
        if (!control || control->isHidden() || !control->geometry().intersects(area))
            continue;
        const QImage& mask = control->StrokeMask();
        // Moves the area into the control's own pixels and clips it to the mask: for a control at
        // (100, 50), a box at (110, 60) starts at (10, 10). With no overlap the loops do not run.
        const QRect overlap = area.translated(-control->pos()) & mask.rect();
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            const uchar* row = mask.constScanLine(y);
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                if (row[x])
                    return true;
            }
        }
    }
    return false;
}

} // namespace

QSize LabelExtent(const TMyLabel* label)
{
    const QSize covered = CaptionSize(label, kCovered);
    const QSize uncovered = CaptionSize(label, label->StateName);
    // Width and height are taken separately, as either caption may be the larger in one of them.
    return QSize(std::max(covered.width(), uncovered.width()),
        std::max(covered.height(), uncovered.height()));
}

void KeepClearOfStrokes(TMyLabel* label)
{
    const QWidget* frame = label->parentWidget();
    if (!frame)
        return;
    const QSize size = LabelExtent(label);
    constexpr int kReach = 6;
    // The unshifted place is tried first. If nothing within 6 pixels each way fits, the label
    // stays where it was created, even over a stroke.
    const std::optional<QPoint> place
        = NearestPlace(label->pos(), size, kReach, [frame](const QRect& area) {
              return area.left() >= 0 && area.top() >= 0 && !CoversStroke(frame, area);
          });
    if (place)
        label->move(*place);
}

StateLabelSet CreateStateLabels(
    QWidget* upper, QWidget* lower, QWidget* end, int upperDigit, int lowerDigit)
{
    StateLabelSet labels;
    for (int n = 1; n <= 5; ++n)
        labels[n] = CreateStateLabel(upper, n, upperDigit, n);
    // Labels 6 to 9 use columns 2 to 5 of the lower digit's row, and label 10 uses column 6.
    for (int n = 6; n <= 9; ++n)
        labels[n] = CreateStateLabel(lower, n, lowerDigit, n - 4);
    labels[10] = CreateStateLabel(end, 10, lowerDigit, 6);
    // Must come before the loop below, which measures the label with the name it will reveal.
    labels[10]->StateName = QStringLiteral("a1");
    for (int n = 1; n <= 10; ++n)
        KeepClearOfStrokes(labels[n]);
    return labels;
}

void SetBesideVertices(const StateLabelSet& labels, const VariantSolution& solution)
{
    for (int n = 1; n <= 10; ++n) {
        // The set holds QPointers, which turn null when a label is destroyed.
        if (!labels[n])
            continue;
        const VertexName* beside = nullptr;
        for (const MooreState& state : solution.states) {
            if (state.state != StateName(n == 10 ? 1 : n))
                continue;
            // Points into the solution, so the values are copied out below. Label 10 looks up
            // state 1 too, but takes its end vertex. With no matching state, any earlier vertex is
            // cleared.
            beside = n == 10 ? &state.end : &state.vertex;
        }
        labels[n]->BesidePlace = beside ? int(beside->part) : -1;
        labels[n]->BesideControl = beside ? beside->control : QString();
    }
}
