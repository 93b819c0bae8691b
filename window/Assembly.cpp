// The scheme on display: four frames stacked in the scheme panel, replaced as
// a whole on every assembly.
#include "fragments/GSA.h"
#include "widgets/Panel.h"
#include "window/ExerciseState.h"
#include "window/FrameRegistry.h"
#include "window/Unit1.h"

QPointer<TS__> StartFrame;
QPointer<TE> EndFrame;
QPointer<TFragmentFrame> UpperFrames[10];
QPointer<TFragmentFrame> LowerFrames[10];

namespace {

// Stacks the frames from the top of the panel's inner area downwards without
// gaps, each widened to the inner width and keeping its own height. The
// drawings keep the coordinates of their layouts; the widening adds
// background on the right.
void StackFrames(TPanel* panel, std::initializer_list<QWidget*> frames)
{
    const QRect inner = panel->InnerRect();
    int top = inner.top();
    for (QWidget* frame : frames) {
        if (!frame)
            continue;
        frame->setGeometry(inner.left(), top, inner.width(), frame->height());
        frame->show();
        top += frame->height();
    }
}

// Hidden before it is deleted: its area is then invalidated once, by the
// hide, and not once more for each of its controls as they go.
void DestroyFrame(QWidget* frame)
{
    if (!frame)
        return;
    frame->hide();
    delete frame;
}

} // namespace

void TForm1::AssembleScheme()
{
    ReleaseScheme();
    BuildScheme();
}

void TForm1::ReleaseScheme()
{
    if (SchemeShown != 1)
        return;
    // Destroyed at once, not later, so that the panel holds only the new
    // scheme when this handler returns. No frame can be the sender of the
    // event that got here: the buttons that assemble live on Panel3.
    DestroyFrame(EndFrame);
    DestroyFrame(LowerFrames[ShownLower]);
    DestroyFrame(UpperFrames[ShownUpper]);
    DestroyFrame(StartFrame);
}

void TForm1::BuildScheme()
{
    // The frames belong to the window through the scheme panel, their parent.
    StartFrame = new TS__(Panel2);
    EndFrame = new TE(Panel2);
    TFragmentFrame* upper = UpperFrames[UpperIndex] = CreateFragment(UpperIndex, false, Panel2);
    TFragmentFrame* lower = LowerFrames[LowerIndex] = CreateFragment(LowerIndex, true, Panel2);
    SchemeShown = 1;
    StackFrames(Panel2, { StartFrame.data(), upper, lower, EndFrame.data() });
    ShownUpper = UpperIndex;
    ShownLower = LowerIndex;
}

void TForm1::SpeedButton5Click()
{
    EnableChoiceBeforeFirstScheme();
    ReleaseScheme();
    WriteVariantCaption();
    BuildScheme();
}
