#pragma once

#include <QString>

#include "catalogue/FlowGraph.h"

// What a screen reader calls the vertices and lines of a scheme, from the
// flow graph and with the captions as drawn.
//
// A vertex is spoken by its caption («Y3»). Where a frame has several
// vertices of one caption, each is told apart by the way into it
// («Y2» (после «X1» по «Нет»)). A way out of a condition vertex names its
// exit («X1» по «Да»).

// «Начальная вершина Y0», «Операторная вершина Y3», «Условная вершина X1»,
// «Конечная вершина Yk»; fragment 2's rectangle «Прямоугольник «X2»»;
// empty for a node that is no vertex.
QString SpokenVertexName(const FlowGraph& scheme, int node);

// A vertex as the other names speak of it: «Y3», or «Y2» (после «X1» по
// «Нет») where its frame repeats the caption; empty for a node that is none.
QString SpokenVertexReference(const FlowGraph& scheme, int node);

// Where a label stands, by the vertex beside it: «у «Y7»», «у «Y2» (после
// «X1» по «Нет»)», «у прямоугольника «X2»»; empty for a node that is none.
QString SpokenPlaceBeside(const FlowGraph& scheme, int node);

// «Линия n: из «X1» по «Нет» в «Y2»» for line n of frame `frame` of a
// stacked scheme (SchemeFlow): the vertices it comes from, with the exit of
// a condition vertex, and the vertex it leads into, through any junctions
// on the way. A line that ends on another line's middle leads where that
// line leads; a line below a junction where several ways meet comes from
// each of their vertices («из «Y2» или «X3» по «Да»»). Empty when the frame
// has no such line.
QString SpokenLineName(const FlowGraph& scheme, int frame, int n);

// What the group of a frame of a stacked scheme is called: «Начало»,
// «Верхний фрагмент 3», «Нижний фрагмент 7», «Конец» (frame 0 ... 3).
QString SpokenFrameName(int frame, int digit);
