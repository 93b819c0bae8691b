#include "window/ExamMode.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "labels/MyLabel.h"
#include "widgets/LabelText.h"
#include "widgets/MessageBoxes.h"
#include "window/Exercise.h"
#include "window/MealyJudge.h"
#include "window/Practice.h"
#include "window/Unit1.h"

std::unique_ptr<Mode> CreateMode(ExerciseMode mode, TForm1* form)
{
    if (mode == ExerciseMode::Practice)
        return std::make_unique<PracticeMode>(form);
    return std::make_unique<ExamMode>(form);
}

ExamMode::ExamMode(TForm1* form)
    : m_form(form)
{
}

QString ExamMode::Title() const { return QCoreApplication::translate("Window", "Разметка ГСА"); }

bool ExamMode::MooreMarkingRight() const
{
    for (int n = 1; n <= 10; ++n) {
        const TMyLabel* label = m_form->Exercise().StateLabels[n];
        if (!label || !label->IsUncovered())
            return false;
    }
    return true;
}

void ExamMode::Check()
{
    Exercise& exercise = m_form->Exercise();
    const bool right
        = exercise.MealyMode() ? JudgeMealyMarking(exercise).right() : MooreMarkingRight();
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

void ExamMode::LabelClick(TMyLabel* label) { label->Toggle(); }
