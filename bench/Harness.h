#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QObject>

class QWidget;
class TForm1;

// The variant every figure uses: the example of the course, both fragments
// with 21 lines.
inline constexpr int kBenchUpper = 3;
inline constexpr int kBenchLower = 7;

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
