#pragma once

#include <QString>

#include "catalogue/FlowGraph.h"

// What a screen reader calls the vertices and lines of a scheme, from the
// flow graph and with the captions as drawn.

// «Начальная вершина Y0», «Операторная вершина Y3», «Условная вершина X1»,
// «Конечная вершина Yk»; empty for a node that is no vertex.
QString SpokenVertexName(const FlowNode& node);

// «Линия n: из «Y3» в «X2»» for line n of frame `frame` of a stacked scheme
// (SchemeFlow): the vertices it comes from and leads into, through any
// junctions on the way. A line that ends on another line's middle leads
// where that line leads; a line below a junction where several ways meet
// comes from each of their vertices («из «Y2» или «Y4»»). Empty when the
// frame has no such line.
QString SpokenLineName(const FlowGraph& scheme, int frame, int n);
