#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QImage;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TDigitBox;
class TImage;
class TMyLabel;
class TPanel;
class PracticeMode;
class WorkAreaFill;

// The variant caption's text before the two digits.
inline const QString kVariantCaption = QStringLiteral("Вариант №");

// What "OK" says.
inline const QString kMarkingRight = QStringLiteral("Разметка ГСА произведена верно");
inline const QString kMarkingWrong = QStringLiteral("Разметка ГСА произведена неверно");

// The exam (three checks that say right or wrong, then the window closes),
// or practice (window/Practice.*), chosen by the command line.
enum class ExerciseMode { Exam, Practice };

// The main window: the scheme panel on the left, the variant selector, the
// automaton choice (later the check) and the previews on the right.
//
// Where each group lives: the layout in Layout.cpp; creation, the selector
// and the window's own behaviours in Unit1.cpp; the scheme assembly in
// Assembly.cpp; the automaton choice, the marking stage and the check in
// Marking.cpp; the Moore state labels in MyLabel.cpp; practice mode in
// Practice.cpp.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr, ExerciseMode mode = ExerciseMode::Exam);
    ~TForm1() override;

    // The scrolling client area and the content it scrolls.
    QScrollArea* ScrollBox = nullptr;
    QWidget* Client = nullptr;

    // Direct children of the content, in creation order.
    TImage* Image5 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image1 = nullptr;
    TPanel* Panel5 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panel4 = nullptr;

    // Panel3, the selector. "Go" destroys all of it but Label1 and Label2.
    QPointer<QToolButton> SpeedButton1;
    QPointer<QToolButton> SpeedButton2;
    QPointer<QToolButton> SpeedButton3;
    QPointer<QToolButton> SpeedButton4;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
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
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;

    // Panel5, the automaton choice and later the check.
    QToolButton* SpeedButton8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QPointer<QRadioButton> RadioButton1;
    QPointer<QRadioButton> RadioButton2;
    QPushButton* BitBtn1 = nullptr;

    unsigned char MealyMode = 0; // 1 once "Go" started the Mealy exercise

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

    // The window's own small behaviours (Unit1.cpp).
    void BitBtn1Click();
    void Image3MouseDown();
    void Image3MouseUp();
    void FormMouseMove();

    // Writes the variant caption, coloured layer first.
    void WriteVariantCaption();

    // Sizes the scrolled content to the bounding box of its visible children;
    // called whenever a child moves, resizes, shows or hides.
    void UpdateContentSize();

    void setVisible(bool visible) override;

    // Practice mode's state and feedback; null in the exam.
    PracticeMode* Practice() const { return m_practice.get(); }

    // Destroys the window's content (selector, scheme, labels, check) and
    // builds it again as at start-up, FormCreate included, with the view
    // where it first was. The module state is the caller's to reset first.
    void RecreateContent();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLayout(); // Layout.cpp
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

    int m_mouseMoveFlag = 0;
    bool m_firstLayoutDone = false;
    std::unique_ptr<PracticeMode> m_practice;
};

extern TForm1* Form1;
