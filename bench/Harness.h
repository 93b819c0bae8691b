#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class QWidget;
class TForm1;
class TPaintLink;

// The variant every figure uses: the example of the course, both fragments
// with 21 lines.
inline constexpr int kBenchUpper = 3;
inline constexpr int kBenchLower = 7;

// A folder holding the ten preview pictures, the working folder while it
// lives, so that the window finds its pictures as it does when installed.
class PreviewFolder {
public:
    PreviewFolder();
    ~PreviewFolder();
    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    bool m_valid = false;
};

// Counts the paint events that the watched widgets receive.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget);
    int count(const QObject* widget) const { return m_counts.value(widget); }
    const QHash<const QObject*, int>& counts() const { return m_counts; }
    void reset() { m_counts.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> m_counts;
};

// Processes events without sleeping until done() holds; false on timeout.
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Delivers whatever is pending (deferred deletes included).
void DrainEvents();

// Shows a top-level window and returns once its first paint is done: the
// repaint that delivers the first paint event runs to its end (every
// widget painted, the backing store flushed) inside one event dispatch.
bool ShowAndWaitForFirstPaint(QWidget* window);

// The program-start state of every module, as a fresh process has it.
void ResetProgramState();

// Message boxes are counted instead of shown; a benchmark that meets one
// has gone wrong.
void CountMessages();
int MessageCount();

// The main window as the program creates it.
std::unique_ptr<TForm1> CreateForm();

// A main window from the program's start state, shown and painted, for as
// long as the fixture lives.
class FormFixture {
public:
    FormFixture();
    ~FormFixture();
    std::unique_ptr<TForm1> form;
    bool painted = false;
};

// Steps to the variant with the single-digit buttons and presses "Показать".
void ShowVariant(TForm1& form, int upper, int lower);

// Chooses the automaton and presses "Go".
void StartMarking(TForm1& form, bool mealy);

// A point of the widget, in its own coordinates, where no later sibling
// lies in front of it; (-1, -1) when it is covered everywhere.
QPoint ExposedPoint(QWidget* widget);

// A point of a clickable line, in its own coordinates, that a click reaches:
// near its stroke where the frame hands the press to it, else an exposed
// point where no stroke draws the press elsewhere; (-1, -1) when none.
QPoint ClickablePoint(TPaintLink* line);

// Scrolls the window so that the point is in view and returns it in the
// window's coordinates.
QPoint WindowPoint(TForm1& form, QWidget* widget, QPoint local);

// Presses and releases the left button at a point of the window, delivered
// through the platform window like a real click.
void ClickWindowAt(TForm1& form, QPoint windowPoint);
