#pragma once

#include <QPoint>

class TPaintLinkBase;

// A container of connection lines that decides itself which line a press
// belongs to, where the toolkit would give it to the topmost control. A line
// whose press belongs to another line passes it on to the container, as a
// vertex does, and the container hands it over.
class LineHitTest {
public:
    // The line a press at point p of the container belongs to, or nullptr
    // when the toolkit's stacking decides.
    virtual TPaintLinkBase* LineForPress(QPoint p) const = 0;

protected:
    ~LineHitTest() = default;
};
