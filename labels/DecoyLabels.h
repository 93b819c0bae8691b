#pragma once

#include <QString>

#include <vector>

#include "solution/Solution.h"

class QWidget;
class TMyLabel;

// What an uncovered label shows in practice mode, state label and decoy
// alike: uncovering gives no name away.
inline const QString kPracticeUncovered = QStringLiteral("●");

// Decoy labels for practice mode: a covered label "___" beside every vertex
// that gets no Moore state (the condition vertices and fragment 2's
// rectangle "X2"), placed as the state labels are placed beside their
// operator vertices: 11 pixels below the vertex's top edge, one pixel right
// of it or with 19 pixels from its left edge to the vertex's, on whichever
// side the nearest bare place lies (right on a tie); then moved by the
// fewest pixels that keep it off every stroke, caption, vertex and label,
// so it hides nothing. A vertex with no bare place within reach gets no
// decoy. Decoys reveal kPracticeUncovered and are bound to labxClick.
std::vector<TMyLabel*> CreateDecoyLabels(
    QWidget* upper, QWidget* lower, const std::vector<StatelessVertex>& vertices);
