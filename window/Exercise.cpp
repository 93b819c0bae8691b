#include "window/Exercise.h"

void Exercise::setMarkingLocked(bool locked)
{
    m_markingLocked = locked;
    for (TFrame* frame : framesOnDisplay()) {
        if (frame)
            frame->SetMarkingLocked(locked);
    }
}

std::vector<TFrame*> Exercise::framesOnDisplay() const
{
    if (!SchemeShown)
        return {};
    return { StartFrame, UpperFrames[ShownUpper], LowerFrames[ShownLower], EndFrame };
}

TFrame* Exercise::frameOf(SchemePart part) const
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

void Exercise::takeFrames(TS__* start, TFragmentFrame* upper, TFragmentFrame* lower, TE* end)
{
    StartFrame = start;
    EndFrame = end;
    UpperFrames[UpperIndex] = upper;
    LowerFrames[LowerIndex] = lower;
    SchemeShown = 1;
    ShownUpper = UpperIndex;
    ShownLower = LowerIndex;
    for (TFrame* frame : framesOnDisplay()) {
        if (frame)
            frame->SetMarkingLocked(m_markingLocked);
    }
}

void Exercise::startMarking(MarkingKind kind)
{
    Marking = kind;
    for (TFrame* frame : framesOnDisplay()) {
        if (frame)
            frame->SetLinesTickable(kind != MarkingKind::Moore);
    }
    setMarkingLocked(false);
}
