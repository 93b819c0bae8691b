#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Input conditions of the scheme's transitions: conjunctions as the sheets
// print them, and sets of input combinations over X1 ... X4 for comparing
// what conditions mean.

// One literal of an input condition: X<variable> for "Да", its negation for
// "Нет".
struct Literal {
    int variable = 0;
    bool yes = true;
    friend bool operator==(const Literal&, const Literal&) = default;
};

// A conjunction of literals sorted by variable; empty means unconditional.
using Condition = std::vector<Literal>;

// The signs a condition is written with: "X1&!X2|X3" (JSON), «X1·¬X2 ∨ X3»
// (the sheets), or a reader's own mix such as «X1 ¬X2».
struct Notation {
    QString conjunction;
    QString negation;
    QString disjunction;
    static Notation Json();
    static Notation Sheet();
    friend bool operator==(const Notation&, const Notation&) = default;
};

// The conjunction in that notation, or «1» when unconditional.
QString ConditionText(const Condition& condition, const Notation& notation);
// «X1·¬X2», or «1» when unconditional.
QString SheetText(const Condition& condition);
// "X1&!X2", or "1" when unconditional.
QString JsonText(const Condition& condition);

// A set of combinations of the inputs X1 ... X4. Combination k gives Xi the
// value of bit i-1 of k.
class InputSet {
public:
    static constexpr int kVariables = 4;
    static constexpr int kCombinations = 1 << kVariables;

    InputSet() = default; // no combination
    static InputSet All();
    // The combinations in which the conjunction holds. Literals of a variable
    // outside X1 ... X4 hold in no combination.
    static InputSet Of(const Condition& condition);
    static InputSet Combination(int combination);

    bool contains(int combination) const { return (m_bits >> combination) & 1U; }
    bool isEmpty() const { return m_bits == 0; }
    bool isAll() const { return m_bits == All().m_bits; }
    int count() const;

    InputSet operator|(InputSet other) const { return InputSet(m_bits | other.m_bits); }
    InputSet operator&(InputSet other) const { return InputSet(m_bits & other.m_bits); }
    InputSet operator-(InputSet other) const { return InputSet(m_bits & ~other.m_bits); }
    InputSet operator~() const { return All() - *this; }
    InputSet& operator|=(InputSet other) { return *this = *this | other; }
    friend bool operator==(InputSet, InputSet) = default;

    // Few conjunctions whose union is this set: its essential prime
    // implicants, then the largest of the others until all is covered,
    // ordered by their JSON text. One empty conjunction for the whole set,
    // none for the empty set.
    std::vector<Condition> conjunctions() const;
    // The conjunctions joined by « ∨ » («X1·¬X2 ∨ X3»), «1» for the whole set
    // and «0» for none.
    QString sheetText() const;
    // The same joined by "|" ("X1&!X2|X3"), "1" and "0".
    QString jsonText() const;
    // The same in any notation.
    QString text(const Notation& notation) const;

private:
    std::vector<Condition> primeCover() const; // conjunctions(), worked out
    explicit InputSet(std::uint16_t bits)
        : m_bits(bits)
    {
    }
    std::uint16_t m_bits = 0;
};
