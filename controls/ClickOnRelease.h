#pragma once

#include <QMouseEvent>
#include <QRect>

// The click of the flowchart controls and the state labels: the left button
// pressed inside the control and released inside it. The toolkit holds the
// mouse for the pressed control, so the release always comes back to it.
class ClickOnRelease {
public:
    void press(QMouseEvent* event)
    {
        if (event->button() == Qt::LeftButton)
            m_pressed = true;
        event->accept();
    }

    // True when this release completes a click inside rect.
    bool release(QMouseEvent* event, const QRect& rect)
    {
        return release(event, rect.contains(event->position().toPoint()));
    }

    // True when this release, on the control or not, completes a click.
    bool release(QMouseEvent* event, bool onControl)
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return false;
        const bool wasPressed = m_pressed;
        m_pressed = false;
        return wasPressed && onControl;
    }

private:
    bool m_pressed = false;
};
