/*
 * Declares a diamond-shaped block that supplies only its figure and its centred caption.
 */
#pragma once

#include "controls/PaintBlock.h"

// Condition vertex: a diamond.
class TPaintRomb : public TPaintBlock {
    Q_OBJECT

public:
    using TPaintBlock::TPaintBlock;

protected:
    void DrawCaption(QPainter& canvas) override;
    void DrawShape(QPainter& canvas) override;
};
