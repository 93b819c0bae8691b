/*
 * Turns a solution or a student's table rows into a state graph and composes the texts for its
 * states and transitions. Both builders seed the graph with state 1, add states as they meet their
 * names, append the transitions and sort the states last. Transitions hold state names rather than
 * indices, so the sort leaves them intact, while an index taken before it may then point to
 * another state. The text methods take indices into the finished graph and do not check their
 * range.
 */
#include "graph/StateGraph.h"

#include <QCoreApplication>
#include <algorithm>

#include "solution/ConditionParser.h"

namespace {

const QString kNone = QStringLiteral("—");

QString OutputText(const QStringList& outputs)
{
    return outputs.isEmpty() ? kNone : outputs.join(QStringLiteral(", "));
}

// The condition as the sheets print it; one the reader cannot take as typed,
// so that the student sees what the table says.
QString RowCondition(const QString& text)
{
    const ParsedCondition parsed = ParseCondition(text);
    return parsed.ok() ? parsed.set.sheetText() : text.trimmed();
}

void AddState(StateGraph& graph, const QString& name)
{
    // A repeated name changes nothing, so names stay unique and stateIndex has one answer for
    // each.
    if (graph.stateIndex(name) < 0)
        graph.states.push_back({ name, {} });
}

// a1 first, then by number, then by name.
void SortStates(StateGraph& graph)
{
    std::stable_sort(
        graph.states.begin(), graph.states.end(), [](const GraphState& a, const GraphState& b) {
            const int na = StateNumber(a.name);
            const int nb = StateNumber(b.name);
            // A number of 0 or less ranks as 1 << 30, which puts such names after the numbered
            // ones. Comparing numbers first keeps 2 ahead of 10, where comparing text would put
            // "a10" before "a2".
            if (na != nb)
                return (na > 0 ? na : 1 << 30) < (nb > 0 ? nb : 1 << 30);
            return a.name < b.name;
        });
}

} // namespace

int StateGraph::stateIndex(const QString& name) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return int(i);
    return -1;
}

QString StateGraph::stateLabel(int state) const
{
    const GraphState& s = states[std::size_t(state)];
    // An empty list leaves the bare name, while a state known to give no output holds the dash and
    // reads «a3 / —».
    if (automaton == Automaton::Mealy || s.outputs.isEmpty())
        return s.name;
    return s.name + QStringLiteral(" / ") + s.outputs.join(QStringLiteral(", "));
}

QString StateGraph::transitionLabel(int transition) const
{
    const GraphTransition& t = transitions[std::size_t(transition)];
    if (automaton == Automaton::Moore)
        return t.condition;
    return t.condition + QStringLiteral(" / ") + t.output;
}

QString StateGraph::transitionWords(int transition) const
{
    const GraphTransition& t = transitions[std::size_t(transition)];
    // The two-argument arg() fills both places in one pass, so a "%2" inside a typed state name is
    // not replaced in turn.
    QString words = QCoreApplication::translate("StateGraph", "из %1 в %2").arg(t.from, t.to);
    words += t.condition == QLatin1String("1")
        ? QCoreApplication::translate("StateGraph", " без условия")
        : QCoreApplication::translate("StateGraph", " при ") + t.condition;
    if (automaton == Automaton::Mealy)
        words += t.output == kNone
            ? QCoreApplication::translate("StateGraph", ", без выхода")
            : QCoreApplication::translate("StateGraph", ", выход ") + t.output;
    return words;
}

StateGraph SolutionGraph(const VariantSolution& solution, Automaton automaton)
{
    StateGraph graph;
    graph.automaton = automaton;
    AddState(graph, StateName(1));
    if (automaton == Automaton::Mealy) {
        // Marked states go in even if no transition touches them.
        for (const MealyMark& mark : solution.marks)
            AddState(graph, mark.state);
        int row = 0;
        for (const MealyTransition& t : solution.mealy)
            graph.transitions.push_back(
                { t.from, t.to, SheetText(t.condition), OutputText(t.outputs), row++ });
    } else {
        for (const MooreState& state : solution.states) {
            AddState(graph, state.state);
            // Looked up after AddState, so the index is never -1. Assigning means that the last
            // entry for a state wins.
            graph.states[std::size_t(graph.stateIndex(state.state))].outputs
                = QStringList { state.output.isEmpty() ? kNone : state.output };
        }
        int row = 0;
        for (const MooreTransition& t : solution.moore)
            graph.transitions.push_back({ t.from, t.to, SheetText(t.condition), {}, row++ });
    }
    // Catches states named only as an end of a transition; only the states grow here, so the loop
    // over transitions stays valid.
    for (const GraphTransition& t : graph.transitions) {
        AddState(graph, t.from);
        AddState(graph, t.to);
    }
    SortStates(graph);
    return graph;
}

StateGraph RowsGraph(Automaton automaton, const std::vector<TableRow>& rows)
{
    StateGraph graph;
    graph.automaton = automaton;
    AddState(graph, StateName(1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        // A skipped row still uses up its index: if row 1 is incomplete, the transitions around it
        // keep rows 0 and 2.
        if (row.from.isEmpty() || row.to.isEmpty())
            continue;
        AddState(graph, row.from);
        AddState(graph, row.to);
        const QString output = row.output.isEmpty() ? kNone : row.output;
        if (automaton == Automaton::Moore) {
            // The reference holds only while no state is added. Rows that disagree are all kept,
            // so Y1 and Y2 for one state show as "Y1, Y2", and a repeated output is listed once.
            QStringList& outputs = graph.states[std::size_t(graph.stateIndex(row.from))].outputs;
            if (!outputs.contains(output))
                outputs << output;
        }
        graph.transitions.push_back({ row.from, row.to, RowCondition(row.condition),
            automaton == Automaton::Mealy ? output : QString(), int(r) });
    }
    SortStates(graph);
    return graph;
}
