#pragma once

#include <QString>

#include "solution/MarkReasons.h"

class QWidget;

// Practice mode says why each coloured mark is coloured: the reason's
// sentence is the mark's tooltip, where the student points, and its
// accessible description, which a screen reader reads after its name.

// The legend under the attempts after a failed check.
inline const QString kMarksLegend = QStringLiteral(
    "Оранжевым — лишняя отметка, зелёным — пропущенная (правильная), красным — ваша.");

// What a screen reader says before the reason of a shown answer line: the
// tick is the key's, not the student's.
inline const QString kShownAnswer = QStringLiteral("Показана правильная отметка");

// Gives the mark its reason; a shown answer is said to be one first.
void ExplainMark(QWidget* mark, const MarkReason& reason, bool shownAnswer = false);
// Takes the reason away again, as when the colour goes back to red.
void ClearMarkExplanation(QWidget* mark);
