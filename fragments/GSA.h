#pragma once

#include <array>

#include <QPointer>

#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"

// The twenty fragment classes: one class per (digit, upper/lower), each with
// its own class-level marking state. The drawing comes from the catalogue.
template <int D, bool Lower> class TGSA final : public TFragmentFrame {
    static_assert(D >= 0 && D < kFragmentCount);

public:
    static constexpr int N = kLinkCapacity[D];

    explicit TGSA(QWidget* owner)
        : TFragmentFrame(owner, FragmentLayout(D, Lower), D, Lower)
    {
    }
    ~TGSA() override
    {
        RightMarks -= m_rightMarks;
        WrongMarks -= m_wrongMarks;
    }

    // Lines of this class currently ticked with answer flag 1 and 0.
    inline static int RightMarks = 0;
    inline static int WrongMarks = 0;
    // Entry n: the line PaintLink<n> of the frame on show; [0] is unused.
    // Guarded pointers, so a destroyed frame's lines read as null.
    inline static std::array<QPointer<TPaintLink>, N + 1> LinkTable {};
    inline static int LinkTableFilled = 0;

    void Clesked(int LineNo, int Answer) override
    {
        if (IsMarkingLocked())
            return;
        // The table follows the frame being clicked: it is (re)filled when
        // empty or when it was filled from another frame of this class.
        if (LinkTableFilled == 0 || s_tableFrame != this) {
            for (int n = 1; n <= N; ++n)
                LinkTable[n] = Link(n);
            s_tableFrame = this;
            LinkTableFilled = 1;
        }
        if (LineNo < 1 || LineNo > N)
            return;
        TPaintLink* line = LinkTable[LineNo];
        if (!line)
            return;
        const int step = ToggleTick(line);
        if (Answer == 1) {
            RightMarks += step;
            m_rightMarks += step;
        } else if (Answer == 0) {
            WrongMarks += step;
            m_wrongMarks += step;
        }
    }

    static void ResetClassState()
    {
        RightMarks = 0;
        WrongMarks = 0;
        LinkTable = {};
        LinkTableFilled = 0;
        s_tableFrame = nullptr;
    }

private:
    inline static QPointer<TFragmentFrame> s_tableFrame;
};

using TGSA__0 = TGSA<0, false>;
using TGSA__1 = TGSA<1, false>;
using TGSA__2 = TGSA<2, false>;
using TGSA__3 = TGSA<3, false>;
using TGSA__4 = TGSA<4, false>;
using TGSA__5 = TGSA<5, false>;
using TGSA__6 = TGSA<6, false>;
using TGSA__7 = TGSA<7, false>;
using TGSA__8 = TGSA<8, false>;
using TGSA__9 = TGSA<9, false>;
using TGSA__0L = TGSA<0, true>;
using TGSA__1L = TGSA<1, true>;
using TGSA__2L = TGSA<2, true>;
using TGSA__3L = TGSA<3, true>;
using TGSA__4L = TGSA<4, true>;
using TGSA__5L = TGSA<5, true>;
using TGSA__6L = TGSA<6, true>;
using TGSA__7L = TGSA<7, true>;
using TGSA__8L = TGSA<8, true>;
using TGSA__9L = TGSA<9, true>;

// The class registry: the twenty classes above by (digit, upper/lower).

// Creates an instance of TGSA__<digit> (or TGSA__<digit>L when lower).
TFragmentFrame* CreateFragment(int digit, bool lower, QWidget* owner);

// The class-level counters of fragment class TGSA__<digit>[L].
int& RightMarksOf(int digit, bool lower);
int& WrongMarksOf(int digit, bool lower);

// Puts every class-level state of the library (counters, link tables) back
// to its program-start value. For tests that write the counters themselves;
// the program never needs it, as each frame takes its share back.
void ResetFragmentState();
