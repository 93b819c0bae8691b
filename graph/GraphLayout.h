#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

#include "graph/StateGraph.h"

// Where the state graph's parts lie, laid out by Graphviz's dot left to
// right, in drawing units with y growing downwards and the drawing's
// top-left corner at (0, 0), margin and the initial state's mark included.

struct StatePlace {
    QPointF centre;
    double radius = 0;
};

struct TransitionPlace {
    // A cubic Bézier spline: the start, then three points per segment.
    std::vector<QPointF> spline;
    QPointF arrowTip; // the arrow runs from the spline's end to here
    QRectF labelBox; // the label's text, centred in it
};

struct GraphGeometry {
    QRectF bounds;
    std::vector<StatePlace> states; // as the graph's states
    std::vector<TransitionPlace> transitions; // as the graph's transitions
    QString error; // why there is no layout; empty when there is

    bool ok() const { return error.isEmpty(); }
};

// Lays the graph out. The texts are measured with GraphStyle's fonts, so a
// QGuiApplication must exist. Not reentrant: Graphviz keeps global state.
GraphGeometry LayOutGraph(const StateGraph& graph);
