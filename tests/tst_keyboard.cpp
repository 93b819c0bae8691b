// The exercise by keyboard alone: the focus order, a whole Mealy and a whole
// Moore exercise done with key presses, the focus after a check's box, and
// the focus mark, which shows only while the focus came from the keyboard.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <set>

#include "controls/PaintLink.h"
#include "labels/MyLabel.h"
#include "solution/Solution.h"
#include "support/HelperChecks.h"
#include "support/Selector.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/KeyboardMarking.h"
#include "window/Practice.h"
#include "window/SchemeControls.h"
#include "window/TransitionTableWindow.h"

using namespace testsupport;

namespace {

QWidget* Focused() { return QApplication::focusWidget(); }

// A key pressed and released as the keyboard gives it: through the
// platform window, to whatever has the focus.
void Press(TForm1* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

// Tab until the focus is on target, at most `limit` presses.
bool TabTo(TForm1* form, QWidget* target, int limit = 8)
{
    for (int i = 0; i < limit && Focused() != target; ++i)
        Press(form, Qt::Key_Tab);
    return Focused() == target;
}

// The frames' lines that the solution marks, as (frame, line).
std::set<std::pair<int, int>> AnswerLines(int upper, int lower)
{
    std::set<std::pair<int, int>> lines;
    for (const MealyMark& mark : SolveVariant(upper, lower).marks)
        lines.insert({ int(mark.part), mark.line });
    return lines;
}

int LineNumber(const QWidget* line)
{
    return line->objectName().mid(int(qstrlen("PaintLink"))).toInt();
}

class KeyboardExercise : public WindowFixture {
public:
    explicit KeyboardExercise(ExerciseMode mode = ExerciseMode::Exam)
        : WindowFixture(false)
    {
        form = std::make_unique<TForm1>(nullptr, mode);
        // A constructor cannot stop the test: a window that never shows
        // ends the program, as a broken display would.
        if (!show() || !QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window is not shown and active");
    }

    // From start-up to the marking of variant upper/lower, by keys alone.
    [[nodiscard]] bool startMarking(int upper, int lower, bool mealy)
    {
        TForm1* f = form.get();
        GSA_VERIFY(TabTo(f, f->SpeedButton1));
        for (int i = 0; i < upper; ++i)
            Press(f, Qt::Key_Space);
        GSA_VERIFY(TabTo(f, f->SpeedButton3));
        for (int i = 0; i < lower; ++i)
            Press(f, Qt::Key_Space);
        GSA_VERIFY(TabTo(f, f->SpeedButton5));
        Press(f, Qt::Key_Space);
        GSA_COMPARE(
            testsupport::TheExercise().ShownUpper * 10 + testsupport::TheExercise().ShownLower,
            upper * 10 + lower);
        // The radio buttons are one stop; an arrow moves to the other one
        // and checks it.
        GSA_VERIFY(TabTo(f, f->RadioButton1));
        Press(f, Qt::Key_Space);
        if (!mealy)
            Press(f, Qt::Key_Down);
        GSA_VERIFY((mealy ? f->RadioButton1 : f->RadioButton2)->isChecked());
        GSA_VERIFY(TabTo(f, f->SpeedButton8));
        Press(f, Qt::Key_Space);
        GSA_VERIFY(f->SpeedButton9->isVisible());
        return true;
    }

    // From the first of the scheme's lines down, Space on each answer line.
    [[nodiscard]] bool tickAnswers(int upper, int lower)
    {
        const std::set<std::pair<int, int>> answers = AnswerLines(upper, lower);
        for (const QPointer<QWidget>& line : form->Keyboard()->schemeControls()) {
            GSA_COMPARE(Focused(), line.data());
            if (answers.count({ FramePlace(line->parentWidget()), LineNumber(line) }))
                Press(form.get(), Qt::Key_Space);
            Press(form.get(), Qt::Key_Down);
        }
        return true;
    }

    // The scheme's controls in the order Down walks them from the first.
    QList<QWidget*> walkScheme()
    {
        QList<QWidget*> walked;
        for (int i = 0; i < 40 && Focused() && !walked.contains(Focused()); ++i) {
            walked << Focused();
            Press(form.get(), Qt::Key_Down);
        }
        return walked;
    }
};

// What the window manager does when a box closes; the offscreen platform
// has none.
[[nodiscard]] bool ActivateAgain(TForm1* form)
{
    if (!form->isActiveWindow())
        form->activateWindow();
    GSA_VERIFY(QTest::qWaitForWindowActive(form));
    return true;
}

bool IsMarkColour(QColor c, QColor highlight) { return c == highlight; }

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void focusOrder()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        // The first stepping button has the focus from start-up, not EXIT.
        QCOMPARE(Focused(), f->SpeedButton2.data());
        f->SpeedButton5Click();
        // The radio buttons are one stop; "Go" is still disabled.
        const QList<QWidget*> expected { f->SpeedButton2, f->SpeedButton1, f->SpeedButton4,
            f->SpeedButton3, f->SpeedButton6, f->SpeedButton7, f->SpeedButton5, f->RadioButton1,
            f->BitBtn1, f->SpeedButton2 };
        QList<QWidget*> walked { Focused() };
        for (int i = 1; i < expected.size(); ++i) {
            Press(f, Qt::Key_Tab);
            walked << Focused();
        }
        QCOMPARE(walked, expected);
        Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), f->BitBtn1);

        QVERIFY(TabTo(f, f->RadioButton1));
        Press(f, Qt::Key_Space);
        // "Go" by key: the first line of the scheme takes the focus; the
        // scheme's lines, then "OK", then EXIT, then round to the first line.
        QVERIFY(TabTo(f, f->SpeedButton8));
        Press(f, Qt::Key_Space);
        QVERIFY(f->SpeedButton9->isVisible());
        const std::vector<QPointer<QWidget>>& scheme = f->Keyboard()->schemeControls();
        QVERIFY(!scheme.empty());
        QCOMPARE(Focused(), scheme.front().data());
        for (std::size_t i = 1; i < scheme.size(); ++i) {
            Press(f, Qt::Key_Tab);
            QCOMPARE(Focused(), scheme[i].data());
        }
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), f->SpeedButton9);
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), f->BitBtn1);
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), scheme.front().data());
    }

    void mealyByKeys_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("37") << 3 << 7;
        QTest::newRow("62") << 6 << 2;
    }

    void mealyByKeys()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        KeyboardExercise e;
        TForm1* f = e.form.get();
        QVERIFY(e.startMarking(upper, lower, true));
        const std::set<std::pair<int, int>> answers = AnswerLines(upper, lower);
        const QList<QWidget*> lines = e.walkScheme();
        // Every clickable line of the fragments and the end frame, top down.
        int clickable = 0;
        for (QWidget* frame :
            std::initializer_list<QWidget*> { testsupport::TheExercise().UpperFrames[upper],
                testsupport::TheExercise().LowerFrames[lower],
                testsupport::TheExercise().EndFrame })
            for (auto* line : frame->findChildren<TPaintLink*>())
                clickable += IsClickableLine(*line);
        QCOMPARE(lines.size(), clickable);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QWidget* a = lines[i - 1]->parentWidget();
            const QWidget* b = lines[i]->parentWidget();
            QVERIFY(a->y() < b->y()
                || (a == b
                    && StrokeBounds(*static_cast<TPaintLink*>(lines[i - 1])).top()
                        <= StrokeBounds(*static_cast<TPaintLink*>(lines[i])).top()));
        }
        // Up walks back; then Space ticks the answer lines going down.
        for (qsizetype i = 1; i < lines.size(); ++i)
            Press(f, Qt::Key_Up);
        QCOMPARE(Focused(), lines.front());
        QVERIFY(e.tickAnswers(upper, lower));
        for (QWidget* w : lines) {
            const bool answer = answers.count({ FramePlace(w->parentWidget()), LineNumber(w) });
            QCOMPARE(static_cast<TPaintLink*>(w)->Check(), answer);
        }
        QVERIFY(TabTo(f, f->SpeedButton9));
        Press(f, Qt::Key_Space);
        QCOMPARE(e.messages.size(), 1);
        QCOMPARE(e.messages[0].text, QStringLiteral("Разметка ГСА произведена верно"));
        // The focus stays on "OK"; Enter there ends nothing.
        QCOMPARE(Focused(), f->SpeedButton9);
        Press(f, Qt::Key_Return);
        QVERIFY(f->isVisible());
    }

    void mooreByKeys()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        QVERIFY(e.startMarking(5, 4, false));
        const QList<QWidget*> labels = e.walkScheme();
        QCOMPARE(labels.size(), 10);
        // Down stops at the last label; Shift+Tab walks back up.
        for (qsizetype i = labels.size() - 1; i >= 0; --i) {
            QCOMPARE(Focused(), labels[i]);
            Press(f, Qt::Key_Space);
            QVERIFY(static_cast<TMyLabel*>(labels[i])->IsUncovered());
            Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QVERIFY(TabTo(f, f->SpeedButton9, 12));
        Press(f, Qt::Key_Space);
        QCOMPARE(
            e.messages.texts(), QStringList { QStringLiteral("Разметка ГСА произведена верно") });
    }

    // With the real box: closed by Enter, it gives the focus back to "OK",
    // so that the next Enter does not reach EXIT and end the program.
    void enterAfterTheBoxKeepsTheProgram()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        QVERIFY(e.startMarking(0, 0, true));
        SetMessageHook({});
        int boxes = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        closer.start(20);
        QVERIFY(TabTo(f, f->SpeedButton9, 30));
        Press(f, Qt::Key_Space); // a wrong marking: an error box, closed by Enter
        QCOMPARE(boxes, 1);
        QVERIFY(ActivateAgain(f));
        QCOMPARE(Focused(), f->SpeedButton9);
        Press(f, Qt::Key_Return);
        Press(f, Qt::Key_Enter);
        QVERIFY(f->isVisible());
        QCOMPARE(testsupport::TheExercise().AttemptsLeft, 2);
        // A click on "OK" leaves the focus there as well.
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), f->BitBtn1);
        ClickThroughWindow(f, f->SpeedButton9, f->SpeedButton9->rect().center());
        QTRY_COMPARE(boxes, 2);
        QVERIFY(ActivateAgain(f));
        QCOMPARE(Focused(), f->SpeedButton9);
        closer.stop();
    }

    // EXIT no longer takes the focus, yet looks as it did while the focus
    // was its own: from start-up until a radio button takes it, and from
    // the next activation of the window after "Go" (a message box's close).
    void exitLooksAsWhenItHeldTheFocus()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        QVERIFY(Focused() != f->BitBtn1);
        QVERIFY(f->BitBtn1->isDefault());
        const QImage unfocused = f->BitBtn1->grab().toImage();
        f->BitBtn1->setFocus(Qt::OtherFocusReason);
        QCOMPARE(f->BitBtn1->grab().toImage(), unfocused);
        f->SpeedButton2->setFocus(Qt::OtherFocusReason);
        QVERIFY(f->BitBtn1->isDefault());

        ShowVariant(f, 3, 7);
        QVERIFY(f->BitBtn1->isDefault());
        ClickThroughWindow(f, f->RadioButton1, QPoint(6, f->RadioButton1->height() / 2));
        QCOMPARE(Focused(), f->RadioButton1.data());
        QVERIFY(!f->BitBtn1->isDefault());
        ClickThroughWindow(f, f->SpeedButton8, f->SpeedButton8->rect().center());
        QVERIFY(f->SpeedButton9->isVisible());
        QVERIFY(!f->BitBtn1->isDefault());
        QVERIFY(Focused() != f->BitBtn1);

        // Another window takes the activation, as a box does, and gives it
        // back.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!f->BitBtn1->isDefault());
        other.hide();
        QVERIFY(ActivateAgain(f));
        QVERIFY(f->BitBtn1->isDefault());
        QVERIFY(Focused() != f->BitBtn1);
        Press(f, Qt::Key_Return);
        QVERIFY(f->isVisible());
    }

    // The mark: nothing while the focus came another way; from Tab on, a
    // dotted box in the highlight colour that changes no other pixel; a
    // mouse press ends it.
    void focusMarkOnlyFromTheKeyboard()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        ShowVariant(f, 3, 7);
        QVERIFY(StartMarking(f, true));
        QWidget* first = Focused();
        QVERIFY(qobject_cast<TPaintLink*>(first));
        QWidget* frame = first->parentWidget();
        const QImage plain = frame->grab().toImage();
        QCOMPARE(plain, frame->grab().toImage());

        Press(f, Qt::Key_Tab);
        Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), first);
        const QImage marked = frame->grab().toImage();
        const QColor highlight = frame->palette().color(QPalette::Highlight);
        QVERIFY(highlight != QColor(Qt::red));
        const QRect box = KeyboardMarking::markRect(first);
        int markPixels = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == marked.pixel(x, y))
                    continue;
                QVERIFY2(IsMarkColour(marked.pixelColor(x, y), highlight),
                    qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                QVERIFY(plain.pixelColor(x, y) == frame->palette().color(QPalette::Window));
                const bool onEdge
                    = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
                QVERIFY(box.contains(x, y) && onEdge);
                ++markPixels;
            }
        }
        QVERIFY(markPixels > 2 * (box.width() + box.height()) / 4);

        // A press elsewhere: the mark goes, the focus stays.
        ClickThroughWindow(f, f->Panel5, QPoint(5, 130));
        QCOMPARE(Focused(), first);
        QCOMPARE(frame->grab().toImage(), plain);
    }

    // Practice mode: the decoys are in the scheme's order; at the end
    // «Новый вариант» takes the focus from "OK" (disabled then), not EXIT;
    // Space on it starts again from the first stepping button.
    void practiceByKeys()
    {
        KeyboardExercise e(ExerciseMode::Practice);
        TForm1* f = e.form.get();
        QVERIFY(e.startMarking(3, 7, false));
        const qsizetype labels = e.walkScheme().size();
        QCOMPARE(labels, qsizetype(10 + testsupport::PracticeOf(*f)->decoys().size()));
        QVERIFY(testsupport::PracticeOf(*f)->decoys().size() > 0);
        QVERIFY(TabTo(f, f->SpeedButton9, 30));
        for (int check = 0; check < 3; ++check) {
            QCOMPARE(Focused(), f->SpeedButton9);
            // A new marking each time: a check of an unchanged one costs no
            // attempt.
            if (check > 0)
                testsupport::PracticeOf(*f)->decoys().front()->Click();
            Press(f, Qt::Key_Space);
        }
        QVERIFY(testsupport::PracticeOf(*f)->isOver());
        QToolButton* again = testsupport::PracticeOf(*f)->newVariantButton();
        QVERIFY(again);
        QCOMPARE(Focused(), again);
        Press(f, Qt::Key_Return);
        QVERIFY(f->isVisible());
        QToolButton* repeat = testsupport::PracticeOf(*f)->repeatButton();
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), repeat);
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), f->BitBtn1);
        Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), repeat);
        Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), again);
        Press(f, Qt::Key_Space);
        QTRY_VERIFY(f->SpeedButton2);
        QTRY_COMPARE(Focused(), f->SpeedButton2.data());
        // Another variant in the digit boxes; the steps below start at 00.
        QVERIFY(f->Edit3->text() + f->Edit4->text() != QStringLiteral("37"));
        f->SelectDigits(0, 0);
        // A whole exercise again, by keys.
        QVERIFY(e.startMarking(1, 2, true));
        QCOMPARE(Focused(), f->Keyboard()->schemeControls().front().data());
    }

    // The transition table window: Tab walks the row's cells, then leaves
    // the table for its buttons, so «Проверить» is reached by keys; it
    // focuses the summary, and Shift+Tab comes back through the buttons into
    // the table's last cell.
    void tableWindowByKeys()
    {
        TransitionTableWindow window(SolveVariant(3, 7), Automaton::Mealy);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableWidget* table = window.table();
        QCOMPARE(Focused(), static_cast<QWidget*>(table));
        for (int column = 1; column < table->columnCount(); ++column) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(table->currentColumn(), column);
        }
        for (QWidget* button : std::initializer_list<QWidget*> {
                 window.addButton(), window.removeButton(), window.checkButton() }) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), button);
        }
        QTest::keyClick(Focused(), Qt::Key_Space);
        QVERIFY(!window.summary()->text().isEmpty());
        // The summary takes the focus, so that a screen reader reads it.
        QCOMPARE(Focused(), static_cast<QWidget*>(window.summary()));
        // Back through «Показать ответ», which the check enabled.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), static_cast<QWidget*>(table));
        QCOMPARE(table->currentColumn(), table->columnCount() - 1);
    }

    // Practice mode marked right: «Таблица переходов», then «Новый
    // вариант», take the place of "OK" in the order; the first has the focus.
    void practiceRightByKeys()
    {
        KeyboardExercise e(ExerciseMode::Practice);
        TForm1* f = e.form.get();
        QVERIFY(e.startMarking(3, 7, true));
        QVERIFY(e.tickAnswers(3, 7));
        QVERIFY(TabTo(f, f->SpeedButton9));
        Press(f, Qt::Key_Space);
        QVERIFY(testsupport::PracticeOf(*f)->markedRight());
        QCOMPARE(Focused(), testsupport::PracticeOf(*f)->transitionTableButton());
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), testsupport::PracticeOf(*f)->newVariantButton());
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), testsupport::PracticeOf(*f)->repeatButton());
        Press(f, Qt::Key_Tab);
        QCOMPARE(Focused(), f->BitBtn1);
    }

    // Tabbing to a line out of view scrolls it into view.
    void focusedLineInView()
    {
        KeyboardExercise e;
        TForm1* f = e.form.get();
        f->resize(500, 300);
        QTRY_VERIFY(f->ScrollBox->verticalScrollBar()->maximum() > 0);
        ShowVariant(f, 1, 1);
        QVERIFY(StartMarking(f, true));
        Press(f, Qt::Key_Tab);
        Press(f, Qt::Key_Backtab, Qt::ShiftModifier);
        for (int i = 0; i < 40 && Focused()->parentWidget() != testsupport::TheExercise().EndFrame;
             ++i) {
            Press(f, Qt::Key_Down);
            const QRect seen(
                Focused()->mapTo(f->ScrollBox->viewport(), QPoint()), Focused()->size());
            QVERIFY(f->ScrollBox->viewport()->rect().intersects(seen));
        }
        QCOMPARE(Focused()->parentWidget(), testsupport::TheExercise().EndFrame.data());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
