/*
 * Writes conjunctions of input literals as text, evaluates them into sets of the sixteen input
 * combinations, and reduces such a set to a short list of conjunctions. A set is a 16-bit mask, so
 * conditions that mean the same give equal sets however they were written. The text methods go
 * through conjunctions(), which calls primeCover() only for a mask its thread has not met yet.
 */
#include "solution/Conditions.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace {

// Every conjunction over X1 ... X4 (each variable absent, yes or no: 81).
std::vector<Condition> AllConjunctions()
{
    // The seed is one empty conjunction, not an empty list, which would leave the rounds nothing
    // to extend. Each round triples the list (1, 3, 9, 27, 81), and taking variables in rising
    // order keeps the literals sorted.
    std::vector<Condition> all { {} };
    for (int variable = 1; variable <= InputSet::kVariables; ++variable) {
        std::vector<Condition> longer;
        for (const Condition& c : all) {
            longer.push_back(c);
            for (const bool yes : { true, false }) {
                Condition with = c;
                with.push_back({ variable, yes });
                longer.push_back(with);
            }
        }
        all = std::move(longer);
    }
    return all;
}

} // namespace

Notation Notation::Json()
{
    return { QStringLiteral("&"), QStringLiteral("!"), QStringLiteral("|") };
}

Notation Notation::Sheet()
{
    return { QStringLiteral("·"), QStringLiteral("¬"), QStringLiteral(" ∨ ") };
}

QString ConditionText(const Condition& condition, const Notation& notation)
{
    if (condition.empty())
        return QStringLiteral("1");
    QStringList literals;
    for (const Literal& literal : condition)
        literals << (literal.yes ? QString() : notation.negation)
                + QStringLiteral("X%1").arg(literal.variable);
    return literals.join(notation.conjunction);
}

QString SheetText(const Condition& condition)
{
    return ConditionText(condition, Notation::Sheet());
}

QString JsonText(const Condition& condition) { return ConditionText(condition, Notation::Json()); }

InputSet InputSet::All() { return InputSet(std::uint16_t((1U << kCombinations) - 1)); }

InputSet InputSet::Combination(int combination)
{
    if (combination < 0 || combination >= kCombinations)
        return {};
    return InputSet(std::uint16_t(1U << combination));
}

// X1&!X2 gives k = 1, 5, 9 and 13, those with bit 0 set and bit 1 clear. An empty condition has no
// literal to fail and gives all sixteen; X1 together with !X1 gives none.
InputSet InputSet::Of(const Condition& condition)
{
    InputSet set;
    for (int k = 0; k < kCombinations; ++k) {
        const bool holds = std::all_of(condition.begin(), condition.end(), [k](const Literal& l) {
            return l.variable >= 1 && l.variable <= kVariables
                && bool((k >> (l.variable - 1)) & 1) == l.yes;
        });
        if (holds)
            set |= Combination(k);
    }
    return set;
}

int InputSet::count() const { return std::popcount(m_bits); }

std::vector<Condition> InputSet::conjunctions() const
{
    // A table's verdict names the same few sets for thousands of rows, and
    // working one out costs some 81 * 81 steps: each is worked out once.
    thread_local std::unordered_map<std::uint16_t, std::vector<Condition>> known;
    const auto at = known.find(m_bits);
    if (at != known.end())
        return at->second;
    std::vector<Condition> chosen = primeCover();
    known.emplace(m_bits, chosen);
    return chosen;
}

std::vector<Condition> InputSet::primeCover() const
{
    // The prime implicants: conjunctions inside the set that no shorter one
    // inside the set contains.
    std::vector<std::pair<Condition, InputSet>> inside;
    for (const Condition& c : AllConjunctions()) {
        const InputSet covered = Of(c);
        if ((covered - *this).isEmpty() && !isEmpty())
            inside.push_back({ c, covered });
    }
    std::vector<std::pair<Condition, InputSet>> primes;
    for (const auto& candidate : inside) {
        // A candidate drops out when another set strictly contains its own; the inequality keeps
        // it from ruling itself out. In the set of X1, X1&X2 falls to X1.
        const bool prime = std::none_of(inside.begin(), inside.end(), [&](const auto& other) {
            return other.second != candidate.second && (candidate.second - other.second).isEmpty();
        });
        if (prime)
            primes.push_back(candidate);
    }

    std::vector<Condition> chosen;
    InputSet left = *this;
    const auto take = [&](const std::pair<Condition, InputSet>& prime) {
        chosen.push_back(prime.first);
        left = left - prime.second;
    };
    // A combination held by a single prime forces that prime into the cover; skipping covered ones
    // keeps a prime from being taken twice. For X1&X2|!X1&X3, k = 3 forces X1&X2 and k = 4 forces
    // !X1&X3, so the third prime, X2&X3, is left out.
    for (int k = 0; k < kCombinations; ++k) {
        if (!left.contains(k))
            continue;
        const auto holding = std::count_if(
            primes.begin(), primes.end(), [k](const auto& p) { return p.second.contains(k); });
        if (holding != 1)
            continue;
        const auto essential = std::find_if(
            primes.begin(), primes.end(), [k](const auto& p) { return p.second.contains(k); });
        take(*essential);
    }
    // The loop ends because each combination still left lies in some prime, so the best one
    // removes at least one. On a tie the earliest prime wins.
    while (!left.isEmpty()) {
        const auto best
            = std::max_element(primes.begin(), primes.end(), [&](const auto& a, const auto& b) {
                  return (a.second & left).count() < (b.second & left).count();
              });
        take(*best);
    }
    std::sort(chosen.begin(), chosen.end(),
        [](const Condition& a, const Condition& b) { return JsonText(a) < JsonText(b); });
    return chosen;
}

QString InputSet::sheetText() const { return text(Notation::Sheet()); }

QString InputSet::jsonText() const { return text(Notation::Json()); }

QString InputSet::text(const Notation& notation) const
{
    // Joining no terms would give an empty string. The whole set needs no such case: its one empty
    // conjunction prints as 1.
    if (isEmpty())
        return QStringLiteral("0");
    QStringList terms;
    for (const Condition& c : conjunctions())
        terms << ConditionText(c, notation);
    return terms.join(notation.disjunction);
}
