#pragma once

#include <QString>

#include "solution/TableCheck.h"

// The transition table window's own texts; what it says about each row and
// state is the checker's wording (solution/TableVerdictText), in Russian.

inline const QString kTableRight = QStringLiteral("Таблица переходов составлена верно");

// «Таблица переходов — автомат Мили» or «… — автомат Мура».
QString TransitionTableTitle(Automaton automaton);
