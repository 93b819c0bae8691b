// The automaton choice, the marking stage and the check.
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "controls/PaintLink.h"
#include "fragments/Catalogue.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "widgets/DigitBox.h"
#include "widgets/LabelText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Panel.h"
#include "widgets/PreviewLoader.h"
#include "window/ExerciseState.h"
#include "window/FrameRegistry.h"
#include "window/MyLabel.h"
#include "window/Practice.h"
#include "window/Unit1.h"

namespace {

template <typename T> void Destroy(QPointer<T>& control)
{
    delete control.data();
    control = nullptr;
}

bool MooreMarkingRight()
{
    bool right = true;
    for (int n = 1; n <= 10; ++n) {
        if (!StateLabels[n] || !StateLabels[n]->IsUncovered())
            right = false;
    }
    return right;
}

bool MealyMarkingRight()
{
    // Only the two fragments on display count; the other classes' counters
    // belong to frames no longer shown. Three answer lines for fragments 1,
    // 2 and 6, two for every other: as many as the key has.
    return RightMarksOf(UpperIndex, false) == AnswerLineCount(UpperIndex)
        && WrongMarksOf(UpperIndex, false) == 0 && EndLinkMarks == 1
        && RightMarksOf(LowerIndex, true) == AnswerLineCount(LowerIndex)
        && WrongMarksOf(LowerIndex, true) == 0;
}

} // namespace

void TForm1::RadioButton1Click() { SpeedButton8->setEnabled(true); }

void TForm1::RadioButton2Click() { SpeedButton8->setEnabled(true); }

void TForm1::SpeedButton8Click()
{
    // "Go" only exists with a scheme on display; should the selected digits
    // have moved on since, the exercise is the scheme the student sees, and
    // the previews show its fragments again, lower first as everywhere.
    if (!SchemeShown)
        return;
    if (UpperIndex != ShownUpper || LowerIndex != ShownLower) {
        const bool upperMoved = UpperIndex != ShownUpper;
        const bool lowerMoved = LowerIndex != ShownLower;
        UpperIndex = ShownUpper;
        LowerIndex = ShownLower;
        ShowDigits();
        if (lowerMoved)
            LoadPicture(Image5, PreviewFileName(QString::number(LowerIndex)));
        if (upperMoved)
            LoadPicture(Image4, PreviewFileName(QString::number(UpperIndex)));
        WriteVariantCaption();
    }

    const bool mealy = RadioButton1 && RadioButton1->isChecked();
    if (mealy) {
        MealyMode = 1;
        MooreMode = false;
    } else {
        MooreMode = true;
        MealyMode = 0;
    }

    Destroy(Label3);
    Destroy(Label4);
    Destroy(Label5);
    Destroy(Label6);
    Destroy(SpeedButton1);
    Destroy(SpeedButton2);
    Destroy(SpeedButton3);
    Destroy(SpeedButton4);
    Destroy(SpeedButton5);
    Destroy(SpeedButton6);
    Destroy(SpeedButton7);
    Destroy(Edit3);
    Destroy(Edit4);

    MarkingLocked = 0;

    SetShadowCaption(
        Label1, Label2, mealy ? QStringLiteral("Автомат Мили") : QStringLiteral("Автомат Мура"));

    Panel3->resize(Panel3->width(), 33);

    // The top is given in client-area terms, as the student sees the window.
    const int scrolled = ScrollBox->verticalScrollBar()->value();
    Panel5->move(Panel5->x(), 88 + scrolled);
    Panel5->resize(Panel5->width(), 148);

    SetShadowCaption(Label9, Label10, QStringLiteral("Проверка разметки"));

    Destroy(RadioButton1);
    Destroy(RadioButton2);

    SpeedButton8->hide();

    Label11->show();
    Label12->show();
    SetCaption(Label11, QStringLiteral("Количество попыток: ") + QString::number(3));
    SetCaption(Label12, QStringLiteral("Осталось: ") + QString::number(3));

    SpeedButton9->show();

    if (!mealy)
        CreateStateLabels(
            UpperFrames[UpperIndex], LowerFrames[LowerIndex], EndFrame, UpperIndex, LowerIndex);
    if (m_practice)
        m_practice->MarkingStarted();
    UpdateContentSize();
}

void TForm1::SpeedButton9Click()
{
    if (m_practice) {
        m_practice->Check();
        return;
    }
    const bool right = (MealyMode == 1) ? MealyMarkingRight() : MooreMarkingRight();
    if (right) {
        ShowMessage(MessageKind::Information, QStringLiteral("Information"), kMarkingRight);
        return;
    }
    ShowMessage(MessageKind::Error, QStringLiteral("Error"), kMarkingWrong);
    --AttemptsLeft;
    if (AttemptsLeft == 0)
        close();
    SetCaption(Label12, QStringLiteral("Осталось: ") + QString::number(AttemptsLeft));
}

void TForm1::labxClick(TMyLabel* sender)
{
    if (m_practice && m_practice->IsOver())
        return;
    sender->Toggle();
}
