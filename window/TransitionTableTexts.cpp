#include "window/TransitionTableTexts.h"

namespace {

const QString kPassThrough = QStringLiteral(
    " (прямоугольник «X2» фрагмента 2 проходной, как на листах ответов: он не выдаёт выхода и не "
    "получает состояния)");

QString Arrow(const QString& from, const QString& to)
{
    return QStringLiteral("%1 → %2").arg(from, to);
}

QString OutputText(const QString& output)
{
    return output.isEmpty() ? QStringLiteral("«—»") : output;
}

QString UnreadableText(const ParsedCondition& parsed, const QString& text)
{
    const int column = parsed.column(text);
    switch (parsed.fault) {
    case ConditionFault::UnexpectedEnd:
        return QStringLiteral("условие обрывается: после символа %1 нужен вход X1 … X4")
            .arg(column - 1);
    case ConditionFault::NoSuchInput:
        return QStringLiteral("условие не читается: символ %1 — нет такого входа, входы X1 … X4")
            .arg(column);
    default: {
        const QString character = text.mid(parsed.position, 1);
        QString hint;
        if (character == QStringLiteral("Х") || character == QStringLiteral("х"))
            hint = QStringLiteral(": это русская буква, нужна латинская X");
        return QStringLiteral("условие не читается: символ %1 («%2»)%3")
            .arg(column)
            .arg(character, hint);
    }
    }
}

} // namespace

QString TransitionTableTitle(Automaton automaton)
{
    return automaton == Automaton::Mealy ? QStringLiteral("Таблица переходов — автомат Мили")
                                         : QStringLiteral("Таблица переходов — автомат Мура");
}

QString RowVerdictText(const RowVerdict& verdict, const TableRow& row, Automaton automaton,
    const Notation& notation, const std::vector<int>& rowNumbers)
{
    QString text;
    switch (verdict.fault) {
    case RowFault::None:
        return kRowRight;
    case RowFault::UnreadableCondition:
        text = UnreadableText(verdict.condition, row.condition);
        break;
    case RowFault::NeverHolds:
        text = QStringLiteral("условие не выполняется ни при каких входах");
        break;
    case RowFault::NoSuchTransition:
        text = QStringLiteral("перехода %1 нет").arg(Arrow(row.from, row.to));
        if (!verdict.unknownState.isEmpty())
            text += QStringLiteral(": на схеме нет состояния %1").arg(verdict.unknownState);
        break;
    case RowFault::CoversOtherTransition: {
        QStringList others;
        for (const OtherTransition& other : verdict.others) {
            QString transition = Arrow(row.from, other.to);
            if (automaton == Automaton::Mealy)
                transition += QStringLiteral(", выход ") + OutputText(other.output);
            others << QStringLiteral("%1 (%2)").arg(other.combinations.text(notation), transition);
        }
        text = QStringLiteral("условие захватывает входы другого перехода: ")
            + others.join(QStringLiteral("; "));
        break;
    }
    case RowFault::WrongOutput:
        text = automaton == Automaton::Mealy
            ? QStringLiteral("переход верный, выход неверный: %1, а не %2")
                  .arg(OutputText(verdict.expectedOutput), OutputText(row.output))
            : QStringLiteral("переход верный, выход неверный: у %1 выход %2, а не %3")
                  .arg(row.from, OutputText(verdict.expectedOutput), OutputText(row.output));
        break;
    case RowFault::Overlaps:
        text = QStringLiteral("пересекается со строкой %1 при %2")
                   .arg(rowNumbers[verdict.overlapsRow])
                   .arg(verdict.overlap.text(notation));
        break;
    }
    if (verdict.passThrough)
        text += kPassThrough;
    return text;
}

QStringList MissingTexts(const TableVerdict& verdict)
{
    QStringList lines;
    for (const MissingCombinations& missing : verdict.missing) {
        QString line = missing.stateAbsent
            ? QStringLiteral("Нет ни одной строки из состояния %1.").arg(missing.state)
            : QStringLiteral("Из %1 не хватает переходов при %2.")
                  .arg(missing.state, missing.combinations.text(verdict.notation));
        if (missing.passThrough)
            line += kPassThrough;
        lines << line;
    }
    return lines;
}
