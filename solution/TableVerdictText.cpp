/*
 * Turns a table check's results into sentences in one of two languages. RowVerdictText switches on
 * the fault and reads only the verdict fields that go with it, handing an unreadable condition to
 * UnreadableText; MissingText does the same for a state's uncovered combinations. Both build a
 * Wording first and pass their phrases through it as English and Russian pairs. Nothing is kept
 * between calls and nothing is checked again, so verdict and row must belong together.
 */
#include "solution/TableVerdictText.h"

#include <QStringList>

namespace {

// Both texts of a pair must carry the same %n placeholders, because a single chain of arg() calls
// fills whichever one is picked. A language other than Russian gets the English text.
class Wording {
public:
    explicit Wording(Language language)
        : m_russian(language == Language::Russian)
    {
    }
    QString operator()(const char* english, const char* russian) const
    {
        return QString::fromUtf8(m_russian ? russian : english);
    }

    QString arrow(const QString& from, const QString& to) const
    {
        return (*this)("%1 -> %2", "%1 → %2").arg(from, to);
    }
    QString output(const QString& output) const
    {
        // An empty output means that there is none; a word or a dash in its place keeps a hole out
        // of the sentence.
        return output.isEmpty() ? (*this)("none", "«—»") : output;
    }
    QString passThrough() const
    {
        return (*this)(" (fragment 2's rectangle X2 is passed through, as on the answer sheets: "
                       "it gives no output and has no state)",
            " (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт "
            "выхода и не получает состояния)");
    }

private:
    bool m_russian;
};

// The text must be the very string that was parsed, since the position in the parse result counts
// its characters.
QString UnreadableText(const ParsedCondition& parsed, const QString& text, const Wording& say)
{
    const int column = parsed.column(text);
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        // At the end there is no wrong character to name, so the message names the one before the
        // column: column 4 gives "after character 3".
        return say("the condition breaks off: after character %1 an input X1 ... X4 must follow",
            "условие обрывается: после символа %1 нужен вход X1 … X4")
            .arg(column - 1);
    case ConditionFault::NoSuchInput:
        return say("the condition cannot be read: character %1 is no input, the inputs are X1 "
                   "... X4",
            "условие не читается: символ %1 — нет такого входа, входы X1 … X4")
            .arg(column);
    default: {
        // The remaining faults quote the character itself. Cyrillic Х looks just like Latin X, so
        // without the hint the message would seem to reject a correct letter.
        const QString character = text.mid(parsed.position, 1);
        QString hint;
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = say(
                ": a Cyrillic letter, type a Latin X", ": это русская буква, нужна латинская X");
        return say("the condition cannot be read: character %1 ('%2')%3",
            "условие не читается: символ %1 («%2»)%3")
            .arg(column)
            .arg(character, hint);
    }
    }
}

} // namespace

QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers, Language language)
{
    const Wording say(language);
    QString text;
    switch (verdict.fault) {
    case RowFault::None:
        return say("ok", "верно");
    case RowFault::UnreadableCondition:
        // Passed untrimmed, unlike the condition in the next case: cutting leading blanks would
        // shift the reported position.
        text = UnreadableText(verdict.condition, row.condition, say);
        break;
    case RowFault::NeverHolds:
        text = say("the condition %1 holds for no input combination",
            "условие %1 не выполняется ни при каких входах")
                   .arg(row.condition.trimmed());
        break;
    case RowFault::NoSuchTransition:
        text = say("no transition %1 exists", "перехода %1 нет").arg(say.arrow(row.from, row.to));
        if (!verdict.unknownState.isEmpty())
            text += say(": the scheme has no state for %1", ": на схеме нет состояния %1")
                        .arg(verdict.unknownState);
        break;
    case RowFault::CoversOtherTransition: {
        QStringList others;
        for (const OtherTransition& other : verdict.others) {
            QString transition = say.arrow(row.from, other.to);
            // A Mealy output belongs to the transition and is named with it, as in "X1 of a1 -> a3
            // with Y2". A Moore output belongs to the state, so it is left out here.
            if (automaton == Automaton::Mealy) {
                transition += other.output.isEmpty()
                    ? say(" without output", ", без выхода")
                    : say(" with %1", ", выход %1").arg(other.output);
            }
            others << say("%1 of %2", "%1 (%2)").arg(other.combinations.text(notation), transition);
        }
        text = say("the condition covers input combinations of another transition: %1",
            "условие захватывает входы другого перехода: %1")
                   .arg(others.join(QStringLiteral("; ")));
        break;
    }
    case RowFault::WrongOutput: {
        // This value stands only for Mealy with an expected output: Y3 against an empty cell gives
        // "Y3, not none". Moore names the state as well, "a2 outputs Y3, not none", because there
        // the state fixes the output.
        QString right = say.output(verdict.expectedOutput);
        if (automaton == Automaton::Moore) {
            right = verdict.expectedOutput.isEmpty()
                ? say("%1 has no output", "у %1 нет выхода").arg(row.from)
                : say("%1 outputs %2", "у %1 выход %2").arg(row.from, verdict.expectedOutput);
        } else if (verdict.expectedOutput.isEmpty()) {
            right = say("no output", "без выхода");
        }
        text = say("the transition is right, the output is wrong: %1, not %2",
            "переход верный, выход неверный: %1, а не %2")
                   .arg(right, say.output(row.output));
        break;
    }
    // overlapsRow is an index into the verdicts, and rowNumbers must have an entry for it: index 0
    // with numbers {2, 5} prints row 2.
    case RowFault::Overlaps:
        text = say("overlaps row %1 in %2", "пересекается со строкой %1 при %2")
                   .arg(rowNumbers[verdict.overlapsRow])
                   .arg(verdict.overlap.text(notation));
        break;
    }
    // Reached by every fault, since only a right row returns early.
    if (verdict.passThrough)
        text += say.passThrough();
    return text;
}

QString MissingText(const MissingCombinations& missing, const Notation& notation, Language language)
{
    const Wording say(language);
    // For an absent state the combinations are not listed, as the whole state is lacking.
    QString text = missing.stateAbsent
        ? say("missing: the state %1 of the sheet, with all its transitions",
            "Нет ни одной строки из состояния %1.")
              .arg(missing.state)
        : say("missing from %1: %2", "Из %1 не хватает переходов при %2.")
              .arg(missing.state, missing.combinations.text(notation));
    if (missing.passThrough)
        text += say.passThrough();
    return text;
}
