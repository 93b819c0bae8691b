/*
 * Builds the translated window title at call time, using the translators then installed.
 */
#include "window/TransitionTableTexts.h"

#include <QCoreApplication>

QString TransitionTableTitle(Automaton automaton)
{
    // Any value but Mealy gets the Moore title.
    return automaton == Automaton::Mealy
        ? QCoreApplication::translate("TransitionTable", "Таблица переходов — автомат Мили")
        : QCoreApplication::translate("TransitionTable", "Таблица переходов — автомат Мура");
}
