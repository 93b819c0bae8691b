/*
 * Sets a name's box seven pixels to either side of a line's centre: for centre (50, 40) and size
 * 20 by 10, both tops are 35 and the left edges 57 and 23.
 */
#include "labels/NameBeside.h"

namespace {

constexpr int kNameGap = 7;

} // namespace

NameSides NameBesideTick(QPoint lineCentre, QSize nameSize)
{
    const int top = lineCentre.y() - nameSize.height() / 2;
    return { QRect(QPoint(lineCentre.x() + kNameGap, top), nameSize),
        QRect(QPoint(lineCentre.x() - kNameGap - nameSize.width(), top), nameSize) };
}

QPoint LineCentre(const QRect& lineGeometry)
{
    return lineGeometry.topLeft() + QPoint(lineGeometry.width() / 2, lineGeometry.height() / 2);
}
