#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

#include <array>

#include "controls/ClickOnRelease.h"

class QWidget;
struct VariantSolution;

// A Moore state label: "___" while covered, its state name in red while
// uncovered. It sizes itself to its text and keeps its left edge.
class TMyLabel : public QLabel {
    Q_OBJECT

public:
    explicit TMyLabel(QWidget* owner);

    bool Uncovered = false;
    QString StateName;
    // The vertex the label stands beside, as the student sees it there: its
    // frame's place in the scheme (0 start, 1 upper, 2 lower, 3 end) and its
    // control's name; no name for a label beside no vertex.
    int BesidePlace = -1;
    QString BesideControl;

    void Toggle();
    // The click of the keyboard and of assistive technology: the same event
    // a mouse click raises.
    void Click() { Q_EMIT OnClick(this); }
    bool IsUncovered() const { return Uncovered; }

    // Sets the caption and sizes the label to it.
    void SetCaption(const QString& text);
    void SetFontColor(const QColor& color);

Q_SIGNALS:
    void OnClick(TMyLabel* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ClickOnRelease m_click;
};

// The ten labels of the Moore exercise, indices 1..10; [0] is unused.
using StateLabelSet = std::array<QPointer<TMyLabel>, 11>;

// Creates a covered label on the frame at a place, revealing stateName. Its
// click is the caller's to bind.
TMyLabel* CreateCoveredLabel(QWidget* frame, QPoint at, const QString& stateName);

// Creates label n on the frame at the table cell (digit, column).
TMyLabel* CreateStateLabel(QWidget* frame, int n, int digit, int column);

// Tells each label of the Moore exercise the vertex it stands beside: the
// one whose state it shows in the solution (a1's start vertex for label 1,
// its end vertex for label 10).
void SetBesideVertices(const StateLabelSet& labels, const VariantSolution& solution);

// The size that holds the label both covered and uncovered.
QSize LabelExtent(const TMyLabel* label);

// Moves a label by the fewest pixels that keep it, covered and uncovered,
// off every stroke of the flowchart controls of its frame: it is opaque and
// would hide them. A label that covers no stroke stays where it is.
void KeepClearOfStrokes(TMyLabel* label);

// The ten labels of the Moore exercise: 1 ... 5 on the upper fragment, 6 ... 9
// on the lower one, 10 on the end frame (placed by the lower digit's row),
// which reveals "a1"; each kept clear of the strokes.
StateLabelSet CreateStateLabels(
    QWidget* upper, QWidget* lower, QWidget* end, int upperDigit, int lowerDigit);
