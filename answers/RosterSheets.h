#pragma once

#include <QString>

#include <vector>

#include "answers/SheetPage.h"

// The task sheets of a class: one per student of a roster, in its order,
// each of the student's variant and naming the student and group.
struct RosterSheets {
    QString problem; // one line naming the roster; empty when it was read
    std::vector<int> variants;
    std::vector<SheetPage::Student> students; // one per variant
};

// The roster must name every student's variant, two digits, as --assign
// writes it; a roster with none, a bad one or a row it cannot read is
// refused, since a sheet of a wrong variant handed out would be graded wrong.
RosterSheets ReadRosterSheets(const QString& path);
