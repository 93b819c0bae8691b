#include "window/Exercise.h"

void Exercise::SetMarkingLocked(bool locked)
{
    m_markingLocked = locked;
    for (TFrame* frame : FramesOnDisplay()) {
        if (frame)
            frame->SetMarkingLocked(locked);
    }
}

std::vector<TFrame*> Exercise::FramesOnDisplay() const
{
    if (!SchemeShown)
        return {};
    return { StartFrame, UpperFrames[ShownUpper], LowerFrames[ShownLower], EndFrame };
}

TFrame* Exercise::FrameOf(SchemePart part) const
{
    if (!SchemeShown)
        return nullptr;
    switch (part) {
    case SchemePart::Start:
        return StartFrame;
    case SchemePart::Upper:
        return UpperFrames[ShownUpper];
    case SchemePart::Lower:
        return LowerFrames[ShownLower];
    case SchemePart::End:
        return EndFrame;
    }
    return nullptr;
}

void Exercise::TakeFrames(TS__* start, TFragmentFrame* upper, TFragmentFrame* lower, TE* end)
{
    StartFrame = start;
    EndFrame = end;
    UpperFrames[UpperIndex] = upper;
    LowerFrames[LowerIndex] = lower;
    SchemeShown = 1;
    ShownUpper = UpperIndex;
    ShownLower = LowerIndex;
    for (TFrame* frame : FramesOnDisplay()) {
        if (frame)
            frame->SetMarkingLocked(m_markingLocked);
    }
}

void Exercise::StartMarking(MarkingKind kind)
{
    Marking = kind;
    for (TFrame* frame : FramesOnDisplay()) {
        if (frame)
            frame->SetLinesTickable(kind != MarkingKind::Moore);
    }
    SetMarkingLocked(false);
}
