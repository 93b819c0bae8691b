// The marking stage: "Go", the Moore state labels, the Mealy and Moore
// checks and the three attempts, driven through the window as a student
// drives it.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>
#include <vector>

#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Panel.h"
#include "window/ExerciseState.h"
#include "window/FrameRegistry.h"
#include "window/MyLabel.h"
#include "window/Unit1.h"

namespace {

// The answer key as the course states it, and one clickable line per
// fragment that is not an answer line.
const std::vector<int> kAnswerLines[10] = {
    { 1, 2 },
    { 1, 2, 3 },
    { 1, 2 },
    { 20, 2 },
    { 1, 2 },
    { 20, 2 },
    { 1, 2, 3 },
    { 20, 2 },
    { 20, 21 },
    { 20, 2 },
};
const int kWrongLine[10] = { 3, 4, 3, 1, 3, 1, 4, 1, 1, 1 };

struct Message {
    MessageKind kind;
    QString title;
    QString text;
};

class Exercise {
public:
    Exercise()
    {
        ResetExerciseState();
        ResetFragmentState();
        ResetStateLabels();
        SetMessageHook([this](MessageKind kind, const QString& title, const QString& text) {
            messages.push_back({ kind, title, text });
        });
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    ~Exercise()
    {
        form.reset();
        SetMessageHook({});
    }

    // Steps the digits with the single-digit buttons and shows the scheme.
    void show(int upper, int lower)
    {
        for (int i = 0; i < upper; ++i)
            QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        for (int i = 0; i < lower; ++i)
            QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    }

    void go(bool mealy)
    {
        QTest::mouseClick(mealy ? form->RadioButton1 : form->RadioButton2, Qt::LeftButton);
        QVERIFY(form->SpeedButton8->isEnabled());
        QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
    }

    // Clicks a widget of the scheme through the window, so that the
    // toolkit's hit test decides who gets the click.
    void clickAt(QWidget* target, QPoint local)
    {
        const QPoint inClient = target->mapTo(form->Client, local);
        form->ScrollBox->ensureVisible(inClient.x(), inClient.y(), 10, 10);
        const QPoint inWindow = target->mapTo(form.get(), local);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, inWindow);
        // Keep clicks apart so that two never make a double-click.
        QTest::qWait(1);
    }

    // A point of the line where no later control of its frame covers it.
    static QPoint exposedPoint(TPaintLink* line)
    {
        QWidget* frame = line->parentWidget();
        for (int y = 0; y < line->height(); ++y)
            for (int x = 0; x < line->width(); ++x)
                if (frame->childAt(line->mapToParent(QPoint(x, y))) == line)
                    return { x, y };
        return { -1, -1 };
    }

    void clickLine(TFrame* frame, int n)
    {
        TPaintLink* line = frame->Link(n);
        QVERIFY2(line, qPrintable(QStringLiteral("no PaintLink%1").arg(n)));
        const QPoint p = exposedPoint(line);
        QVERIFY2(p.x() >= 0, qPrintable(QStringLiteral("PaintLink%1 is covered").arg(n)));
        clickAt(line, p);
    }

    void clickLabel(int n)
    {
        QVERIFY(StateLabels[n]);
        clickAt(StateLabels[n], QPoint(2, StateLabels[n]->height() / 2));
    }

    // Presses "OK" and returns the box it showed.
    Message check()
    {
        const size_t before = messages.size();
        QTest::mouseClick(form->SpeedButton9, Qt::LeftButton);
        if (messages.size() != before + 1)
            return { MessageKind::Information, QStringLiteral("none"), QString() };
        return messages.back();
    }

    std::unique_ptr<TForm1> form;
    std::vector<Message> messages;
};

bool isRight(const Message& m)
{
    return m.kind == MessageKind::Information && m.title == QLatin1String("Information")
        && m.text == QStringLiteral("Разметка ГСА произведена верно");
}

bool isWrong(const Message& m)
{
    return m.kind == MessageKind::Error && m.title == QLatin1String("Error")
        && m.text == QStringLiteral("Разметка ГСА произведена неверно");
}

} // namespace

class tst_Marking : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_previews;
    QString m_oldCwd;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_previews.isValid());
        for (int d = 0; d < 10; ++d) {
            QImage picture(230, 250, QImage::Format_RGB888);
            picture.fill(QColor::fromHsv(d * 36, 200, 200));
            QVERIFY(
                picture.save(m_previews.filePath(QStringLiteral("trigger%1.bmp").arg(d)), "BMP"));
        }
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_previews.path());
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

    void goTurnsTheSelectorIntoTheCheck_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }

    void goTurnsTheSelectorIntoTheCheck()
    {
        QFETCH(bool, mealy);
        Exercise ex;
        ex.show(0, 4);
        ex.go(mealy);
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
        QVERIFY(!f.RadioButton1 && !f.RadioButton2);
        QVERIFY(!f.SpeedButton1 && !f.SpeedButton2 && !f.SpeedButton3 && !f.SpeedButton4);
        QVERIFY(!f.SpeedButton5 && !f.SpeedButton6 && !f.SpeedButton7);
        QVERIFY(!f.Edit3 && !f.Edit4 && !f.Label3 && !f.Label4 && !f.Label5 && !f.Label6);
        QCOMPARE(f.Panel3->height(), 33);
        QCOMPARE(f.Panel5->height(), 148);
        QCOMPARE(f.Panel5->mapTo(f.ScrollBox->viewport(), QPoint(0, 0)).y(), 88);
        QCOMPARE(MarkingLocked, 0);
        QCOMPARE(MooreMode, !mealy);
        QCOMPARE(int(f.MealyMode), mealy ? 1 : 0);

        if (mealy) {
            for (int n = 1; n <= 10; ++n)
                QVERIFY(!StateLabels[n]);
            return;
        }
        // Five labels on the upper frame, four on the lower, one on the end.
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(StateLabels[n]);
            QCOMPARE(StateLabels[n]->text(), QStringLiteral("___"));
            QVERIFY(!StateLabels[n]->IsUncovered());
            QWidget* expected = n <= 5 ? static_cast<QWidget*>(UpperFrames[0].data())
                : n <= 9               ? static_cast<QWidget*>(LowerFrames[4].data())
                                       : static_cast<QWidget*>(EndFrame.data());
            QCOMPARE(StateLabels[n]->parentWidget(), expected);
        }
        QCOMPARE(StateLabels[5]->pos(), QPoint(302, 178));
        QCOMPARE(StateLabels[8]->pos(), QPoint(305, 88));
        QCOMPARE(StateLabels[10]->pos(), QPoint(128, 0));
    }

    void onlyTheRadioButtonCheckedAtGoCounts()
    {
        Exercise ex;
        ex.show(0, 0);
        QTest::mouseClick(ex.form->RadioButton2, Qt::LeftButton);
        QTest::mouseClick(ex.form->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(ex.form->SpeedButton8, Qt::LeftButton);
        QCOMPARE(int(ex.form->MealyMode), 1);
        QCOMPARE(MooreMode, false);
        QVERIFY(!StateLabels[1]);
    }

    void mealyKeyOfEveryVariant()
    {
        for (int upper = 0; upper < 10; ++upper) {
            for (int lower = 0; lower < 10; ++lower) {
                const QByteArray variant = QByteArray::number(upper) + QByteArray::number(lower);
                Exercise ex;
                ex.show(upper, lower);
                ex.go(true);
                TFrame* up = UpperFrames[upper];
                TFrame* low = LowerFrames[lower];
                QVERIFY2(up && low && EndFrame, variant);

                for (int n : kAnswerLines[upper])
                    ex.clickLine(up, n);
                for (int n : kAnswerLines[lower])
                    ex.clickLine(low, n);
                ex.clickLine(EndFrame, 1);
                QVERIFY2(isRight(ex.check()), variant);

                // One line too many, in either fragment, is wrong; taking it
                // back is right again.
                ex.clickLine(up, kWrongLine[upper]);
                QVERIFY2(isWrong(ex.check()), variant);
                ex.clickLine(up, kWrongLine[upper]);
                QVERIFY2(isRight(ex.check()), variant);
                ex.clickLine(low, kWrongLine[lower]);
                QVERIFY2(isWrong(ex.check()), variant);
                ex.clickLine(low, kWrongLine[lower]);
                QVERIFY2(isRight(ex.check()), variant);
                QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));

                // Without the end line the marking is wrong: the third failure.
                ex.clickLine(EndFrame, 1);
                QVERIFY2(isWrong(ex.check()), variant);
                QVERIFY2(!ex.form->isVisible(), variant);
            }
        }
    }

    void mealyCountsAreExact()
    {
        Exercise ex;
        ex.show(1, 1);
        ex.go(true);
        // Two of the three answer lines of fragment 1 are too few.
        ex.clickLine(UpperFrames[1], 1);
        ex.clickLine(UpperFrames[1], 2);
        for (int n : kAnswerLines[1])
            ex.clickLine(LowerFrames[1], n);
        ex.clickLine(EndFrame, 1);
        QVERIFY(isWrong(ex.check()));
        ex.clickLine(UpperFrames[1], 3);
        QVERIFY(isRight(ex.check()));
        // The line below the entry junction is not the entry line.
        QCOMPARE(RightMarksOf(1, false), 3);
        QCOMPARE(WrongMarksOf(1, false), 0);
    }

    void mooreNeedsAllTenLabels()
    {
        Exercise ex;
        ex.show(3, 8);
        ex.go(false);
        for (int n = 1; n <= 9; ++n)
            ex.clickLabel(n);
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        ex.clickLabel(10);
        QVERIFY(isRight(ex.check()));

        // Covered again counts as covered; the labels still toggle.
        ex.clickLabel(4);
        QVERIFY(isWrong(ex.check()));
        ex.clickLabel(4);
        QVERIFY(isRight(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));
        QVERIFY(ex.form->isVisible());
    }

    void mooreLabelsShowTheirStateNames()
    {
        Exercise ex;
        ex.show(0, 4);
        ex.go(false);
        ex.clickLabel(3);
        QCOMPARE(StateLabels[3]->text(), QStringLiteral("a3 "));
        QCOMPARE(StateLabels[3]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const int left = StateLabels[3]->x();
        ex.clickLabel(3);
        QCOMPARE(StateLabels[3]->text(), QStringLiteral("___"));
        QCOMPARE(StateLabels[3]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(StateLabels[3]->x(), left);
        ex.clickLabel(10);
        QCOMPARE(StateLabels[10]->text(), QStringLiteral("a1"));
        ex.clickLabel(1);
        QCOMPARE(StateLabels[1]->text(), QStringLiteral("a1 "));

        // What the student sees: red where the uncovered name stands. The
        // strokes of the 11-pixel face are antialiased, so the text shows as
        // pixels of the red hue over the white frame, mostly red.
        QImage shot = StateLabels[1]->grab().toImage();
        bool red = false;
        for (int y = 0; y < shot.height() && !red; ++y)
            for (int x = 0; x < shot.width() && !red; ++x) {
                const QColor c = shot.pixelColor(x, y);
                red = c.red() == 255 && c.green() == c.blue() && c.green() < 128;
            }
        QVERIFY(red);
    }

    void mooreLinesShowNoTicks()
    {
        Exercise ex;
        ex.show(0, 0);
        ex.go(false);
        ex.clickLine(UpperFrames[0], 1);
        ex.clickLine(EndFrame, 1);
        QVERIFY(!UpperFrames[0]->Link(1)->Check());
        QVERIFY(!EndFrame->Link(1)->Check());
        // The counters still move; the Moore check does not read them.
        QCOMPARE(RightMarksOf(0, false), 1);
        for (int n = 1; n <= 10; ++n)
            ex.clickLabel(n);
        QVERIFY(isRight(ex.check()));
    }

    void thirdFailedCheckClosesTheWindow()
    {
        Exercise ex;
        ex.show(0, 0);
        ex.go(true);
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        for (int n : kAnswerLines[0]) {
            ex.clickLine(UpperFrames[0], n);
            ex.clickLine(LowerFrames[0], n);
        }
        ex.clickLine(EndFrame, 1);
        QVERIFY(isRight(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 2"));
        ex.clickLine(EndFrame, 1);
        QVERIFY(isWrong(ex.check()));
        QCOMPARE(ex.form->Label12->text(), QStringLiteral("Осталось: 1"));
        QVERIFY(ex.form->isVisible());
        QVERIFY(isWrong(ex.check()));
        QVERIFY(!ex.form->isVisible());
        QCOMPARE(AttemptsLeft, 0);
    }

    // The single-digit buttons moved the digits after "Показать": the
    // exercise is the scheme on display.
    void goWorksOnTheSchemeOnDisplay_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }

    void goWorksOnTheSchemeOnDisplay()
    {
        QFETCH(bool, mealy);
        Exercise ex;
        ex.show(2, 5);
        QTest::mouseClick(ex.form->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(ex.form->SpeedButton4, Qt::LeftButton);
        QCOMPARE(UpperIndex, 3);
        QCOMPARE(LowerIndex, 4);
        ex.go(mealy);
        QCOMPARE(ex.form->Label7->text(), QStringLiteral("Вариант №25"));
        QCOMPARE(ex.form->Label8->text(), QStringLiteral("Вариант №25"));
        if (!mealy) {
            for (int n = 1; n <= 5; ++n)
                QCOMPARE(StateLabels[n]->parentWidget(), UpperFrames[2].data());
            for (int n = 6; n <= 9; ++n)
                QCOMPARE(StateLabels[n]->parentWidget(), LowerFrames[5].data());
            QCOMPARE(StateLabels[5]->pos(), QPoint(StateLabelLeft[2][5], StateLabelTop[2][5]));
            QCOMPARE(StateLabels[10]->pos(), QPoint(StateLabelLeft[5][6], StateLabelTop[5][6]));
            return;
        }
        for (int n : kAnswerLines[2])
            ex.clickLine(UpperFrames[2], n);
        for (int n : kAnswerLines[5])
            ex.clickLine(LowerFrames[5], n);
        ex.clickLine(EndFrame, 1);
        QVERIFY(isRight(ex.check()));
    }
};

QTEST_MAIN(tst_Marking)
#include "tst_marking.moc"
