#pragma once

#include <QString>

#include "solution/Solution.h"

class QPainter;

// The page after a variant's answer sheet with the state graphs of both
// automata, Mealy above Moore, in the sheet's units (SheetPage::kSize).
namespace GraphPage {

// Draws the page; returns an empty string, or why a graph could not be laid
// out (the page is then not to be used).
QString Draw(QPainter& painter, const VariantSolution& solution);

} // namespace GraphPage
