#pragma once

#include <QString>

#include <vector>

#include "solution/Solution.h"
#include "solution/TableCheck.h"

// An automaton as a state graph: its states and its transitions, each with
// the texts the graph shows and a screen reader says. Built from the
// solution of a variant or from the rows of a student's table.

struct GraphState {
    QString name; // "a3"
    // Moore: the outputs the rows give the state, «—» for none; empty where
    // no row says (a state only entered). Mealy: empty.
    QStringList outputs;
};

struct GraphTransition {
    QString from;
    QString to;
    QString condition; // «X1·¬X2», «1» for none; an unreadable one as typed
    QString output; // Mealy: «Y3», «—» for none; Moore: empty
    int row = -1; // the row or the solution's transition it stands for
};

struct StateGraph {
    Automaton automaton = Automaton::Mealy;
    std::vector<GraphState> states; // a1 first, then by number
    std::vector<GraphTransition> transitions; // in the table's order

    int stateIndex(const QString& name) const; // -1 for none
    // «a3», for Moore «a3 / Y2».
    QString stateLabel(int state) const;
    // «X1·¬X2 / Y3» for Mealy, «X1·¬X2» for Moore.
    QString transitionLabel(int transition) const;
    // What a screen reader says: «из a2 в a3 при X1·¬X2, выход Y3».
    QString transitionWords(int transition) const;
};

// The automaton of the variant's solution; row is the index of the
// transition in the solution's table.
StateGraph SolutionGraph(const VariantSolution& solution, Automaton automaton);

// The automaton a student's rows describe; rows without both states are
// left out, row is the index into rows. a1, the initial state, is always
// there.
StateGraph RowsGraph(Automaton automaton, const std::vector<TableRow>& rows);
