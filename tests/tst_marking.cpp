// The marking stage: "Go", the Moore state labels, the Mealy and Moore
// checks and the three attempts, driven through the window as a student
// drives it.
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include <optional>

#include "catalogue/StateLabelCells.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "labels/MyLabel.h"
#include "support/AnswerKey.h"
#include "support/HelperChecks.h"
#include "support/Pixels.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"

using namespace testsupport;

namespace {

// A clickable line of a fragment that is not an answer line.
int WrongLine(int digit) { return *AnswerKey(digit).others.begin(); }

// A window from the program's start state, on the screen, and the student's
// actions in it.
class ExerciseRun : public WindowFixture {
public:
    // A constructor cannot stop the test: a window that never shows ends
    // the program, as a broken display would.
    ExerciseRun()
    {
        // The call without arguments reaches the fixture's `show`, because the using-declaration
        // below keeps it visible beside the two-digit overload declared in this class.
        if (!show())
            qFatal("the main window is not shown");
    }

    // Declaring this overload hides the inherited `show` by name, so the using-declaration after
    // it is needed; without it the constructor's call would not compile.
    void show(int upper, int lower) { ShowVariant(form.get(), upper, lower); }
    using WindowFixture::show;

    // QVERIFY leaves a void function with a bare return, so helpers that answer a bool cannot use
    // it. The caller wraps the result in QVERIFY instead, which ends the test slot itself;
    // `nodiscard` makes the compiler warn when a call forgets that.
    [[nodiscard]] bool go(bool mealy)
    {

        GSA_VERIFY(StartMarking(form.get(), mealy));
        return true;
    }

    // The click goes through the window at a point of the line that nothing covers, so a missing
    // line and a fully covered one fail with different texts. A second click on the same line
    // takes its mark back, as the tests below rely on.
    [[nodiscard]] bool clickLine(TFrame* frame, int n)
    {
        TPaintLink* line = frame->Link(n);
        GSA_VERIFY2(line, qPrintable(QStringLiteral("no PaintLink%1").arg(n)));
        const std::optional<QPoint> p = UncoveredPoint(line);
        GSA_VERIFY2(p, qPrintable(QStringLiteral("PaintLink%1 is covered").arg(n)));
        ClickThroughWindow(form.get(), line, *p);
        return true;
    }

    // Clicks each answer line of the digit once. Because a click toggles, calling this twice on
    // one frame would remove the marks again, and `digit` has to be the one whose fragment `frame`
    // shows.
    [[nodiscard]] bool clickAnswerLines(TFrame* frame, int digit)
    {
        for (int n : AnswerKey(digit).answers)
            GSA_VERIFY(clickLine(frame, n));
        return true;
    }

    // Takes label numbers 1 to 10 and needs a Moore run: after "Go" in Mealy mode the label
    // pointers are null and the check fails. The click lands 2 pixels from the left edge at half
    // height.
    [[nodiscard]] bool clickLabel(int n)
    {
        GSA_VERIFY(testsupport::TheExercise().StateLabels[n]);
        ClickThroughWindow(form.get(), testsupport::TheExercise().StateLabels[n],
            QPoint(2, testsupport::TheExercise().StateLabels[n]->height() / 2));
        return true;
    }

    // Presses "OK" and returns the box it showed; nothing unless it showed
    // exactly one.
    std::optional<Message> check()
    {
        // The old size is also the index of the new box. With two boxes recorded before, the size
        // must become 3 and the answer is `messages[2]`; no box or two boxes give an empty result.
        const qsizetype before = messages.size();
        QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
        if (messages.size() != before + 1)
            return std::nullopt;
        return messages[before];
    }
};

// An empty result is not right, and `isWrong` rejects it too. The two are therefore not opposites:
// a press that shows no box, or several, fails whichever of them a test expects.
bool isRight(const std::optional<Message>& m)
{
    return m && m->kind == MessageKind::Information && m->title == QLatin1String("Information")
        && m->text == QStringLiteral("Разметка ГСА произведена верно");
}

bool isWrong(const std::optional<Message>& m)
{
    return m && m->kind == MessageKind::Error && m->title == QLatin1String("Error")
        && m->text == QStringLiteral("Разметка ГСА произведена неверно");
}

} // namespace

// Each test builds its own ExerciseRun, so marks and used attempts do not carry over from one to
// the next. Actions go through the window, while results are read from the form, from the message
// boxes and from the state behind `TheExercise()`.
class TestMarking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goTurnsTheSelectorIntoTheCheck_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }

    // Runs once per row of the data function above. The common part checks the window after "Go";
    // the modes then part, since Mealy must leave the ten label slots empty and Moore must fill
    // them.
    void goTurnsTheSelectorIntoTheCheck()
    {
        QFETCH(bool, mealy);
        ExerciseRun ex;
        ex.show(0, 4);
        QVERIFY(ex.go(mealy));
        TForm1& f = *ex.form;

        QCOMPARE(f.Label1->text(),
            mealy ? QStringLiteral("Автомат Мили") : QStringLiteral("Автомат Мура"));
        QCOMPARE(f.Label2->text(), f.Label1->text());
        QCOMPARE(f.Label9->text(), QStringLiteral("Проверка разметки"));
        QCOMPARE(f.Label10->text(), QStringLiteral("Проверка разметки"));
        QVERIFY(f.Label11->isVisible());
        QVERIFY(f.Label12->isVisible());
        QCOMPARE(f.Label11->text(), QStringLiteral("Количество попыток: 3"));
        QCOMPARE(f.Label12->text(), QStringLiteral("Осталось: 3"));
        QVERIFY(f.SpeedButton9->isVisible());
        QVERIFY(!f.SpeedButton8->isVisible());
        // The selector's controls must be gone, not just hidden, so their pointers are tested for
        // null. SpeedButton8 is different: it is still there and merely invisible, with
        // SpeedButton9 shown.
        QVERIFY(!f.RadioButton1 && !f.RadioButton2);
        QVERIFY(!f.SpeedButton1 && !f.SpeedButton2 && !f.SpeedButton3 && !f.SpeedButton4);
        QVERIFY(!f.SpeedButton5 && !f.SpeedButton6 && !f.SpeedButton7);
        QVERIFY(!f.Edit3 && !f.Edit4 && !f.Label3 && !f.Label4 && !f.Label5 && !f.Label6);
        QCOMPARE(f.Panel3->height(), 33);
        QCOMPARE(f.Panel5->height(), 148);
        // `mapTo` turns the panel's own corner into viewport coordinates, so 88 is its distance
        // from the top of the scroll area's visible part, whatever widgets lie between.
        QCOMPARE(f.Panel5->mapTo(f.ScrollBox->viewport(), QPoint(0, 0)).y(), 88);
        QCOMPARE(testsupport::TheExercise().MarkingLocked(), 0);
        QCOMPARE(testsupport::TheExercise().MooreMode(), !mealy);
        QCOMPARE(f.Exercise().MealyMode(), mealy);

        if (mealy) {
            for (int n = 1; n <= 10; ++n)
                QVERIFY(!testsupport::TheExercise().StateLabels[n]);
            return;
        }
        // Five labels on the upper frame, four on the lower, one on the end.
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(testsupport::TheExercise().StateLabels[n]);
            QCOMPARE(testsupport::TheExercise().StateLabels[n]->text(), QStringLiteral("___"));
            QVERIFY(!testsupport::TheExercise().StateLabels[n]->IsUncovered());
            // For variant 04, label 5 belongs to upper frame 0, label 6 to lower frame 4 and label
            // 10 to the end frame. The positions checked after the loop are relative to these
            // parents.
            QWidget* expected = n <= 5
                ? static_cast<QWidget*>(testsupport::TheExercise().UpperFrames[0].data())
                : n <= 9 ? static_cast<QWidget*>(testsupport::TheExercise().LowerFrames[4].data())
                         : static_cast<QWidget*>(testsupport::TheExercise().EndFrame.data());
            QCOMPARE(testsupport::TheExercise().StateLabels[n]->parentWidget(), expected);
        }
        QCOMPARE(testsupport::TheExercise().StateLabels[5]->pos(), QPoint(302, 178));
        QCOMPARE(testsupport::TheExercise().StateLabels[8]->pos(), QPoint(305, 88));
        QCOMPARE(testsupport::TheExercise().StateLabels[10]->pos(), QPoint(128, 0));
    }

    // Both radio buttons are clicked before "Go", RadioButton2 first. The later click on
    // RadioButton1 must win: the run is Mealy and label 1 does not exist.
    void onlyTheRadioButtonCheckedAtGoCounts()
    {
        ExerciseRun ex;
        ex.show(0, 0);
        QTest::mouseClick(ex.form->RadioButton2, Qt::LeftButton);
        QTest::mouseClick(ex.form->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(ex.form->SpeedButton8, Qt::LeftButton);
        QVERIFY(ex.form->Exercise().MealyMode());
        QCOMPARE(testsupport::TheExercise().MooreMode(), false);
        QVERIFY(!testsupport::TheExercise().StateLabels[1]);
    }

    // Goes through all 100 pairs of digits with a new window for each. Every pair gets three right
    // and three wrong checks, in an order that keeps the third failure for the end, because that
    // one closes the window.
    void mealyKeyOfEveryVariant()
    {
        for (int upper = 0; upper < 10; ++upper) {
            for (int lower = 0; lower < 10; ++lower) {
                // Names the pair in a failure message, with the upper digit first: upper 0 and
                // lower 4 give "04".
                const QByteArray variant = QByteArray::number(upper) + QByteArray::number(lower);
                ExerciseRun ex;
                ex.show(upper, lower);
                QVERIFY(ex.go(true));
                TFrame* up = testsupport::TheExercise().UpperFrames[upper];
                TFrame* low = testsupport::TheExercise().LowerFrames[lower];
                QVERIFY2(up && low && testsupport::TheExercise().EndFrame, variant);

                QVERIFY(ex.clickAnswerLines(up, upper));
                QVERIFY(ex.clickAnswerLines(low, lower));
                QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
                QVERIFY2(isRight(ex.check()), variant);

                // One line too many, in either fragment, is wrong; taking it
                // back is right again.
                QVERIFY(ex.clickLine(up, WrongLine(upper)));
                QVERIFY2(isWrong(ex.check()), variant);
                QVERIFY(ex.clickLine(up, WrongLine(upper)));
                QVERIFY2(isRight(ex.check()), variant);
                QVERIFY(ex.clickLine(low, WrongLine(lower)));
                QVERIFY2(isWrong(ex.check()), variant);
                QVERIFY(ex.clickLine(low, WrongLine(lower)));
                QVERIFY2(isRight(ex.check()), variant);
                // Two of the five checks so far failed, so 3 - 2 = 1 attempt is left; the three
                // right ones cost nothing.
                QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));

                // Without the end line the marking is wrong: the third failure.
                QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
                QVERIFY2(isWrong(ex.check()), variant);
                QVERIFY2(!ex.form->isVisible(), variant);
            }
        }
    }

    void mealyCountsAreExact()
    {
        ExerciseRun ex;
        ex.show(1, 1);
        QVERIFY(ex.go(true));
        // Two of the three answer lines of fragment 1 are too few.
        QVERIFY(ex.clickLine(testsupport::TheExercise().UpperFrames[1], 1));
        QVERIFY(ex.clickLine(testsupport::TheExercise().UpperFrames[1], 2));
        QVERIFY(ex.clickAnswerLines(testsupport::TheExercise().LowerFrames[1], 1));
        QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(isWrong(ex.check()));
        QVERIFY(ex.clickLine(testsupport::TheExercise().UpperFrames[1], 3));
        QVERIFY(isRight(ex.check()));
        // The line below the entry junction is not the entry line.
        QCOMPARE(RightMarksOf(1, false), 3);
        QCOMPARE(WrongMarksOf(1, false), 0);
    }

    // Nine uncovered labels fail and bring the attempts from 3 to 2; the tenth makes the marking
    // right. Covering label 4 again fails once more and leaves 1, and the last right check keeps
    // it there with the window still open.
    void mooreNeedsAllTenLabels()
    {
        ExerciseRun ex;
        ex.show(3, 8);
        QVERIFY(ex.go(false));
        for (int n = 1; n <= 9; ++n)
            QVERIFY(ex.clickLabel(n));
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        QVERIFY(ex.clickLabel(10));
        QVERIFY(isRight(ex.check()));

        // Covered again counts as covered; the labels still toggle.
        QVERIFY(ex.clickLabel(4));
        QVERIFY(isWrong(ex.check()));
        QVERIFY(ex.clickLabel(4));
        QVERIFY(isRight(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));
        QVERIFY(ex.form->isVisible());
    }

    // The names are compared exactly, trailing space included: label 1 reads "a1 " and label 10
    // reads "a1", so the first and the last label stand for the same state.
    void mooreLabelsShowTheirStateNames()
    {
        ExerciseRun ex;
        ex.show(0, 4);
        QVERIFY(ex.go(false));
        QVERIFY(ex.clickLabel(3));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->text(), QStringLiteral("a3 "));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
        // Read while the name is uncovered and compared after it is covered again, so a label that
        // shifts sideways between its two texts would be caught.
        const int left = testsupport::TheExercise().StateLabels[3]->x();
        QVERIFY(ex.clickLabel(3));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->text(), QStringLiteral("___"));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->palette().color(QPalette::WindowText),
            QColor(0, 0, 0));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->x(), left);
        QVERIFY(ex.clickLabel(10));
        QCOMPARE(testsupport::TheExercise().StateLabels[10]->text(), QStringLiteral("a1"));
        QVERIFY(ex.clickLabel(1));
        QCOMPARE(testsupport::TheExercise().StateLabels[1]->text(), QStringLiteral("a1 "));

        // What the student sees: the uncovered name in red (smoothed at its
        // edges), nothing of the black cover.
        const QImage shot = testsupport::TheExercise().StateLabels[1]->grab().toImage();
        // Smoothing blends the edge pixels with the background, so the test asks for a minimum of
        // red pixels and not an exact count.
        QVERIFY(CountPixels(shot, shot.rect(), IsRed) >= 5);
        QVERIFY(!HasPixel(shot, IsDark));
    }

    // A clicked line shows no tick in Moore mode, yet the upper counter goes to 1. Uncovering the
    // ten labels is then enough for a right check, although the lines are far from complete.
    void mooreLinesShowNoTicks()
    {
        ExerciseRun ex;
        ex.show(0, 0);
        QVERIFY(ex.go(false));
        QVERIFY(ex.clickLine(testsupport::TheExercise().UpperFrames[0], 1));
        QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(!testsupport::TheExercise().UpperFrames[0]->Link(1)->Check());
        QVERIFY(!testsupport::TheExercise().EndFrame->Link(1)->Check());
        // The counters still move; the Moore check does not read them.
        QCOMPARE(RightMarksOf(0, false), 1);
        for (int n = 1; n <= 10; ++n)
            QVERIFY(ex.clickLabel(n));
        QVERIFY(isRight(ex.check()));
    }

    // Failures and successes are mixed to show that failures alone use up attempts: wrong leaves
    // 2, right keeps 2, wrong leaves 1, wrong leaves 0 and closes the window.
    void thirdFailedCheckClosesTheWindow()
    {
        ExerciseRun ex;
        ex.show(0, 0);
        QVERIFY(ex.go(true));
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        QVERIFY(ex.clickAnswerLines(testsupport::TheExercise().UpperFrames[0], 0));
        QVERIFY(ex.clickAnswerLines(testsupport::TheExercise().LowerFrames[0], 0));
        QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(isRight(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));
        QVERIFY(ex.form->isVisible());
        // Nothing was changed since the previous check; pressing "OK" again on the same wrong
        // marking still costs an attempt.
        QVERIFY(isWrong(ex.check()));
        QVERIFY(!ex.form->isVisible());
        QCOMPARE(testsupport::TheExercise().AttemptsLeft, 0);
    }

    // The single-digit buttons moved the digits after "Показать": the
    // exercise is the scheme on display.
    void goWorksOnTheSchemeOnDisplay_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }

    // The scheme on display is 25, while the button clicks move the stored digits to 3 and 4.
    // Frames, labels, captions and the Mealy key must all still follow 2 and 5.
    void goWorksOnTheSchemeOnDisplay()
    {
        QFETCH(bool, mealy);
        ExerciseRun ex;
        ex.show(2, 5);
        QTest::mouseClick(ex.form->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(ex.form->SpeedButton4, Qt::LeftButton);
        QCOMPARE(testsupport::TheExercise().UpperIndex, 3);
        QCOMPARE(testsupport::TheExercise().LowerIndex, 4);
        QVERIFY(ex.go(mealy));
        QCOMPARE(ex.form->Label7->text(), QStringLiteral("Вариант №25"));
        QCOMPARE(ex.form->Label8->text(), QStringLiteral("Вариант №25"));
        if (!mealy) {
            for (int n = 1; n <= 5; ++n)
                QCOMPARE(testsupport::TheExercise().StateLabels[n]->parentWidget(),
                    testsupport::TheExercise().UpperFrames[2].data());
            for (int n = 6; n <= 9; ++n)
                QCOMPARE(testsupport::TheExercise().StateLabels[n]->parentWidget(),
                    testsupport::TheExercise().LowerFrames[5].data());
            QCOMPARE(testsupport::TheExercise().StateLabels[5]->pos(),
                QPoint(StateLabelLeft[2][5], StateLabelTop[2][5]));
            // The end label takes its place from column 6 of the lower digit's row, here row 5,
            // not from the row of the moved digit 4.
            QCOMPARE(testsupport::TheExercise().StateLabels[10]->pos(),
                QPoint(StateLabelLeft[5][6], StateLabelTop[5][6]));
            return;
        }
        QVERIFY(ex.clickAnswerLines(testsupport::TheExercise().UpperFrames[2], 2));
        QVERIFY(ex.clickAnswerLines(testsupport::TheExercise().LowerFrames[5], 5));
        QVERIFY(ex.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(isRight(ex.check()));
    }
};

// Generates a `main` that sets up the application and runs the slots. The include after it is
// needed because the Q_OBJECT class is defined in a source file, so its moc output has to be
// compiled here.
QTEST_MAIN(TestMarking)
#include "tst_marking.moc"
