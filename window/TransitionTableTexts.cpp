/*
 * Picks the window title; any automaton other than Mealy gets the Moore one.
 */
#include "window/TransitionTableTexts.h"

QString TransitionTableTitle(Automaton automaton)
{
    return automaton == Automaton::Mealy ? QStringLiteral("Таблица переходов — автомат Мили")
                                         : QStringLiteral("Таблица переходов — автомат Мура");
}
