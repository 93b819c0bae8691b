// The transition table window as a student uses it: rows typed with the
// keyboard (Tab between cells, Enter for a new row, Delete to remove one),
// «Проверить», and what each row's verdict and the summary then say; the
// field «Студент» and «Сохранить…», whose file gsa-answers --check judges
// as the window does.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/MessageRecorder.h"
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

// A sheet's table typed as a student types it, in the window's column order.
QList<QStringList> SheetCells(int variant, Automaton automaton)
{
    QList<QStringList> cells;
    for (const TableRow& row : SheetTable(SolveVariant(variant / 10, variant % 10), automaton)) {
        const QString output = row.output.isEmpty() ? QStringLiteral("—") : row.output;
        cells << (automaton == Automaton::Mealy
                ? QStringList { row.from, row.to, row.condition, output }
                : QStringList { row.from, output, row.to, row.condition });
    }
    return cells;
}

struct Checked {
    int status = -1;
    QString out;
};

Checked CheckFile(const QString& file)
{
    QProcess process;
    // The report in English whatever the locale, as the test reads it.
    process.start(QStringLiteral(GSA_ANSWERS_BIN),
        { QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--check"), file });
    Checked checked;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        checked.status = process.exitCode();
    checked.out = QString::fromUtf8(process.readAllStandardOutput());
    return checked;
}

QStringList FileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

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

    // The student names themself, types the table, checks it and saves it
    // through the dialog: gsa-answers --check gives the saved file the
    // window's verdict, with the same faulty rows.
    void savedTableGetsTheWindowsVerdict_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("faulty");
        QTest::newRow("right") << 0 << true << 0;
        QTest::newRow("states a3 and a4 swapped") << 1 << true << 0;
        QTest::newRow("a wrong output, a row left out") << 2 << false << 1;
    }
    void savedTableGetsTheWindowsVerdict()
    {
        QFETCH(int, change);
        QFETCH(bool, right);
        QFETCH(int, faulty);
        QTemporaryDir dir;
        const QString file = dir.filePath("work.csv");
        testsupport::MessageRecorder messages;
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        QList<QStringList> rows = kMealy37;
        if (change == 1) {
            for (QStringList& row : rows)
                for (int c : { 0, 1 })
                    row[c] = row[c] == "a3" ? "a4" : row[c] == "a4" ? "a3" : row[c];
        } else if (change == 2) {
            rows[0][3] = "Y2";
            rows.removeLast();
        }
        QTest::mouseClick(window.studentField(), Qt::LeftButton);
        Type(QStringLiteral("Ivanova, Anna"));
        QTest::mouseClick(window.table()->viewport(), Qt::LeftButton, {},
            window.table()->visualItemRect(window.table()->item(0, 0)).center());
        for (const QStringList& row : rows)
            TypeRow(row);
        QTest::mouseClick(window.checkButton(), Qt::LeftButton);
        const QString summary = window.summary()->text();
        QCOMPARE(summary.startsWith(kTableRight), right);
        if (change == 1)
            QVERIFY2(
                summary.contains("названы не как на схеме: a3 — на схеме a4"), qPrintable(summary));
        if (faulty > 0)
            QVERIFY2(summary.startsWith(
                         QStringLiteral("Неверных строк: %1 из %2.").arg(faulty).arg(rows.size())),
                qPrintable(summary));

        // «Сохранить…»: the file's name typed into the dialog, then Enter.
        // Answered once the dialog is up (the click opens it only on release).
        bool dialogSeen = false;
        int looks = 0;
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name) {
                if (++looks < 1000)
                    QTimer::singleShot(10, this, answer);
                return;
            }
            dialogSeen = true;
            name->clear();
            QTest::keyClicks(name, file);
            // Enter takes the name; offscreen the dialog then needs its
            // accept, which its Save button calls, to close.
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible()) // never left open, whatever failed
                dialog->reject();
        };
        // The first case goes through the dialog; the others save straight
        // to the file (offscreen, a second dialog in one run did not accept
        // its typed name).
        if (change == 0) {
            QTimer::singleShot(0, this, answer);
            QTest::mouseClick(window.saveButton(), Qt::LeftButton);
            QVERIFY(dialogSeen);
        } else {
            QVERIFY(window.saveTo(file));
        }
        QCOMPARE(messages.texts(),
            QStringList { QStringLiteral("Таблица автомата Мили сохранена в файл «%1».")
                              .arg(QDir::toNativeSeparators(file)) });
        const QStringList lines = FileLines(file);
        QCOMPARE(lines.value(0),
            QStringLiteral("student,variant,automaton,from,to,"
                           "condition,output"));
        QCOMPARE(lines.size(), rows.size() + 1);
        QVERIFY(lines.value(1).startsWith("\"Ivanova, Anna\",37,mealy,a1,"));

        // The Moore table is not saved yet, so the student's work is not
        // whole (exit status 1); the Mealy table's verdict is the window's.
        const Checked checked = CheckFile(file);
        QCOMPARE(checked.status, 1);
        QVERIFY2(
            checked.out.contains(right ? QStringLiteral("37 mealy: right")
                                       : QStringLiteral("37 mealy: wrong: %1 of %2 rows faulty")
                                             .arg(faulty)
                                             .arg(rows.size())),
            qPrintable(checked.out));
    }

    // One file holds the student's whole work: the Moore table saved into
    // the Mealy table's file is added to it, saved again it replaces its
    // earlier rows; the name typed once stays.
    void bothTablesInOneFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("work.csv");
        testsupport::MessageRecorder messages;
        const auto save
            = [&](Automaton automaton, const QList<QStringList>& rows, const QString& student) {
                  TransitionTableWindow& window = Open(37, automaton);
                  window.studentField()->setText(student);
                  window.table()->setFocus();
                  for (const QStringList& row : rows)
                      TypeRow(row);
                  return window.saveTo(file);
              };
        QVERIFY(save(Automaton::Mealy, SheetCells(37, Automaton::Mealy), "Petrov"));
        QList<QStringList> moore = SheetCells(37, Automaton::Moore);
        QVERIFY(save(Automaton::Moore, moore.mid(0, 2), ""));
        QVERIFY(save(Automaton::Moore, moore, ""));
        QCOMPARE(messages.size(), 3);
        const QStringList lines = FileLines(file);
        const int mealyRows = int(SheetCells(37, Automaton::Mealy).size());
        QCOMPARE(lines.size(), 1 + mealyRows + int(moore.size()));
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(i <= mealyRows ? "Petrov,37,mealy," : "Petrov,37,moore,"),
                qPrintable(lines[i]));
        const Checked checked = CheckFile(file);
        QCOMPARE(checked.status, 0);
        QVERIFY(checked.out.contains("37 mealy: right"));
        QVERIFY(checked.out.contains("37 moore: right"));
    }

    // A file this window did not write is not added to: the student is
    // told, and the file stays as it was.
    void otherFilesAreKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a teacher's table")
            << QByteArray("variant,automaton,from,to,condition,output\n37,mealy,a1,a2,1,Y1\n");
        QTest::newRow("a letter") << QByteArray("Dear teacher,\nhere is my work.\n");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
    }
    void otherFilesAreKept()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("other.csv");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        testsupport::MessageRecorder messages;
        TransitionTableWindow& window = Open(37, Automaton::Mealy);
        TypeRow(kMealy37.front());
        QVERIFY(!window.saveTo(path));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, MessageKind::Error);
        QCOMPARE(messages[0].text,
            QStringLiteral("Не удалось сохранить таблицу в файл «%1»: в нём не таблицы, "
                           "сохранённые здесь; выберите другой файл.")
                .arg(QDir::toNativeSeparators(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
};

QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
