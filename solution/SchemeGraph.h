#pragma once

#include <QRect>
#include <QString>

#include <map>
#include <utility>
#include <vector>

#include "solution/Solution.h"

// The stacked scheme of one variant (start, upper, lower, end) as a graph of
// its vertices, joined across the frames, with the lines that lead into each
// vertex's input.
struct SchemeVertex {
    enum class Kind { Start, End, Operator, Condition };
    Kind kind = Kind::Operator;
    SchemePart part = SchemePart::Upper;
    QString name; // the control's name: "PaintKvadrat3"
    QString caption; // "Y3", "X1"
    QRect rect; // the control's bounds in its frame
    int next = -1; // the successor; for a condition its "Да" exit
    int no = -1; // a condition's "Нет" exit
};

struct SchemeGraph {
    std::vector<SchemeVertex> vertices;
    int start = -1;
    int end = -1;
    // (part, n) of PaintLink<n> -> the vertex whose input that line leads
    // into, through any junctions on the way.
    std::map<std::pair<SchemePart, int>, int> lineTargets;

    // -1 when the line leads into no vertex (or there is no such line).
    int vertexEnteredBy(SchemePart part, int line) const;
};

SchemeGraph BuildSchemeGraph(int upper, int lower);
