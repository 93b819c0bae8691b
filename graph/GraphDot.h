#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "graph/StateGraph.h"

// The graph in the DOT language: one digraph, left to right, a circle per
// state and an edge per transition with its label; a1 leftmost. Edge k has
// the id "t<k>", which the layout reads back.

// What the layout adds: the states' diameter and the labels' font size, in
// points (one point is one unit of the drawing).
struct DotSizes {
    double stateDiameter = 0;
    double labelFontSize = 0;
};

// "v37_mealy".
QString DotGraphName(const QString& variant, Automaton automaton);

// The digraph, in UTF-8.
QByteArray DotText(
    const StateGraph& graph, const QString& name, const std::optional<DotSizes>& sizes = {});
