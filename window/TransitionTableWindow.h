#pragma once

#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "solution/Solution.h"
#include "solution/TableCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class StateGraphPane;

// The transition table exercise: a window of its own beside the main
// window, where the student writes the automaton's transition table of the
// variant just marked right and checks it, as often as wanted. The rows
// stay while the window lives, hidden or shown.
//
// Mealy columns «Из | В | Условие | Выход», Moore «Из | Выход | В |
// Условие» (the output of «Из»), then «Проверка», the verdict. «Из» and «В»
// are chosen from the states named on the scheme, «Выход» from the
// scheme's operator captions or «—» for none; «Условие» is typed in any
// notation, empty for an unconditional transition (a line under the table
// says how). Tab goes from cell to cell; Enter commits a cell, and on the
// last cell of the last row adds a row, as Insert and «Добавить строку» do;
// Delete removes the current row. After a check «Показать ответ» fills in
// the sheet's table and ends the table exercise. Below the table the pane
// «Граф автомата» draws the automaton the rows describe, its faulty rows'
// transitions orange after a check; selecting a row selects its transition
// and the other way round. Above the table the field «Студент» names the student for
// «Сохранить…», which writes the rows into a file of tables as gsa-answers
// --check reads it, beside the other automaton's table saved there.
class TransitionTableWindow : public QWidget {
    Q_OBJECT

public:
    // Scoped, so that the condition column does not hide the type Condition.
    enum class Column { From, To, Condition, Output, Verdict };

    TransitionTableWindow(
        const VariantSolution& solution, Automaton automaton, QWidget* mainWindow = nullptr);
    // An open cell editor commits its text as the window's children go, after
    // this window's own part is gone: its cells' signals are cut first.
    ~TransitionTableWindow() override;

    Automaton automaton() const { return m_automaton; }
    QTableWidget* table() const { return m_table; }
    QPushButton* checkButton() const { return m_check; }
    QPushButton* saveButton() const { return m_save; }
    QLineEdit* studentField() const { return m_student; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* answerButton() const { return m_answer; }
    // The line under the table that says how to write a condition.
    QLabel* notation() const { return m_notation; }
    bool answerShown() const { return m_answerShown; }
    // What the last check found about the whole table.
    QLabel* summary() const { return m_summary; }
    StateGraphPane* graphPane() const { return m_graph; }
    // The table's column that shows one of the row's cells.
    int columnOf(Column column) const;
    QStringList states() const { return m_states; }
    QStringList outputs() const { return m_outputs; }

    // A row below the current one (or the first), its «Из» that of the
    // current row, with the keyboard in its first cell.
    void addRow();
    void removeCurrentRow();
    // Judges every row and says what is missing.
    void check();
    // Replaces the rows by the sheet's table and locks it.
    void showAnswer();
    // Whether the student has written any row.
    bool hasRows() const;
    // Asks where to save the rows, then saves them there.
    void save();
    // Writes the rows into file as the table of this automaton, beside the
    // other automaton's table that file holds, and says so or why not in a
    // message box. Returns whether file was written.
    bool saveTo(const QString& file);

    // Places the window on the screen right of scheme and below controls
    // (global rectangles of the main window, which must stay in view and in
    // reach), as large as it fits up to its own size, its frame included;
    // placed before it is shown, it is placed again once it has its frame.
    void placeBeside(const QRect& scheme, const QRect& controls);

Q_SIGNALS:
    // The student chose a state on the graph (empty: none), for the scheme
    // to show where it stands.
    void stateChosen(const QString& state);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void place();
    QString cellText(int row, Column column) const;
    // The rows as they stand, to the graph pane.
    void updateGraph();
    // Writes the summary and gives it the focus.
    void showSummary(const QString& text);
    // A row added and left as it came (Enter after the last row) is no row.
    bool isUntouched(int row) const;
    void setVerdict(int row, const QString& text, bool right);
    void clearVerdict(int row);

    const VariantSolution m_solution;
    const Automaton m_automaton;
    QStringList m_states; // as named on the scheme
    QStringList m_outputs; // the captions, then «—»
    QTableWidget* m_table = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_answer = nullptr;
    QPushButton* m_save = nullptr;
    QLineEdit* m_student = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_notation = nullptr;
    bool m_answerShown = false;
    StateGraphPane* m_graph = nullptr;
    bool m_showingVerdicts = false; // the window itself is writing cells
    const QSize m_wanted { 560, 640 }; // its own size, without the frame
    QRect m_scheme;
    QRect m_controls;
    bool m_placeWhenFramed = false;
};

// Where the window goes: right of scheme and below controls, within the
// available area, its outer rectangle (the window's plus its frame) on
// the screen; the window's own rectangle, without the frame.
QRect PlaceBeside(const QRect& scheme, const QRect& controls, const QRect& available,
    const QMargins& frame, QSize wanted);
