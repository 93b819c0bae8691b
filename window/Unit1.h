#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "widgets/Languages.h"
#include "window/Mode.h"

class QImage;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TDigitBox;
class TImage;
class KeyboardMarking;
class TMyLabel;
class TPanel;
class Exercise;
class WorkAreaFill;

// The variant caption's text before the two digits.
inline constexpr TranslatedText kVariantCaption { "Window",
    QT_TRANSLATE_NOOP("Window", "Вариант №") };

// What "OK" says.
inline constexpr TranslatedText kMarkingRight { "Window",
    QT_TRANSLATE_NOOP("Window", "Разметка ГСА произведена верно") };
inline constexpr TranslatedText kMarkingWrong { "Window",
    QT_TRANSLATE_NOOP("Window", "Разметка ГСА произведена неверно") };

// The main window: the scheme panel on the left, the variant selector, the
// automaton choice (later the check) and the previews on the right.
//
// Where each group lives: the layout in Layout.cpp; creation, the selector
// and the window's own behaviours in Unit1.cpp; the scheme assembly in
// Assembly.cpp; the automaton choice, the marking stage and the check in
// Marking.cpp; the Moore state labels in MyLabel.cpp. What one exercise
// needs is its Exercise (window/Exercise.h), what differs between the exam
// and practice its Mode (window/Mode.h).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr, ExerciseMode mode = ExerciseMode::Exam);
    ~TForm1() override;

    // The content: the scrolling client area, which holds every widget
    // below and is replaced whole for a new exercise, so these pointers are
    // guarded, and the content it scrolls.
    QPointer<QScrollArea> ScrollBox;
    QPointer<QWidget> Client;

    // Direct children of the content, in creation order.
    QPointer<TImage> Image5;
    QPointer<QLabel> Label13;
    QPointer<QLabel> Label14;
    QPointer<TImage> Image4;
    QPointer<TImage> Image3;
    QPointer<TImage> Image2;
    QPointer<TImage> Image1;
    QPointer<TPanel> Panel5;
    QPointer<TPanel> Panel1;
    QPointer<TPanel> Panel2;
    QPointer<TPanel> Panel3;
    QPointer<TPanel> Panel4;

    // Panel3, the selector. "Go" destroys all of it but Label1 and Label2.
    QPointer<QToolButton> SpeedButton1;
    QPointer<QToolButton> SpeedButton2;
    QPointer<QToolButton> SpeedButton3;
    QPointer<QToolButton> SpeedButton4;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    QPointer<QLabel> Label5;
    QPointer<QLabel> Label6;
    QPointer<QToolButton> SpeedButton5;
    QPointer<QToolButton> SpeedButton6;
    QPointer<QToolButton> SpeedButton7;
    QPointer<TDigitBox> Edit3;
    QPointer<TDigitBox> Edit4;

    // Panel4, the variant caption.
    QPointer<QLabel> Label7;
    QPointer<QLabel> Label8;

    // Panel5, the automaton choice and later the check.
    QPointer<QToolButton> SpeedButton8;
    QPointer<QLabel> Label9;
    QPointer<QLabel> Label10;
    QPointer<QLabel> Label11;
    QPointer<QLabel> Label12;
    QPointer<QToolButton> SpeedButton9;
    QPointer<QRadioButton> RadioButton1;
    QPointer<QRadioButton> RadioButton2;
    QPointer<QPushButton> BitBtn1;

    // Creation (Unit1.cpp).
    void FormCreate();

    // Variant selector (Unit1.cpp).
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton7Click();

    // Scheme assembly (Assembly.cpp).
    void AssembleScheme();
    void ReleaseScheme(); // the release phase
    void BuildScheme(); // the build phase
    void SpeedButton5Click();

    // Automaton choice, marking stage and check (Marking.cpp).
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void labxClick(TMyLabel* sender);
    // Binds a state label's (or a decoy's) click to labxClick.
    void BindLabel(TMyLabel* label);

    // The window's own small behaviours (Unit1.cpp).
    void BitBtn1Click();
    void Image3MouseDown();
    void Image3MouseUp();
    void FormMouseMove();

    // Writes the variant caption, coloured layer first.
    void WriteVariantCaption();
    // Writes the attempts left below the check and tells a screen reader.
    void WriteAttemptsLeft();

    // Sizes the scrolled content to the bounding box of its visible children;
    // called whenever a child moves, resizes, shows or hides.
    void UpdateContentSize();

    void setVisible(bool visible) override;

    // The focus order and the keys of the exercise.
    KeyboardMarking* Keyboard() const { return m_keyboard; }

    // The exercise on display and its mode.
    ::Exercise& Exercise() const { return *m_exercise; }
    ::Mode& Mode() const { return *m_mode; }

    // Selects a variant as the stepping buttons would: the digits, their
    // boxes and their previews.
    void SelectDigits(int upper, int lower);

    // Replaces the exercise, its mode and the window's content (selector,
    // scheme, labels, check) with fresh ones, built as at start-up,
    // FormCreate included, with the view where it first was.
    void StartNewExercise();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLayout(); // Layout.cpp
    // Unhooks the content's size from its children, before it goes.
    void UnhookContent();
    // Enables both radio buttons while no scheme has been assembled yet.
    void EnableChoiceBeforeFirstScheme();
    void StepUpperDigit(int delta);
    void StepLowerDigit(int delta);
    // Both digit boxes from the indices, upper first.
    void ShowDigits();
    // The lower preview, then the upper one, by the digit boxes' texts.
    void LoadSelectedPreviews();
    // Loads a preview picture into an image box. On failure reports the error
    // box naming the file, keeps the old picture and returns false.
    bool LoadPicture(TImage* image, const QString& fileName);
    // Reports error, when there is one, as LoadPicture does; then puts a
    // loaded picture into an image box, or, when it is null, returns false.
    bool ShowPicture(TImage* image, const QImage& picture, const QString& error);
    // Fills the work area by the window's frame, and maximises the window,
    // whenever it is shown or brought back from minimised.
    WorkAreaFill* m_workArea = nullptr;
    // The focus order, the keys of the scheme and the focus mark.
    KeyboardMarking* m_keyboard = nullptr;

    int m_mouseMoveFlag = 0;
    bool m_firstLayoutDone = false;
    ExerciseMode m_modeKind;
    std::unique_ptr<::Exercise> m_exercise;
    std::unique_ptr<::Mode> m_mode;
};
