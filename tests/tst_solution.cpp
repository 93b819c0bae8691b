// The solution layer on its own: it links the frames' data and nothing of
// the window, and its condition algebra compares what conditions mean.
#include <QTest>

#include <map>

#include "solution/Conditions.h"
#include "solution/Solution.h"

Q_DECLARE_METATYPE(Condition)
Q_DECLARE_METATYPE(InputSet)

namespace {

Condition C(std::initializer_list<Literal> literals) { return Condition(literals); }

// Every row's condition of one state, as a set, checking that the rows of
// the state do not overlap.
template <typename Row>
std::map<QString, InputSet> CoverByState(const std::vector<Row>& rows, bool& overlapping)
{
    std::map<QString, InputSet> cover;
    overlapping = false;
    for (const Row& row : rows) {
        const InputSet set = InputSet::Of(row.condition);
        if (!(cover[row.from] & set).isEmpty())
            overlapping = true;
        cover[row.from] |= set;
    }
    return cover;
}

} // namespace

class TestSolution : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conditionsByMeaning_data()
    {
        QTest::addColumn<Condition>("a");
        QTest::addColumn<Condition>("b");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<int>("combinations");
        QTest::newRow("unconditional") << C({}) << C({}) << true << 16;
        QTest::newRow("order of literals")
            << C({ { 1, true }, { 2, false } }) << C({ { 2, false }, { 1, true } }) << true << 4;
        QTest::newRow("repeated literal")
            << C({ { 3, true }, { 3, true } }) << C({ { 3, true } }) << true << 8;
        QTest::newRow("contradiction")
            << C({ { 1, true }, { 1, false } }) << C({ { 9, true } }) << true << 0;
        QTest::newRow("negation differs")
            << C({ { 4, true } }) << C({ { 4, false } }) << false << 8;
        QTest::newRow("longer is narrower")
            << C({ { 1, true }, { 2, true }, { 3, true }, { 4, true } }) << C({ { 1, true } })
            << false << 1;
    }
    void conditionsByMeaning()
    {
        QFETCH(Condition, a);
        QFETCH(Condition, b);
        QFETCH(bool, equal);
        QFETCH(int, combinations);
        QCOMPARE(InputSet::Of(a) == InputSet::Of(b), equal);
        QCOMPARE(InputSet::Of(a).count(), combinations);
    }

    void setsPrintInBothNotations_data()
    {
        QTest::addColumn<InputSet>("set");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("sheet");
        const InputSet x1 = InputSet::Of({ { 1, true } });
        const InputSet x2 = InputSet::Of({ { 2, true } });
        const InputSet x3 = InputSet::Of({ { 3, true } });
        QTest::newRow("all") << InputSet::All() << "1"
                             << "1";
        QTest::newRow("none") << InputSet() << "0"
                              << "0";
        QTest::newRow("conjunction") << (x1 & ~x2) << "X1&!X2"
                                     << "X1·¬X2";
        QTest::newRow("x1 or x2 merges") << ((x1 & x2) | (x1 & ~x2)) << "X1"
                                         << "X1";
        QTest::newRow("disjunction") << (x1 | x3) << "X1|X3"
                                     << "X1 ∨ X3";
        QTest::newRow("complement of a conjunction") << ~(x1 & x2) << "!X1|!X2"
                                                     << "¬X1 ∨ ¬X2";
    }
    void setsPrintInBothNotations()
    {
        QFETCH(InputSet, set);
        QFETCH(QString, json);
        QFETCH(QString, sheet);
        QCOMPARE(set.jsonText(), json);
        QCOMPARE(set.sheetText(), sheet);
        // What is printed means the set again.
        InputSet again;
        for (const Condition& c : set.conjunctions())
            again |= InputSet::Of(c);
        QCOMPARE(again, set);
    }

    // Every state of every variant leaves by exactly one transition for each
    // input combination, in both automata: the tables are complete and
    // deterministic, as an automaton's table must be.
    void everyTableCoversEachCombinationOnce()
    {
        for (int variant = 0; variant < 100; ++variant) {
            const VariantSolution s = SolveVariant(variant / 10, variant % 10);
            bool overlapping = false;
            for (const auto& [state, cover] : CoverByState(s.mealy, overlapping))
                QVERIFY2(cover.isAll(), qPrintable(s.variantText() + " Mealy " + state));
            QVERIFY2(!overlapping, qPrintable(s.variantText() + " Mealy"));
            for (const auto& [state, cover] : CoverByState(s.moore, overlapping))
                QVERIFY2(cover.isAll(), qPrintable(s.variantText() + " Moore " + state));
            QVERIFY2(!overlapping, qPrintable(s.variantText() + " Moore"));
            for (const MealyTransition& row : s.mealy)
                QVERIFY2(row.to != QLatin1String("?"), qPrintable(s.variantText()));
            for (const MooreTransition& row : s.moore)
                QVERIFY2(row.to != QLatin1String("?"), qPrintable(s.variantText()));
        }
    }
};

QTEST_APPLESS_MAIN(TestSolution)
#include "tst_solution.moc"
