/*
 * Joins a commented DOT graph for each automaton of each variant into one byte string, in the
 * order given; no solutions give empty bytes.
 */
#include "answers/DotWriter.h"

#include "graph/GraphDot.h"
#include "graph/StateGraph.h"

QByteArray SolutionsDot(const std::vector<VariantSolution>& solutions)
{
    QByteArray dot;
    for (const VariantSolution& solution : solutions) {
        for (const Automaton automaton : { Automaton::Mealy, Automaton::Moore }) {
            // Converted to UTF-8 here because the result collects bytes.
            dot += "// Variant " + solution.variantText().toUtf8() + ", "
                + (automaton == Automaton::Mealy ? "Mealy" : "Moore")
                + " automaton; a1 is the initial state.\n";
            dot += DotText(SolutionGraph(solution, automaton),
                DotGraphName(solution.variantText(), automaton));
        }
    }
    return dot;
}
