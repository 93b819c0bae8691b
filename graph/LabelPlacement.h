#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

#include "graph/GraphLayout.h"

// Where a transition's label may stand. Graphviz places each label beside
// its edge, but another edge may then run across it or nearer to it than
// its own: such a label moves along its own curve, to a side, to the first
// place that is clear.

// Points along the transition's drawn curve and arrow, close enough to
// stand for it in distances.
std::vector<QPointF> CurvePoints(const TransitionPlace& where);

// The distance from box to the nearest of points; 0 inside.
double Distance(const QRectF& box, const std::vector<QPointF>& points);

// Moves every label that overlaps another, covers a state or lies as near
// another transition as its own, where a clear place exists.
void ClearLabels(GraphGeometry& geometry);
