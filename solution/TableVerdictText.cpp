#include "solution/TableVerdictText.h"

#include <QStringList>

#include "solution/TableDiagnosis.h"

namespace {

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
        return output.isEmpty() ? (*this)("none", "«—»") : output;
    }
    QString passThrough() const
    {
        return (*this)(" (fragment 2's rectangle X2 is passed through, as on the answer sheets: "
                       "it gives no output and has no state)",
            " (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт "
            "выхода и не получает состояния)");
    }

    bool russian() const { return m_russian; }

private:
    bool m_russian;
};

// The student's text before the break, short enough for one line.
QString Echoed(const QString& text)
{
    constexpr int kShown = 16;
    const QString trimmed = text.trimmed();
    return trimmed.size() <= kShown ? trimmed : QStringLiteral("…") + trimmed.right(kShown);
}

// What --check tells a teacher of a row with a wrong target or output: the
// sheet's transitions.
QString TeacherText(
    const RowVerdict& verdict, const TableRow& row, Automaton automaton, const Notation& notation)
{
    const Wording say(Language::English);
    QStringList others;
    for (const OtherTransition& other : verdict.others) {
        QString transition = say.arrow(row.from, other.to);
        if (automaton == Automaton::Mealy) {
            transition += other.output.isEmpty() ? QStringLiteral(" without output")
                                                 : QStringLiteral(" with %1").arg(other.output);
        }
        others << QStringLiteral("%1 of %2").arg(other.combinations.text(notation), transition);
    }
    switch (verdict.fault) {
    case RowFault::WrongTarget:
        return QStringLiteral("the target is wrong: %1, not %2")
            .arg(verdict.expectedTarget, row.to);
    case RowFault::CoversOtherTransition:
        return QStringLiteral("the condition covers input combinations of another transition: %1")
            .arg(others.join(QStringLiteral("; ")));
    case RowFault::JoinsOutputs:
        return QStringLiteral("the condition joins transitions with different outputs: %1")
            .arg(others.join(QStringLiteral("; ")));
    default:
        break;
    }
    QString right = say.output(verdict.expectedOutput);
    if (automaton == Automaton::Moore) {
        right = verdict.expectedOutput.isEmpty()
            ? QStringLiteral("%1 has no output").arg(row.from)
            : QStringLiteral("%1 outputs %2").arg(row.from, verdict.expectedOutput);
    } else if (verdict.expectedOutput.isEmpty()) {
        right = QStringLiteral("no output");
    }
    return QStringLiteral("the transition is right, the output is wrong: %1, not %2")
        .arg(right, say.output(row.output));
}

// What the window tells a student of such a row: the kind of the fault and
// one group of inputs where the row goes wrong, never the right target,
// output or condition.
QString StudentText(const RowVerdict& verdict, const TableRow& row, Automaton automaton)
{
    const auto goesElsewhere = [&](const char* kind) {
        return QStringLiteral("%1: %2 из %3 автомат переходит не в %4")
            .arg(
                QString::fromUtf8(kind), CounterexampleText(verdict.wrongTarget), row.from, row.to);
    };
    switch (verdict.fault) {
    case RowFault::WrongTarget:
        return goesElsewhere("переход неверный");
    case RowFault::CoversOtherTransition:
        return goesElsewhere("условие неверное");
    case RowFault::JoinsOutputs:
        return QStringLiteral("условие объединяет переходы с разными выходами: %1 выход другой")
            .arg(CounterexampleText(verdict.wrongOutput));
    default:
        break;
    }
    if (automaton == Automaton::Moore)
        return QStringLiteral("выход неверный: у %1 выход другой").arg(row.from);
    return QStringLiteral("выход неверный: %1 выход другой")
        .arg(CounterexampleText(verdict.wrongOutput));
}

QString UnreadableText(const ParsedCondition& parsed, const QString& text, const Wording& say)
{
    const int column = parsed.column(text);
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        if (say.russian())
            return QStringLiteral("условие обрывается: после «%1» нужен ещё вход, X1 … X4")
                .arg(Echoed(text.left(parsed.position)));
        return QStringLiteral(
            "the condition breaks off: after character %1 an input X1 ... X4 must follow")
            .arg(column - 1);
    case ConditionFault::NoSuchInput:
        return say("the condition cannot be read: character %1 is no input, the inputs are X1 "
                   "... X4",
            "условие не читается: символ %1 — нет такого входа, входы X1 … X4")
            .arg(column);
    default: {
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
    case RowFault::WrongTarget:
    case RowFault::CoversOtherTransition:
    case RowFault::JoinsOutputs:
    case RowFault::WrongOutput:
        text = say.russian() ? StudentText(verdict, row, automaton)
                             : TeacherText(verdict, row, automaton, notation);
        break;
    case RowFault::Overlaps:
        text = say("overlaps row %1 in %2", "пересекается со строкой %1 при %2")
                   .arg(rowNumbers[verdict.overlapsRow])
                   .arg(verdict.overlap.text(notation));
        break;
    }
    if (verdict.passThrough)
        text += say.passThrough();
    return text;
}

QString MissingText(const MissingCombinations& missing, const Notation& notation, Language language)
{
    const Wording say(language);
    QString text = missing.stateAbsent
        ? say("missing: the state %1 of the sheet, with all its transitions",
            "Нет ни одной строки из состояния %1.")
              .arg(missing.state)
        : !say.russian() ? QStringLiteral("missing from %1: %2")
                               .arg(missing.state, missing.combinations.text(notation))
        : missing.combinations.isAll()
        ? QStringLiteral("Из %1 нет ни одной строки.").arg(missing.state)
        : QStringLiteral("Из %1 не описан переход %2.")
              .arg(missing.state, CounterexampleText(missing.combinations));
    if (missing.passThrough)
        text += say.passThrough();
    return text;
}
