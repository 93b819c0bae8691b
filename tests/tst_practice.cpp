// Practice mode, driven through the window as a student drives it: the
// check names the faults, extra ticks and labels turn orange, the last failed
// attempt shows the answer in the window, «Новый вариант» starts afresh;
// the decoy labels hide nothing and look like the state labels.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <optional>

#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "labels/MyLabel.h"
#include "solution/Solution.h"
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
#include "window/Practice.h"
#include "window/StateGraphPane.h"
#include "window/TransitionTableWindow.h"

using namespace testsupport;

namespace {

// The red of a tick that has not been judged as extra. PixelsOf compares colours exactly, so this
// must equal the painted colour to the last bit; a tolerant match could confuse it with the orange
// of an extra tick.
const QColor kRed(255, 0, 0);

// Takes the first line of the fragment that the key lists outside its answers. The choice is the
// same on each call for a digit, so a test can call this twice and click one line twice, as the
// untick step in extraTicksOrangeMissedGreen does. The digit's set of other lines must not be
// empty.
int WrongLine(int digit) { return *AnswerKey(digit).others.begin(); }

// A practice window from the program's start state, on the screen.
class Practice : public WindowFixture {
public:
    Practice()
        : WindowFixture(false)
    {
        form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        // A constructor cannot stop the test: a window that never shows
        // ends the program, as a broken display would.
        if (!show())
            qFatal("the main window is not shown");
    }

    PracticeMode& mode() { return *testsupport::PracticeOf(*form); }

    [[nodiscard]] bool open(int upper, int lower, bool mealy)
    {
        ShowVariant(form.get(), upper, lower);
        GSA_VERIFY(StartMarking(form.get(), mealy));
        return true;
    }

    [[nodiscard]] bool click(QWidget* target)
    {
        GSA_VERIFY(target);
        const std::optional<QPoint> p = UncoveredPoint(target);
        GSA_VERIFY2(p, qPrintable(target->objectName() + QStringLiteral(" is covered")));
        ClickThroughWindow(form.get(), target, *p);
        return true;
    }
    [[nodiscard]] bool clickLine(TFrame* frame, int n) { return click(frame->Link(n)); }

    // Ticks every answer line of the variant on display.
    [[nodiscard]] bool markRight(int upper, int lower)
    {
        for (int n : AnswerKey(upper).answers)
            GSA_VERIFY(clickLine(testsupport::TheExercise().UpperFrames[upper], n));
        for (int n : AnswerKey(lower).answers)
            GSA_VERIFY(clickLine(testsupport::TheExercise().LowerFrames[lower], n));
        GSA_VERIFY(clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        return true;
    }

    // Opens the variant for the automaton and marks it right: the answer
    // lines ticked (Mealy) or every state label uncovered (Moore).
    [[nodiscard]] bool openMarkedRight(int upper, int lower, bool mealy)
    {
        GSA_VERIFY(open(upper, lower, mealy));
        if (mealy)
            return markRight(upper, lower);
        for (int n = 1; n <= 10; ++n)
            GSA_VERIFY(click(testsupport::TheExercise().StateLabels[n]));
        return true;
    }

    // Presses "OK"; the boxes it showed.
    QList<Message> check()
    {
        // The fixture's message list keeps growing over the life of the window, so the boxes of
        // this press are those past the old size. With 2 messages before and 4 after, entries 2
        // and 3 are returned; a press that shows nothing gives an empty list.
        const qsizetype before = messages.size();
        QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
        QList<Message> shown;
        for (qsizetype i = before; i < messages.size(); ++i)
            shown << messages[i];
        return shown;
    }

    // Fails the attempts left, each check on a new marking (a check of an
    // unchanged marking costs none): spare is clicked before every check but
    // the first, so with three attempts the last judges the first marking.
    QList<Message> failAttempts(QWidget* spare)
    {
        QList<Message> last;
        for (int attempt = 0; testsupport::TheExercise().AttemptsLeft > 0; ++attempt) {
            if (attempt > 0 && !click(spare))
                return {}; // no box: the caller's comparison fails
            last = check();
        }
        return last;
    }

    QString shownAfterNewVariant;

    // Presses «Новый вариант» and waits until the window is back at start.
    bool newVariant()
    {
        QToolButton* button = mode().newVariantButton();
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return form->Edit3 && !mode().isOver(); }))
            return false;
        // The variant it chose, shown in the digit boxes; then back to 00,
        // where the tests step from.
        shownAfterNewVariant = form->Edit3->text() + form->Edit4->text();
        form->SelectDigits(0, 0);
        return true;
    }
};

// The pixels of a control's rectangle in its frame's picture of one colour.
int PixelsOf(QWidget* control, const QColor& colour)
{
    // Renders the parent, not the control, so that siblings drawn over the control count as the
    // user sees them. The control's geometry is in the parent's coordinates and so fits this
    // picture directly. Colours are compared by rgb(), which leaves aside the internal form in
    // which a QColor is stored.
    const QImage picture = Render(control->parentWidget());
    return CountPixels(
        picture, control->geometry(), [&](const QColor& c) { return c.rgb() == colour.rgb(); });
}

QString WrongText(const QStringList& faults)
{
    // Builds the exact text of the error box: the heading, an empty line, then one fault per line.
    // Two faults give heading, blank, first, second, with no line break at the end, so the order
    // of the list matters.
    return kMarkingWrong + QStringLiteral("\n\n") + faults.join(QLatin1Char('\n'));
}

std::vector<TMyLabel*> LabelsOf(QWidget* frame)
{
    // Direct children only. State labels and decoys are both TMyLabel, so both are in the result,
    // while plain QLabel name tags are not.
    std::vector<TMyLabel*> labels;
    for (TMyLabel* label : frame->findChildren<TMyLabel*>(Qt::FindDirectChildrenOnly))
        labels.push_back(label);
    return labels;
}

// The frame's drawing with every label hidden: what a label would hide.
QImage DrawingWithoutLabels(QWidget* frame)
{
    // Remembers just the labels that were not hidden before, so that restoring them does not
    // reveal one the program had hidden itself. The test isHidden() asks for the label's own flag;
    // isVisible() would also depend on the parents being on the screen.
    std::vector<QLabel*> shown;
    for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden()) {
            label->hide();
            shown.push_back(label);
        }
    }
    const QImage drawing = Render(frame);
    for (QLabel* label : shown)
        label->show();
    return drawing;
}

int InkIn(const QImage& drawing, const QRect& area)
{
    // Counts each pixel that is not pure white, so 0 means the area is blank paper and a label put
    // there hides nothing. Faint antialiased edges of a line count as ink too.
    return CountPixels(drawing, area, [](const QColor& c) { return c != Qt::white; });
}

} // namespace

class TestPractice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsTheExamWithItsOwnTitle()
    {
        Practice p;
        QCOMPARE(p.form->windowTitle(), QStringLiteral("Разметка ГСА — тренировка"));
        QVERIFY(testsupport::PracticeOf(*p.form));
        WindowFixture exam;
        QCOMPARE(exam.form->windowTitle(), QStringLiteral("Разметка ГСА"));
        QVERIFY(!testsupport::PracticeOf(*exam.form));
    }

    void mealyFaultsAreNamed_data()
    {
        // The extra columns say whether one wrong line is ticked in that fragment; the missed
        // columns give how many answer lines are left unticked. The faults column lists the
        // expected lines in the order of the box: upper, lower, end.
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<bool>("extraUpper");
        QTest::addColumn<int>("missedUpper");
        QTest::addColumn<bool>("extraLower");
        QTest::addColumn<int>("missedLower");
        QTest::addColumn<bool>("endTicked");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("one extra, upper")
            << 0 << 2 << true << 0 << false << 0 << true
            << QStringList { QStringLiteral("Верхний фрагмент: лишних отметок — 1.") };
        QTest::newRow("one missing, lower")
            << 3 << 7 << false << 0 << false << 1 << true
            << QStringList { QStringLiteral("Нижний фрагмент: не хватает — 1.") };
        QTest::newRow("both, upper")
            << 1 << 6 << true << 1 << false << 0 << true
            << QStringList { QStringLiteral(
                   "Верхний фрагмент: лишних отметок — 1, не хватает — 1.") };
        // Fragment 2 gets one wrong tick and loses its first two answer lines, hence 1 extra and 2
        // missing in a single line of text. The upper fragment and the end are right and must not
        // be mentioned.
        QTest::newRow("both, lower")
            << 8 << 2 << false << 0 << true << 2 << true
            << QStringList { QStringLiteral(
                   "Нижний фрагмент: лишних отметок — 1, не хватает — 2.") };
        QTest::newRow("end line missing")
            << 9 << 8 << false << 0 << false << 0 << false
            << QStringList { QStringLiteral("Конец схемы: не хватает отметки.") };
        // Faults in three places at once: each gets its own line, and their order is checked as
        // well, since the whole text is compared.
        QTest::newRow("upper and lower")
            << 2 << 1 << true << 0 << false << 3 << false
            << QStringList { QStringLiteral("Верхний фрагмент: лишних отметок — 1."),
                   QStringLiteral("Нижний фрагмент: не хватает — 3."),
                   QStringLiteral("Конец схемы: не хватает отметки.") };
    }

    void mealyFaultsAreNamed()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(bool, extraUpper);
        QFETCH(int, missedUpper);
        QFETCH(bool, extraLower);
        QFETCH(int, missedLower);
        QFETCH(bool, endTicked);
        QFETCH(QStringList, faults);
        Practice p;
        QVERIFY(p.open(upper, lower, true));
        const auto mark = [&](TFrame* frame, int digit, bool extra, int missed) {
            int skipped = 0;
            for (int n : AnswerKey(digit).answers) {
                if (skipped++ >= missed)
                    QVERIFY(p.clickLine(frame, n));
            }
            if (extra)
                QVERIFY(p.clickLine(frame, WrongLine(digit)));
        };
        mark(testsupport::TheExercise().UpperFrames[upper], upper, extraUpper, missedUpper);
        mark(testsupport::TheExercise().LowerFrames[lower], lower, extraLower, missedLower);
        if (endTicked)
            QVERIFY(p.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        const QList<Message> boxes = p.check();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, MessageKind::Error);
        QCOMPARE(boxes[0].title, QStringLiteral("Ошибка"));
        QCOMPARE(boxes[0].text, WrongText(faults));
        QCOMPARE(p.form->Label12->text(), QStringLiteral("Осталось: 2"));
        QVERIFY(p.form->isVisible());
    }

    // An extra tick turns orange after the box until it is clicked again;
    // the third failure keeps the window and shows the missed lines green.
    void extraTicksOrangeMissedGreen()
    {
        Practice p;
        QVERIFY(p.open(0, 2, true));
        TFrame* upper = testsupport::TheExercise().UpperFrames[0];
        TPaintLink* extra = upper->Link(WrongLine(0));
        const int missedLine = *AnswerKey(0).answers.begin();
        TPaintLink* missed = upper->Link(missedLine);
        for (int n : AnswerKey(0).answers) {
            if (n != missedLine)
                QVERIFY(p.clickLine(upper, n));
        }
        for (int n : AnswerKey(2).answers)
            QVERIFY(p.clickLine(testsupport::TheExercise().LowerFrames[2], n));
        QVERIFY(p.clickLine(testsupport::TheExercise().EndFrame, kEndAnswerLine));
        QVERIFY(p.clickLine(upper, WrongLine(0)));
        QVERIFY(PixelsOf(extra, kRed) > 0);

        QCOMPARE(p.check().size(), 1);
        QVERIFY(PixelsOf(extra, kExtraMarkColor) > 0);
        QCOMPARE(PixelsOf(extra, kRed), 0);
        // Missing lines are not shown: the student must find them.
        QCOMPARE(PixelsOf(missed, kRed) + PixelsOf(missed, kMissedMarkColor), 0);
        // Unticked and ticked again, it is an ordinary red tick.
        QVERIFY(p.clickLine(upper, WrongLine(0)));
        QVERIFY(p.clickLine(upper, WrongLine(0)));
        QCOMPARE(PixelsOf(extra, kExtraMarkColor), 0);
        QVERIFY(PixelsOf(extra, kRed) > 0);

        // The same marking again: said so, the attempt kept, its colours back.
        const QList<Message> same = p.check();
        QCOMPARE(same.size(), 1);
        QCOMPARE(same[0].text, QStringLiteral("Разметка не изменилась с прошлой проверки."));
        QCOMPARE(p.form->Label12->text(), QStringLiteral("Осталось: 2"));
        QVERIFY(PixelsOf(extra, kExtraMarkColor) > 0);
        TFrame* lower = testsupport::TheExercise().LowerFrames[2];
        const QList<Message> last = p.failAttempts(lower->Link(WrongLine(2)));
        QCOMPARE(last.size(), 2);
        QCOMPARE(last[0].kind, MessageKind::Error);
        QCOMPARE(last[1].kind, MessageKind::Information);
        QCOMPARE(last[1].text,
            QStringLiteral("Попытки исчерпаны. Правильная разметка показана на схеме."));
        QVERIFY(p.form->isVisible());
        QCOMPARE(p.form->Label12->text(), QStringLiteral("Осталось: 0"));
        QVERIFY(PixelsOf(missed, kMissedMarkColor) > 0);
        QCOMPARE(PixelsOf(missed, kRed), 0);
        QVERIFY(PixelsOf(extra, kExtraMarkColor) > 0);
        for (int n : AnswerKey(2).answers)
            QVERIFY(PixelsOf(testsupport::TheExercise().LowerFrames[2]->Link(n), kRed) > 0);

        // The marking is locked and «Новый вариант» is there.
        QVERIFY(!p.form->SpeedButton9->isEnabled());
        QVERIFY(p.mode().newVariantButton() && p.mode().newVariantButton()->isVisible());
        QCOMPARE(p.mode().newVariantButton()->text(), QStringLiteral("Новый вариант"));
        QCOMPARE(p.mode().newVariantButton()->parentWidget(), p.form->Panel5);
        QVERIFY(p.clickLine(upper, WrongLine(0)));
        QVERIFY(extra->Check());
        QVERIFY(PixelsOf(extra, kExtraMarkColor) > 0);
    }

    void rightMealyNamesEveryTick()
    {
        Practice p;
        QVERIFY(p.open(3, 7, true));
        QVERIFY(p.markRight(3, 7));
        const QList<Message> boxes = p.check();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, MessageKind::Information);
        QCOMPARE(boxes[0].text, kMarkingRight);

        const VariantSolution solution = SolveVariant(3, 7);
        const auto& tags = p.mode().nameTags();
        QCOMPARE(tags.size(), solution.marks.size());
        for (std::size_t i = 0; i < tags.size(); ++i) {
            QLabel* tag = tags[i];
            const MealyMark& mark = solution.marks[i];
            QVERIFY(tag && tag->isVisible());
            QCOMPARE(tag->text(), mark.state);
            TFrame* frame = mark.part == SchemePart::Upper
                ? static_cast<TFrame*>(testsupport::TheExercise().UpperFrames[3])
                : mark.part == SchemePart::Lower
                ? static_cast<TFrame*>(testsupport::TheExercise().LowerFrames[7])
                : static_cast<TFrame*>(testsupport::TheExercise().EndFrame);
            QCOMPARE(tag->parentWidget(), frame);
            // Beside its own line's middle, over nothing of the drawing, in
            // red, and no obstacle to a click.
            const QPoint middle = frame->Link(mark.line)->geometry().center();
            QVERIFY2(
                (tag->geometry().center() - middle).manhattanLength() < 40, qPrintable(mark.state));
            QCOMPARE(InkIn(DrawingWithoutLabels(frame), tag->geometry()), 0);
            QVERIFY(CountPixels(Render(frame), tag->geometry(), IsRed) > 0);
            QVERIFY(tag->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QVERIFY(p.mode().newVariantButton()->isVisible());
        QVERIFY(!p.form->SpeedButton9->isEnabled());
        QCOMPARE(testsupport::TheExercise().MarkingLocked(), 1);
    }

    void mooreDecoyUncoveredAndStateCovered()
    {
        Practice p;
        QVERIFY(p.open(2, 3, false));
        const VariantSolution solution = SolveVariant(2, 3);
        QCOMPARE(p.mode().decoys().size(), solution.stateless.size());
        TMyLabel* decoy = p.mode().decoys().front();
        for (int n = 1; n <= 10; ++n) {
            if (n != 4)
                QVERIFY(p.click(testsupport::TheExercise().StateLabels[n]));
        }
        QVERIFY(p.click(decoy));
        // Uncovering tells nothing: state label and decoy both show «●».
        QCOMPARE(testsupport::TheExercise().StateLabels[2]->text(), QStringLiteral("●"));
        QCOMPARE(decoy->text(), QStringLiteral("●"));

        const QList<Message> boxes = p.check();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
            WrongText({ QStringLiteral("Не открыто меток состояний: 1."),
                QStringLiteral("Открыто лишних меток: 1.") }));
        QVERIFY(PixelsOf(decoy, kExtraMarkColor) > 0);
        QCOMPARE(PixelsOf(testsupport::TheExercise().StateLabels[2], kExtraMarkColor), 0);

        QVERIFY(p.click(decoy));
        QCOMPARE(decoy->text(), QStringLiteral("___"));
        QCOMPARE(PixelsOf(decoy, kExtraMarkColor), 0);
        QVERIFY(p.click(testsupport::TheExercise().StateLabels[4]));
        const QList<Message> right = p.check();
        QCOMPARE(right.size(), 1);
        QCOMPARE(right[0].text, kMarkingRight);
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(
                testsupport::TheExercise().StateLabels[n]->text(), QStringLiteral("a%1 ").arg(n));
        QCOMPARE(testsupport::TheExercise().StateLabels[10]->text(), QStringLiteral("a1"));
        QCOMPARE(decoy->text(), QStringLiteral("___"));
        // Over: the labels keep what they show.
        QVERIFY(p.click(testsupport::TheExercise().StateLabels[3]));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->text(), QStringLiteral("a3 "));
    }

    void mooreAttemptsUsedUpShowTheStates()
    {
        Practice p;
        QVERIFY(p.open(5, 0, false));
        TMyLabel* decoy = p.mode().decoys().back();
        QVERIFY(p.click(decoy));
        const QList<Message> last = p.failAttempts(p.mode().decoys().front());
        QCOMPARE(last.size(), 2);
        QCOMPARE(last[0].text,
            WrongText({ QStringLiteral("Не открыто меток состояний: 10."),
                QStringLiteral("Открыто лишних меток: 1.") }));
        QCOMPARE(last[1].text, kAttemptsUsedUp);
        QVERIFY(p.form->isVisible());
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(
                testsupport::TheExercise().StateLabels[n]->text(), QStringLiteral("a%1 ").arg(n));
        QCOMPARE(testsupport::TheExercise().StateLabels[10]->text(), QStringLiteral("a1"));
        QVERIFY(PixelsOf(decoy, kExtraMarkColor) > 0);
        for (TMyLabel* other : p.mode().decoys()) {
            if (other != decoy)
                QCOMPARE(other->text(), QStringLiteral("___"));
        }
        QVERIFY(p.click(decoy));
        QVERIFY(decoy->IsUncovered());
        QVERIFY(p.mode().newVariantButton()->isVisible());
    }

    // Beside every vertex without a state, a decoy that hides nothing of
    // the drawing and, covered, looks exactly like a covered state label.
    void decoysHideNothingAndLookLikeStates_data()
    {
        QTest::addColumn<int>("digit");
        for (int d = 0; d < 10; ++d)
            QTest::newRow(qPrintable(QStringLiteral("fragment %1").arg(d))) << d;
    }

    void decoysHideNothingAndLookLikeStates()
    {
        QFETCH(int, digit);
        Practice p;
        QVERIFY(p.open(digit, digit, false));
        const VariantSolution solution = SolveVariant(digit, digit);
        QCOMPARE(p.mode().decoys().size(), solution.stateless.size());
        QCOMPARE(int(solution.stateless.size()), digit == 2 ? 6 : 4);
        for (std::size_t i = 0; i < solution.stateless.size(); ++i) {
            const StatelessVertex& vertex = solution.stateless[i];
            TMyLabel* decoy = p.mode().decoys()[i];
            QWidget* frame = decoy->parentWidget();
            QCOMPARE(frame,
                vertex.part == SchemePart::Upper
                    ? static_cast<QWidget*>(testsupport::TheExercise().UpperFrames[digit])
                    : static_cast<QWidget*>(testsupport::TheExercise().LowerFrames[digit]));
            const QRect extent(decoy->pos(), LabelExtent(decoy));
            QVERIFY2(
                vertex.rect.adjusted(-40, -12, 40, 12).contains(extent), qPrintable(vertex.name));
            QCOMPARE(InkIn(DrawingWithoutLabels(frame), extent), 0);
            for (TMyLabel* other : LabelsOf(frame)) {
                if (other != decoy)
                    QVERIFY(!QRect(other->pos(), LabelExtent(other)).intersects(extent));
            }
        }
        // Covered, a decoy and a state label of the same frame are the same
        // picture.
        for (QWidget* frame :
            { static_cast<QWidget*>(testsupport::TheExercise().UpperFrames[digit]),
                static_cast<QWidget*>(testsupport::TheExercise().LowerFrames[digit]) }) {
            const QImage picture = Render(frame);
            TMyLabel* state
                = testsupport::TheExercise()
                      .StateLabels[frame == testsupport::TheExercise().UpperFrames[digit] ? 2 : 6];
            QCOMPARE(state->parentWidget(), frame);
            const QImage stateLook = picture.copy(state->geometry());
            for (TMyLabel* decoy : p.mode().decoys()) {
                if (decoy->parentWidget() == frame)
                    QCOMPARE(picture.copy(decoy->geometry()), stateLook);
            }
        }
        // Nor do they stand in the way of the names shown at the end.
        p.failAttempts(p.mode().decoys().front());
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(testsupport::TheExercise().StateLabels[n]->text(),
                n == 10 ? QStringLiteral("a1") : QStringLiteral("a%1 ").arg(n));
            for (TMyLabel* decoy : p.mode().decoys()) {
                QVERIFY(decoy->parentWidget()
                        != testsupport::TheExercise().StateLabels[n]->parentWidget()
                    || !decoy->geometry().intersects(
                        testsupport::TheExercise().StateLabels[n]->geometry()));
            }
        }
    }

    // «Новый вариант» brings back the window of start-up, and nothing of the
    // old exercise judges the next one.
    void newVariantStartsAfresh()
    {
        Practice p;
        const QImage atStart = Render(p.form->Client);
        const int shortcuts = p.form->findChildren<QShortcut*>().size();
        const int objects = p.form->findChildren<QObject*>().size();
        QVERIFY(p.open(1, 6, true));
        QVERIFY(p.clickLine(testsupport::TheExercise().UpperFrames[1], WrongLine(1)));
        for (int n : AnswerKey(6).answers)
            QVERIFY(p.clickLine(testsupport::TheExercise().LowerFrames[6], n));
        p.failAttempts(testsupport::TheExercise().LowerFrames[6]->Link(WrongLine(6)));
        QVERIFY(p.mode().isOver());
        QVERIFY(p.newVariant());

        TForm1& f = *p.form;
        QCOMPARE(f.windowTitle(), kPracticeTitle);
        QVERIFY(p.shownAfterNewVariant != QStringLiteral("16"));
        // As at start, but for the count of the exercises done.
        QCOMPARE(p.mode().doneCount()->text(), QStringLiteral("Решено верно: 0 из 1"));
        p.mode().doneCount()->hide();
        QCOMPARE(Render(f.Client), atStart);
        p.mode().doneCount()->show();
        QCOMPARE(f.findChildren<QShortcut*>().size(), shortcuts);
        QCOMPARE(f.findChildren<QObject*>().size(), objects + 1);
        QVERIFY(f.Edit3 && f.Edit4 && f.SpeedButton5 && f.RadioButton1 && f.RadioButton2);
        QVERIFY(!f.RadioButton1->isEnabled() && !f.RadioButton1->isChecked());
        QVERIFY(!f.SpeedButton8->isEnabled());
        QVERIFY(!f.SpeedButton9->isVisible() && !f.Label11->isVisible());
        QCOMPARE(f.Panel2->findChildren<TFrame*>().size(), 0);
        QCOMPARE(testsupport::TheExercise().AttemptsLeft, 3);
        QCOMPARE(testsupport::TheExercise().MarkingLocked(), 1);
        QCOMPARE(testsupport::TheExercise().MooreMode(), false);
        QCOMPARE(f.Exercise().Marking, MarkingKind::None);
        QCOMPARE(testsupport::TheExercise().SchemeShown, 0);
        QCOMPARE(testsupport::TheExercise().EndLinkMarks(), 0);
        for (int d = 0; d < 10; ++d) {
            QCOMPARE(RightMarksOf(d, false) + WrongMarksOf(d, false), 0);
            QCOMPARE(RightMarksOf(d, true) + WrongMarksOf(d, true), 0);
        }
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!testsupport::TheExercise().StateLabels[n]);
        QVERIFY(!p.mode().newVariantButton() && p.mode().decoys().empty());

        // The same variant again, then another one: each judged on its own.
        QVERIFY(p.open(1, 6, true));
        QVERIFY(p.markRight(1, 6));
        QCOMPARE(p.check().value(0).text, kMarkingRight);
        QCOMPARE(p.form->Label12->text(), QStringLiteral("Осталось: 3"));
        QVERIFY(p.newVariant());
        QVERIFY(p.open(4, 9, false));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(p.click(testsupport::TheExercise().StateLabels[n]));
        QCOMPARE(p.check().value(0).text, kMarkingRight);
        QVERIFY(p.newVariant());
        QVERIFY(p.open(7, 5, true));
        QVERIFY(p.markRight(7, 5));
        QCOMPARE(p.check().value(0).text, kMarkingRight);
    }

    // The exam has no decoys and gives the names away as it always did.
    void theExamKeepsItsLabels()
    {
        WindowFixture exam;
        QVERIFY(exam.show());
        ShowVariant(exam.form.get(), 2, 3);
        QVERIFY(StartMarking(exam.form.get(), false));
        int labels = 0;
        for (QWidget* frame : { static_cast<QWidget*>(testsupport::TheExercise().UpperFrames[2]),
                 static_cast<QWidget*>(testsupport::TheExercise().LowerFrames[3]),
                 static_cast<QWidget*>(testsupport::TheExercise().EndFrame) })
            labels += int(LabelsOf(frame).size());
        QCOMPARE(labels, 10);
        ClickThroughWindow(exam.form.get(), testsupport::TheExercise().StateLabels[3],
            *UncoveredPoint(testsupport::TheExercise().StateLabels[3]));
        QCOMPARE(testsupport::TheExercise().StateLabels[3]->text(), QStringLiteral("a3 "));
    }

    // After a right marking «Таблица переходов» opens the table window of
    // that automaton beside the scheme, not modal; closed and opened again
    // it keeps its rows, and «Новый вариант» takes it away.
    void transitionTableAfterARightMarking_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::addColumn<QString>("title");
        QTest::newRow("Mealy") << true << "Таблица переходов — автомат Мили";
        QTest::newRow("Moore") << false << "Таблица переходов — автомат Мура";
    }
    void transitionTableAfterARightMarking()
    {
        QFETCH(bool, mealy);
        QFETCH(QString, title);
        Practice p;
        QVERIFY(p.openMarkedRight(3, 7, mealy));
        QCOMPARE(p.check().size(), 1);
        QToolButton* button = p.mode().transitionTableButton();
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), "Таблица переходов");
        QCOMPARE(button->parentWidget(), p.form->Panel5);
        QVERIFY(!p.mode().transitionTable());
        QTest::mouseClick(button, Qt::LeftButton);

        TransitionTableWindow* table = p.mode().transitionTable();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->windowTitle(), title);
        QVERIFY(table->isWindow());
        QCOMPARE(table->windowModality(), Qt::NonModal);
        QCOMPARE(table->automaton(), mealy ? Automaton::Mealy : Automaton::Moore);
        // Beside the scheme panel, which stays in view, below Panel5, whose
        // buttons stay in reach.
        for (const QWidget* kept :
            { static_cast<QWidget*>(p.form->Panel1), static_cast<QWidget*>(p.form->Panel5) }) {
            const QRect global(kept->mapToGlobal(QPoint(0, 0)), kept->size());
            QVERIFY2(!table->frameGeometry().intersects(global), qPrintable(kept->objectName()));
        }
        // The states are those the scheme names.
        QCOMPARE(table->states().first(), "a1");
        QCOMPARE(table->states().size(), mealy ? 4 : 9);

        QTest::mouseClick(table->addButton(), Qt::LeftButton);
        QCOMPARE(table->table()->rowCount(), 2); // the window opened with one
        table->close();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(p.mode().transitionTable(), table);
        QVERIFY(table->isVisible());
        QCOMPARE(table->table()->rowCount(), 2);

        QPointer<TransitionTableWindow> gone(table);
        QVERIFY(p.newVariant());
        QVERIFY(!gone);
        QVERIFY(!p.mode().transitionTable());
    }

    // A state chosen on the table window's graph shows on the scheme in the
    // graph's selection colour: its Mealy lines' ticks and names, or its
    // Moore label; the other states stay red, and choosing none puts it
    // back.
    void stateChosenOnTheGraphShowsOnTheScheme_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }
    void stateChosenOnTheGraphShowsOnTheScheme()
    {
        QFETCH(bool, mealy);
        Practice p;
        QVERIFY(p.openMarkedRight(3, 7, mealy));
        QCOMPARE(p.check().size(), 1);
        QTest::mouseClick(p.mode().transitionTableButton(), Qt::LeftButton);
        TransitionTableWindow* table = p.mode().transitionTable();
        QVERIFY(table);
        QVERIFY(QTest::qWaitForWindowExposed(table));
        // A row into a3, so that the graph shows a3.
        table->table()
            ->item(0, table->columnOf(TransitionTableWindow::Column::To))
            ->setText(QStringLiteral("a3"));
        StateGraphPane* pane = table->graphPane();
        const QRectF a3 = pane->stateRect(QStringLiteral("a3"));
        QVERIFY(!a3.isEmpty());
        // What shows a state on the scheme: Mealy ticks, Moore labels.
        std::vector<std::pair<QWidget*, QString>> shown;
        if (mealy) {
            for (const MealyMark& mark : p.mode().solution().marks)
                shown.emplace_back(
                    testsupport::TheExercise().frameOf(mark.part)->Link(mark.line), mark.state);
        } else {
            for (int n = 1; n <= 10; ++n) {
                TMyLabel* label = testsupport::TheExercise().StateLabels[n];
                if (label && !label->StateName.isEmpty())
                    shown.emplace_back(label, label->StateName.trimmed());
            }
        }
        const auto blue = [](QWidget* control) {
            return CountPixels(Render(control->parentWidget()), control->geometry(),
                [](const QColor& c) { return c.blue() - c.red() > 80; });
        };
        std::vector<QImage> before;
        for (const auto& shownBy : shown)
            before.push_back(Render(shownBy.first));
        QTest::mouseClick(pane, Qt::LeftButton, {}, a3.center().toPoint());
        int chosen = 0;
        for (const auto& [control, state] : shown) {
            const bool isA3 = state == QStringLiteral("a3");
            chosen += isA3;
            QVERIFY2(isA3 ? blue(control) > 0 && PixelsOf(control, kRed) == 0 : blue(control) == 0,
                qPrintable(state));
        }
        QVERIFY(chosen >= 1);
        // A click beside every state chooses none: the scheme as before.
        QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(pane->width() - 3, pane->height() - 3));
        for (std::size_t i = 0; i < shown.size(); ++i)
            QVERIFY2(Render(shown[i].first) == before[i], qPrintable(shown[i].second));
    }

    // A wrong end (the attempts used up) offers no table.
    void noTransitionTableAfterAWrongEnd()
    {
        Practice p;
        QVERIFY(p.open(3, 7, true));
        p.failAttempts(testsupport::TheExercise().UpperFrames[3]->Link(WrongLine(3)));
        QVERIFY(p.mode().isOver());
        QVERIFY(!p.mode().transitionTableButton());
        QVERIFY(p.mode().newVariantButton()->isVisible());
    }
};

// The include of the moc output has to follow in this file, because the class with Q_OBJECT is
// defined in a .cpp and not in a header.
QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
