#pragma once

#include <QString>

#include "solution/Conditions.h"

// Reading a condition as a student or a teacher types it. A condition is
// empty or "1" (unconditional), or conjunctions of literals joined by "|" or
// «∨», each conjunction optionally in parentheses: "(X1&!X2)|X3". A literal
// is X1 ... X4 (or x1 ... x4), negated by "!", «¬», "~", "-" or «−» before
// it or by a combining overline on it (X̄2); the literals of a conjunction
// are joined by "&", "*", «·», «⋅», «∙», «∧» or only by blanks, in any
// order: "X1&!X2", «X1·¬X2», «X1 ¬X2», "X1*~X2" and "!X2&X1" mean the same.

enum class ConditionFault {
    None,
    UnexpectedCharacter, // at position
    UnexpectedEnd, // position is the text's length
    NoSuchInput, // an input other than X1 ... X4, starting at position
};

struct ParsedCondition {
    ConditionFault fault = ConditionFault::None;
    InputSet set; // where it holds
    int position = -1; // index into the text of the first character not read
    // The signs the text was written with; those it does not show are taken
    // from the notation its shown signs belong to (JSON for "&" and "!", the
    // sheets' for «·» and «¬»).
    Notation notation = Notation::Json();
    bool showsNotation = false; // whether any sign was written

    bool ok() const { return fault == ConditionFault::None; }
    // The 1-based column of position, counted in characters, not UTF-16 units.
    int column(const QString& text) const;
};

ParsedCondition ParseCondition(const QString& text);

// The 1-based column of index in text, counted in characters, not UTF-16
// units, as an editor counts them.
int CharacterColumn(const QString& text, qsizetype index);
