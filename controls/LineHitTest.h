#pragma once

#include <QMouseEvent>
#include <QPoint>

#include <cmath>

class TPaintLinkBase;

// A container of connection lines that decides itself which line a press
// belongs to, where the toolkit would give it to the topmost control. A line
// whose press is not its own passes it on to the container, as a vertex
// does, and the container hands it to the line it belongs to, if any.
class LineHitTest {
public:
    // The line a press at pixel p of the container belongs to, or nullptr
    // when it belongs to none and ticks nothing.
    virtual TPaintLinkBase* LineForPress(QPoint p) const = 0;

    // The pixel of the receiving widget that a mouse event lies in. On a
    // scaled screen a press may fall between whole pixels, and the toolkit
    // hands a widget its position rounded to the nearest pixel corner; the
    // window's own position keeps the fraction, and a widget lies a whole
    // number of pixels from the window's corner.
    static QPoint PressedPixel(const QMouseEvent* event)
    {
        const QPointF inWindow = event->scenePosition();
        const QPoint offset = event->position().toPoint() - inWindow.toPoint();
        return QPoint(int(std::floor(inWindow.x())), int(std::floor(inWindow.y()))) + offset;
    }

protected:
    ~LineHitTest() = default;
};
