#pragma once

#include "fragments/Frame.h"

// The end frame: the line into the terminal vertex "Yk".
class TE : public TFrame {
    Q_OBJECT

public:
    explicit TE(QWidget* owner);

    TPaintLink* PaintLink1 = nullptr;
    // +1 each time the line is ticked, -1 each time it is unticked.
    int EndLinkMarks = 0;

    void PaintLink1Click();

protected:
    void LinkClicked(int lineNo, int answer) override;
};
