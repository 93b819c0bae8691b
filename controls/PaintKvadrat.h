#pragma once

#include <QRect>

#include "controls/PaintBlock.h"

// Operator vertex: a framed rectangle inside an unpainted one-pixel ring.
// The ring is not part of the control for the mouse either.
class TPaintKvadrat : public TPaintBlock {
    Q_OBJECT

public:
    explicit TPaintKvadrat(QWidget* owner);

    // (1, 1, W-1, H-1) in right/bottom-exclusive terms.
    QRect ClientRect() const override;

protected:
    void DrawCaption(QPainter& canvas) override;
    void DrawShape(QPainter& canvas) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMouseArea();
};
