#include "window/ExamMode.h"

#include <QCoreApplication>
#include <QLabel>

#include "labels/MyLabel.h"
#include "widgets/LabelText.h"
#include "widgets/MessageBoxes.h"
#include "window/Exercise.h"
#include "window/MealyJudge.h"
#include "window/Unit1.h"

ExamMode::ExamMode(TForm1* form)
    : m_form(form)
{
}

QString ExamMode::title() const { return QCoreApplication::translate("Window", "Разметка ГСА"); }

bool ExamMode::mooreMarkingRight() const
{
    for (int n = 1; n <= 10; ++n) {
        const TMyLabel* label = m_form->Exercise().StateLabels[n];
        if (!label || !label->IsUncovered())
            return false;
    }
    return true;
}

void ExamMode::check()
{
    Exercise& exercise = m_form->Exercise();
    const bool right
        = exercise.MealyMode() ? JudgeMealyMarking(exercise).right() : mooreMarkingRight();
    if (right) {
        ShowMessage(MessageKind::Information, QStringLiteral("Information"), kMarkingRight);
        return;
    }
    ShowMessage(MessageKind::Error, QStringLiteral("Error"), kMarkingWrong);
    --exercise.AttemptsLeft;
    if (exercise.AttemptsLeft == 0)
        m_form->close();
    m_form->WriteAttemptsLeft();
}

void ExamMode::labelClick(TMyLabel* label) { label->Toggle(); }
