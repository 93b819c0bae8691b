#pragma once

#include "fragments/Frame.h"

// +1 each time the end frame's line is ticked, -1 each time it is unticked.
extern int EndLinkMarks;

// The end frame: the line into the terminal vertex "Yk".
class TE : public TFrame {
    Q_OBJECT

public:
    explicit TE(QWidget* owner);

    TPaintLink* PaintLink1 = nullptr;

    void PaintLink1Click();

protected:
    void LinkClicked(int lineNo, int answer) override;
};
