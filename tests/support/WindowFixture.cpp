/*
 * Gives a test the main window in a known program state and resets that state afterwards.
 */
#include "support/WindowFixture.h"

#include <QTest>

#include "fragments/GSA.h"
#include "widgets/Fonts.h"
#include "window/ExerciseState.h"
#include "window/MyLabel.h"

namespace testsupport {

void ResetProgramState()
{
    ResetExerciseState();
    ResetFragmentState();
    ResetStateLabels();
}

WindowFixture::WindowFixture(bool createForm)
{
    InstallFontSubstitutions();
    ResetProgramState();
    if (createForm)
        form = std::make_unique<TForm1>();
}

WindowFixture::~WindowFixture()
{
    // The form goes first, while the recorder and the preview folder still exist, and the reset
    // then clears what it left behind.
    form.reset();
    ResetProgramState();
}

bool WindowFixture::show()
{
    form->show();
    return QTest::qWaitForWindowExposed(form.get());
}

} // namespace testsupport
