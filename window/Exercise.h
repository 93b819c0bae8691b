#pragma once

#include <QPointer>

#include <vector>

#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/Start.h"
#include "labels/MyLabel.h"
#include "solution/Solution.h"

// The automaton "Go" chose for the marking; None before it.
enum class MarkingKind { None, Mealy, Moore };

// Everything one exercise needs: the selected digits, the scheme on
// display, the automaton chosen, the attempts, the lock and the state
// labels. The window owns one; «Новый вариант» replaces it with a fresh one
// as it replaces the content, so no state of an old exercise can survive.
// The frames and labels are the content's children: guarded pointers, they
// read null once their widgets go.
class Exercise {
public:
    int UpperIndex = 0; // selected upper digit, 0..9
    int LowerIndex = 0; // selected lower digit, 0..9
    int SchemeShown = 0; // 1 once a scheme has been assembled
    int ShownUpper = 0; // digits of the scheme on display
    int ShownLower = 0;
    int AttemptsLeft = 3; // checks the student may still fail

    MarkingKind Marking = MarkingKind::None;
    bool MealyMode() const { return Marking == MarkingKind::Mealy; }
    // The Moore exercise: no line can show a tick.
    bool MooreMode() const { return Marking == MarkingKind::Moore; }

    // The variant's solution, taken when "Go" starts the marking: the one
    // expected answer of every mode.
    VariantSolution Solution;

    // The frames of the scheme. Slots of old digits go stale (null) when
    // their frames are destroyed; only the four frames on display are read.
    QPointer<TS__> StartFrame;
    QPointer<TE> EndFrame;
    QPointer<TFragmentFrame> UpperFrames[10];
    QPointer<TFragmentFrame> LowerFrames[10];

    // The ten labels of the Moore exercise, indices 1..10; empty otherwise.
    StateLabelSet StateLabels;

    // True while clicks on connection lines are ignored: from the start,
    // so no line of a scheme shown before "Go" takes a tick, until "Go"
    // starts the marking; in the exam nothing locks it again (a failed last
    // check closes the window), in practice the end of an exercise does.
    bool MarkingLocked() const { return m_markingLocked; }
    void setMarkingLocked(bool locked);

    // The end line's ticks on display, +1 per tick and -1 per untick.
    int EndLinkMarks() const { return EndFrame ? EndFrame->EndLinkMarks : 0; }

    // The frames on display, top-down (Start, upper, lower, end); null
    // before a scheme is shown.
    std::vector<TFrame*> framesOnDisplay() const;
    // The frame on display of a part of the scheme.
    TFrame* frameOf(SchemePart part) const;

    // The scheme's frames go to the exercise, which gives them its lock.
    void takeFrames(TS__* start, TFragmentFrame* upper, TFragmentFrame* lower, TE* end);
    // The marking starts for the chosen automaton on the scheme on display.
    void startMarking(MarkingKind kind);

private:
    bool m_markingLocked = true;
};
