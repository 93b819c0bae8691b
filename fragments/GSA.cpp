/*
 * Reaches the twenty fragment classes, whose digit and level are template arguments, through
 * values known only at run time. A table built on first use holds each class's factory, counters
 * and reset. CreateFragment answers an unknown digit with nullptr; the counter accessors index
 * directly, so their digit must be in range.
 */
#include "fragments/GSA.h"

#include <utility>

namespace {

// Operations on the class-level state of each of the twenty fragment
// classes, indexed by lower * 10 + digit.
struct FragmentClassOps {
    TFragmentFrame* (*create)(QWidget* owner);
    int* rightMarks;
    int* wrongMarks;
    void (*reset)();
};

template <int D, bool Lower> FragmentClassOps OpsOf()
{
    using Class = TGSA<D, Lower>;
    return { [](QWidget* owner) -> TFragmentFrame* { return new Class(owner); }, &Class::RightMarks,
        &Class::WrongMarks, &Class::ResetClassState };
}

template <std::size_t... I>
std::array<FragmentClassOps, sizeof...(I)> MakeOps(std::index_sequence<I...>)
{
    // With ten digits, index 13 becomes digit 3, lower; this order must match the index computed
    // in Ops.
    return { OpsOf<I % kFragmentCount, (I >= kFragmentCount)>()... };
}

const FragmentClassOps& Ops(int digit, bool lower)
{
    static const auto ops = MakeOps(std::make_index_sequence<2 * kFragmentCount>());
    return ops[(lower ? kFragmentCount : 0) + digit];
}

} // namespace

TFragmentFrame* CreateFragment(int digit, bool lower, QWidget* owner)
{
    if (digit < 0 || digit >= kFragmentCount)
        return nullptr;
    return Ops(digit, lower).create(owner);
}

int& RightMarksOf(int digit, bool lower) { return *Ops(digit, lower).rightMarks; }

int& WrongMarksOf(int digit, bool lower) { return *Ops(digit, lower).wrongMarks; }

void ResetFragmentState()
{
    for (int digit = 0; digit < kFragmentCount; ++digit) {
        Ops(digit, false).reset();
        Ops(digit, true).reset();
    }
}
