#pragma once

#include <vector>

#include "graph/GraphLayout.h"

class QPainter;

// Draws the laid-out graph with QPainter on any device: white circles with
// the states' labels, a1 marked by an arrow from the left, a labelled arrow
// per transition.
struct GraphMarks {
    std::vector<bool> faulty; // per transition: drawn orange
    int selectedTransition = -1;
    int selectedState = -1;
};

// Draws at the geometry's own units; the painter's transform scales it.
void DrawGraph(QPainter& painter, const StateGraph& graph, const GraphGeometry& geometry,
    const GraphMarks& marks = {});
