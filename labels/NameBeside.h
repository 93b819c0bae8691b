#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// A Mealy state name stands beside its tick, on the answer sheets and in
// practice mode alike: level with the line's centre, this far right of it
// (the tick is 11 pixels wide around the centre), or as far left.
struct NameSides {
    QRect right;
    QRect left;
};
NameSides NameBesideTick(QPoint lineCentre, QSize nameSize);

// The centre of a line (a child widget of a frame) in the frame's pixels.
QPoint LineCentre(const QRect& lineGeometry);
