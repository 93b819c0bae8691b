#pragma once

#include <QString>

#include "solution/TableCheck.h"
#include "widgets/Languages.h"

// The transition table window's own texts; what it says about each row and
// state is the checker's wording (solution/TableVerdictText), in Russian.

inline constexpr TranslatedText kTableRight { "TransitionTable",
    QT_TRANSLATE_NOOP("TransitionTable", "Таблица переходов составлена верно") };

// «Таблица переходов — автомат Мили» or «… — автомат Мура».
QString TransitionTableTitle(Automaton automaton);
