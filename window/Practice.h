#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolButton>

#include <optional>
#include <vector>

#include "solution/Solution.h"
#include "widgets/Languages.h"
#include "window/Mode.h"
#include "window/TransitionTableWindow.h"

class TForm1;
class TMyLabel;

inline constexpr TranslatedText kPracticeTitle { "Practice",
    QT_TRANSLATE_NOOP("Practice", "Разметка ГСА — тренировка") };
inline constexpr TranslatedText kQuitPractice { "Practice",
    QT_TRANSLATE_NOOP("Practice", "Завершить тренировку?") };
inline constexpr TranslatedText kAttemptsUsedUp { "Practice",
    QT_TRANSLATE_NOOP("Practice", "Попытки исчерпаны. Правильная разметка показана на схеме.") };

// The colours of the feedback: what the student marked and the answer has
// not (a tick, an uncovered decoy), and the answer lines the student missed,
// shown once the attempts are used up. The exam's ticks stay red.
inline const QColor kExtraMarkColor { 255, 140, 0 };
inline const QColor kMissedMarkColor { 0, 160, 0 };

// Practice mode: the exercise runs as the exam does up to "OK"; then the
// check says what is wrong where, the last failed attempt shows the right
// marking instead of closing the window, and «Новый вариант» starts another
// exercise in the same window (a fresh exercise, mode and content). The
// expected answer is the exercise's solution, taken when "Go" starts the
// marking.
//
// An exercise ends right or with the attempts used up: the marking is then
// locked, "OK" is disabled and Panel5 shows the end's buttons
// (showEndButtons); a window that opens from a finished exercise reads
// solution() and markedRight().
class PracticeMode final : public Mode {
public:
    explicit PracticeMode(TForm1* form);
    ~PracticeMode() override;

    QString title() const override { return kPracticeTitle; }
    // For Moore the decoy labels and the state labels' practice face («●»
    // when uncovered).
    void markingStarted() override;
    void check() override;
    // No label changes once the exercise is over.
    void labelClick(TMyLabel* label) override;
    bool isOver() const override { return m_over; }
    // Asks «Завершить тренировку?» while an exercise is under way (the
    // marking started and not over) or the transition table holds rows.
    bool mayClose() override;
    // «Правила разметки» and F1, the count of the exercises done, and the
    // digits of a variant chosen by «Новый вариант» or «Повторить».
    void contentCreated() override;

    // «Новый вариант»: once the click's event is done, the window goes back
    // as at start (selector, automaton choice, three attempts), still in
    // practice mode; nothing of the old exercise stays. The digit boxes then
    // show a variant not had since the program started, at random.
    void newVariant();
    // «Повторить»: the same, on the variant just done.
    void repeat();
    // The rules window, opened by «Правила разметки» or F1.
    void openRules();

    bool markedRight() const { return m_right; }
    const VariantSolution& solution() const;
    const std::vector<QPointer<TMyLabel>>& decoys() const { return m_decoys; }
    // The state names shown beside the ticks after a right Mealy check.
    const std::vector<QPointer<QLabel>>& nameTags() const { return m_nameTags; }
    // The colours' legend, once a check has failed.
    QLabel* legend() const { return m_legend; }
    // «Новый вариант», once the exercise is over.
    QToolButton* newVariantButton() const { return m_newVariant; }
    QToolButton* repeatButton() const { return m_repeat; }
    QToolButton* rulesButton() const { return m_rulesButton; }
    // «Решено верно: R из D», once an exercise is done.
    QLabel* doneCount() const { return m_doneCount; }
    // «Таблица переходов», once the marking was right, and the window it
    // opens (null until it first opens; it keeps its rows until «Новый
    // вариант»).
    QToolButton* transitionTableButton() const { return m_tableButton; }
    TransitionTableWindow* transitionTable() const { return m_table; }
    void openTransitionTable();
    // Shows on the scheme where the state stands, as the table window's
    // graph chose it: its Mealy lines' ticks and names, or its Moore
    // labels, in the graph's selection colour; the others in red. Empty
    // shows none.
    void showChosenState(const QString& state);

private:
    struct Verdict {
        QStringList faults; // one line per fault, in the box's order
        bool right() const { return faults.isEmpty(); }
    };
    Verdict judgeMealy() const;
    Verdict judgeMoore() const;
    // The feedback of the previous check goes: every tick and label back
    // to its own colour.
    void clearFeedback();
    void markExtras();
    // The colours' legend under the attempts, after a failed check.
    void showLegend(bool shown);
    QList<bool> markingNow() const;
    void showAnswer();
    void showStateNames();
    void showNameTags();
    void endExercise(bool right);
    void showEndButtons();
    void showDoneCount();
    // Starts the next exercise on a variant, once the click's event is done.
    void startExerciseOn(int variant);
    QToolButton* endButton(
        const QString& name, const QRect& bounds, const QString& text, const QColor& colour);

    // Whether state label n (1 ... 10) stands for a state of the solution.
    bool isState(int n) const;

    TForm1* m_form;
    bool m_over = false;
    bool m_right = false;
    std::vector<QPointer<TMyLabel>> m_decoys;
    QString m_stateNames[11]; // what the state labels reveal in the exam
    std::vector<QPointer<QLabel>> m_nameTags;
    QPointer<QLabel> m_legend;
    // The marking the last check judged: a check of the same costs nothing.
    std::optional<QList<bool>> m_checkedMarking;
    QPointer<QToolButton> m_newVariant;
    QPointer<QToolButton> m_repeat;
    QPointer<QToolButton> m_rulesButton;
    QPointer<QLabel> m_doneCount;
    QPointer<QToolButton> m_tableButton;
    QPointer<TransitionTableWindow> m_table;
};
