#include "window/TransitionTableWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/Colors.h"
#include "solution/ConditionParser.h"
#include "solution/TableCsv.h"
#include "solution/TableVerdictText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/SpokenStatus.h"
#include "window/StateGraphPane.h"
#include "window/TransitionTableTexts.h"

namespace {

const QString kNone = QStringLiteral("—");
constexpr TranslatedText kNotation { "TransitionTable",
    QT_TRANSLATE_NOOP(
        "TransitionTable", "Условие: X1&!X2 или X1·¬X2, «|» — или, «1» или пусто — без условия") };
// Whether the verdict cell says that its row is faulty.
constexpr int kFaultyRole = Qt::UserRole;
// The smallest the window is made to stand beside the scheme.
constexpr QSize kSmallest(380, 260);
// Where the last table was saved, offered again: the other automaton's
// table goes into the same file, in a window of its own.
QString g_lastSaved;

// A cell chosen from a list, edited with a combo box. Delete there removes
// the row, as it does outside an editor.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    // The window is made the parent because a view does not take ownership of its delegates.
    ChoiceDelegate(QStringList choices, TransitionTableWindow* window)
        : QStyledItemDelegate(window)
        , m_choices(std::move(choices))
        , m_window(window)
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            // RevertModelCache closes the editor without storing its choice, and it is not the
            // hint on which TableView adds a row. The removal is queued so that the editor is done
            // with this key event before its row goes.
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            QMetaObject::invokeMethod(
                m_window, &TransitionTableWindow::removeCurrentRow, Qt::QueuedConnection);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->addItems(m_choices);
        // The stock combo box tells a reader nothing of the value chosen.
        connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) {
            if (box->hasFocus() || box->view()->hasFocus())
                SpeakStatus(box, text);
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(std::max(0, int(m_choices.indexOf(index.data().toString()))));
    }
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList m_choices;
    TransitionTableWindow* m_window;
};

// The table's keys: Enter commits a cell, and on the last cell of the last
// row also adds a row; Insert adds one; Delete removes the current row when
// no cell is being edited.
class TableView : public QTableWidget {
public:
    TableView(TransitionTableWindow* window)
        : QTableWidget(window)
        , m_window(window)
    {
    }

    // An edit still open is taken, as when the editor loses focus.
    void finishEditing()
    {
        // The editor is looked for through the keyboard focus, as a check can start while it still
        // has it. The data must be committed before closing, which by itself stores nothing.
        QWidget* editor = QApplication::focusWidget();
        if (state() == EditingState && editor && isAncestorOf(editor)) {
            commitData(editor);
            QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    // Tab walks the cells and, after the last cell of the last row (Shift+Tab
    // before the first cell), leaves the table for the buttons, which the
    // keyboard could not reach otherwise.
    bool focusNextPrevChild(bool next) override
    {
        // With 3 rows and 5 columns, Tab leaves from row 2, column 4, and Shift+Tab from row 0,
        // column 0. A table without a current cell is left at once.
        const QModelIndex current = currentIndex();
        const bool atEdge = !current.isValid()
            || (next ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
                     : current.row() == 0 && current.column() == 0);
        // Calling the scroll area's version skips the item view's, which would turn Tab into
        // another move between cells. During an edit the view keeps control, so that Tab can pass
        // the editor on.
        if (atEdge && state() != EditingState)
            return QAbstractScrollArea::focusNextPrevChild(next);
        return QTableWidget::focusNextPrevChild(next);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (state() != EditingState && !m_window->answerShown()) {
            if ((enter && atLastCell()) || event->key() == Qt::Key_Insert) {
                m_window->addRow();
                return;
            }
            if (event->key() == Qt::Key_Delete) {
                m_window->removeCurrentRow();
                return;
            }
        }
        QTableWidget::keyPressEvent(event);
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        QTableWidget::closeEditor(editor, hint);
        // Enter in an editor commits it; only on the last cell of the last
        // row does it go on to a new row, so no stray rows are left.
        if (hint == QAbstractItemDelegate::SubmitModelCache && atLastCell())
            m_window->addRow();
    }

private:
    // The last cell a student fills (the verdict column comes after it) of
    // the last row.
    bool atLastCell() const
    {
        const QModelIndex current = currentIndex();
        return current.isValid() && current.row() == rowCount() - 1
            && current.column() == columnCount() - 2;
    }

    TransitionTableWindow* m_window;
};

} // namespace

TransitionTableWindow::~TransitionTableWindow() { m_table->disconnect(this); }

TransitionTableWindow::TransitionTableWindow(
    const VariantSolution& solution, Automaton automaton, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , m_solution(solution)
    , m_automaton(automaton)
{
    setObjectName(QStringLiteral("TransitionTableWindow"));
    setWindowTitle(TransitionTableTitle(automaton));
    setAttribute(Qt::WA_DeleteOnClose, false); // closing hides: the rows stay

    // The states and outputs the scheme shows.
    if (automaton == Automaton::Mealy) {
        for (const MealyMark& mark : solution.marks)
            m_states << mark.state;
        for (const MealyTransition& t : solution.mealy)
            m_outputs << t.outputs;
    } else {
        for (const MooreState& state : solution.states) {
            m_states << state.state;
            if (!state.output.isEmpty())
                m_outputs << state.output;
        }
    }
    m_states.removeDuplicates();
    std::sort(m_states.begin(), m_states.end(),
        [](const QString& a, const QString& b) { return StateNumber(a) < StateNumber(b); });
    m_outputs.removeDuplicates();
    std::sort(m_outputs.begin(), m_outputs.end());
    m_outputs << kNone;

    m_table = new TableView(this);
    m_table->setObjectName(QStringLiteral("TransitionTable"));
    m_table->setColumnCount(5);
    QStringList headers(5);
    const std::pair<Column, QString> names[]
        = { { Column::From, QCoreApplication::translate("TransitionTable", "Из") },
              { Column::To, QCoreApplication::translate("TransitionTable", "В") },
              { Column::Condition, QCoreApplication::translate("TransitionTable", "Условие") },
              { Column::Output, QCoreApplication::translate("TransitionTable", "Выход") },
              { Column::Verdict, QCoreApplication::translate("TransitionTable", "Проверка") } };
    for (const auto& [column, name] : names)
        headers[columnOf(column)] = name;
    m_table->setHorizontalHeaderLabels(headers);
    const std::pair<Column, QString> tips[] = {
        { Column::From,
            QCoreApplication::translate("TransitionTable", "Состояние, из которого идёт переход") },
        { Column::To,
            QCoreApplication::translate("TransitionTable", "Состояние, в которое идёт переход") },
        { Column::Condition, kNotation },
        { Column::Output,
            automaton == Automaton::Mealy ? QCoreApplication::translate(
                "TransitionTable", "Выходной сигнал перехода; «—» — без выхода")
                                          : QCoreApplication::translate("TransitionTable",
                                              "Выход состояния «Из»; «—» — без выхода") },
        { Column::Verdict,
            QCoreApplication::translate("TransitionTable", "Что нашла проверка в этой строке") },
    };
    for (const auto& [column, tip] : tips)
        m_table->horizontalHeaderItem(columnOf(column))->setToolTip(tip);
    m_table->setItemDelegateForColumn(columnOf(Column::From), new ChoiceDelegate(m_states, this));
    m_table->setItemDelegateForColumn(columnOf(Column::To), new ChoiceDelegate(m_states, this));
    m_table->setItemDelegateForColumn(
        columnOf(Column::Output), new ChoiceDelegate(m_outputs, this));
    // Typing edits a cell; moving to a cell does not, so that Delete and the
    // arrows work on rows until a key is typed (Tab goes on editing).
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const Column c : { Column::From, Column::To, Column::Output })
        m_table->setColumnWidth(columnOf(c), 60);
    m_table->setColumnWidth(columnOf(Column::Condition), 120);
    m_table->setWordWrap(true);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_showingVerdicts && item->column() != columnOf(Column::Verdict)) {
            clearVerdict(item->row());
            m_summary->clear();
            updateGraph();
        }
    });

    m_add
        = new QPushButton(QCoreApplication::translate("TransitionTable", "&Добавить строку"), this);
    m_add->setToolTip(
        QCoreApplication::translate("TransitionTable", "Новая строка под текущей (Insert)"));
    m_remove
        = new QPushButton(QCoreApplication::translate("TransitionTable", "&Удалить строку"), this);
    m_remove->setToolTip(
        QCoreApplication::translate("TransitionTable", "Удалить текущую строку (Delete)"));
    m_check = new QPushButton(QCoreApplication::translate("TransitionTable", "&Проверить"), this);
    m_answer
        = new QPushButton(QCoreApplication::translate("TransitionTable", "Показать &ответ"), this);
    m_answer->setObjectName(QStringLiteral("ShowTableAnswer"));
    m_answer->setToolTip(
        QCoreApplication::translate("TransitionTable", "Доступно после первой проверки"));
    m_answer->setEnabled(false);
    for (QPushButton* button : { m_add, m_remove, m_check, m_answer })
        button->setAutoDefault(false);
    connect(m_answer, &QPushButton::clicked, this, &TransitionTableWindow::showAnswer);
    connect(m_add, &QPushButton::clicked, this, &TransitionTableWindow::addRow);
    connect(m_remove, &QPushButton::clicked, this, &TransitionTableWindow::removeCurrentRow);
    connect(m_check, &QPushButton::clicked, this, &TransitionTableWindow::check);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("TransitionTableSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    // Focused once «Проверить» has written it, so that a screen reader
    // reads it (a label's new text is not read); Tab goes on from it.
    m_summary->setFocusPolicy(Qt::NoFocus);

    // After the buttons, so that Tab reaches it after them.
    m_graph = new StateGraphPane(this);
    connect(m_table, &QTableWidget::currentCellChanged, m_graph,
        [this](int row) { m_graph->selectRow(row); });
    connect(m_graph, &StateGraphPane::rowSelected, this,
        [this](int row) { m_table->setCurrentCell(row, std::max(0, m_table->currentColumn())); });
    connect(m_graph, &StateGraphPane::stateSelected, this, &TransitionTableWindow::stateChosen);

    // Last in the tab order, after the checking and the graph: saving ends
    // the work.
    m_save = new QPushButton(QCoreApplication::translate("TransitionTable", "&Сохранить…"), this);
    m_save->setToolTip(QCoreApplication::translate(
        "TransitionTable", "Записать таблицу в файл для преподавателя"));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &TransitionTableWindow::save);

    m_notation = new QLabel(kNotation, this);
    m_notation->setObjectName(QStringLiteral("TransitionTableNotation"));
    m_notation->setWordWrap(true);
    m_notation->setTextFormat(Qt::PlainText);
    m_student = new QLineEdit(this);
    m_student->setObjectName(QStringLiteral("StudentName"));
    m_student->setMaxLength(200);
    auto* student = new QFormLayout;
    student->addRow(QCoreApplication::translate("TransitionTable", "Студент:"), m_student);
    // First in the tab order, as it stands first.
    setTabOrder(m_student, m_table);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_answer);
    buttons->addWidget(m_check);
    buttons->addWidget(m_save);
    // The summary between the table and the buttons, so that the buttons
    // stay where they are whatever it says.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(student);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_notation);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    resize(m_wanted);
    addRow(); // ready for the first row
}

int TransitionTableWindow::columnOf(Column column) const
{
    if (m_automaton == Automaton::Mealy || column == Column::From || column == Column::Verdict)
        return int(column);
    // Moore: «Из | Выход | В | Условие».
    switch (column) {
    case Column::Output:
        return 1;
    case Column::To:
        return 2;
    default:
        return 3;
    }
}

QString TransitionTableWindow::cellText(int row, Column column) const
{
    // A cell without an item reads as empty.
    const QTableWidgetItem* item = m_table->item(row, columnOf(column));
    return item ? item->text() : QString();
}

void TransitionTableWindow::addRow()
{
    if (m_answerShown)
        return;
    const int current = m_table->currentRow();
    const int row = current < 0 ? m_table->rowCount() : current + 1;
    m_table->insertRow(row);
    m_showingVerdicts = true;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        auto* item = new QTableWidgetItem;
        if (c == columnOf(Column::Verdict))
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_table->setItem(row, c, item);
    }
    m_table->item(row, columnOf(Column::From))
        ->setText(current >= 0 ? cellText(current, Column::From) : m_states.value(0));
    m_table->item(row, columnOf(Column::Output))->setText(kNone);
    m_showingVerdicts = false;
    m_summary->clear();
    m_table->setCurrentCell(row, 0);
    m_table->setFocus();
    updateGraph();
}

void TransitionTableWindow::removeCurrentRow()
{
    if (m_answerShown)
        return;
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    m_summary->clear();
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(std::min(row, m_table->rowCount() - 1), 0);
    updateGraph();
}

void TransitionTableWindow::setVerdict(int row, const QString& text, bool right)
{
    m_showingVerdicts = true;
    QTableWidgetItem* item = m_table->item(row, columnOf(Column::Verdict));
    item->setText(text);
    item->setToolTip(text);
    item->setForeground(right ? QColor(0, 128, 0) : QColor(Colors::clRed));
    item->setData(kFaultyRole, !right);
    m_showingVerdicts = false;
}

void TransitionTableWindow::clearVerdict(int row)
{
    if (m_table->item(row, columnOf(Column::Verdict)))
        setVerdict(row, QString(), true);
}

void TransitionTableWindow::showSummary(const QString& text)
{
    m_summary->setText(text);
    m_summary->setFocusPolicy(Qt::TabFocus);
    m_summary->setFocus(Qt::OtherFocusReason);
}

bool TransitionTableWindow::isUntouched(int row) const
{
    return cellText(row, Column::To).isEmpty()
        && cellText(row, Column::Condition).trimmed().isEmpty()
        && cellText(row, Column::Output) == kNone;
}

bool TransitionTableWindow::hasRows() const
{
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (!isUntouched(r))
            return true;
    }
    return false;
}

void TransitionTableWindow::check()
{
    static_cast<TableView*>(m_table)->finishEditing();
    std::vector<TableRow> rows;
    std::vector<int> tableRowOf; // the checker's row -> the table's
    std::vector<int> numbers; // the checker's row -> the number shown
    QStringList unfilled; // what is said of each row left partly filled
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QString from = cellText(r, Column::From);
        const QString to = cellText(r, Column::To);
        if (isUntouched(r)) {
            setVerdict(r, QString(), true);
            continue;
        }
        if (from.isEmpty() || to.isEmpty()) {
            setVerdict(r,
                QCoreApplication::translate(
                    "TransitionTable", "строка заполнена не до конца: не выбрано состояние «%1»")
                    .arg(from.isEmpty() ? QCoreApplication::translate("TransitionTable", "Из")
                                        : QCoreApplication::translate("TransitionTable", "В")),
                false);
            unfilled << QCoreApplication::translate(
                "TransitionTable", "Строка %1 заполнена не до конца.")
                            .arg(r + 1);
            continue;
        }
        const QString output = cellText(r, Column::Output);
        rows.push_back(
            { from, to, cellText(r, Column::Condition), output == kNone ? QString() : output });
        tableRowOf.push_back(r);
        numbers.push_back(r + 1);
    }
    // Judged as gsa-answers --check judges the saved file: a consistent
    // renaming of the states a2 ... describes the same automaton.
    const TableVerdict verdict
        = CheckTable(m_solution, m_automaton, rows, { true, Notation::Sheet() });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowVerdict& judged = verdict.rows[i];
        setVerdict(tableRowOf[i],
            RowVerdictText(
                judged, rows[i], m_automaton, verdict.notation, numbers, Audience::Student),
            judged.right());
    }
    m_answer->setEnabled(true);
    m_answer->setToolTip(
        QCoreApplication::translate("TransitionTable", "Заполнить таблицу правильным ответом"));
    updateGraph();
    // The states the check took as renamed, so that a table right under
    // other names does not pass for the scheme's names unsaid.
    QString renamed;
    if (!verdict.renaming.empty()) {
        QStringList pairs;
        for (const auto& [table, sheet] : verdict.renaming)
            pairs << QCoreApplication::translate("TransitionTable", "%1 — на схеме %2")
                         .arg(table, sheet);
        renamed = QCoreApplication::translate(
            "TransitionTable", "Состояния названы не как на схеме: %1.")
                      .arg(pairs.join(QStringLiteral(", ")));
    }
    if (verdict.right() && unfilled.isEmpty()) {
        showSummary(renamed.isEmpty() ? kTableRight : kTableRight + QLatin1Char('\n') + renamed);
        return;
    }
    QStringList lines;
    const int faulty = verdict.faultyRows() + int(unfilled.size());
    if (faulty > 0)
        lines << QCoreApplication::translate("TransitionTable", "Неверных строк: %1 из %2.")
                     .arg(faulty)
                     .arg(rows.size() + unfilled.size());
    lines << unfilled;
    for (const MissingCombinations& missing : verdict.missing)
        lines << MissingText(missing, verdict.notation, Audience::Student);
    if (!renamed.isEmpty())
        lines << renamed;
    showSummary(lines.join(QLatin1Char('\n')));
}

void TransitionTableWindow::save()
{
    static_cast<TableView*>(m_table)->finishEditing();
    // The last file again while its folder is there.
    QString suggested = QFileInfo(g_lastSaved).absoluteDir().exists() ? g_lastSaved : QString();
    if (g_lastSaved.isEmpty() || suggested.isEmpty()) {
        const QString name = m_student->text().trimmed();
        suggested
            = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(
                      (name.isEmpty() ? QCoreApplication::translate("TransitionTable", "таблицы")
                                      : name)
                      + QStringLiteral(".csv"));
    }
    QFileDialog dialog(this, QCoreApplication::translate("TransitionTable", "Сохранить таблицу"),
        suggested, QCoreApplication::translate("TransitionTable", "Таблицы CSV (*.csv)"));
    dialog.setObjectName(QStringLiteral("SaveTableDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // An existing file is added to, not replaced: nothing to confirm.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(suggested);
    const int result = dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveTo(dialog.selectedFiles().front());
}

bool TransitionTableWindow::saveTo(const QString& file)
{
    static_cast<TableView*>(m_table)->finishEditing();
    const QString title = QCoreApplication::translate("TransitionTable", "Сохранить таблицу");
    const auto fail = [&](const QString& why) {
        ShowMessage(MessageKind::Error, title,
            QCoreApplication::translate(
                "TransitionTable", "Не удалось сохранить таблицу в файл «%1»: %2.")
                .arg(QDir::toNativeSeparators(file), why));
        return false;
    };
    // The file's own tables, to keep the other automaton's: only a small
    // file this window wrote is taken (SaveStudentTable refuses others).
    QByteArray earlier;
    if (QFileInfo::exists(file)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return fail(in.errorString());
        earlier = in.read(kMaxStudentTablesBytes + 1);
        if (earlier.isEmpty() && in.size() > 0)
            return fail(in.errorString());
    }
    std::vector<TableRow> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (isUntouched(r))
            continue;
        const QString output = cellText(r, Column::Output);
        rows.push_back({ cellText(r, Column::From), cellText(r, Column::To),
            cellText(r, Column::Condition), output == kNone ? QString() : output });
    }
    const StudentTables tables = SaveStudentTable(
        earlier, m_student->text(), m_solution.upper * 10 + m_solution.lower, m_automaton, rows);
    if (!tables.problem.isEmpty()) {
        return fail(tables.foreign
                ? QCoreApplication::translate("TransitionTable",
                    "в нём не таблицы, сохранённые здесь; "
                    "выберите другой файл")
                : QCoreApplication::translate("TransitionTable", "таблица слишком велика"));
    }
    // Written whole or not at all: a failed save leaves the earlier file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(tables.bytes) != tables.bytes.size()
        || !out.commit())
        return fail(out.errorString());
    g_lastSaved = file;
    ShowMessage(MessageKind::Information, title,
        (m_automaton == Automaton::Mealy ? QCoreApplication::translate(
             "TransitionTable", "Таблица автомата Мили сохранена в файл «%1».")
                                         : QCoreApplication::translate("TransitionTable",
                                             "Таблица автомата Мура сохранена в файл «%1»."))
            .arg(QDir::toNativeSeparators(file)));
    return true;
}

void TransitionTableWindow::updateGraph()
{
    if (!m_graph)
        return;
    std::vector<TableRow> rows;
    std::vector<bool> faulty;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QString output = cellText(r, Column::Output);
        rows.push_back({ cellText(r, Column::From), cellText(r, Column::To),
            cellText(r, Column::Condition), output == kNone ? QString() : output });
        const QTableWidgetItem* verdict = m_table->item(r, columnOf(Column::Verdict));
        faulty.push_back(verdict && verdict->data(kFaultyRole).toBool());
    }
    m_graph->setRows(m_automaton, rows, faulty);
    m_graph->selectRow(m_table->currentRow());
}

void TransitionTableWindow::showAnswer()
{
    static_cast<TableView*>(m_table)->finishEditing();
    m_answerShown = true;
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setRowCount(0);
    m_showingVerdicts = true;
    for (const TableRow& row : SheetTable(m_solution, m_automaton)) {
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        const std::pair<Column, QString> cells[]
            = { { Column::From, row.from }, { Column::To, row.to },
                  { Column::Condition, ParseCondition(row.condition).set.text(Notation::Sheet()) },
                  { Column::Output, row.output.isEmpty() ? kNone : row.output },
                  { Column::Verdict, QString() } };
        for (const auto& [column, text] : cells)
            m_table->setItem(r, columnOf(column), new QTableWidgetItem(text));
    }
    m_showingVerdicts = false;
    for (QPushButton* button : { m_add, m_remove, m_check, m_answer })
        button->setEnabled(false);
    m_summary->setText(QCoreApplication::translate(
        "TransitionTable", "Показан правильный ответ; упражнение с таблицей окончено."));
    m_table->setCurrentCell(0, 0);
    m_table->setFocus();
}

QRect PlaceBeside(const QRect& scheme, const QRect& controls, const QRect& available,
    const QMargins& frame, QSize wanted)
{
    // The frame counts, title bar and all: it is the outer rectangle that
    // must stay on the screen.
    QSize size = (wanted.grownBy(frame)).boundedTo(available.size());
    // Right of the scheme, below the controls; smaller where the screen ends
    // first; where even the smallest does not fit, as near as it goes.
    QPoint at(scheme.right() + 9, std::max(scheme.top(), controls.bottom() + 9));
    const QSize room(available.right() + 1 - at.x(), available.bottom() + 1 - at.y());
    const QSize smallest = kSmallest.grownBy(frame);
    if (room.width() >= smallest.width())
        size.setWidth(std::min(size.width(), room.width()));
    if (room.height() >= smallest.height())
        size.setHeight(std::min(size.height(), room.height()));
    at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - size.width())));
    at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - size.height())));
    return QRect(at, size) - frame;
}

void TransitionTableWindow::placeBeside(const QRect& scheme, const QRect& controls)
{
    m_scheme = scheme;
    m_controls = controls;
    // The frame is known once the window manager has framed the window:
    // placed again then (moveEvent), with its title bar.
    m_placeWhenFramed = !testAttribute(Qt::WA_WState_Visible);
    place();
}

void TransitionTableWindow::place()
{
    const QScreen* screen = QGuiApplication::screenAt(m_scheme.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    setGeometry(PlaceBeside(m_scheme, m_controls, screen->availableGeometry(), frame, m_wanted));
}

void TransitionTableWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_placeWhenFramed && frameGeometry() != geometry()) {
        m_placeWhenFramed = false;
        place();
    }
}
