#include "solution/TableVerdictText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// One wording per reason, in Russian; the English is the translation's.
class VerdictText {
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

QString PassThrough()
{
    return VerdictText::tr(
        " (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт "
        "выхода и не получает состояния)");
}

QString UnreadableText(const ParsedCondition& parsed, const QString& text)
{
    const int column = parsed.column(text);
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        return VerdictText::tr("условие обрывается: после символа %1 нужен вход X1 … X4")
            .arg(column - 1);
    case ConditionFault::NoSuchInput:
        return VerdictText::tr("условие не читается: символ %1 — нет такого входа, входы X1 … X4")
            .arg(column);
    default: {
        const QString character = text.mid(parsed.position, 1);
        QString hint;
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = VerdictText::tr(": это русская буква, нужна латинская X");
        return VerdictText::tr("условие не читается: символ %1 («%2»)%3")
            .arg(column)
            .arg(character, hint);
    }
    }
}

} // namespace

QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers)
{
    QString text;
    switch (verdict.fault) {
    case RowFault::None:
        return VerdictText::tr("верно");
    case RowFault::UnreadableCondition:
        text = UnreadableText(verdict.condition, row.condition);
        break;
    case RowFault::NeverHolds:
        text = VerdictText::tr("условие %1 не выполняется ни при каких входах")
                   .arg(row.condition.trimmed());
        break;
    case RowFault::NoSuchTransition:
        text = VerdictText::tr("перехода %1 нет").arg(Arrow(row.from, row.to));
        if (!verdict.unknownState.isEmpty())
            text += VerdictText::tr(": на схеме нет состояния %1").arg(verdict.unknownState);
        break;
    case RowFault::CoversOtherTransition: {
        QStringList others;
        for (const OtherTransition& other : verdict.others) {
            QString transition = Arrow(row.from, other.to);
            if (automaton == Automaton::Mealy) {
                transition += other.output.isEmpty()
                    ? VerdictText::tr(", без выхода")
                    : VerdictText::tr(", выход %1").arg(other.output);
            }
            others << VerdictText::tr("%1 (%2)").arg(other.combinations.text(notation), transition);
        }
        text = VerdictText::tr("условие захватывает входы другого перехода: %1")
                   .arg(others.join(QStringLiteral("; ")));
        break;
    }
    case RowFault::WrongOutput: {
        QString right = OutputName(verdict.expectedOutput);
        if (automaton == Automaton::Moore) {
            right = verdict.expectedOutput.isEmpty()
                ? VerdictText::tr("у %1 нет выхода").arg(row.from)
                : VerdictText::tr("у %1 выход %2").arg(row.from, verdict.expectedOutput);
        } else if (verdict.expectedOutput.isEmpty()) {
            right = VerdictText::tr("без выхода");
        }
        text = VerdictText::tr("переход верный, выход неверный: %1, а не %2")
                   .arg(right, OutputName(row.output));
        break;
    }
    case RowFault::Overlaps:
        text = VerdictText::tr("пересекается со строкой %1 при %2")
                   .arg(rowNumbers[verdict.overlapsRow])
                   .arg(verdict.overlap.text(notation));
        break;
    }
    if (verdict.passThrough)
        text += PassThrough();
    return text;
}

QString MissingText(const MissingCombinations& missing, const Notation& notation)
{
    QString text = missing.stateAbsent
        ? VerdictText::tr("Нет ни одной строки из состояния %1.").arg(missing.state)
        : VerdictText::tr("Из %1 не хватает переходов при %2.")
              .arg(missing.state, missing.combinations.text(notation));
    if (missing.passThrough)
        text += PassThrough();
    return text;
}
