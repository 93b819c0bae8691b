/*
 * Writes a state graph as DOT text, which LayOutGraph feeds to Graphviz. DotText emits the global
 * settings, then the nodes, then the edges, passing names and labels through Quoted. With sizes
 * given, the circles are fixed in advance; without them the node sizes are left to Graphviz.
 */
#include "graph/GraphDot.h"

namespace {

// A DOT string: quoted, with quotes and backslashes escaped, so that any
// name or condition a student types stays one string.
QByteArray Quoted(const QString& text)
{
    QByteArray quoted = "\"";
    // Going byte by byte is sound in UTF-8, as no byte of a multi-byte character equals an ASCII
    // quote, backslash or line break.
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n' || c == '\r') {
            quoted += ' ';
            continue;
        }
        quoted += c;
    }
    return quoted + '"';
}

QByteArray Number(double value) { return QByteArray::number(value, 'f', 4); }

} // namespace

QString DotGraphName(const QString& variant, Automaton automaton)
{
    return QLatin1Char('v') + variant + QLatin1Char('_') + AutomatonName(automaton);
}

QByteArray DotText(
    const StateGraph& graph, const QString& name, const std::optional<DotSizes>& sizes)
{
    QByteArray dot = "digraph " + Quoted(name) + " {\n";
    dot += "    rankdir=LR;\n";
    dot += "    nodesep=0.3;\n";
    dot += "    ranksep=0.45;\n";
    dot += "    node [shape=circle";
    if (sizes) {
        // DOT takes node sizes in inches, 72 points each: a diameter of 36 gives 0.5000.
        const QByteArray inches = Number(sizes->stateDiameter / 72);
        dot += ", fixedsize=true, width=" + inches + ", height=" + inches;
    }
    dot += "];\n";
    if (sizes)
        dot += "    edge [fontsize=" + Number(sizes->labelFontSize) + "];\n";
    for (int s = 0; s < int(graph.states.size()); ++s)
        dot += "    " + Quoted(graph.states[std::size_t(s)].name)
            + " [label=" + Quoted(graph.stateLabel(s)) + "];\n";
    // The initial state leftmost, where its mark has room.
    dot += "    { rank=min; " + Quoted(StateName(1)) + "; }\n";
    // The index in the id tells parallel edges between the same two states apart.
    for (int t = 0; t < int(graph.transitions.size()); ++t) {
        const GraphTransition& transition = graph.transitions[std::size_t(t)];
        dot += "    " + Quoted(transition.from) + " -> " + Quoted(transition.to)
            + " [id=" + Quoted(QStringLiteral("t%1").arg(t))
            + ", label=" + Quoted(graph.transitionLabel(t)) + "];\n";
    }
    return dot + "}\n";
}
