#pragma once

#include <memory>

#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "window/Unit1.h"

namespace testsupport {

// Puts every module-level state of the program back to its start value, as
// a fresh process has it; tests and the benchmark run many windows in one.
void ResetProgramState();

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
