/*
 * Clicks every clickable line of one variant's scheme in a real window and checks that the click
 * repaints only what it has to. Paint events are counted per control across all four frames, and
 * each control that was painted must overlap the visible part of the clicked line. Violations are
 * printed as they are found and counted in the result, so one bad line does not stop the rest.
 */
#include "bench/RepaintCheck.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/Harness.h"
#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

// The frames on display with their layouts.
std::vector<std::pair<TFrame*, const FrameLayout*>> FramesOnDisplay(
    const TForm1& form, int upper, int lower)
{
    // Top to bottom the scheme's order does not matter here; a frame may be null, which the caller
    // tests before using it.
    return { { form.Exercise().StartFrame, &StartLayout() },
        { form.Exercise().UpperFrames[upper], &FragmentLayout(upper, false) },
        { form.Exercise().LowerFrames[lower], &FragmentLayout(lower, true) },
        { form.Exercise().EndFrame, &EndLayout() } };
}

} // namespace

RepaintCheckResult CheckClickRepaints(int upper, int lower, int describeUpperLine)
{
    RepaintCheckResult result;
    const auto fail = [&](const QString& what) {
        ++result.violations;
        std::printf("check click-repaint: variant %d%d: %s\n", upper, lower, qPrintable(what));
    };

    FormFixture f;
    if (!f.painted) {
        fail(QStringLiteral("the window was never painted"));
        return result;
    }
    TForm1& form = *f.form;
    ShowVariant(&form, upper, lower);
    StartMarking(&form, true);
    DrainEvents();

    const auto frames = FramesOnDisplay(form, upper, lower);
    PaintCounter counter;
    std::vector<TPaintBlock*> controls;
    for (const auto& [frame, frameLayout] : frames) {
        if (!frame) {
            fail(QStringLiteral("a frame of the scheme is missing"));
            return result;
        }
        // Controls of every frame are watched, not just the clicked one's, so that a repaint
        // spilling into a neighbouring frame is caught.
        for (TPaintBlock* c : frame->findChildren<TPaintBlock*>(Qt::FindDirectChildrenOnly)) {
            counter.watch(c);
            controls.push_back(c);
        }
    }
    // Controls of different frames have different parents; Panel2's coordinates make their
    // rectangles comparable.
    const auto inPanel
        = [&](const QWidget* w) { return QRect(w->mapTo(form.Panel2, QPoint(0, 0)), w->size()); };

    for (const auto& [frame, frameLayout] : frames) {
        for (const ControlLayout& row : frameLayout->controls) {
            if (!row.isClickable())
                continue;
            TPaintLink* line = frame->Link(row.lineNumber());
            const QString name = frame->objectName() + QLatin1Char('.') + QLatin1String(row.name);
            // A line that is missing and one that is wholly covered both end as an empty point,
            // and so as the same violation.
            const std::optional<QPoint> local
                = line ? UncoveredPoint(line) : std::optional<QPoint>();
            if (!local) {
                fail(name + QStringLiteral(" cannot be clicked anywhere"));
                continue;
            }
            // Clipped to the frame: a part of the line beyond the frame's edge is not shown and
            // excuses no repaint there.
            const QRect visible = inPanel(line) & inPanel(frame);
            const bool describe = frame == form.Exercise().UpperFrames[upper]
                && row.lineNumber() == describeUpperLine;
            // The second click toggles the line back, so both directions are tested and the next
            // line meets the marking unchanged.
            for (int round = 0; round < 2; ++round) {
                const QPoint at = WindowPoint(&form, line, *local);
                DrainEvents(); // the repaints of the scrolling, if any
                // Reset only after the drain, or paints caused by scrolling would be charged to
                // the click.
                counter.reset();
                const bool before = line->Check();
                ClickWindowAt(&form, at);
                ++result.clicks;
                const bool repainted
                    = ProcessEventsUntil([&] { return counter.count(line) > 0; }, 2000);
                // The wait ends at the line's own first paint; draining lets the other controls'
                // paints arrive before they are counted.
                DrainEvents();
                if (!repainted || line->Check() == before) {
                    fail(name + QStringLiteral(": the click did not toggle and repaint the line"));
                    continue;
                }
                QStringList repaintedNames;
                for (TPaintBlock* c : controls) {
                    if (counter.count(c) == 0)
                        continue;
                    repaintedNames << c->objectName();
                    if (!inPanel(c).intersects(visible))
                        fail(name + QStringLiteral(": the click also repainted ")
                            + c->parentWidget()->objectName() + QLatin1Char('.') + c->objectName()
                            + QStringLiteral(", which does not overlap the line"));
                }
                // The clicked line counts itself, so a click that repaints nothing else gives 1.
                result.mostRepainted = std::max(result.mostRepainted, int(repaintedNames.size()));
                if (describe && round == 0)
                    std::printf("check click-repaint: a click on %s repaints %s\n",
                        qPrintable(name), qPrintable(repaintedNames.join(QLatin1String(", "))));
            }
        }
    }
    return result;
}
