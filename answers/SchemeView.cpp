#include "answers/SchemeView.h"

#include <QPainter>

#include <algorithm>

#include "controls/Colors.h"
#include "controls/LineCanvas.h"
#include "controls/PaintBlock.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/GSA.h"
#include "fragments/Start.h"
#include "labels/MyLabel.h"
#include "labels/NameBeside.h"
#include "widgets/Fonts.h"

namespace {

// The width of the scheme panel's inner area: the frames are widened to it,
// and the labels to the right of the drawings lie inside it.
constexpr int kSchemeWidth = 329;

int PartIndex(SchemePart part) { return int(part); }

// Paints a frame's background and its flowchart controls in stacking order,
// as the screen would, clipped to the frame; with an area (in the scheme's
// coordinates) only the controls that reach into it, since the others leave
// no pixel there. On a painter that keeps geometry the controls cut their
// drawing to the frame themselves, and the painter's state is set back
// rather than saved (TPaintBlock::paintTo).
void PaintFrame(QPainter& painter, QWidget* frame, const QRect& area = QRect())
{
    const bool vector = LineCanvas::IsVectorPainter(painter);
    const QTransform transform = painter.worldTransform();
    if (!vector)
        painter.save();
    painter.translate(frame->pos());
    if (!vector)
        painter.setClipRect(frame->rect());
    painter.fillRect(frame->rect(), Colors::clWindow);
    const QTransform frameTransform = painter.worldTransform();
    for (QObject* child : frame->children()) {
        auto* control = qobject_cast<TPaintBlock*>(child);
        if (!control
            || (!area.isNull() && !control->geometry().translated(frame->pos()).intersects(area)))
            continue;
        if (vector) {
            painter.translate(control->pos());
            control->paintTo(painter);
            painter.setWorldTransform(frameTransform);
            continue;
        }
        painter.save();
        painter.translate(control->pos());
        control->paintTo(painter);
        painter.restore();
    }
    if (vector)
        painter.setWorldTransform(transform);
    else
        painter.restore();
}

} // namespace

QFont ResolvedFont(QFont font)
{
    font.setFamily(QFontInfo(font).family());
    return font;
}

SchemeView::SchemeView(const VariantSolution& solution, Automaton automaton, Marking marking)
    : m_host(std::make_unique<QWidget>())
    , m_automaton(automaton)
    , m_marking(marking)
{
    m_digits[PartIndex(SchemePart::Upper)] = solution.upper;
    m_digits[PartIndex(SchemePart::Lower)] = solution.lower;
    // The frames take the window's font, as they do in the scheme panel.
    m_host->setFont(DefaultWindowFont());
    m_frames[PartIndex(SchemePart::Start)] = new TS__(m_host.get());
    m_frames[PartIndex(SchemePart::Upper)] = CreateFragment(solution.upper, false, m_host.get());
    m_frames[PartIndex(SchemePart::Lower)] = CreateFragment(solution.lower, true, m_host.get());
    m_frames[PartIndex(SchemePart::End)] = new TE(m_host.get());
    int top = 0;
    for (QWidget* frame : m_frames) {
        frame->setGeometry(0, top, kSchemeWidth, frame->height());
        top += frame->height();
    }
    m_host->resize(kSchemeWidth, top);
    if (marking == Marking::None)
        return;

    // The names in the font of the program's state labels, in red.
    const QFont labelFont = m_host->font();
    // The pixels of box that are not the ground, outside the scheme counted
    // too, from a drawing of the box alone.
    const auto inkIn = [this](const QRect& box) {
        const QRect inside = box & QRect(QPoint(0, 0), size());
        int ink = box.width() * box.height();
        if (inside.isEmpty())
            return ink;
        ink -= inside.width() * inside.height();
        const QImage part = drawingOf(inside, 1);
        for (int y = 0; y < part.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(part.constScanLine(y));
            ink += int(std::count_if(
                row, row + part.width(), [](QRgb p) { return p != Colors::clWindow.rgb(); }));
        }
        return ink;
    };
    if (automaton == Automaton::Mealy) {
        std::vector<std::pair<QPoint, QString>> ticks; // a line's centre, its state
        for (const MealyMark& mark : solution.marks) {
            auto* frame = static_cast<TFrame*>(this->frame(mark.part));
            TPaintLink* line = frame->Link(mark.line);
            if (!line)
                continue;
            line->setCheck(true);
            ticks.push_back({ frame->pos() + LineCentre(line->geometry()), mark.state });
        }
        // Each name right of its tick, or left of it where the drawing leaves
        // more room there (a loop-back arrow often ends right of the tick).
        const QFontMetrics metrics(labelFont);
        for (const auto& [centre, state] : ticks) {
            const QSize textSize(metrics.horizontalAdvance(state), metrics.height());
            const NameSides sides = NameBesideTick(centre, textSize);
            const QRect box = inkIn(sides.left) < inkIn(sides.right) ? sides.left : sides.right;
            m_texts.push_back({ state, box, labelFont, false });
        }
        return;
    }

    // The labels where the program places them, uncovered.
    QWidget* upper = frame(SchemePart::Upper);
    QWidget* lower = frame(SchemePart::Lower);
    QWidget* end = frame(SchemePart::End);
    const StateLabelSet labels
        = CreateStateLabels(upper, lower, end, solution.upper, solution.lower);
    for (int n = 1; n <= 10; ++n) {
        TMyLabel* label = labels[n];
        if (!label)
            continue;
        label->Toggle();
        const QRect box(label->parentWidget()->pos() + label->pos(), label->size());
        m_texts.push_back({ label->text(), box, label->font(), true });
        label->hide(); // drawn as text, not as part of the picture
    }
}

SchemeView::~SchemeView() = default;

QWidget* SchemeView::frame(SchemePart part) const { return m_frames[PartIndex(part)]; }

QRect SchemeView::partRect(SchemePart part) const { return frame(part)->geometry(); }

QString SchemeView::partKey(SchemePart part) const
{
    // The Mealy answer of a fragment is ticked in its own frame, from the key
    // of its digit alone; Moore labels are text, not part of the drawing.
    const QString marked = m_marking == Marking::None ? QStringLiteral("unmarked")
        : m_automaton == Automaton::Mealy             ? QStringLiteral("mealy")
                                                      : QStringLiteral("moore");
    return QStringLiteral("%1 %2 %3")
        .arg(PartName(part))
        .arg(m_digits[PartIndex(part)])
        .arg(marked);
}

void SchemeView::paint(QPainter& painter) const
{
    for (QWidget* frame : m_frames)
        PaintFrame(painter, frame);
}

QImage SchemeView::drawingOf(const QRect& area, int ratio) const
{
    QImage image(area.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Colors::clWindow);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    for (QWidget* frame : m_frames) {
        if (frame->geometry().intersects(area))
            PaintFrame(painter, frame, area);
    }
    return image;
}
