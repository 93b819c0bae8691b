#pragma once

#include "window/Mode.h"

// The exam: "OK" says right or wrong; the third wrong check closes the
// window.
class ExamMode final : public Mode {
public:
    explicit ExamMode(TForm1* form);

    QString title() const override;
    void markingStarted() override { }
    void check() override;
    void labelClick(TMyLabel* label) override;
    bool isOver() const override { return false; }
    // The exam closes at once, as it always has.
    bool mayClose() override { return true; }

private:
    bool mooreMarkingRight() const;

    TForm1* m_form;
};
