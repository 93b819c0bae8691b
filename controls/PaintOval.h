#pragma once

#include "controls/PaintBlock.h"

// Terminal vertex: a rectangle with rounded ends.
class TPaintOval : public TPaintBlock {
    Q_OBJECT

public:
    using TPaintBlock::TPaintBlock;

protected:
    void DrawCaption(QPainter& canvas) override;
    void DrawShape(QPainter& canvas) override;
};
