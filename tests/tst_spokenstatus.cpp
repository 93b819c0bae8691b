// Where a status change is told to a screen reader: as a notification of
// the window, and added to the name (and as the description) of the control
// the student is on. The events that carry them need the platform's bridge,
// which the offscreen platform lacks: the real-window tests read them
// through AT-SPI (accessible_events.py) and hear Orca speak them
// (orca_speech.sh).
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "labels/MyLabel.h"
#include "solution/Solution.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "widgets/SpokenStatus.h"
#include "window/TransitionTableTexts.h"
#include "window/TransitionTableWindow.h"
#include "window/Unit1.h"

namespace {

QString Told(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// The notification a reader speaks as a status of `window` is told: its
// name, or "" where the window has none.
QString Announced(const QWidget* window)
{
    QAccessibleInterface* notice = StatusNotice(window);
    if (!notice || notice->role() != QAccessible::Notification)
        return QString();
    return notice->text(QAccessible::Name);
}

void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

} // namespace

class TestSpokenStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window's statuses, each told to the stepping button, «Показать»
    // or "OK" that the keyboard is on: the digit stepped, the variant
    // shown, the attempts left after a wrong check.
    void windowStatuses()
    {
        testsupport::WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Exam);
        QVERIFY(f.show());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        TForm1* form = f.form.get();
        const auto pressOn = [&](QWidget* button) {
            button->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Space);
            return Told(button);
        };
        QCOMPARE(pressOn(form->SpeedButton1), QStringLiteral("Верхняя цифра варианта: 1"));
        // Readers speak the focused control's new name; the old one comes
        // back as the focus goes on.
        const auto name = [](QObject* o) {
            return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
        };
        QCOMPARE(name(form->SpeedButton1),
            QStringLiteral("Верхний фрагмент: следующий — Верхняя цифра варианта: 1"));
        QCOMPARE(pressOn(form->SpeedButton3), QStringLiteral("Нижняя цифра варианта: 1"));
        QCOMPARE(Told(form->SpeedButton1), QString());
        QCOMPARE(name(form->SpeedButton1), QStringLiteral("Верхний фрагмент: следующий"));
        QCOMPARE(pressOn(form->SpeedButton4), QStringLiteral("Нижняя цифра варианта: 0"));
        QCOMPARE(pressOn(form->SpeedButton5), QStringLiteral("Вариант №10"));
        QCOMPARE(pressOn(form->SpeedButton7), QStringLiteral("Вариант №11"));
        QCOMPARE(pressOn(form->SpeedButton6), QStringLiteral("Вариант №10"));
        QVERIFY(testsupport::StartMarking(form, true));
        // Nothing ticked: a wrong check, whose box the fixture answers.
        QCOMPARE(pressOn(form->SpeedButton9), QStringLiteral("Осталось: 2"));
        QCOMPARE(pressOn(form->SpeedButton9), QStringLiteral("Осталось: 1"));
        QCOMPARE(name(form->SpeedButton9), QStringLiteral("OK — Осталось: 1"));
    }

    // Each status is also a notification of its window, which readers
    // speak the moment it is shown (the real-window Orca test hears it);
    // a window has one, outside its object tree, which goes with it.
    void announced()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("step"), &window);
        const QObjectList before = window.children();
        QCOMPARE(Announced(&window), QString());
        SpeakStatus(button, QStringLiteral("Верхняя цифра варианта: 1"));
        QCOMPARE(Announced(&window), QStringLiteral("Верхняя цифра варианта: 1"));
        SpeakStatus(button, QStringLiteral("Вариант №10"));
        QCOMPARE(Announced(&window), QStringLiteral("Вариант №10"));
        QCOMPARE(window.children(), before);
        QCOMPARE(StatusNotice(&window)->parent(), QAccessible::queryAccessibleInterface(&window));
        QWidget other;
        auto* alone = new QPushButton(QStringLiteral("alone"), &other);
        SpeakStatus(alone, QStringLiteral("Осталось: 2"));
        QCOMPARE(Announced(&other), QStringLiteral("Осталось: 2"));
        QCOMPARE(Announced(&window), QStringLiteral("Вариант №10"));
        auto* gone = new QWidget;
        SpeakStatus(gone, QStringLiteral("a3"));
        const QPointer<QObject> holder = StatusNotice(gone)->object();
        delete gone;
        QVERIFY(!holder);
    }

    // The focused control takes the status; the one told before drops it.
    void toTheFocusedControl()
    {
        QWidget window;
        auto* first = new QPushButton(QStringLiteral("first"), &window);
        auto* second = new QPushButton(QStringLiteral("second"), &window);
        second->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        SpeakStatus(second, QStringLiteral("Вариант №37"));
        QCOMPARE(Told(first), QStringLiteral("Вариант №37"));
        QCOMPARE(Told(second), QString());
        second->setFocus();
        SpeakStatus(first, QStringLiteral("Осталось: 2"));
        QCOMPARE(Told(first), QString());
        QCOMPARE(Told(second), QStringLiteral("Осталось: 2"));
        // Without the focus in its window, the context control is told.
        QWidget other;
        auto* alone = new QPushButton(QStringLiteral("alone"), &other);
        SpeakStatus(alone, QStringLiteral("a3"));
        QCOMPARE(Told(alone), QStringLiteral("a3"));
        QCOMPARE(Told(second), QString());
    }

    // «Проверить» gives the focus to the summary under the table, which a
    // reader then reads by its text.
    void tableSummary()
    {
        TransitionTableWindow window(SolveVariant(3, 7), Automaton::Mealy);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPushButton* check = window.checkButton();
        check->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        const auto* summary = window.findChild<QLabel*>(QStringLiteral("TransitionTableSummary"));
        QVERIFY(summary && !summary->text().isEmpty());
        QVERIFY(summary->text() != kTableRight);
        QCOMPARE(QApplication::focusWidget(), summary);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(summary))
                     ->text(QAccessible::Name),
            summary->text());
    }

    // A value chosen in a cell's combo box by the arrows is told as it
    // comes; the value the editor opens with is not.
    void cellValue()
    {
        TransitionTableWindow window(SolveVariant(3, 7), Automaton::Mealy);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableWidget* table = window.table();
        table->setFocus();
        table->setCurrentCell(0, window.columnOf(TransitionTableWindow::Column::To));
        table->editItem(table->currentItem());
        QApplication::processEvents();
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(Told(box), QString());
        Press(Qt::Key_Down);
        QVERIFY(!box->currentText().isEmpty());
        QCOMPARE(Told(box), box->currentText());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
            box->currentText());
    }
};

QTEST_MAIN(TestSpokenStatus)
#include "tst_spokenstatus.moc"
