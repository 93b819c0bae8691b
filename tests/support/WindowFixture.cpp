/*
 * Builds a main window in a reset program state, tears it down again, and finds the exercise on
 * display.
 */
#include "support/WindowFixture.h"

#include <QApplication>
#include <QTest>

#include "fragments/GSA.h"
#include "widgets/Fonts.h"
#include "window/Practice.h"

namespace testsupport {

void ResetProgramState() { ResetFragmentState(); }

Exercise& TheExercise()
{
    TForm1* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<TForm1*>(widget);
        // The first form serves as a fallback; a later one replaces it only if visible.
        if (form && (!found || form->isVisible()))
            found = form;
    }
    Q_ASSERT(found);
    return found->Exercise();
}

PracticeMode* PracticeOf(const TForm1& form) { return dynamic_cast<PracticeMode*>(&form.Mode()); }

WindowFixture::WindowFixture(bool createForm)
{
    InstallFontSubstitutions();
    ResetProgramState();
    if (createForm)
        form = std::make_unique<TForm1>();
}

WindowFixture::~WindowFixture()
{
    // Destroyed by hand, as the member would otherwise outlive this body and the reset below.
    form.reset();
    ResetProgramState();
}

bool WindowFixture::show()
{
    form->show();
    return QTest::qWaitForWindowExposed(form.get());
}

} // namespace testsupport
