// Practice mode asks «Завершить тренировку?» before Escape or EXIT throws
// an exercise under way away (the marking started, or a transition table
// with rows); the answer «Нет» keeps the window, «Да» closes it. The exam,
// and practice with nothing under way, close at once without a question.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "catalogue/Catalogue.h"
#include "support/AnswerKey.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "window/Exercise.h"
#include "window/Practice.h"
#include "window/TransitionTableWindow.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

// How far the exercise is taken before the close: still choosing, marking begun, three wrong
// checks spent, or a transition table holding a row. The rows carry the value as int, and
// closing() casts it back.
enum class Stage { Selecting, Marking, AttemptsUsedUp, TableWithRows };
enum class How { Escape, Exit };

} // namespace

// One data-driven test. Each row of closing_data() builds a new window, brings it to the given
// stage and closes it once, or twice when a question is due: first refused, then accepted.
class TestCloseQuestion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closing_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("asks");
        QTest::newRow("exam, marking, Escape")
            << false << int(Stage::Marking) << int(How::Escape) << false;
        QTest::newRow("exam, marking, EXIT")
            << false << int(Stage::Marking) << int(How::Exit) << false;
        QTest::newRow("practice, selecting")
            << true << int(Stage::Selecting) << int(How::Escape) << false;
        QTest::newRow("practice, marking, Escape")
            << true << int(Stage::Marking) << int(How::Escape) << true;
        QTest::newRow("practice, marking, EXIT")
            << true << int(Stage::Marking) << int(How::Exit) << true;
        QTest::newRow("practice, attempts used up")
            << true << int(Stage::AttemptsUsedUp) << int(How::Escape) << false;
        QTest::newRow("practice, a table with a row")
            << true << int(Stage::TableWithRows) << int(How::Escape) << true;
    }

    void closing()
    {
        QFETCH(bool, practice);
        QFETCH(int, stage);
        QFETCH(int, how);
        QFETCH(bool, asks);
        // The fixture's form is assigned in the next statement because the mode, a constructor
        // argument, depends on the row.
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(
            nullptr, practice ? ExerciseMode::Practice : ExerciseMode::Exam);
        QVERIFY(f.show());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        TForm1* form = f.form.get();
        if (Stage(stage) != Stage::Selecting) {
            // Exercises 3 and 7 return below as the indices of the upper and lower frames and as
            // the numbers given to AnswerKey, so the four places must change together.
            ShowVariant(form, 3, 7);
            QVERIFY(StartMarking(form, true));
        }
        if (Stage(stage) == Stage::AttemptsUsedUp) {
            for (int i = 0; i < 3; ++i) {
                // A new marking each time: a check of an unchanged one costs
                // no attempt.
                TheExercise().UpperFrames[3]->PaintLinkClick(*AnswerKey(3).others.begin());
                QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
            }
            // Proves that the stage was reached; otherwise the missing question could have another
            // cause.
            QVERIFY(form->Mode().isOver());
        }
        if (Stage(stage) == Stage::TableWithRows) {
            // Part 0 pairs upper frame 3 with key 3, part 1 lower frame 7 with key 7. Clicking
            // just the key's answers, then the end line, makes the check succeed.
            TFrame* frames[] = { TheExercise().UpperFrames[3], TheExercise().LowerFrames[7] };
            for (int part = 0; part < 2; ++part) {
                for (int n : AnswerKey(part == 0 ? 3 : 7).answers)
                    frames[part]->PaintLinkClick(n);
            }
            TheExercise().EndFrame->PaintLinkClick(kEndAnswerLine);
            QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
            PracticeMode* mode = PracticeOf(*form);
            QVERIFY(mode->isOver() && mode->markedRight());
            mode->openTransitionTable();
            TransitionTableWindow* table = mode->transitionTable();
            // A newly opened table has no rows. Writing "a2" into the To cell of row 0 is what
            // makes hasRows() true, and with it the question due.
            QVERIFY(table && !table->hasRows());
            table->table()
                ->item(0, table->columnOf(TransitionTableWindow::Column::To))
                ->setText(QStringLiteral("a2"));
            QVERIFY(table->hasRows());
            // The table is a window of its own, so the form is made active again before the close.
            QApplication::setActiveWindow(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        const auto close = [&] {
            // Escape is the main window's key: its window has the keyboard.
            QApplication::setActiveWindow(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
            // The key goes to the window handle, as from the window system, while EXIT is clicked
            // on its button.
            if (How(how) == How::Escape)
                QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
            else
                QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
            QApplication::processEvents();
        };
        if (asks) {
            f.messages.answerQuestions = false;
            close();
            // The whole list is compared, so a second or a different question would fail too.
            QCOMPARE(f.messages.questions, QStringList { kQuitPractice });
            QVERIFY(form->isVisible());
            f.messages.answerQuestions = true;
        }
        close();
        // The list also holds the refused question: 1 for «Нет» plus 1 for «Да» makes 2. Rows
        // without a question leave it empty.
        QCOMPARE(f.messages.questions.size(), asks ? 2 : 0);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TestCloseQuestion)
#include "tst_closequestion.moc"
