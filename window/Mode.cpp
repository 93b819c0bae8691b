/*
 * Creates the mode object the caller will own; any value but Practice gives the exam.
 */
#include "window/Mode.h"

#include "window/ExamMode.h"
#include "window/Practice.h"

std::unique_ptr<Mode> CreateMode(ExerciseMode mode, TForm1* form)
{
    if (mode == ExerciseMode::Practice)
        return std::make_unique<PracticeMode>(form);
    return std::make_unique<ExamMode>(form);
}
