// The automaton choice, the marking stage and the check.
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "labels/MyLabel.h"
#include "widgets/DigitBox.h"
#include "widgets/Image.h"
#include "widgets/LabelText.h"
#include "widgets/Panel.h"
#include "widgets/PreviewLoader.h"
#include "widgets/SpokenStatus.h"
#include "window/Exercise.h"
#include "window/KeyboardMarking.h"
#include "window/Unit1.h"

namespace {

// Guarded, the pointer reads null once its control is gone.
template <typename T> void Destroy(const QPointer<T>& control) { delete control.data(); }

} // namespace

void TForm1::RadioButton1Click() { SpeedButton8->setEnabled(true); }

void TForm1::RadioButton2Click() { SpeedButton8->setEnabled(true); }

void TForm1::SpeedButton8Click()
{
    // "Go" only exists with a scheme on display; should the selected digits
    // have moved on since, the exercise is the scheme the student sees, and
    // the previews show its fragments again, lower first as everywhere.
    if (!m_exercise->SchemeShown)
        return;
    m_keyboard->leaveSelector();
    if (m_exercise->UpperIndex != m_exercise->ShownUpper
        || m_exercise->LowerIndex != m_exercise->ShownLower) {
        const bool upperMoved = m_exercise->UpperIndex != m_exercise->ShownUpper;
        const bool lowerMoved = m_exercise->LowerIndex != m_exercise->ShownLower;
        m_exercise->UpperIndex = m_exercise->ShownUpper;
        m_exercise->LowerIndex = m_exercise->ShownLower;
        ShowDigits();
        if (lowerMoved)
            LoadPicture(Image5, PreviewFileName(QString::number(m_exercise->LowerIndex)));
        if (upperMoved)
            LoadPicture(Image4, PreviewFileName(QString::number(m_exercise->UpperIndex)));
        WriteVariantCaption();
    }

    const bool mealy = RadioButton1 && RadioButton1->isChecked();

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

    m_exercise->startMarking(mealy ? MarkingKind::Mealy : MarkingKind::Moore);

    SetShadowCaption(Label1, Label2,
        mealy ? QCoreApplication::translate("Window", "Автомат Мили")
              : QCoreApplication::translate("Window", "Автомат Мура"));

    Panel3->resize(Panel3->width(), 33);

    // The top is given in client-area terms, as the student sees the window.
    const int scrolled = ScrollBox->verticalScrollBar()->value();
    Panel5->move(Panel5->x(), 88 + scrolled);
    Panel5->resize(Panel5->width(), 148);

    SetShadowCaption(Label9, Label10, QCoreApplication::translate("Window", "Проверка разметки"));

    Destroy(RadioButton1);
    Destroy(RadioButton2);

    SpeedButton8->hide();

    Label11->show();
    Label12->show();
    SetCaption(Label11,
        QCoreApplication::translate("Window", "Количество попыток: ") + QString::number(3));
    SetCaption(Label12, QCoreApplication::translate("Window", "Осталось: ") + QString::number(3));

    SpeedButton9->show();

    m_exercise->Solution = SolveVariant(m_exercise->UpperIndex, m_exercise->LowerIndex);
    if (!mealy) {
        m_exercise->StateLabels = CreateStateLabels(m_exercise->frameOf(SchemePart::Upper),
            m_exercise->frameOf(SchemePart::Lower), m_exercise->EndFrame, m_exercise->UpperIndex,
            m_exercise->LowerIndex);
        SetBesideVertices(m_exercise->StateLabels, m_exercise->Solution);
        for (int n = 1; n <= 10; ++n)
            BindLabel(m_exercise->StateLabels[n]);
    }
    m_mode->markingStarted();
    UpdateContentSize();
    m_keyboard->startMarking();
}

void TForm1::WriteAttemptsLeft()
{
    const QString text = QCoreApplication::translate("Window", "Осталось: ")
        + QString::number(m_exercise->AttemptsLeft);
    SetCaption(Label12, text);
    SpeakStatus(Label12, text);
}

void TForm1::SpeedButton9Click()
{
    // The focus comes back here when the box closes, however the check was
    // asked for: never to EXIT, where one more Enter would end the program.
    SpeedButton9->setFocus(Qt::OtherFocusReason);
    m_mode->check();
}

void TForm1::BindLabel(TMyLabel* label)
{
    connect(label, &TMyLabel::OnClick, this, &TForm1::labxClick);
}

void TForm1::labxClick(TMyLabel* sender) { m_mode->labelClick(sender); }
