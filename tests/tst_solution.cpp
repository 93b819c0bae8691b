// The solution layer on its own: it links the frames' data and nothing of
// the window, and its condition algebra compares what conditions mean.
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "solution/ConditionParser.h"
#include "solution/Conditions.h"
#include "solution/Solution.h"
#include "solution/TableCheck.h"

// Checks three layers in turn: input sets and their printed text, the parser that turns text into
// such sets, and the checker that judges a transition table against a solved variant. Most table
// tests take one path: Edited takes the sheet's own table and applies an Edit to it, Judge solves
// the same variant afresh and passes the changed table to CheckTable, and the test compares the
// verdict with the values of its data row. Edits and expected values travel as columns of the test
// data, so their types are declared as metatypes here. The tests share no state, so one can be
// changed or run alone without the others.
Q_DECLARE_METATYPE(Condition)
Q_DECLARE_METATYPE(InputSet)
Q_DECLARE_METATYPE(ConditionFault)
Q_DECLARE_METATYPE(RowFault)
Q_DECLARE_METATYPE(Automaton)

using Table = std::vector<TableRow>;
using Edit = std::function<void(Table&)>;
Q_DECLARE_METATYPE(Edit)

namespace {

// Gives the data rows a typed value to stream, since a bare brace list cannot follow <<. C({}) is
// a conjunction of no literals, which holds for all 16 input combinations.
Condition C(std::initializer_list<Literal> literals) { return Condition(literals); }

// Every row's condition of one state, as a set, checking that the rows of
// the state do not overlap.
template <typename Row>
std::map<QString, InputSet> CoverByState(const std::vector<Row>& rows, bool& overlapping)
{
    // States are keyed by the rows' `from`, so a state gets an entry here only if some row leaves
    // it.
    std::map<QString, InputSet> cover;
    // Reset on entry, so one flag can serve several calls as long as the caller reads it before
    // the next call.
    overlapping = false;
    for (const Row& row : rows) {
        const InputSet set = InputSet::Of(row.condition);
        // operator[] creates an empty set for a state met for the first time, so its first row
        // cannot overlap. Later rows are compared with the union so far: X1 followed by X2
        // overlaps on X1&X2.
        if (!(cover[row.from] & set).isEmpty())
            overlapping = true;
        cover[row.from] |= set;
    }
    return cover;
}

// The row of the table from `from` to `to`.
TableRow& RowOf(Table& table, const QString& from, const QString& to)
{
    // Takes the first match, so if two rows join the same pair of states, the earlier one is
    // returned.
    const auto row = std::find_if(table.begin(), table.end(),
        [&](const TableRow& r) { return r.from == from && r.to == to; });
    // Precondition: the table holds such a row. Where Q_ASSERT is compiled out, a wrong name would
    // dereference end().
    Q_ASSERT(row != table.end());
    // The reference points into the vector, so a push_back or erase on the table can invalidate
    // it; callers finish with it, or copy the row, first.
    return *row;
}

// Every state named aN renamed through the map (others kept).
void Rename(Table& table, const std::map<QString, QString>& names)
{
    // Each name is looked up once, from its old value, so the renaming is simultaneous: with a2 to
    // a3 and a3 to a2 the two names swap instead of collapsing into one.
    for (TableRow& row : table) {
        row.from = names.count(row.from) ? names.at(row.from) : row.from;
        row.to = names.count(row.to) ? names.at(row.to) : row.to;
    }
}

// Each row's condition written in the sheets' notation, literals reversed.
void Renotate(Table& table, const QString& conjunction, const QString& negation)
{
    for (TableRow& row : table) {
        // The condition goes through its meaning, not its characters, so the text must be
        // readable; a parse fault is not looked at here.
        const ParsedCondition parsed = ParseCondition(row.condition);
        QStringList terms;
        for (const Condition& c : parsed.set.conjunctions()) {
            Condition reversed(c.rbegin(), c.rend());
            // Only the signs for "and" and "not" come from the caller; the terms are joined by "|"
            // below. With "·" and "¬", X1&!X2 becomes ¬X2·X1.
            QString text = ConditionText(reversed, { conjunction, negation, QString() });
            terms << (c.empty() ? QString() : text); // an empty cell is unconditional
        }
        row.condition = terms.join(QStringLiteral("|"));
    }
}

// Each row split into two on the first variable its condition leaves free.
void Split(Table& table)
{
    // Built apart from the table being walked, because appending to that vector inside the loop
    // would invalidate the iteration.
    Table split;
    for (const TableRow& row : table) {
        const InputSet set = ParseCondition(row.condition).set;
        bool done = false;
        // Stops at the first variable that divides the set. For X1, variable 1 leaves the "no"
        // half empty and is passed over; variable 2 gives X1&X2 and X1&!X2.
        for (int v = 1; v <= 4 && !done; ++v) {
            const InputSet yes = set & InputSet::Of({ { v, true } });
            const InputSet no = set & InputSet::Of({ { v, false } });
            if (yes.isEmpty() || no.isEmpty())
                continue;
            // The halves are disjoint and together equal the old condition, and both keep its
            // target and output, so a right table stays right. An unconditional row becomes X1 and
            // !X1.
            split.push_back({ row.from, row.to, yes.jsonText(), row.output });
            split.push_back({ row.from, row.to, no.jsonText(), row.output });
            done = true;
        }
        // A row that holds for a single combination has no variable left to divide it, and one
        // that never holds has nothing to divide; both are kept whole.
        if (!done)
            split.push_back(row);
    }
    table = split;
}

// The engine is made anew with a fixed seed, so tables of one length get the same permutation on
// each run and a failure can be repeated.
void Shuffle(Table& table) { std::shuffle(table.begin(), table.end(), std::mt19937(24)); }

// The variant number packs two digits, tens first: 37 calls SolveVariant(3, 7). The edit works on
// a local table, so nothing it does reaches the solution used for judging.
Table Edited(int variant, Automaton automaton, const Edit& edit)
{
    Table table = SheetTable(SolveVariant(variant / 10, variant % 10), automaton);
    edit(table);
    return table;
}

// Takes the expected answer from a fresh solution and leaves CheckTable's options at their
// defaults, under which states with other numbers are matched to the sheet's. Pass the same
// variant and automaton as to Edited, or the table is judged against another scheme.
TableVerdict Judge(int variant, Automaton automaton, const Table& table)
{
    return CheckTable(SolveVariant(variant / 10, variant % 10), automaton, table);
}

// Flattens the gaps into one comparable string, such as "a5:!X3", or "a1(absent):1" for a state
// the table does not have. It prints in the verdict's notation, so comparing it also checks which
// notation was recognised. No gaps give an empty string.
QString MissingText(const TableVerdict& verdict)
{
    QStringList parts;
    for (const MissingCombinations& m : verdict.missing)
        parts << m.state + (m.stateAbsent ? QStringLiteral("(absent)") : QString())
                + QLatin1Char(':') + m.combinations.text(verdict.notation);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the data table, and the test of the same name then runs once per row.
class TestSolution : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conditionsByMeaning_data()
    {
        QTest::addColumn<Condition>("a");
        QTest::addColumn<Condition>("b");
        QTest::addColumn<bool>("equal");
        // Counted out of 16, the combinations of four inputs. Each further input that a condition
        // fixes halves the count: 16, 8, 4, 2, 1.
        QTest::addColumn<int>("combinations");
        QTest::newRow("unconditional") << C({}) << C({}) << true << 16;
        QTest::newRow("order of literals")
            << C({ { 1, true }, { 2, false } }) << C({ { 2, false }, { 1, true } }) << true << 4;
        QTest::newRow("repeated literal")
            << C({ { 3, true }, { 3, true } }) << C({ { 3, true } }) << true << 8;
        // X9 is not one of the four inputs, so its set is expected to be empty and to equal the
        // contradiction's.
        QTest::newRow("contradiction")
            << C({ { 1, true }, { 1, false } }) << C({ { 9, true } }) << true << 0;
        // Both sets hold 8 combinations, so this row shows that equality compares members and not
        // sizes.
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
        // Only the count of `a` is checked; where the sets are expected to be equal, `b` is
        // covered by the comparison above.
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
        // Zero is an output form only: conditionsRefused expects the parser to reject "0", so
        // printed text cannot always be read back.
        QTest::newRow("none") << InputSet() << "0"
                              << "0";
        QTest::newRow("conjunction") << (x1 & ~x2) << "X1&!X2"
                                     << "X1·¬X2";
        // The printer must simplify: the two terms differ only in X2 and together cover both of
        // its values, so X2 drops out.
        QTest::newRow("x1 or x2 merges") << ((x1 & x2) | (x1 & ~x2)) << "X1"
                                         << "X1";
        QTest::newRow("disjunction") << (x1 | x3) << "X1|X3"
                                     << "X1 ∨ X3";
        // The two printed terms overlap on !X1&!X2. A printed disjunction therefore promises the
        // right union, not disjoint terms.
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
        // The union starts empty, so the empty set must yield no conjunction that can hold, and
        // the full set must yield conjunctions that cover all 16 combinations.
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
            // The call in the loop header runs once and fills the flag for all states, so the flag
            // is checked after the loop and before the Moore call resets it.
            for (const auto& [state, cover] : CoverByState(s.mealy, overlapping))
                QVERIFY2(cover.isAll(), qPrintable(s.variantText() + " Mealy " + state));
            QVERIFY2(!overlapping, qPrintable(s.variantText() + " Mealy"));
            for (const auto& [state, cover] : CoverByState(s.moore, overlapping))
                QVERIFY2(cover.isAll(), qPrintable(s.variantText() + " Moore " + state));
            QVERIFY2(!overlapping, qPrintable(s.variantText() + " Moore"));
            // Coverage looks only at conditions and would pass with a row that leads to "?", so
            // the targets are checked separately.
            for (const MealyTransition& row : s.mealy)
                QVERIFY2(row.to != QLatin1String("?"), qPrintable(s.variantText()));
            for (const MooreTransition& row : s.moore)
                QVERIFY2(row.to != QLatin1String("?"), qPrintable(s.variantText()));
        }
    }

    void conditionsParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meaning"); // the set, in JSON notation
        // The same fixed set is printed for each row, so this column tests the notation picked up
        // from the text and not the text's own condition.
        QTest::addColumn<QString>("printedBack"); // X1&!X2|X3 in the text's notation
        QTest::newRow("json") << "X1&!X2"
                              << "X1&!X2"
                              << "X1&!X2|X3";
        QTest::newRow("sheets") << "X1·¬X2"
                                << "X1&!X2"
                                << "X1·¬X2 ∨ X3";
        QTest::newRow("blanks") << "X1 ¬X2"
                                << "X1&!X2"
                                << "X1 ¬X2 ∨ X3";
        QTest::newRow("reversed") << "!X2&X1"
                                  << "X1&!X2"
                                  << "X1&!X2|X3";
        // A small x and a blank after the negation sign are accepted. The signs are picked up
        // separately: & and ¬ stay mixed when printed back.
        QTest::newRow("mixed signs") << "x1 & ¬ x2"
                                     << "X1&!X2"
                                     << "X1&¬X2|X3";
        // This text has no sign to learn a notation from, so the JSON signs are expected as the
        // default.
        QTest::newRow("one") << " 1 "
                             << "1"
                             << "X1&!X2|X3";
        QTest::newRow("empty") << ""
                               << "1"
                               << "X1&!X2|X3";
        QTest::newRow("disjunction") << "X1&X2 | X1&!X2"
                                     << "X1"
                                     << "X1&!X2|X3";
        // !X4 already covers the combinations where X4 fails, so X4 is redundant in the second
        // term and the meaning shrinks to !X4|X3.
        QTest::newRow("sheets' disjunction") << "¬X4 ∨ X4·X3"
                                             << "!X4|X3"
                                             << "X1·¬X2 ∨ X3";
        // A contradiction is readable text with an empty set, not a parse fault; CheckTable is
        // what reports such a row, as NeverHolds.
        QTest::newRow("contradiction") << "X1&!X1"
                                       << "0"
                                       << "X1&!X2|X3";
    }
    void conditionsParse()
    {
        QFETCH(QString, text);
        QFETCH(QString, meaning);
        QFETCH(QString, printedBack);
        const ParsedCondition parsed = ParseCondition(text);
        QVERIFY(parsed.ok());
        QCOMPARE(parsed.set.jsonText(), meaning);
        const InputSet x1 = InputSet::Of({ { 1, true } });
        const InputSet x2 = InputSet::Of({ { 2, true } });
        const InputSet x3 = InputSet::Of({ { 3, true } });
        // x1 - x2 is the set difference, X1&!X2. Joined with x3 it uses conjunction, negation and
        // disjunction, so one string shows the whole notation.
        QCOMPARE(((x1 - x2) | x3).text(parsed.notation), printedBack);
    }

    void conditionsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ConditionFault>("fault");
        // Columns count from 1. A text that ends too early points one past its last character:
        // "X1·" has three characters and gives 4.
        QTest::addColumn<int>("column");
        QTest::newRow("doubled sign") << "X1&&X2" << ConditionFault::UnexpectedCharacter << 4;
        QTest::newRow("no such input") << "X1&X5" << ConditionFault::NoSuchInput << 4;
        QTest::newRow("X0") << "X0" << ConditionFault::NoSuchInput << 1;
        QTest::newRow("ends with a sign") << "X1·" << ConditionFault::UnexpectedEnd << 4;
        QTest::newRow("no number") << "X1 ¬X" << ConditionFault::UnexpectedEnd << 6;
        // The second letter is the Cyrillic one, which looks like the Latin X. Retyping it in
        // Latin would make the condition valid and the row fail.
        QTest::newRow("cyrillic X") << "X1&Х2" << ConditionFault::UnexpectedCharacter << 4;
        // The blame falls on the 1 itself and not on the sign after it: a 1 stands for a whole
        // condition and cannot be a factor.
        QTest::newRow("a one among literals") << "1&X1" << ConditionFault::UnexpectedCharacter << 1;
        QTest::newRow("zero") << "0" << ConditionFault::UnexpectedCharacter << 1;
        QTest::newRow("after ¬·") << "¬X1·¬X2)" << ConditionFault::UnexpectedCharacter << 8;
        QTest::newRow("empty term") << "X1|" << ConditionFault::UnexpectedEnd << 4;
    }
    void conditionsRefused()
    {
        QFETCH(QString, text);
        QFETCH(ConditionFault, fault);
        QFETCH(int, column);
        const ParsedCondition parsed = ParseCondition(text);
        QCOMPARE(parsed.fault, fault);
        QCOMPARE(parsed.column(text), column);
    }

    // The sheet's own table is right, for every variant and both automata,
    // and so is it shuffled, split, renotated or merged.
    void sheetTablesAreRight_data()
    {
        QTest::addColumn<Edit>("edit");
        // The untouched table is the baseline: if this row fails too, the cause lies in the solver
        // or the checker and not in an edit.
        QTest::newRow("as on the sheet") << Edit([](Table&) {});
        QTest::newRow("shuffled") << Edit(Shuffle);
        QTest::newRow("split and shuffled") << Edit([](Table& t) {
            Split(t);
            Shuffle(t);
        });
        // Renotate joins alternatives with "|", so conditions with several terms would mix that
        // sign with the sheets' · and ¬.
        QTest::newRow("sheets' notation reversed") << Edit([](Table& t) { Renotate(t, "·", "¬"); });
        QTest::newRow("blanks") << Edit([](Table& t) { Renotate(t, " ", "¬"); });
        QTest::newRow("merged by |") << Edit([](Table& t) {
            // Rows of one state with one target and output become one row.
            Table merged;
            // The first row of a group keeps its place and gathers the later conditions: X1&X2 and
            // X1&!X2 become X1&X2|X1&!X2, which the parser must read as X1.
            for (const TableRow& row : t) {
                const auto same
                    = std::find_if(merged.begin(), merged.end(), [&](const TableRow& m) {
                          return m.from == row.from && m.to == row.to && m.output == row.output;
                      });
                if (same == merged.end())
                    merged.push_back(row);
                else
                    same->condition += QStringLiteral("|") + row.condition;
            }
            t = merged;
        });
    }
    void sheetTablesAreRight()
    {
        QFETCH(Edit, edit);
        for (int variant = 0; variant < 100; ++variant) {
            for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore }) {
                const TableVerdict verdict
                    = Judge(variant, automaton, Edited(variant, automaton, edit));
                const QString where
                    = QStringLiteral("%1 %2").arg(variant).arg(AutomatonName(automaton));
                QVERIFY2(verdict.right(), qPrintable(where + " " + MissingText(verdict)));
                // Being right is not enough, since a renamed table can be right as well; the
                // sheet's own names must be matched to themselves.
                QVERIFY2(verdict.renaming.empty(), qPrintable(where));
            }
        }
    }

    // One fault in a right table: that row alone is faulty, for that reason.
    // Variant 22 (fragment 2 in both halves), Mealy: a1 -1-> a2 /Y1;
    // a2 -X1-> a3 /Y3, -!X1-> a4 /Y2; a3 -X2-> a2 /Y4, -!X2-> a5 /Y5;
    // a4 -1-> a5 /Y5; a5 -!X3-> a1 /Y6, -X3-> a6 /Y7; a6 -!X4-> a1, -X4-> a5 /Y8.
    void oneFaultOneReason_data()
    {
        QTest::addColumn<Automaton>("automaton");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("row"); // the faulty row's index after the edit
        QTest::addColumn<RowFault>("fault");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("passThrough");
        // Turns a change to one row into an edit of the whole table. The names and the change are
        // captured by copy, because the edit runs long after this function has returned.
        const auto at = [](const QString& from, const QString& to, const Edit& change) {
            return Edit([=](Table& t) {
                TableRow& r = RowOf(t, from, to);
                Table one { r };
                change(one);
                r = one[0];
                // Moves the changed row to index 0, where the data rows expect the fault, and
                // keeps the others in order. For index 5 the rotation covers rows 0 to 5: row 5
                // comes first and rows 0 to 4 become 1 to 5.
                std::rotate(
                    t.begin(), t.begin() + (&r - t.data()), t.begin() + (&r - t.data()) + 1);
            });
        };
        QTest::newRow("another transition's condition, wrong target")
            << Automaton::Mealy << at("a4", "a5", [](Table& t) { t[0].to = "a3"; }) << 0
            << RowFault::WrongTarget << "a5" << false;
        // The condition spans both ways out of a2, X1 to a3 and !X1 to a4, and neither leads to
        // a6, so no single expected target can be named.
        QTest::newRow("no such transition") << Automaton::Mealy
                                            << at("a2", "a3",
                                                   [](Table& t) {
                                                       t[0].to = "a6";
                                                       t[0].condition = "1";
                                                   })
                                            << 0 << RowFault::NoSuchTransition << "" << false;
        QTest::newRow("state the scheme lacks")
            << Automaton::Mealy << at("a4", "a5", [](Table& t) { t[0].to = "a7"; }) << 0
            << RowFault::NoSuchTransition << "unknown a7" << true;
        QTest::newRow("wrong output, Mealy")
            << Automaton::Mealy << at("a1", "a2", [](Table& t) { t[0].output = "Y2"; }) << 0
            << RowFault::WrongOutput << "Y1" << false;
        QTest::newRow("wrong output, Moore")
            << Automaton::Moore << at("a2", "a3", [](Table& t) { t[0].output = "Y8"; }) << 0
            << RowFault::WrongOutput << "Y1" << false;
        // The row stays right for X1; the rest of "1" is !X1, which belongs to a4 with Y2. Compare
        // the row below with condition !X1, where nothing is right and the fault becomes
        // WrongTarget.
        QTest::newRow("covers another transition")
            << Automaton::Mealy << at("a2", "a3", [](Table& t) { t[0].condition = "1"; }) << 0
            << RowFault::CoversOtherTransition << "a4 Y2 !X1" << false;
        QTest::newRow("output right for part of it") << Automaton::Mealy << Edit([](Table& t) {
            // a6 -!X4-> a1 without output, -X4-> a5 /Y8: one row a6 -1-> a1
            // without output is right for !X4 only.
            TableRow& r = RowOf(t, "a6", "a5");
            r.to = "a1";
            r.condition = "1";
            r.output = "";
            // After the change two rows lead from a6 to a1, so the condition is needed to find the
            // original one. The reference r must not be used once this erase has run.
            t.erase(std::find_if(t.begin(), t.end(),
                [](auto& x) { return x.from == "a6" && x.to == "a1" && x.condition == "!X4"; }));
            std::rotate(t.begin(),
                std::find_if(t.begin(), t.end(), [](auto& x) { return x.from == "a6"; }), t.end());
        }) << 0 << RowFault::CoversOtherTransition << "a5 Y8 X4"
                                                     << true; // the lower twin's rectangle
        QTest::newRow("wholly another transition's")
            << Automaton::Mealy << at("a2", "a3", [](Table& t) { t[0].condition = "!X1"; }) << 0
            << RowFault::WrongTarget << "a4" << false;
        QTest::newRow("through the rectangle X2")
            << Automaton::Mealy << at("a3", "a5", [](Table& t) { t[0].output = "Y4"; }) << 0
            << RowFault::WrongOutput << "Y5" << true;
        QTest::newRow("Moore through the rectangle X2")
            << Automaton::Moore << at("a4", "a6", [](Table& t) { t[0].condition = "1"; }) << 0
            << RowFault::CoversOtherTransition << "a5 Y3 X2" << true;
        // The added row has the right target and output, and X3&X4 lies within X3, so repetition
        // is its sole fault. It lands at index 10, after the ten original rows, and the later row
        // is the one blamed; 7 is the index of the a5 to a6 row.
        QTest::newRow("overlapping rows") << Automaton::Mealy << Edit([](Table& t) {
            TableRow extra = RowOf(t, "a5", "a6");
            extra.condition = "X3&X4";
            t.push_back(extra);
        }) << 10 << RowFault::Overlaps << "7 X3&X4"
                                          << false;
        // The text has four characters and stops after a sign, so the reported column is 5.
        QTest::newRow("unreadable")
            << Automaton::Mealy << at("a2", "a4", [](Table& t) { t[0].condition = "!X1&"; }) << 0
            << RowFault::UnreadableCondition << "5" << false;
        QTest::newRow("never holds")
            << Automaton::Mealy << at("a2", "a4", [](Table& t) { t[0].condition = "X1&!X1"; }) << 0
            << RowFault::NeverHolds << "" << false;
    }
    void oneFaultOneReason()
    {
        QFETCH(Automaton, automaton);
        QFETCH(Edit, edit);
        QFETCH(int, row);
        QFETCH(RowFault, fault);
        QFETCH(QString, detail);
        QFETCH(bool, passThrough);
        const Table table = Edited(22, automaton, edit);
        const TableVerdict verdict = Judge(22, automaton, table);
        QCOMPARE(verdict.faultyRows(), 1);
        const RowVerdict& judged = verdict.rows[row];
        QCOMPARE(judged.fault, fault);
        QCOMPARE(judged.passThrough, passThrough);
        QVERIFY(verdict.renaming.empty());
        // Gathers the fields that explain the fault into one string to match `detail`. Other
        // transitions and an unknown state are added whatever the fault is, so an unexpected one
        // makes the comparison fail.
        QStringList shown;
        if (fault == RowFault::WrongOutput)
            shown << judged.expectedOutput;
        if (fault == RowFault::WrongTarget)
            shown << judged.expectedTarget;
        for (const OtherTransition& o : judged.others)
            shown << o.to << o.output << o.combinations.jsonText();
        if (!judged.unknownState.isEmpty())
            shown << "unknown " + judged.unknownState;
        if (fault == RowFault::Overlaps)
            shown << QString::number(judged.overlapsRow) << judged.overlap.jsonText();
        if (fault == RowFault::UnreadableCondition)
            shown << QString::number(judged.condition.column(table[row].condition));
        QCOMPARE(shown.join(' '), detail);
    }

    // A row left out: what its state misses, in the table's notation, and
    // how many of the sheet's transitions are missing.
    void missingCombinations_data()
    {
        QTest::addColumn<Automaton>("automaton");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("transitions");
        QTest::newRow("one row, JSON") << Automaton::Mealy << Edit([](Table& t) {
            t.erase(std::find_if(
                t.begin(), t.end(), [](auto& r) { return r.from == "a5" && r.to == "a1"; }));
        }) << "a5:!X3" << 1;
        // Renotate runs first, so the remaining rows carry the sheets' signs and the gap is
        // expected as ¬X3 instead of !X3.
        QTest::newRow("one row, sheets'") << Automaton::Mealy << Edit([](Table& t) {
            Renotate(t, "·", "¬");
            t.erase(std::find_if(
                t.begin(), t.end(), [](auto& r) { return r.from == "a5" && r.to == "a1"; }));
        }) << "a5:¬X3" << 1;
        // The row held for X4 and now holds for X1&X4, which leaves !X1&X4 open. A transition
        // covered only in part still counts as missing.
        QTest::newRow("part of a row")
            << Automaton::Moore << Edit([](Table& t) { RowOf(t, "a8", "a9").condition = "X4&X1"; })
            << "a8:!X1&X4" << 1;
        // a9 loses both its rows but is still the target of a8, so it is reported without
        // "(absent)", unlike the states of the empty table below.
        QTest::newRow("a whole state") << Automaton::Moore << Edit([](Table& t) {
            t.erase(std::remove_if(t.begin(), t.end(), [](auto& r) { return r.from == "a9"; }),
                t.end());
        }) << "a9:1" << 2;
        QTest::newRow("empty table") << Automaton::Mealy << Edit([](Table& t) { t.clear(); })
                                     << "a1(absent):1 a2(absent):1 a3(absent):1 a4(absent):1 "
                                        "a5(absent):1 a6(absent):1"
                                     << 10;
    }
    void missingCombinations()
    {
        QFETCH(Automaton, automaton);
        QFETCH(Edit, edit);
        QFETCH(QString, missing);
        QFETCH(int, transitions);
        const TableVerdict verdict = Judge(22, automaton, Edited(22, automaton, edit));
        // Gaps are not charged to the rows that are present: no row is faulty, and yet the table
        // is not right.
        QCOMPARE(verdict.faultyRows(), 0);
        QVERIFY(!verdict.right());
        QCOMPARE(MissingText(verdict), missing);
        QCOMPARE(verdict.missingTransitions, transitions);
    }

    // States numbered in another order are found, a1 stays a1, and the
    // renaming is given; with a fault as well, the rest still judges right.
    void renamedStates_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<Automaton>("automaton");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("renaming");
        QTest::addColumn<int>("faulty");
        // These maps go from the sheet's name to the table's, while the expected renaming reads
        // the other way: a2 to a9 in the cycle is reported as a9=a2.
        const std::map<QString, QString> swap { { "a2", "a3" }, { "a3", "a2" } };
        const std::map<QString, QString> cycle { { "a2", "a9" }, { "a3", "a2" }, { "a4", "a3" },
            { "a5", "a4" }, { "a6", "a5" }, { "a7", "a6" }, { "a8", "a7" }, { "a9", "a8" } };
        const auto renamed = [](const std::map<QString, QString>& names) {
            return Edit([=](Table& t) {
                Rename(t, names);
                // Shuffling after the renaming keeps the row order from giving the match away, so
                // states have to be found by their transitions.
                Shuffle(t);
            });
        };
        QTest::newRow("two swapped")
            << 22 << Automaton::Mealy << renamed(swap) << "a2=a3 a3=a2" << 0;
        QTest::newRow("all moved, Moore") << 37 << Automaton::Moore << renamed(cycle)
                                          << "a2=a3 a3=a4 a4=a5 a5=a6 a6=a7 a7=a8 a8=a9 a9=a2" << 0;
        QTest::newRow("numbers from 10") << 22 << Automaton::Mealy
                                         << renamed({ { "a2", "a12" }, { "a3", "a13" },
                                                { "a4", "a14" }, { "a5", "a15" }, { "a6", "a16" } })
                                         << "a12=a2 a13=a3 a14=a4 a15=a5 a16=a6" << 0;
        QTest::newRow("swapped, one output wrong") << 22 << Automaton::Mealy << Edit([=](Table& t) {
            // The output is spoiled before the renaming because RowOf looks rows up by the sheet's
            // names. One wrong output must not stop the states from being matched.
            RowOf(t, "a1", "a2").output = "Y8";
            Rename(t, swap);
        }) << "a2=a3 a3=a2" << 1;
    }
    void renamedStates()
    {
        QFETCH(int, variant);
        QFETCH(Automaton, automaton);
        QFETCH(Edit, edit);
        QFETCH(QString, renaming);
        QFETCH(int, faulty);
        const TableVerdict verdict = Judge(variant, automaton, Edited(variant, automaton, edit));
        QStringList pairs;
        for (const auto& [yours, sheets] : verdict.renaming)
            pairs << yours + "=" + sheets;
        QCOMPARE(pairs.join(' '), renaming);
        QCOMPARE(verdict.faultyRows(), faulty);
        QVERIFY(verdict.missing.empty());
    }

    // Where the states are named from the scheme, they are not renamed.
    void namesKeptWhenAsked()
    {
        const Table table = Edited(22, Automaton::Mealy, [](Table& t) {
            Rename(t, { { "a2", "a3" }, { "a3", "a2" } });
        });
        // The false turns the matching of renamed states off, and the Sheet notation is a
        // suggestion that the rows' own signs override.
        const TableVerdict verdict
            = CheckTable(SolveVariant(2, 2), Automaton::Mealy, table, { false, Notation::Sheet() });
        QVERIFY(verdict.renaming.empty());
        // Rows 1 to 2, 2 to 3, 2 to 4, 3 to 2 and 3 to 5 touch the swapped states; the other five
        // keep their names and stay right.
        QCOMPARE(verdict.faultyRows(), 5); // every row from or to a2 or a3
        QCOMPARE(verdict.notation, Notation::Json()); // the rows' own "!" wins
    }

    // The table's a1 is the initial state: a table that starts from another
    // state is wrong, however its states are renamed.
    void initialStateKeepsItsName()
    {
        const Table table = Edited(22, Automaton::Mealy, [](Table& t) {
            Rename(t, { { "a1", "a2" }, { "a2", "a1" } });
        });
        const TableVerdict verdict = Judge(22, Automaton::Mealy, table);
        QVERIFY(!verdict.right());
        // Looks at both sides of each pair, so a1 may be neither given to another state nor
        // replaced by one.
        QVERIFY(std::none_of(verdict.renaming.begin(), verdict.renaming.end(),
            [](const auto& p) { return p.first == "a1" || p.second == "a1"; }));
    }
    // The vertices that get no Moore state: the two condition vertices of
    // each fragment, and fragment 2's rectangle "X2"; never an operator
    // vertex with an output, never one of the start, end or state vertices.
    void statelessVerticesAreTheConditions()
    {
        for (int variant = 0; variant < 100; ++variant) {
            const VariantSolution s = SolveVariant(variant / 10, variant % 10);
            const QString text = s.variantText();
            QStringList names[2];
            for (const StatelessVertex& v : s.stateless) {
                QVERIFY2(
                    v.part == SchemePart::Upper || v.part == SchemePart::Lower, qPrintable(text));
                QVERIFY2(v.caption.startsWith(QLatin1Char('X')), qPrintable(text + " " + v.name));
                QVERIFY2(!v.rect.isEmpty(), qPrintable(text + " " + v.name));
                // The comparison serves as the index: false, the upper part, is 0 and true, the
                // lower part, is 1. The loop below relies on the same order.
                names[v.part == SchemePart::Lower] << v.name;
            }
            for (int lower = 0; lower < 2; ++lower) {
                const int digit = lower ? s.lower : s.upper;
                QStringList expected { QStringLiteral("PaintRomb1"), QStringLiteral("PaintRomb2") };
                if (digit == 2)
                    expected << QStringLiteral("PaintKvadrat5");
                // Both lists are sorted because the order of vertices within a part is not fixed
                // by this test; only the order of the parts is, further down.
                names[lower].sort();
                expected.sort();
                QCOMPARE(names[lower], expected);
            }
            // Upper first, then lower.
            QVERIFY(std::is_sorted(s.stateless.begin(), s.stateless.end(),
                [](const StatelessVertex& a, const StatelessVertex& b) {
                    return a.part == SchemePart::Upper && b.part == SchemePart::Lower;
                }));
        }
    }
};

// Starts the tests without creating an application object, which suits code that handles only
// data; a test that needs widgets or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestSolution)
#include "tst_solution.moc"
