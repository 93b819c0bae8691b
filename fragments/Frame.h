#pragma once

#include <array>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "controls/LineHitTest.h"

class QMouseEvent;
class TPaintBlock;
class TPaintLink;
struct FrameLayout;

// How a drawing's caption reads in the interface's language: the branch
// captions «Да» and «Нет» have a translation (context "Scheme"), the vertex
// names none; the blanks after a caption are kept. By default the installed catalogues decide; the
// answer sheets, whose language is their own, set theirs. Takes effect for frames made after it.
using CaptionTranslation = QString (*)(const char* caption);
void SetCaptionTranslation(CaptionTranslation translation);

// A child frame of the scheme: a borderless container with its own
// background (clWindow) holding the flowchart controls of its layout data,
// each named as in the layout ("PaintLink14").
class TFrame : public QWidget, public LineHitTest {
    Q_OBJECT

public:
    // Builds every control of the layout data in creation order.
    TFrame(QWidget* owner, const FrameLayout& frameLayout);

    // While locked, clicks on the lines are ignored. A frame starts
    // unlocked; the exercise locks its frames until "Go" starts the marking
    // and again once a practice exercise is over.
    bool IsMarkingLocked() const { return m_markingLocked; }
    void SetMarkingLocked(bool locked) { m_markingLocked = locked; }
    // Whether the lines can show ticks (not in the Moore exercise).
    bool LinesTickable() const { return m_linesTickable; }
    void SetLinesTickable(bool tickable);

    // The line PaintLink<n> of this frame, or nullptr when it has none.
    TPaintLink* Link(int n) const;
    // The lines with a click handler, in creation order.
    const std::vector<TPaintLink*>& ClickableLines() const { return m_clickableLines; }

    // The click handler PaintLink<n>Click, as the line's click event runs it.
    // Does nothing when line n has no handler.
    void PaintLinkClick(int n);

    // How far from a clickable line's drawn stroke (Euclidean, in scheme
    // pixels) a press still reaches it.
    static constexpr int kStrokeReach = 5;
    // The clickable line whose drawn stroke lies nearest to pixel p of the
    // frame, at most kStrokeReach pixels away; of equally near ones the one
    // created later. nullptr when there is none.
    TPaintLink* ClickableLineNear(QPoint p) const;
    // A press belongs to ClickableLineNear: a press farther from every
    // clickable stroke belongs to no line, even inside a line's rectangle or
    // on the stroke of a line without a click handler.
    TPaintLinkBase* LineForPress(QPoint p) const override;

protected:
    // Called when a clickable line of this frame is clicked, with the line's
    // number and its answer flag from the layout data.
    virtual void LinkClicked(int lineNo, int answer);

    // Ticks an unticked line or unticks a ticked one (Tag 0 / 1, Check
    // through its setter) and returns the change of the tick count: +1, -1,
    // or 0 when the Tag holds neither value.
    static int ToggleTick(TPaintLink* line);

    // The hit test. The toolkit gives a press to the topmost control whose
    // rectangle holds the point, which is often not the line drawn there,
    // nor any line: a press goes to the line LineForPress names instead, and
    // so does its release. The control that had it (a vertex, or a line
    // asking LineForPress) passes it on to the frame, which hands it over
    // here; a press that belongs to no line goes on to the frame's parent
    // and ticks nothing. A state label, a child of the frame above every
    // control, takes its press itself.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Hands a press, double-click or release that reached the frame to the
    // line it belongs to; false when the event goes on its usual way.
    bool RouteMouse(QMouseEvent* event);

    // By line number (PaintLink1 ... PaintLink21): the lines, children of this
    // frame, and the answer flag their handler passes, -1 without a handler.
    static constexpr int kLineSlots = 22;
    std::array<TPaintLink*, kLineSlots> m_links {};
    std::array<int, kLineSlots> m_clickFlags {};
    std::vector<TPaintLink*> m_clickableLines; // in creation order
    bool m_markingLocked = false;
    bool m_linesTickable = true;
    QPointer<TPaintLink> m_pressTarget; // the line a routed press went to
};

// An upper or lower fragment. Each of the twenty fragment classes keeps its
// own RightMarks, WrongMarks and LinkTable at class level (fragments/GSA.h);
// a frame keeps its own share of the counters, which it takes back when it
// goes, so the counters always count the ticks of the frames that exist.
class TFragmentFrame : public TFrame {
    Q_OBJECT

public:
    TFragmentFrame(QWidget* owner, const FrameLayout& frameLayout, int digit, bool lower);

    int Digit() const { return m_digit; }
    bool IsLower() const { return m_lower; }

    // Ticks or unticks line LineNo and moves the class's counters.
    virtual void Clesked(int LineNo, int Answer) = 0;

protected:
    // This frame's share of its class's counters.
    int m_rightMarks = 0;
    int m_wrongMarks = 0;

    void LinkClicked(int lineNo, int answer) override;

private:
    int m_digit;
    bool m_lower;
};
