// The scheme on display: four frames stacked in the scheme panel, replaced as
// a whole on every assembly.
#include "fragments/GSA.h"
#include "widgets/Panel.h"
#include "widgets/SpokenStatus.h"
#include "window/Exercise.h"
#include "window/Unit1.h"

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
    if (m_exercise->SchemeShown != 1)
        return;
    // Destroyed at once, not later, so that the panel holds only the new
    // scheme when this handler returns. No frame can be the sender of the
    // event that got here: the buttons that assemble live on Panel3.
    DestroyFrame(m_exercise->EndFrame);
    DestroyFrame(m_exercise->LowerFrames[m_exercise->ShownLower]);
    DestroyFrame(m_exercise->UpperFrames[m_exercise->ShownUpper]);
    DestroyFrame(m_exercise->StartFrame);
}

void TForm1::BuildScheme()
{
    // The frames belong to the window through the scheme panel, their parent.
    auto* start = new TS__(Panel2);
    auto* end = new TE(Panel2);
    TFragmentFrame* upper = CreateFragment(m_exercise->UpperIndex, false, Panel2);
    TFragmentFrame* lower = CreateFragment(m_exercise->LowerIndex, true, Panel2);
    m_exercise->takeFrames(start, upper, lower, end);
    StackFrames(Panel2, { start, upper, lower, end });
}

void TForm1::SpeedButton5Click()
{
    EnableChoiceBeforeFirstScheme();
    ReleaseScheme();
    WriteVariantCaption();
    SpeakStatus(Label7, Label7->text());
    BuildScheme();
}
