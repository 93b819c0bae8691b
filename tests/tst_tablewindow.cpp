// The transition table window as a student uses it: rows typed with the
// keyboard (Tab between cells, Enter for a new row, Delete to remove one),
// «Проверить», and what each row's verdict and the summary then say.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "window/TransitionTableTexts.h"
#include "window/TransitionTableWindow.h"

namespace {

// Keys to whatever has the keyboard, as a student's keyboard sends them,
// each delivered with what it queues (an editor closes after Enter so).
void Type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else { // «¬», «·», «—»: a key with its text, as a keyboard layout sends it
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(
                QTest::Release, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
}

// One row typed from its first cell: the cells in the window's column order,
// Tab between them, Enter at the end (which opens the next row).
void TypeRow(const QStringList& cells)
{
    for (int i = 0; i < cells.size(); ++i) {
        Type(cells[i]);
        Press(i + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
}

QStringList Verdicts(const TransitionTableWindow& window)
{
    QStringList verdicts;
    const int column = window.columnOf(TransitionTableWindow::Column::Verdict);
    for (int r = 0; r < window.table()->rowCount(); ++r)
        verdicts << window.table()->item(r, column)->text();
    return verdicts;
}

// Variant 37's Mealy table, as the cells «Из, В, Условие, Выход».
const QList<QStringList> kMealy37 {
    { "a1", "a2", "", "Y1" },
    { "a2", "a1", "¬X1", "Y2" },
    { "a2", "a3", "X1 ¬X2", "Y3" },
    { "a2", "a3", "X2&X1", "Y4" },
    { "a3", "a4", "1", "Y7" },
    { "a4", "a1", "¬X3·X4", "Y6" },
    { "a4", "a1", "X3·X4", "Y8" },
    { "a4", "a3", "!X4", "Y5" },
};

} // namespace

class TestTableWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TransitionTableWindow> m_window;

    TransitionTableWindow& Open(int variant, Automaton automaton)
    {
        m_window = std::make_unique<TransitionTableWindow>(
            SolveVariant(variant / 10, variant % 10), automaton);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the table window did not become active");
        return *m_window;
    }

private Q_SLOTS:
    void cleanup() { m_window.reset(); }

    // The window with its frame stays on the screen: its title bar below
    // the available area's top, its bottom edge above the area's bottom
    // (a taskbar), right of the scheme where there is room.
    void placementKeepsTheFrameOnScreen_data()
    {
        QTest::addColumn<QRect>("scheme");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins titled(4, 28, 4, 4);
        QTest::newRow("room, no frame")
            << QRect(0, 0, 600, 700) << QMargins() << QRect(608, 248, 560, 480);
        QTest::newRow("room, framed")
            << QRect(0, 0, 600, 700) << titled << QRect(612, 276, 560, 480);
        QTest::newRow("screen ends below")
            << QRect(0, 300, 600, 500) << titled << QRect(612, 328, 560, 468);
        QTest::newRow("scheme at the top")
            << QRect(0, -40, 600, 100) << titled << QRect(612, 276, 560, 480);
        QTest::newRow("no room right")
            << QRect(0, 0, 1000, 700) << titled << QRect(716, 276, 560, 480);
    }
    void placementKeepsTheFrameOnScreen()
    {
        QFETCH(QRect, scheme);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        const QRect available(0, 0, 1280, 800);
        const QRect controls(620, 100, 400, 140);
        const QRect placed = PlaceBeside(scheme, controls, available, frame, QSize(560, 480));
        QCOMPARE(placed, expected);
        QVERIFY(available.contains(placed + frame));
    }

    void titlesAndColumns_data()
    {
        QTest::addColumn<Automaton>("automaton");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("Mealy") << Automaton::Mealy << "Таблица переходов — автомат Мили"
                               << QStringList { "Из", "В", "Условие", "Выход", "Проверка" };
        QTest::newRow("Moore") << Automaton::Moore << "Таблица переходов — автомат Мура"
                               << QStringList { "Из", "Выход", "В", "Условие", "Проверка" };
    }
    void titlesAndColumns()
    {
        QFETCH(Automaton, automaton);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        TransitionTableWindow& window = Open(37, automaton);
        QCOMPARE(window.windowTitle(), title);
        QStringList shown;
        for (int c = 0; c < window.table()->columnCount(); ++c)
            shown << window.table()->horizontalHeaderItem(c)->text();
        QCOMPARE(shown, headers);
        QVERIFY(window.outputs().endsWith("—"));
        QCOMPARE(window.states().first(), "a1");
    }

    // The sheet's table typed in three notations, split and reordered by
    // the student, is right.
    void rightTableByKeys()
    {
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        for (const QStringList& row : kMealy37)
            TypeRow(row);
        QCOMPARE(window.table()->rowCount(), 9); // Enter opened a ninth, left empty
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        QCOMPARE(window.summary()->text(), kTableRight);
        QCOMPARE(Verdicts(window), QStringList(8, QStringLiteral("верно")) << QString());
    }

    // A wrong output, a row that joins two outputs, an unreadable
    // condition and a row removed with Delete: each row says why, and the
    // summary counts them and names what is missing.
    void wrongTableByKeys()
    {
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        QList<QStringList> rows = kMealy37;
        rows[0][3] = "Y2"; // a1 -> a2 gives Y1
        rows[2][2] = "X1"; // takes in X1·X2 of a2 -> a3 with Y4
        rows[5][2] = "X3&&X4";
        for (const QStringList& row : rows)
            TypeRow(row);
        // The last row (a4 -> a3) goes: up from the empty ninth, Delete.
        Press(Qt::Key_Up);
        Press(Qt::Key_Delete);
        QCOMPARE(window.table()->rowCount(), 8);
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        const QStringList verdicts = Verdicts(window);
        // A counterexample each, and neither the right output nor condition.
        QCOMPARE(verdicts[0], "выход неверный: при любых входах выход другой");
        QCOMPARE(verdicts[2],
            "условие объединяет переходы с разными выходами: при X1 = 1, X2 = 1 выход другой");
        QCOMPARE(verdicts[3], QStringLiteral("верно")); // a faulty row 3 claims nothing it overlaps
        QCOMPARE(verdicts[5], "условие не читается: символ 4 («&»)");
        QCOMPARE(verdicts[1], QStringLiteral("верно"));
        QCOMPARE(window.summary()->text(),
            "Неверных строк: 3 из 7.\nИз a4 не описан переход при X3 = 0.");
    }

    // An edit after a check clears that row's verdict and the summary.
    void editClearsItsVerdict()
    {
        TransitionTableWindow& window = Open(37, Automaton::Moore);
        TypeRow({ "a1", "—", "a2", "" });
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        QCOMPARE(Verdicts(window).first(), QStringLiteral("верно"));
        QVERIFY(window.summary()->text().startsWith("Из a2 нет ни одной строки"));
        window.table()->item(0, window.columnOf(TransitionTableWindow::Column::To))->setText("a3");
        QCOMPARE(Verdicts(window).first(), QString());
        QCOMPARE(window.summary()->text(), QString());
    }

    // Enter commits a cell and adds no row, except on the last cell of the
    // last row; Insert adds one; a row left half filled is named.
    void enterInsertAndHalfFilledRows()
    {
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        QTableWidget* table = window.table();
        Press(Qt::Key_Tab); // «В»
        Type("a2");
        Press(Qt::Key_Return);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, window.columnOf(TransitionTableWindow::Column::To))->text(), "a2");
        QVERIFY(!table->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == table->viewport()
            || QApplication::focusWidget() == table); // the editor closed
        Press(Qt::Key_Return); // on a cell, not editing: still no row
        QCOMPARE(table->rowCount(), 1);
        table->setCurrentCell(0, window.columnOf(TransitionTableWindow::Column::Output));
        Press(Qt::Key_Insert);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->currentRow(), 1);
        // The new row: «Из» taken over, a condition typed, «В» not chosen.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        Type("X1");
        Press(Qt::Key_Tab);
        Type("Y1");
        Press(Qt::Key_Return); // the last cell of the last row
        QCOMPARE(table->rowCount(), 3);
        QTest::mouseClick(window.addButton(), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 4);
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        QVERIFY2(window.summary()->text().contains("Строка 2 заполнена не до конца."),
            qPrintable(window.summary()->text()));
        QVERIFY(Verdicts(window)[1].startsWith("строка заполнена не до конца"));
        QCOMPARE(Verdicts(window)[2], QString()); // added and left untouched: no row
    }

    // The notation is said under the table and in the header's tooltip; the
    // buttons have mnemonics, Alt+П checks.
    void notationTooltipsAndMnemonics()
    {
        TransitionTableWindow& window = Open(37, Automaton::Moore);
        QVERIFY(window.notation()->isVisible());
        QVERIFY(window.notation()->text().contains("X1·¬X2"));
        for (int c = 0; c < window.table()->columnCount(); ++c)
            QVERIFY(!window.table()->horizontalHeaderItem(c)->toolTip().isEmpty());
        QCOMPARE(
            window.table()
                ->horizontalHeaderItem(window.columnOf(TransitionTableWindow::Column::Condition))
                ->toolTip(),
            window.notation()->text());
        for (QPushButton* button : { window.addButton(), window.removeButton(),
                 window.checkButton(), window.answerButton() })
            QVERIFY2(button->text().contains('&'), qPrintable(button->text()));
        QVERIFY(window.summary()->text().isEmpty());
        // Alt+П, as a Russian keyboard layout sends it.
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(0x41F),
            QStringLiteral("п"), Qt::AltModifier);
        QTRY_VERIFY(!window.summary()->text().isEmpty()); // the button's animated click
    }

    // «Показать ответ» waits for a first check, then shows the sheet's
    // table and ends the table exercise.
    void showAnswerAfterACheck()
    {
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        QVERIFY(!window.answerButton()->isEnabled());
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        QVERIFY(window.answerButton()->isEnabled());
        QTest::mouseClick(window.answerButton(), Qt::LeftButton);
        const std::vector<TableRow> sheet = SheetTable(SolveVariant(3, 7), Automaton::Mealy);
        QCOMPARE(window.table()->rowCount(), int(sheet.size()));
        QCOMPARE(
            window.table()->item(0, window.columnOf(TransitionTableWindow::Column::To))->text(),
            sheet[0].to);
        for (QPushButton* button : { window.addButton(), window.removeButton(),
                 window.checkButton(), window.answerButton() })
            QVERIFY(!button->isEnabled());
        Press(Qt::Key_Insert);
        Press(Qt::Key_Delete);
        QCOMPARE(window.table()->rowCount(), int(sheet.size()));
        QCOMPARE(window.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
};

QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
