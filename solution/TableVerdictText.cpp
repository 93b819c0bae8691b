/*
 * Turns the checker's verdicts into sentences. RowVerdictText chooses by fault: unreadable
 * conditions go to UnreadableText, the four target and output faults to TeacherText or StudentText
 * depending on the audience, and the rest are worded in place. MissingText does the same for a
 * state's uncovered inputs. Both add the pass-through note last, whichever wording was chosen.
 */
#include "solution/TableVerdictText.h"

#include <QCoreApplication>
#include <QStringList>

#include "solution/TableDiagnosis.h"

namespace {

// One wording per reason, in Russian; the English is the translation's.
class VerdictText {
    // The macro gives the class a static tr() whose translation context is the class name, so
    // renaming the class would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(VerdictText)
};

QString Arrow(const QString& from, const QString& to)
{
    return VerdictText::tr("%1 → %2").arg(from, to);
}

QString OutputName(const QString& output)
{
    return output.isEmpty() ? VerdictText::tr("«—»") : output;
}

// Starts with a space because it is appended to a finished message.
QString PassThrough()
{
    return VerdictText::tr(
        " (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт "
        "выхода и не получает состояния)");
}

// The student's text before the break, short enough for one line.
QString Echoed(const QString& text)
{
    // The tail is kept because the break comes right after it: of 20 characters, the last 16 are
    // shown behind an ellipsis.
    constexpr int kShown = 16;
    const QString trimmed = text.trimmed();
    return trimmed.size() <= kShown ? trimmed : QStringLiteral("…") + trimmed.right(kShown);
}

// What --check tells a teacher of a row with a wrong target or output: the
// sheet's transitions.
QString TeacherText(
    const RowVerdict& verdict, const TableRow& row, Automaton automaton, const Notation& notation)
{
    // Filled from verdict.others and used by the two faults that list other transitions. For Moore
    // the outputs are left out, since there an output belongs to the state and not to the
    // transition.
    QStringList others;
    for (const OtherTransition& other : verdict.others) {
        QString transition = Arrow(row.from, other.to);
        if (automaton == Automaton::Mealy) {
            transition += other.output.isEmpty() ? VerdictText::tr(", без выхода")
                                                 : VerdictText::tr(", выход %1").arg(other.output);
        }
        others << VerdictText::tr("%1 (%2)").arg(other.combinations.text(notation), transition);
    }
    switch (verdict.fault) {
    case RowFault::WrongTarget:
        return VerdictText::tr("переход ведёт не туда: в %1, а не в %2")
            .arg(verdict.expectedTarget, row.to);
    case RowFault::CoversOtherTransition:
        return VerdictText::tr("условие захватывает входы другого перехода: %1")
            .arg(others.join(QStringLiteral("; ")));
    case RowFault::JoinsOutputs:
        return VerdictText::tr("условие объединяет переходы с разными выходами: %1")
            .arg(others.join(QStringLiteral("; ")));
    // RowVerdictText sends only four faults here, so what goes on past the switch is WrongOutput.
    default:
        break;
    }
    // The plain output name stands for Mealy with an output. The branches below replace it for
    // Moore, where the state is named as the output's owner, and for a Mealy transition without
    // output. With nothing expected and Y3 written, Mealy reads «без выхода, а не Y3».
    QString right = OutputName(verdict.expectedOutput);
    if (automaton == Automaton::Moore) {
        right = verdict.expectedOutput.isEmpty()
            ? VerdictText::tr("у %1 нет выхода").arg(row.from)
            : VerdictText::tr("у %1 выход %2").arg(row.from, verdict.expectedOutput);
    } else if (verdict.expectedOutput.isEmpty()) {
        right = VerdictText::tr("без выхода");
    }
    return VerdictText::tr("переход верный, выход неверный: %1, а не %2")
        .arg(right, OutputName(row.output));
}

// What the window tells a student of such a row: the kind of the fault and
// one group of inputs where the row goes wrong, never the right target,
// output or condition.
QString StudentText(const RowVerdict& verdict, const TableRow& row, Automaton automaton)
{
    // Used by the two target faults only; the output faults take their counterexample from
    // wrongOutput instead.
    const QString wrongTarget = CounterexampleText(verdict.wrongTarget);
    switch (verdict.fault) {
    case RowFault::WrongTarget:
        // The three strings go into one arg() call, which fills all places in a single pass. With
        // chained calls, a state name containing "%2" would itself be filled in.
        return VerdictText::tr("переход неверный: %1 из %2 автомат переходит не в %3")
            .arg(wrongTarget, row.from, row.to);
    case RowFault::CoversOtherTransition:
        return VerdictText::tr("условие неверное: %1 из %2 автомат переходит не в %3")
            .arg(wrongTarget, row.from, row.to);
    case RowFault::JoinsOutputs:
        return VerdictText::tr("условие объединяет переходы с разными выходами: %1 выход другой")
            .arg(CounterexampleText(verdict.wrongOutput));
    default:
        break;
    }
    // A Moore output depends on the state alone, so no group of inputs is given.
    if (automaton == Automaton::Moore)
        return VerdictText::tr("выход неверный: у %1 выход другой").arg(row.from);
    return VerdictText::tr("выход неверный: %1 выход другой")
        .arg(CounterexampleText(verdict.wrongOutput));
}

// Words a parse failure from the fault's position. The position indexes the text as written, so
// the caller must pass the untrimmed condition that was parsed.
QString UnreadableText(const ParsedCondition& parsed, const QString& text, Audience audience)
{
    const int column = parsed.column(text);
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        // The student sees the end of what was typed, the teacher a character number.
        if (audience == Audience::Student)
            return VerdictText::tr("условие обрывается: после «%1» нужен ещё вход, X1 … X4")
                .arg(Echoed(text.left(parsed.position)));
        // The column is that of the break, so the character before it is the last one present.
        return VerdictText::tr("условие обрывается: после символа %1 нужен вход X1 … X4")
            .arg(column - 1);
    case ConditionFault::NoSuchInput:
        return VerdictText::tr("условие не читается: символ %1 — нет такого входа, входы X1 … X4")
            .arg(column);
    default: {
        const QString character = text.mid(parsed.position, 1);
        QString hint;
        // Cyrillic Х looks just like Latin X, so without the hint the message would seem to reject
        // a correct letter. Both cases are tested.
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = VerdictText::tr(": это русская буква, нужна латинская X");
        // The number is filled first and takes %1; the two strings then fill %2 and %3 in one
        // pass, so a "%" typed by the student is not taken for a place.
        return VerdictText::tr("условие не читается: символ %1 («%2»)%3")
            .arg(column)
            .arg(character, hint);
    }
    }
}

} // namespace

QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers, Audience audience)
{
    QString text;
    switch (verdict.fault) {
    case RowFault::None:
        // Returns at once, so a right row never gets the pass-through note.
        return VerdictText::tr("верно");
    case RowFault::UnreadableCondition:
        text = UnreadableText(verdict.condition, row.condition, audience);
        break;
    case RowFault::NeverHolds:
        text = VerdictText::tr("условие %1 не выполняется ни при каких входах")
                   .arg(row.condition.trimmed());
        break;
    case RowFault::NoSuchTransition:
        text = VerdictText::tr("перехода %1 нет").arg(Arrow(row.from, row.to));
        // Added only when the scheme lacks the state itself; otherwise both states exist and just
        // the transition between them is missing.
        if (!verdict.unknownState.isEmpty())
            text += VerdictText::tr(": на схеме нет состояния %1").arg(verdict.unknownState);
        break;
    case RowFault::WrongTarget:
    case RowFault::CoversOtherTransition:
    case RowFault::JoinsOutputs:
    case RowFault::WrongOutput:
        text = audience == Audience::Student ? StudentText(verdict, row, automaton)
                                             : TeacherText(verdict, row, automaton, notation);
        break;
    case RowFault::Overlaps:
        // overlapsRow is an index into the verdict's rows and is -1 unless this fault is set, so
        // rowNumbers needs an entry for each of those rows. With rowNumbers 1, 3, 4 and
        // overlapsRow 1, the message names row 3.
        text = VerdictText::tr("пересекается со строкой %1 при %2")
                   .arg(rowNumbers[verdict.overlapsRow])
                   .arg(verdict.overlap.text(notation));
        break;
    }
    if (verdict.passThrough)
        text += PassThrough();
    return text;
}

QString MissingText(const MissingCombinations& missing, const Notation& notation, Audience audience)
{
    // The order of the tests matters. An absent state comes first and reads the same for both
    // audiences. The teacher then gets the whole missing set. For the student a fully missing set
    // has its own sentence, as its counterexample would name no input; a partial one is told by a
    // single group, such as «при X1 = 1, X2 = 0».
    QString text;
    if (missing.stateAbsent)
        text = VerdictText::tr("Нет ни одной строки из состояния %1.").arg(missing.state);
    else if (audience == Audience::Teacher)
        text = VerdictText::tr("Из %1 не хватает переходов при %2.")
                   .arg(missing.state, missing.combinations.text(notation));
    else if (missing.combinations.isAll())
        text = VerdictText::tr("Из %1 нет ни одной строки.").arg(missing.state);
    else
        text = VerdictText::tr("Из %1 не описан переход %2.")
                   .arg(missing.state, CounterexampleText(missing.combinations));
    if (missing.passThrough)
        text += PassThrough();
    return text;
}
