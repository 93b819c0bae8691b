/*
 * Drives the main window by clicking its own buttons rather than by setting its state.
 */
#include "support/Selector.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "window/Unit1.h"

namespace testsupport {

void ShowVariant(TForm1* form, int upper, int lower)
{
    // upper and lower are numbers of clicks, so the variant reached depends on where the selector
    // stands at the call.
    for (int i = 0; i < upper; ++i)
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    for (int i = 0; i < lower; ++i)
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
}

bool StartMarking(TForm1* form, bool mealy)
{
    QTest::mouseClick(mealy ? form->RadioButton1 : form->RadioButton2, Qt::LeftButton);
    // Read before the click, whose handler may change the button.
    const bool enabled = form->SpeedButton8->isEnabled();
    QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    return enabled;
}

} // namespace testsupport
