#pragma once

class TForm1;

namespace testsupport {

// Steps to the variant with the single-digit buttons and presses
// "Показать", as a student does from start-up.
void ShowVariant(TForm1* form, int upper, int lower);

// Chooses the automaton with its radio button and presses "Go". Returns
// whether "Go" was enabled when it was pressed.
bool StartMarking(TForm1* form, bool mealy);

} // namespace testsupport
