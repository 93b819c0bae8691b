// The table check's diagnosis: the fault kind comes before what it reveals,
// the window's wording gives a counterexample and never the right target,
// output or condition, and the teacher's wording names the sheet's
// transition.
#include <QTest>

#include <algorithm>
#include <functional>

#include "solution/ConditionParser.h"
#include "solution/TableCheck.h"
#include "solution/TableDiagnosis.h"
#include "solution/TableVerdictText.h"

Q_DECLARE_METATYPE(RowFault)
Q_DECLARE_METATYPE(Automaton)

namespace {

using Table = std::vector<TableRow>;
using Edit = std::function<void(Table&)>;

// The sheet's table with its first row from `from` to `to` replaced by
// `row`, moved to the front.
Table WithRow(const VariantSolution& solution, Automaton automaton, const QString& from,
    const QString& to, const TableRow& row)
{
    Table table = SheetTable(solution, automaton);
    const auto at = std::find_if(table.begin(), table.end(),
        [&](const TableRow& r) { return r.from == from && r.to == to; });
    Q_ASSERT(at != table.end());
    table.erase(at);
    table.insert(table.begin(), row);
    return table;
}

// The sheet's target and output of `from` at input combination k.
std::pair<QString, QString> SheetAt(
    const VariantSolution& solution, Automaton automaton, const QString& from, int k)
{
    for (const TableRow& row : SheetTable(solution, automaton)) {
        if (row.from == from && ParseCondition(row.condition).set.contains(k))
            return { row.to, row.output };
    }
    return {};
}

} // namespace

class TestTableDiagnosis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void counterexample_data();
    void counterexample();
    void missingStateWording();
    void breakOffWording();
};

void TestTableDiagnosis::counterexample_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<Automaton>("automaton");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to"); // the sheet's row that is replaced
    QTest::addColumn<QString>("rowTo");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("output");
    QTest::addColumn<RowFault>("fault");
    QTest::addColumn<QString>("kind"); // how the window names the fault
    QTest::addColumn<QString>("teacher"); // how --check names it, in the source wording

    const auto M = Automaton::Mealy;
    // a2 -1-> a3 without output where a2's three transitions into a3 have
    // Y2, Y3 and Y4: the condition joins them, the output is not at fault.
    QTest::newRow("joins outputs")
        << 0 << M << "a2"
        << "a3"
        << "a3"
        << "1"
        << "" << RowFault::JoinsOutputs << "условие объединяет переходы с разными выходами"
        << "условие объединяет переходы с разными выходами";
    QTest::newRow("joins outputs, one of them right")
        << 0 << M << "a2"
        << "a3"
        << "a3"
        << "1"
        << "Y2" << RowFault::JoinsOutputs << "условие объединяет переходы с разными выходами"
        << "условие объединяет переходы с разными выходами";
    // A transition's own condition with another target is a wrong target.
    QTest::newRow("wrong target") << 22 << M << "a2"
                                  << "a3"
                                  << "a4"
                                  << "X1"
                                  << "Y3" << RowFault::WrongTarget << "переход неверный"
                                  << "переход ведёт не туда: в a3, а не в a4";
    QTest::newRow("wrong target, Moore") << 22 << Automaton::Moore << "a4"
                                         << "a5"
                                         << "a3"
                                         << "X2"
                                         << "Y1" << RowFault::WrongTarget << "переход неверный"
                                         << "переход ведёт не туда";
    QTest::newRow("covers another transition")
        << 22 << M << "a2"
        << "a3"
        << "a3"
        << "1"
        << "Y3" << RowFault::CoversOtherTransition << "условие неверное"
        << "условие захватывает входы другого перехода";
    QTest::newRow("wrong output") << 22 << M << "a1"
                                  << "a2"
                                  << "a2"
                                  << "1"
                                  << "Y2" << RowFault::WrongOutput << "выход неверный"
                                  << "выход неверный: Y1, а не Y2";
}

void TestTableDiagnosis::counterexample()
{
    QFETCH(int, variant);
    QFETCH(Automaton, automaton);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, rowTo);
    QFETCH(QString, condition);
    QFETCH(QString, output);
    QFETCH(RowFault, fault);
    QFETCH(QString, kind);
    QFETCH(QString, teacher);

    const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
    TableRow row { from, rowTo, condition, output };
    if (automaton == Automaton::Moore)
        row.output = solution.mooreOutput(from);
    const Table table = WithRow(solution, automaton, from, to, row);
    for (const bool renameStates : { false, true }) {
        const TableVerdict verdict
            = CheckTable(solution, automaton, table, { renameStates, Notation::Json() });
        const RowVerdict& judged = verdict.rows[0];
        QCOMPARE(judged.fault, fault);
        const QString student
            = RowVerdictText(judged, row, automaton, verdict.notation, {}, Audience::Student);
        const QString teacherText
            = RowVerdictText(judged, row, automaton, verdict.notation, {}, Audience::Teacher);
        QVERIFY2(student.startsWith(kind + QLatin1Char(':')), qPrintable(student));
        QVERIFY2(teacherText.contains(teacher), qPrintable(teacherText));

        // The counterexample lies inside the row's condition, and there the
        // sheet does go elsewhere or output otherwise.
        const bool targetFault = !judged.wrongTarget.isEmpty();
        const InputSet wrong = targetFault ? judged.wrongTarget : judged.wrongOutput;
        const InputSet cube = InputSet::Of(Counterexample(wrong));
        QVERIFY(!cube.isEmpty() && (cube - wrong).isEmpty());
        if (automaton == Automaton::Mealy)
            QVERIFY2(student.contains(CounterexampleText(wrong)), qPrintable(student));
        for (int k = 0; k < InputSet::kCombinations; ++k) {
            if (!cube.contains(k))
                continue;
            const auto [sheetTo, sheetOutput] = SheetAt(solution, automaton, from, k);
            QVERIFY(targetFault ? sheetTo != rowTo : sheetOutput != row.output);
            // Nothing the row lacks is given away.
            if (sheetTo != rowTo && sheetTo != from)
                QVERIFY2(!student.contains(sheetTo), qPrintable(student));
            if (!sheetOutput.isEmpty() && sheetOutput != row.output)
                QVERIFY2(!student.contains(sheetOutput), qPrintable(student));
        }
        QVERIFY(!student.contains(QLatin1String("X1&")) && !student.contains(QStringLiteral("·")));
    }
}

// What a state lacks is said as a counterexample too; a state without any
// row says so instead of «при 1».
void TestTableDiagnosis::missingStateWording()
{
    const VariantSolution solution = SolveVariant(2, 2);
    Table table = SheetTable(solution, Automaton::Mealy);
    table.erase(std::remove_if(
                    table.begin(), table.end(), [](const TableRow& r) { return r.from == "a5"; }),
        table.end());
    const auto it = std::find_if(
        table.begin(), table.end(), [](const TableRow& r) { return r.from == "a2"; });
    table.erase(it);
    const TableVerdict verdict
        = CheckTable(solution, Automaton::Mealy, table, { false, Notation::Json() });
    QStringList texts;
    for (const MissingCombinations& missing : verdict.missing)
        texts << MissingText(missing, verdict.notation, Audience::Student);
    QVERIFY2(
        texts.contains(QStringLiteral("Из a5 нет ни одной строки.")), qPrintable(texts.join('\n')));
    const auto a2 = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Из a2 не описан переход при X"));
    });
    QVERIFY2(a2 != texts.end(), qPrintable(texts.join('\n')));
    QVERIFY(!texts.join('\n').contains(QStringLiteral("при 1")));
}

void TestTableDiagnosis::breakOffWording()
{
    const VariantSolution solution = SolveVariant(2, 2);
    TableRow row { "a2", "a3", "X1&", "Y3" };
    const Table table = WithRow(solution, Automaton::Mealy, "a2", "a3", row);
    const TableVerdict verdict
        = CheckTable(solution, Automaton::Mealy, table, { false, Notation::Json() });
    QCOMPARE(verdict.rows[0].fault, RowFault::UnreadableCondition);
    QCOMPARE(RowVerdictText(
                 verdict.rows[0], row, Automaton::Mealy, verdict.notation, {}, Audience::Student),
        QStringLiteral("условие обрывается: после «X1&» нужен ещё вход, X1 … X4"));
    QCOMPARE(RowVerdictText(
                 verdict.rows[0], row, Automaton::Mealy, verdict.notation, {}, Audience::Teacher),
        QStringLiteral("условие обрывается: после символа 3 нужен вход X1 … X4"));
}

QTEST_APPLESS_MAIN(TestTableDiagnosis)
#include "tst_tablediagnosis.moc"
