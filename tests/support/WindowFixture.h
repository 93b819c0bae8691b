#pragma once

#include <memory>

#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "window/Exercise.h"
#include "window/Unit1.h"

class PracticeMode;

namespace testsupport {

// Puts the fragment classes' counters back to their start values, as a fresh
// process has them, for tests that write them; the window's own state is its
// exercise's, fresh with every window.
void ResetProgramState();

// The exercise of the one main window that exists (of several, the one
// shown): what the tests read of the exercise on display.
Exercise& TheExercise();

// The window's practice mode; null in the exam.
PracticeMode* PracticeOf(const TForm1& form);

// A clean program state, the preview folder as working directory, the message
// boxes recorded, and a main window created in that state (its FormCreate
// has run). Everything is undone in reverse order.
class WindowFixture {
public:
    explicit WindowFixture(bool createForm = true);
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Shows the window and waits until it is on the screen.
    bool show();

    PreviewFolder previews;
    MessageRecorder messages;
    std::unique_ptr<TForm1> form;
};

} // namespace testsupport
