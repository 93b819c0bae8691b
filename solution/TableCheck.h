#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "solution/ConditionParser.h"
#include "solution/Solution.h"

// Judging a transition table that a student wrote against the variant's
// solution, by meaning: rows in any order, a transition split over several
// rows, any notation of a condition, and the states named in another order
// (a1 stays the initial state).

enum class Automaton { Mealy, Moore };

// "mealy", "moore".
QString AutomatonName(Automaton automaton);

struct TableRow {
    QString from;
    QString to;
    QString condition; // as written
    QString output; // "Y3", or empty for none; for Moore the output of from
};

enum class RowFault {
    None,
    UnreadableCondition, // condition.position points to the character
    NeverHolds, // the condition holds for no input combination ("X1&!X1")
    NoSuchTransition,
    // The condition is one transition's (or part of it) but the target is
    // not: expectedTarget is the sheet's.
    WrongTarget,
    // The target is right for some of the condition's combinations only:
    // others says which transitions it takes in.
    CoversOtherTransition,
    // The target is right throughout but the condition joins transitions
    // with different outputs: others says which.
    JoinsOutputs,
    WrongOutput, // the transition is right, expectedOutput is the sheet's
    Overlaps, // shares input combinations with an earlier right row
};

// A transition of the row's state whose input combinations the row's
// condition covers, named as the table names the states.
struct OtherTransition {
    QString to;
    QString output;
    InputSet combinations; // those of the row's condition
};

struct RowVerdict {
    RowFault fault = RowFault::None;
    ParsedCondition condition;
    std::vector<OtherTransition> others; // CoversOtherTransition, JoinsOutputs
    QString expectedOutput; // WrongOutput
    QString expectedTarget; // WrongTarget
    // The row's combinations where the sheet goes to another state, and
    // those where it goes to the row's state with another output: where a
    // counterexample is found.
    InputSet wrongTarget;
    InputSet wrongOutput;
    // NoSuchTransition: the row's state (from, else to) for which the scheme
    // has no state.
    QString unknownState;
    int overlapsRow = -1; // Overlaps: the index of the earlier row
    InputSet overlap; // Overlaps: the combinations both rows cover
    // The fault concerns a transition through fragment 2's rectangle "X2",
    // which the sheets pass through.
    bool passThrough = false;

    bool right() const { return fault == RowFault::None; }
};

// The input combinations for which a state has no row.
struct MissingCombinations {
    // The table's name of the state; the sheet's name when no state of the
    // table stands for it (stateAbsent).
    QString state;
    bool stateAbsent = false;
    InputSet combinations;
    bool passThrough = false; // some of them pass fragment 2's rectangle "X2"
};

struct TableVerdict {
    std::vector<RowVerdict> rows; // one per row, in the table's order
    std::vector<MissingCombinations> missing; // in the sheet's state order
    int missingTransitions = 0; // the sheet's transitions not wholly covered
    // The sheet's transitions, and those the table gives right: each of
    // their input combinations covered by right rows, none by a faulty one.
    int transitions = 0;
    int rightTransitions = 0;
    // The table's name and the sheet's for every state the table names
    // differently, by the table's state number.
    std::vector<std::pair<QString, QString>> renaming;
    // How the table writes conditions (its first row that shows signs), for
    // printing back what is missing.
    Notation notation;

    int faultyRows() const;
    // rightTransitions in percent of transitions, rounded.
    int score() const;
    bool right() const { return faultyRows() == 0 && missing.empty(); }
};

struct CheckOptions {
    // Whether to look for the renaming of the table's states that leaves the
    // fewest faulty rows plus missing transitions (the table's own names on
    // a tie), or to take the states by their names, as where the student
    // names them from the scheme on display.
    bool renameStates = true;
    Notation notation = Notation::Json(); // for a table that shows no signs
};

TableVerdict CheckTable(const VariantSolution& solution, Automaton automaton,
    const std::vector<TableRow>& rows, const CheckOptions& options = {});

// The sheet's own table, conditions in the JSON notation.
std::vector<TableRow> SheetTable(const VariantSolution& solution, Automaton automaton);
