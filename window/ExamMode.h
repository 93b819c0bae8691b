#pragma once

#include "window/Mode.h"

// The exam: "OK" says right or wrong; the third wrong check closes the
// window.
class ExamMode final : public Mode {
public:
    explicit ExamMode(TForm1* form);

    QString Title() const override;
    void MarkingStarted() override { }
    void Check() override;
    void LabelClick(TMyLabel* label) override;
    bool IsOver() const override { return false; }
    // The exam closes at once, as it always has.
    bool MayClose() override { return true; }

private:
    bool MooreMarkingRight() const;

    TForm1* m_form;
};
