// The pane «Граф автомата» as a student uses it: it shows the automaton of
// the rows it is given, lays out only when that changes, answers clicks on
// transitions and states, and reads as a list of transitions in words.
#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "window/StateGraphPane.h"
#include "window/TransitionTableWindow.h"

namespace {

TableRow Row(const char* from, const char* to, const char* condition, const char* output)
{
    return { QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(condition),
        QString::fromUtf8(output) };
}

// A student's start on variant 37's Mealy table.
std::vector<TableRow> Rows()
{
    return { Row("a1", "a2", "", "Y1"), Row("a2", "a1", "!X1", "Y2"),
        Row("a2", "a3", "X1&!X2", "Y3"), Row("a3", "a3", "1", "") };
}

QPoint Centre(const QRectF& box) { return box.center().toPoint(); }

// A cell's text as an editor commits it.
void SetCell(TransitionTableWindow& window, int row, TransitionTableWindow::Column column,
    const QString& text)
{
    window.table()->item(row, window.columnOf(column))->setText(text);
}

// The pixels of the pane's picture in box that lean to orange.
int OrangeIn(const QImage& picture, const QRect& box)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += c.red() - c.blue() > 80 && c.red() - c.green() > 40;
        }
    }
    return n;
}

} // namespace

class TestGraphPane : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laysOutOnlyWhenTheGraphChanges();
    void clicksChooseTransitionsAndStates();
    void selectionFollowsTheRowsThroughChanges();
    void accessibleListOfTransitions();
    void tableWindowPaneFollowsTheRows();
    void tableRowsAndTransitionsSelectEachOther();
};

// Faulty marks and repeated rows draw again without a layout; an edited
// condition, an added and a removed row lay out once each.
void TestGraphPane::laysOutOnlyWhenTheGraphChanges()
{
    StateGraphPane pane;
    pane.resize(500, 300);
    std::vector<TableRow> rows = Rows();
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.layouts(), 1);
    QVERIFY(pane.geometry().ok());
    pane.setRows(Automaton::Mealy, rows);
    pane.setRows(Automaton::Mealy, rows, { false, true, false, false });
    QCOMPARE(pane.layouts(), 1);
    // The same condition in another notation shows the same.
    rows[2].condition = QStringLiteral("X1·¬X2");
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.layouts(), 1);
    rows[2].condition = QStringLiteral("X1&X2");
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.layouts(), 2);
    QCOMPARE(pane.graph().transitionLabel(2), QStringLiteral("X1·X2 / Y3"));
    rows.push_back(Row("a3", "a4", "", "Y7"));
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.layouts(), 3);
    QCOMPARE(pane.graph().states.size(), std::size_t(4));
    rows.erase(rows.begin());
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.layouts(), 4);
    QCOMPARE(pane.graph().transitions.size(), std::size_t(4));
    QCOMPARE(pane.graph().transitions.front().from, QStringLiteral("a2"));
}

// A click on a transition's label chooses its row, one on a state the
// state; what is chosen is drawn in the selection's colour.
void TestGraphPane::clicksChooseTransitionsAndStates()
{
    StateGraphPane pane;
    pane.resize(500, 300);
    pane.setRows(Automaton::Mealy, Rows());
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QSignalSpy rows(&pane, &StateGraphPane::rowSelected);
    QSignalSpy states(&pane, &StateGraphPane::stateSelected);
    for (const int row : { 2, 0, 3 }) {
        QTest::mouseClick(&pane, Qt::LeftButton, {}, Centre(pane.rowRect(row)));
        QCOMPARE(rows.takeLast().at(0).toInt(), row);
        QCOMPARE(pane.selectedRow(), row);
    }
    QTest::mouseClick(&pane, Qt::LeftButton, {}, Centre(pane.stateRect(QStringLiteral("a3"))));
    QCOMPARE(states.takeLast().at(0).toString(), QStringLiteral("a3"));
    QCOMPARE(pane.selectedState(), QStringLiteral("a3"));
    const QImage picture = pane.grab().toImage();
    const QColor rim
        = picture.pixelColor(pane.stateRect(QStringLiteral("a3")).toAlignedRect().center()
            + QPoint(0, -int(pane.stateRect(QStringLiteral("a3")).height() / 2) + 1));
    QVERIFY2(rim.blue() - rim.red() > 60, qPrintable(rim.name()));
    // A click on nothing lets the state go.
    QTest::mouseClick(&pane, Qt::LeftButton, {}, QPoint(pane.width() - 3, pane.height() - 3));
    QCOMPARE(states.takeLast().at(0).toString(), QString());
    QVERIFY(rows.isEmpty());
    // Down walks the transitions in the table's order.
    pane.selectRow(0);
    QTest::keyClick(&pane, Qt::Key_Down);
    QCOMPARE(rows.takeLast().at(0).toInt(), 1);
}

// The selection stays on its row while other rows change; a row without
// both states has no transition to select.
void TestGraphPane::selectionFollowsTheRowsThroughChanges()
{
    StateGraphPane pane;
    pane.resize(500, 300);
    std::vector<TableRow> rows = Rows();
    rows.insert(rows.begin() + 1, Row("a2", "", "", ""));
    pane.setRows(Automaton::Mealy, rows);
    pane.selectRow(1);
    QCOMPARE(pane.selectedRow(), -1);
    pane.selectRow(3);
    QCOMPARE(pane.selectedRow(), 3);
    rows[0].output = QStringLiteral("Y4");
    pane.setRows(Automaton::Mealy, rows);
    QCOMPARE(pane.selectedRow(), 3);
    QVERIFY(pane.rowRect(1).isNull());
    QVERIFY(!pane.rowRect(3).isEmpty());
}

// To a screen reader: a list «Граф автомата» of the transitions in words,
// the selected one selected, following the rows.
void TestGraphPane::accessibleListOfTransitions()
{
    StateGraphPane pane;
    pane.resize(500, 300);
    std::vector<TableRow> rows = Rows();
    pane.setRows(Automaton::Mealy, rows);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&pane);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Граф автомата"));
    QCOMPARE(list->childCount(), 4);
    const QStringList expected
        = { "из a1 в a2 без условия, выход Y1", "из a2 в a1 при ¬X1, выход Y2",
              "из a2 в a3 при X1·¬X2, выход Y3", "из a3 в a3 без условия, без выхода" };
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = list->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), expected[i]);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), i);
        QCOMPARE(item->state().selected, false);
    }
    pane.selectRow(2);
    QVERIFY(list->child(2)->state().selected);
    rows.pop_back();
    pane.setRows(Automaton::Moore, rows);
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("из a2 в a3 при X1·¬X2"));
}

// In the transition table window the pane draws the rows as they are
// written: a row with its «В» chosen is a transition, an edit changes it, a
// removed row takes its transition along; each change lays out once, and a
// check only colours the faulty rows' transitions orange.
void TestGraphPane::tableWindowPaneFollowsTheRows()
{
    TransitionTableWindow window(SolveVariant(3, 7), Automaton::Mealy);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StateGraphPane* pane = window.graphPane();
    QVERIFY(pane && pane->isVisible());
    QCOMPARE(pane->graph().transitions.size(), std::size_t(0));
    QCOMPARE(pane->graph().states.size(), std::size_t(1)); // a1 alone
    const int start = pane->layouts();
    using C = TransitionTableWindow::Column;
    SetCell(window, 0, C::To, QStringLiteral("a2"));
    SetCell(window, 0, C::Output, QStringLiteral("Y1"));
    QCOMPARE(pane->layouts(), start + 2);
    QCOMPARE(pane->graph().transitionLabel(0), QStringLiteral("1 / Y1"));
    // A new row has no «В» yet: nothing to draw, nothing to lay out.
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    QCOMPARE(pane->layouts(), start + 2);
    SetCell(window, 1, C::From, QStringLiteral("a2"));
    SetCell(window, 1, C::To, QStringLiteral("a3"));
    SetCell(window, 1, C::Condition, QStringLiteral("X1&!X2"));
    SetCell(window, 1, C::Output, QStringLiteral("Y4")); // the sheet says Y3
    QCOMPARE(pane->layouts(), start + 5);
    QCOMPARE(pane->graph().transitionLabel(1), QStringLiteral("X1·¬X2 / Y4"));
    QTest::mouseClick(window.addButton(), Qt::LeftButton);
    SetCell(window, 2, C::From, QStringLiteral("a3"));
    SetCell(window, 2, C::To, QStringLiteral("a4"));
    SetCell(window, 2, C::Output, QStringLiteral("Y7"));
    QCOMPARE(pane->graph().transitions.size(), std::size_t(3));

    const int beforeCheck = pane->layouts();
    QTest::mouseClick(window.checkButton(), Qt::LeftButton);
    QCOMPARE(pane->layouts(), beforeCheck);
    QTRY_VERIFY(OrangeIn(pane->grab().toImage(), pane->rowRect(1).toAlignedRect()) > 5);
    QCOMPARE(OrangeIn(pane->grab().toImage(), pane->rowRect(0).toAlignedRect()), 0);
    // Edited, the row is no longer known to be faulty.
    SetCell(window, 1, C::Output, QStringLiteral("Y3"));
    QCOMPARE(OrangeIn(pane->grab().toImage(), pane->rowRect(1).toAlignedRect()), 0);

    window.table()->setCurrentCell(0, 0);
    QTest::mouseClick(window.removeButton(), Qt::LeftButton);
    QCOMPARE(pane->layouts(), beforeCheck + 2);
    QCOMPARE(pane->graph().transitions.size(), std::size_t(2));
    QCOMPARE(pane->graph().transitions.front().from, QStringLiteral("a2"));
    QCOMPARE(pane->graph().transitions.front().row, 0);
}

// A row made current selects its transition on the graph; a click on a
// transition makes its row current.
void TestGraphPane::tableRowsAndTransitionsSelectEachOther()
{
    TransitionTableWindow window(SolveVariant(3, 7), Automaton::Moore);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    using C = TransitionTableWindow::Column;
    const QStringList rows[]
        = { { "a1", "—", "a2", "" }, { "a2", "Y1", "a3", "¬X1" }, { "a2", "Y1", "a4", "X1·¬X2" } };
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            window.addRow();
        SetCell(window, r, C::From, rows[r][0]);
        SetCell(window, r, C::Output, rows[r][1]);
        SetCell(window, r, C::To, rows[r][2]);
        SetCell(window, r, C::Condition, rows[r][3]);
    }
    StateGraphPane* pane = window.graphPane();
    QCOMPARE(pane->graph().stateLabel(pane->graph().stateIndex(QStringLiteral("a2"))),
        QStringLiteral("a2 / Y1"));
    window.table()->setCurrentCell(1, 2);
    QCOMPARE(pane->selectedRow(), 1);
    QTest::mouseClick(pane, Qt::LeftButton, {}, Centre(pane->rowRect(2)));
    QCOMPARE(window.table()->currentRow(), 2);
    QCOMPARE(window.table()->currentColumn(), 2);
    QCOMPARE(pane->selectedRow(), 2);
    QSignalSpy chosen(&window, &TransitionTableWindow::stateChosen);
    QTest::mouseClick(pane, Qt::LeftButton, {}, Centre(pane->stateRect(QStringLiteral("a4"))));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.takeFirst().at(0).toString(), QStringLiteral("a4"));
}

QTEST_MAIN(TestGraphPane)
#include "tst_graphpane.moc"
