// Random use: from start-up, thousands of random actions of the kinds a
// student has (clicks anywhere in the window and the scheme, on every button,
// radio button, line and label; double-clicks, right clicks, drags, keys),
// with the message boxes answered by the hook. After every action the
// program's invariants must hold; when the window closes (only EXIT or the
// third failed check may close it) a new one starts, as a new run would.
//
// GSA_RANDOM_SEED=n replays one seed (every run prints its seeds);
// GSA_RANDOM_STEPS=n sets the number of actions per seed.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "labels/MyLabel.h"
#include "support/AnswerKey.h"
#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Fonts.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"

using namespace testsupport;

namespace {

// checkMessages compares both texts with the box word for word, along with the kind of box, so a
// change of wording in the program must be repeated here.
const QString kRight = QStringLiteral("Разметка ГСА произведена верно");
const QString kWrong = QStringLiteral("Разметка ГСА произведена неверно");
constexpr int kDefaultSteps = 2000;
constexpr quint32 kSeeds[] = { 1, 2, 3 };

// Falls back to kDefaultSteps when the variable is unset, is not a number, or is zero or negative.
int StepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("GSA_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : kDefaultSteps;
}

// Qt Test ends a test function that runs longer than QTEST_FUNCTION_TIMEOUT
// milliseconds (five minutes unless set), all its data rows together, and
// reads the variable when the test starts. A long run sets it from its
// steps: a generous 20 ms for each action of each seed, five times what one
// takes in the sanitizer build, and never less than Qt's own five minutes.
// A limit given in the environment is kept.
constexpr qint64 kMillisecondsPerStep = 20;
constexpr qint64 kLeastFunctionTimeout = 5 * 60 * 1000;

// Must run before QTest::qExec, which is why main calls it first. With the defaults, 3 seeds *
// 2000 steps * 20 ms give 120,000 ms, less than the floor of 300,000, so the floor is used. With
// 10,000 steps the product is 600,000 ms and becomes the limit.
void SetFunctionTimeoutFromSteps()
{
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return;
    bool oneSeed = false;
    // Only whether the text parses as a number matters here. randomUse_data uses the same test to
    // choose between one row and the fixed seeds, and the two must agree or the limit is counted
    // for the wrong number of seeds.
    qEnvironmentVariable("GSA_RANDOM_SEED").toUInt(&oneSeed);
    const qint64 seeds = oneSeed ? 1 : qint64(std::size(kSeeds));
    // seeds is a qint64, so the product is computed in 64 bits even for a very large number of
    // steps.
    const qint64 limit
        = std::max(kLeastFunctionTimeout, seeds * StepsFromEnvironment() * kMillisecondsPerStep);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
}

// What happened over the whole run, printed at its end so that a run shows
// what it exercised.
struct Tally {
    int windows = 0;
    // This and moore go up once per window, when checkStage first finds marking unlocked; a window
    // closed before that counts in neither.
    int mealy = 0;
    int moore = 0;
    int rightChecks = 0;
    int wrongChecks = 0;
    int closedByExit = 0;
    int closedByCheck = 0;
    // The largest number of lines ticked at one moment, the end line included, not a sum over the
    // run.
    int ticks = 0;
};

// The hook answers a box at once, where a real box stays open, modal, for
// the rest of the gesture that opened it: the second press of a
// double-click on "OK" lands in the box, not in the window. This takes the
// mouse events that follow a box until the next action starts.
class BoxTakesTheGesture : public QObject {
public:
    // Set by the message hook that RandomStudent installs and cleared by run() before the next
    // action.
    bool boxShown = false;

protected:
    // Returning true swallows the event. Only mouse events are held back, so painting, focus and
    // key events still reach the window after a box. The press that leads to the box passes, since
    // the flag is still false at that moment.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return boxShown;
        default:
            return false;
        }
    }
};

// Plays one seed. run() opens a window, then repeats act() and checkAfterAction() until the steps
// are used up or a check returns a text; an empty string means that the invariants hold. Beside
// the program it keeps its own small model, the attempts left, whether marking has begun and the
// presses of EXIT and "OK", and compares the program with it. The model must change with
// openWindow() and the checks, or later comparisons fail for no fault of the program.
class RandomStudent {
public:
    // One generator, seeded here, makes the random choices of the run, so adding, removing or
    // reordering a draw changes what a given seed replays from that point on.
    RandomStudent(quint32 seed, int steps)
        : m_seed(seed)
        , m_steps(steps)
        , m_random(seed)
    {
        // The hook captures this, so the object must stay where it is; copying is deleted below.
        m_messages.onMessage = [this](const Message&) { m_modality.boxShown = true; };
        // Installed on the application, the filter sees events for whichever window or control
        // would receive them.
        qApp->installEventFilter(&m_modality);
    }
    ~RandomStudent() { qApp->removeEventFilter(&m_modality); }
    RandomStudent(const RandomStudent&) = delete;
    RandomStudent& operator=(const RandomStudent&) = delete;

    // Runs every step; returns the first broken invariant, or nothing.
    QString run()
    {
        if (!openWindow())
            return failure(QStringLiteral("the first window did not become active"));
        // m_step is a member because note() and failure() print it. It is still 0 while the first
        // window opens, so that entry in the log reads "0: a new window".
        for (m_step = 1; m_step <= m_steps; ++m_step) {
            // The recorder gathers boxes over the whole run, so the boxes of this action are those
            // from this index on.
            const qsizetype messagesBefore = m_messages.size();
            m_exitPressed = 0;
            m_okPressed = 0;
            // Cleared before the action, not after it, so that late events of the previous gesture
            // are still taken by the box.
            m_modality.boxShown = false;
            act();
            if (QString fault = checkAfterAction(messagesBefore); !fault.isEmpty())
                return failure(fault);
            // A closed window has already passed checkClosing(), which accepts EXIT or the third
            // failed check alone. The next step then starts in a fresh window.
            if (!m_form->isVisible() && !openWindow())
                return failure(QStringLiteral("a new window did not become active"));
        }
        // The window goes before the program state is reset, the same order as in openWindow().
        m_form.reset();
        ResetProgramState();
        return {};
    }

    const Tally& tally() const { return m_tally; }

private:
    // Starts the program anew: a clean state and a fresh window.
    bool openWindow()
    {
        // The old window is destroyed first, so that two forms do not exist at once and the reset
        // does not happen beneath a living one.
        m_form.reset();
        ResetProgramState();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        // The result is returned at the end, so the counters, the model and the log are set up
        // even when the window did not become active.
        const bool active = QTest::qWaitForWindowActive(m_form.get());
        // The counters listen to the buttons' own clicked signals, so a press by key counts like
        // one by mouse. The connections end with the form, which this object owns and outlives.
        QObject::connect(m_form->BitBtn1, &QPushButton::clicked, [this] { ++m_exitPressed; });
        QObject::connect(m_form->SpeedButton9, &QToolButton::clicked, [this] { ++m_okPressed; });
        // The model starts again with the window: three attempts, and marking not yet begun.
        m_attempts = 3;
        m_marking = false;
        ++m_tally.windows;
        note(QStringLiteral("a new window"));
        return active;
    }

    // Both ends are included, and low must not exceed high.
    int uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    // The list must not be empty, since the range would then run from 0 to -1; callers with a list
    // that may be empty check it first.
    template <typename T> T pick(const QList<T>& list)
    {
        return list.at(uniform(0, int(list.size()) - 1));
    }
    // The last pixel is width - 1 by height - 1, so the widget must be at least one pixel in size.
    // Braces fix the order of evaluation: x is drawn before y, which keeps a replay the same
    // across compilers.
    QPoint pointIn(const QWidget* widget)
    {
        return { uniform(0, widget->width() - 1), uniform(0, widget->height() - 1) };
    }

    // Keeps the last 25 entries. One action may write several, for example marking the answer and
    // then "OK".
    void note(const QString& action)
    {
        m_log.push_back(QStringLiteral("%1: %2").arg(m_step).arg(action));
        if (m_log.size() > 25)
            m_log.pop_front();
    }

    // Prints the log and builds the message. The step is offered as GSA_RANDOM_STEPS, so the
    // replay ends at the failing action: a fault at step 137 of 2000 is replayed with 137 steps.
    // The fault is filled in last, so a percent sign in its text is not taken for a place to fill.
    QString failure(const QString& fault) const
    {
        qInfo("the last actions:");
        for (const QString& action : m_log)
            qInfo("  %s", qPrintable(action));
        return QStringLiteral(
            "seed %1, step %2: %3 (replay: GSA_RANDOM_SEED=%1 GSA_RANDOM_STEPS=%2)")
            .arg(m_seed)
            .arg(m_step)
            .arg(fault);
    }

    // A control directly in a frame is named with its frame, since lines in different frames may
    // share a name. Elsewhere the object name is used, or the class name when that is empty.
    static QString nameOf(const QWidget* widget)
    {
        const QWidget* frame = widget->parentWidget();
        if (qobject_cast<const TFrame*>(frame))
            return frame->objectName() + QLatin1Char('/') + widget->objectName();
        return widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
    }

    // Direct children only, so that a line nested deeper is not counted as a line of this frame.
    static QList<TPaintLink*> LinesOf(const TFrame* frame)
    {
        return frame->findChildren<TPaintLink*>(Qt::FindDirectChildrenOnly);
    }

    // The frames on display, top to bottom, or none before the first
    // assembly.
    QList<TFrame*> frames() const
    {
        if (testsupport::TheExercise().SchemeShown != 1)
            return {};
        // Uses the digits of the scheme on display, not the selected ones, which may differ until
        // the scheme is assembled again. The order matters: checkFrames() pairs it with the
        // expected heights and takes entries 1 and 2 as the fragments.
        return { testsupport::TheExercise().StartFrame.data(),
            testsupport::TheExercise().UpperFrames[testsupport::TheExercise().ShownUpper].data(),
            testsupport::TheExercise().LowerFrames[testsupport::TheExercise().ShownLower].data(),
            testsupport::TheExercise().EndFrame.data() };
    }

    // Drops null entries and hidden controls but keeps disabled ones, so a click on a disabled
    // button is tried too.
    QList<QWidget*> visibleUnder(const QList<QWidget*>& candidates) const
    {
        QList<QWidget*> result;
        for (QWidget* w : candidates)
            if (w && w->isVisible())
                result << w;
        return result;
    }

    // Every button but EXIT, which has its own, smaller share.
    QList<QWidget*> buttons() const
    {
        QList<QWidget*> all;
        for (QAbstractButton* b : m_form->Client->findChildren<QAbstractButton*>())
            if (b != m_form->BitBtn1)
                all << b;
        return visibleUnder(all);
    }

    QList<QWidget*> labels() const
    {
        QList<QWidget*> all;
        for (QLabel* label : m_form->Client->findChildren<QLabel*>())
            all << label;
        return visibleUnder(all);
    }

    // The labels are numbered from 1 to 10. Before marking begins the pointers are null, which
    // visibleUnder() drops, so the list is then empty.
    QList<QWidget*> stateLabels() const
    {
        QList<QWidget*> all;
        for (int n = 1; n <= 10; ++n)
            all << testsupport::TheExercise().StateLabels[n].data();
        return visibleUnder(all);
    }

    // A line of the scheme and a point of it, preferably one where no later
    // control covers it.
    std::pair<QWidget*, QPoint> linePoint()
    {
        QList<TPaintLink*> lines;
        for (TFrame* frame : frames())
            if (frame)
                lines << frame->findChildren<TPaintLink*>(Qt::FindDirectChildrenOnly);
        // Before the first assembly there are no lines, and the click goes to the scheme panel
        // instead.
        if (lines.isEmpty())
            return { m_form->Panel2, pointIn(m_form->Panel2) };
        TPaintLink* line = pick(lines);
        QPoint p = pointIn(line);
        // Draws up to eight more points while the current one is covered. If the last is covered
        // as well it is used all the same, and the click lands on whatever lies on top.
        for (int attempt = 0; attempt < 8 && !IsUncovered(line, p); ++attempt)
            p = pointIn(line);
        return { line, p };
    }

    // A target of a click: a control and a point inside it.
    std::pair<QWidget*, QPoint> target()
    {
        // Of 100 draws about 40 go to lines, 30 to buttons, 15 to labels and 15 to the scheme
        // panel.
        const int kind = uniform(0, 99);
        QList<QWidget*> candidates;
        if (kind < 40) {
            return linePoint();
        } else if (kind < 70) {
            candidates = buttons();
        } else if (kind < 85) {
            candidates = stateLabels();
            // State labels are preferred when there are some; one time in four the choice is among
            // the visible labels of the form instead.
            if (candidates.isEmpty() || uniform(0, 3) == 0)
                candidates = labels();
        } else {
            QWidget* panel = m_form->Panel2;
            return { panel, pointIn(panel) };
        }
        // pick() needs a list with something in it, so an empty one falls back to the scheme
        // panel.
        if (candidates.isEmpty())
            return { m_form->Panel2, pointIn(m_form->Panel2) };
        QWidget* w = pick(candidates);
        return { w, pointIn(w) };
    }

    void act()
    {
        // Of 1000 draws, 800 are clicks, 50 double-clicks, 20 right clicks, 50 clicks anywhere in
        // the window, 30 drags, 25 keys, 21 a marked answer and 4 EXIT. EXIT is this rare so that
        // a window lives long enough to be used: in 2000 steps it is clicked about 8 times.
        const int kind = uniform(0, 999);
        if (kind < 800) {
            const auto [widget, p] = target();
            note(QStringLiteral("click %1 at (%2, %3)").arg(nameOf(widget)).arg(p.x()).arg(p.y()));
            ClickThroughWindow(m_form.get(), widget, p);
        } else if (kind < 850) {
            const auto [widget, p] = target();
            note(QStringLiteral("double-click %1 at (%2, %3)")
                     .arg(nameOf(widget))
                     .arg(p.x())
                     .arg(p.y()));
            ClickThroughWindow(m_form.get(), widget, p, Qt::LeftButton, true);
        } else if (kind < 870) {
            const auto [widget, p] = target();
            note(QStringLiteral("right-click %1 at (%2, %3)")
                     .arg(nameOf(widget))
                     .arg(p.x())
                     .arg(p.y()));
            ClickThroughWindow(m_form.get(), widget, p, Qt::RightButton);
        } else if (kind < 920) {
            // Anywhere in the window as it shows now: scroll bars, panels,
            // the bare surface.
            const QPoint p = pointIn(m_form.get());
            note(QStringLiteral("click the window at (%1, %2)").arg(p.x()).arg(p.y()));
            ClickWindowAt(m_form.get(), p);
            // Runs the event loop for a moment, so that events posted by the click are handled
            // before the checks.
            QTest::qWait(1);
        } else if (kind < 950) {
            drag();
        } else if (kind < 975) {
            key();
        } else if (kind < 996) {
            markTheAnswer();
        } else {
            note(QStringLiteral("click EXIT"));
            ClickThroughWindow(m_form.get(), m_form->BitBtn1, pointIn(m_form->BitBtn1));
        }
    }

    // Pressed on one control, released on another (or the same).
    void drag()
    {
        const auto [from, a] = target();
        // Half of the drags end on a newly drawn target, the others at another point of the
        // control they began on.
        const auto [to, b]
            = uniform(0, 1) ? target() : std::pair<QWidget*, QPoint>(from, pointIn(from));
        const QPoint start = WindowPoint(m_form.get(), from, a);
        QPoint end = to->mapTo(m_form.get(), b);
        // A target may reach beyond the window, for instance when it is scrolled out of view. The
        // end is then moved to the nearest edge: in a window 800 wide, x = 950 becomes 799.
        end.setX(std::clamp(end.x(), 0, m_form->width() - 1));
        end.setY(std::clamp(end.y(), 0, m_form->height() - 1));
        note(QStringLiteral("drag from %1 (%2, %3) to %4 (%5, %6)")
                 .arg(nameOf(from))
                 .arg(a.x())
                 .arg(a.y())
                 .arg(nameOf(to))
                 .arg(b.x())
                 .arg(b.y()));
        // The events go to the window and not to a control, so Qt itself decides which widget
        // receives them, as it does for a real mouse.
        QWindow* window = m_form->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, end);
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        QTest::qWait(1);
    }

    // Tab stands twice in the list and so comes up in 2 of 11 draws, which moves the focus around
    // more than the other keys do.
    void key()
    {
        // Escape, Return and Space on EXIT close the window; kept rare.
        static const QList<std::pair<Qt::Key, const char*>> keys = {
            { Qt::Key_Tab, "Tab" },
            { Qt::Key_Tab, "Tab" },
            { Qt::Key_Backtab, "Shift+Tab" },
            { Qt::Key_Up, "Up" },
            { Qt::Key_Down, "Down" },
            { Qt::Key_Left, "Left" },
            { Qt::Key_Right, "Right" },
            { Qt::Key_A, "A" },
            { Qt::Key_Space, "Space" },
            { Qt::Key_Return, "Return" },
            { Qt::Key_Escape, "Escape" },
        };
        const auto [key, name] = pick(keys);
        // Read before the key is sent, since the key may move the focus. It serves the log alone;
        // the key goes to the window, which passes it to the focused widget.
        const QWidget* focus = QApplication::focusWidget();
        note(QStringLiteral("key %1 on %2")
                 .arg(QLatin1String(name))
                 .arg(focus ? nameOf(focus) : QStringLiteral("nothing")));
        QTest::keyClick(m_form->windowHandle(), key);
        QTest::qWait(1);
    }

    // A student who knows the answer: ticks exactly the answer lines and the
    // end line (Mealy), or uncovers every label (Moore).
    void markTheAnswer()
    {
        // While marking is locked there is nothing to mark, so this step presses SpeedButton5 and
        // stops there. The point is fixed, so no random number is drawn.
        if (testsupport::TheExercise().MarkingLocked() != 0) {
            note(QStringLiteral("click \"Показать\""));
            ClickThroughWindow(m_form.get(), m_form->SpeedButton5, { 20, 10 });
            return;
        }
        note(QStringLiteral("mark the answer"));
        // The controls are gathered first and clicked afterwards, so the choice rests on the
        // marking as it stood before the first click.
        QList<QWidget*> toClick;
        if (m_form->Exercise().MealyMode()) {
            // Without a key the frame is the end frame, where kEndAnswerLine is the one line
            // wanted.
            const auto collect = [&toClick](TFrame* frame, const FragmentKey* key) {
                for (TPaintLink* line : LinesOf(frame)) {
                    const bool wanted = key ? key->isAnswer(LineNumber(line))
                                            : LineNumber(line) == kEndAnswerLine;
                    // A line is clicked when its state differs from the wanted one, so a wrong
                    // tick left by earlier random clicks is clicked as well as a missing one. A
                    // line already right is left alone, since another click could undo it.
                    if ((line->Tag() == 1) != wanted)
                        toClick << line;
                }
            };
            collect(testsupport::TheExercise().UpperFrames[testsupport::TheExercise().ShownUpper],
                &AnswerKey(testsupport::TheExercise().ShownUpper));
            collect(testsupport::TheExercise().LowerFrames[testsupport::TheExercise().ShownLower],
                &AnswerKey(testsupport::TheExercise().ShownLower));
            collect(testsupport::TheExercise().EndFrame, nullptr);
        } else {
            for (int n = 1; n <= 10; ++n)
                if (!testsupport::TheExercise().StateLabels[n]->IsUncovered())
                    toClick << testsupport::TheExercise().StateLabels[n].data();
        }
        // A control with no uncovered point is skipped. The marking may then stay incomplete,
        // which does no harm here: checkMessages() judges what is really marked, not what this
        // method meant to do.
        for (QWidget* control : toClick)
            if (const std::optional<QPoint> p = UncoveredPoint(control))
                ClickThroughWindow(m_form.get(), control, *p);
        // In the other half of the cases the finished marking stays, and later random actions may
        // check it or spoil it.
        if (uniform(0, 1)) {
            note(QStringLiteral("click \"OK\""));
            ClickThroughWindow(m_form.get(), m_form->SpeedButton9, pointIn(m_form->SpeedButton9));
        }
    }

    // The marking the key asks for: every answer line of both fragments and
    // the end line ticked and no other line; all ten labels for Moore.
    bool markingIsRight() const
    {
        // Works from the labels, the lines' Tags and the answer key, not from the program's own
        // counts, so that it is a second opinion on the program's answer.
        if (!m_form->Exercise().MealyMode()) {
            for (int n = 1; n <= 10; ++n)
                if (!testsupport::TheExercise().StateLabels[n]
                    || !testsupport::TheExercise().StateLabels[n]->IsUncovered())
                    return false;
            return true;
        }
        // Fails on the first line whose tick and key disagree, whether it is an answer left out or
        // a line ticked too many.
        const auto fragmentRight = [](TFrame* frame, int digit) {
            for (TPaintLink* line : LinesOf(frame))
                if ((line->Tag() == 1) != AnswerKey(digit).isAnswer(LineNumber(line)))
                    return false;
            return true;
        };
        return fragmentRight(
                   testsupport::TheExercise().UpperFrames[testsupport::TheExercise().ShownUpper],
                   testsupport::TheExercise().ShownUpper)
            && fragmentRight(
                testsupport::TheExercise().LowerFrames[testsupport::TheExercise().ShownLower],
                testsupport::TheExercise().ShownLower)
            && testsupport::TheExercise().EndFrame->Link(kEndAnswerLine)->Tag() == 1;
    }

    // Every press of "OK" (a double-click presses it twice) shows one box,
    // and the box answers what the marking is.
    QString checkMessages(qsizetype before)
    {
        // The difference is compared exactly, so a missing box fails as well as an extra one.
        // Boxes that come without a press of "OK" are caught here too.
        const qsizetype added = m_messages.size() - before;
        if (added != m_okPressed)
            return QStringLiteral("%1 boxes after %2 presses of \"OK\": %3")
                .arg(added)
                .arg(m_okPressed)
                .arg(m_messages.texts().mid(before).join(QStringLiteral(" | ")));
        // Read once, after the action. The boxes of this action are all held against this one
        // marking.
        const bool right = markingIsRight();
        for (qsizetype i = before; i < m_messages.size(); ++i) {
            const Message& box = m_messages[i];
            // Kind and text must both fit: the right text in an error box is a fault as well.
            if (right && !(box.kind == MessageKind::Information && box.text == kRight))
                return QStringLiteral("a right marking was answered \"%1\"").arg(box.text);
            if (!right && !(box.kind == MessageKind::Error && box.text == kWrong))
                return QStringLiteral("a wrong marking was answered \"%1\"").arg(box.text);
            if (right) {
                ++m_tally.rightChecks;
            } else {
                ++m_tally.wrongChecks;
                // The model's own count. A right check costs nothing; three wrong ones take it
                // from 3 to 0, where checkClosing() expects the window to be gone. checkStage()
                // compares it with AttemptsLeft.
                --m_attempts;
            }
        }
        return {};
    }

    QString checkFrames() const
    {
        // Frames are counted twice, directly in the scheme panel and anywhere in the window. Both
        // counts must be 4, so a frame left over from an earlier scheme is found wherever it sits.
        const QList<TFrame*> stacked
            = m_form->Panel2->findChildren<TFrame*>(Qt::FindDirectChildrenOnly);
        const QList<TFrame*> everywhere = m_form->findChildren<TFrame*>();
        if (testsupport::TheExercise().SchemeShown != 1)
            return everywhere.isEmpty() ? QString()
                                        : QStringLiteral("frames before the first assembly");
        if (stacked.size() != 4 || everywhere.size() != 4)
            return QStringLiteral("%1 frames in the scheme panel, %2 in the window")
                .arg(stacked.size())
                .arg(everywhere.size());
        const QList<TFrame*> shown = frames();
        // Heights below the top of the panel's inner area, in the order of frames(): the start
        // frame at 0, the upper fragment at 25, the lower one 250 further down at 275, and the end
        // frame another 250 down at 525.
        const int tops[4] = { 0, 25, 275, 525 };
        const QRect inner = m_form->Panel2->InnerRect();
        for (int i = 0; i < 4; ++i) {
            // A frame in the registry must also be a child of the panel. This catches a null entry
            // and a registry that points at a frame other than the one shown.
            if (!shown[i] || !stacked.contains(shown[i]))
                return QStringLiteral("frame %1 of the registry is not on display").arg(i);
            if (shown[i]->geometry().topLeft() != inner.topLeft() + QPoint(0, tops[i]))
                return QStringLiteral("%1 stands at (%2, %3)")
                    .arg(shown[i]->objectName())
                    .arg(shown[i]->x())
                    .arg(shown[i]->y());
        }
        // static_cast checks nothing at run time; it relies on frames() putting the two fragments
        // at 1 and 2 and on the loop above having ruled out null.
        auto* upper = static_cast<TFragmentFrame*>(shown[1]);
        auto* lower = static_cast<TFragmentFrame*>(shown[2]);
        if (upper->Digit() != testsupport::TheExercise().ShownUpper || upper->IsLower()
            || lower->Digit() != testsupport::TheExercise().ShownLower || !lower->IsLower())
            return QStringLiteral("the fragments on display are not those of %1%2")
                .arg(testsupport::TheExercise().ShownUpper)
                .arg(testsupport::TheExercise().ShownLower);
        return {};
    }

    // RightMarks and WrongMarks of every fragment are its ticked answer lines
    // and its other ticked lines; a line the key does not make clickable is
    // never ticked, and a fragment not on display has none. No line shows
    // a tick in the Moore exercise, and a Mealy line shows one exactly when
    // it is ticked.
    QString checkTicks()
    {
        int ticked = 0;
        // Goes through both halves and every digit, not just the two fragments on display. For the
        // others frame stays null and the expected counts stay 0. With upper digit 3 on display,
        // marks still counted for upper digit 5 are a fault, though no line of that fragment can
        // be seen.
        for (int lower = 0; lower <= 1; ++lower) {
            for (int digit = 0; digit < kFragmentCount; ++digit) {
                TFrame* frame = nullptr;
                if (testsupport::TheExercise().SchemeShown == 1
                    && digit
                        == (lower ? testsupport::TheExercise().ShownLower
                                  : testsupport::TheExercise().ShownUpper))
                    frame = lower ? testsupport::TheExercise().LowerFrames[digit].data()
                                  : testsupport::TheExercise().UpperFrames[digit].data();
                int right = 0;
                int wrong = 0;
                if (frame) {
                    const FragmentKey& key = AnswerKey(digit);
                    for (TPaintLink* line : LinesOf(frame)) {
                        const int n = LineNumber(line);
                        if (line->Tag() == 1) {
                            ++ticked;
                            if (key.isAnswer(n))
                                ++right;
                            else if (key.isClickable(n))
                                ++wrong;
                            else
                                return QStringLiteral("%1 is ticked but has no click handler")
                                    .arg(nameOf(line));
                        }
                        // Tag holds whether the line is ticked, Check() whether the tick is drawn.
                        // In the Moore exercise a line with Tag 1 must still draw none; in the
                        // Mealy exercise the two must agree.
                        if (line->Check()
                            != (!testsupport::TheExercise().MooreMode() && line->Tag() == 1))
                            return QStringLiteral("%1 shows %2 tick with Tag %3")
                                .arg(nameOf(line),
                                    line->Check() ? QStringLiteral("a") : QStringLiteral("no"))
                                .arg(line->Tag());
                    }
                }
                if (RightMarksOf(digit, lower) != right || WrongMarksOf(digit, lower) != wrong)
                    return QStringLiteral(
                        "fragment %1%2 counts %3 right and %4 wrong, %5 and %6 are ticked")
                        .arg(digit)
                        .arg(lower ? QStringLiteral("L") : QString())
                        .arg(RightMarksOf(digit, lower))
                        .arg(WrongMarksOf(digit, lower))
                        .arg(right)
                        .arg(wrong);
            }
        }
        // Before the first assembly there is no end frame, and EndLinkMarks must then be 0.
        const int endTag = testsupport::TheExercise().EndFrame
            ? testsupport::TheExercise().EndFrame->Link(1)->Tag()
            : 0;
        if (testsupport::TheExercise().EndLinkMarks() != endTag)
            return QStringLiteral("EndLinkMarks is %1 with the end line's Tag %2")
                .arg(testsupport::TheExercise().EndLinkMarks())
                .arg(endTag);
        if (testsupport::TheExercise().EndFrame
            && testsupport::TheExercise().EndFrame->Link(1)->Check()
                != (!testsupport::TheExercise().MooreMode() && endTag == 1))
            return QStringLiteral("the end line's tick does not follow its Tag");
        ticked += endTag;
        // Keeps the highest total seen so far, for the summary at the end of the run.
        m_tally.ticks = std::max(m_tally.ticks, ticked);
        return {};
    }

    // Tells the two stages apart by MarkingLocked: 0 means that marking has begun. Before that the
    // choices must be open and nothing of the check may show; afterwards the choices must be
    // settled and the attempts must agree with the model. It also sets m_marking, which
    // checkClosing() reads.
    QString checkStage()
    {
        TForm1& f = *m_form;
        // The caption is made of two labels, so a change of text must reach both.
        if (f.Label7->text() != f.Label8->text())
            return QStringLiteral("the caption's layers differ");
        const bool marking = testsupport::TheExercise().MarkingLocked() == 0;
        // True once per window, at the first check that finds marking unlocked, so an exercise is
        // counted once however many actions follow.
        if (marking && !m_marking) {
            m_marking = true;
            ++(f.Exercise().MealyMode() ? m_tally.mealy : m_tally.moore);
        }
        if (!marking) {
            if (f.Label12->isVisible() || f.SpeedButton9->isVisible())
                return QStringLiteral("the check shows before \"Go\"");
            // The choice between the automata must be open exactly when a scheme has been
            // assembled: enabled too early is a fault, and so is disabled too late.
            if (f.RadioButton1->isEnabled() != (testsupport::TheExercise().SchemeShown == 1))
                return QStringLiteral(
                    "the automaton choice is %1 with testsupport::TheExercise().SchemeShown %2")
                    .arg(f.RadioButton1->isEnabled() ? QStringLiteral("enabled")
                                                     : QStringLiteral("disabled"))
                    .arg(testsupport::TheExercise().SchemeShown);
            // Compared with the selected digits, which at this stage may still differ from those
            // of the scheme on display.
            if (f.Edit3->text() != QString::number(testsupport::TheExercise().UpperIndex)
                || f.Edit4->text() != QString::number(testsupport::TheExercise().LowerIndex))
                return QStringLiteral("the digit boxes do not show the selected digits");
            for (int n = 1; n <= 10; ++n)
                if (testsupport::TheExercise().StateLabels[n])
                    return QStringLiteral("a state label before \"Go\"");
            return {};
        }
        // After two failed checks m_attempts is 1, so AttemptsLeft must be 1 and the message would
        // speak of 3 - 1 = 2 failed checks.
        if (testsupport::TheExercise().AttemptsLeft != m_attempts)
            return QStringLiteral("AttemptsLeft is %1 after %2 failed checks")
                .arg(testsupport::TheExercise().AttemptsLeft)
                .arg(3 - m_attempts);
        if (f.Label12->text()
            != QStringLiteral("Осталось: %1").arg(testsupport::TheExercise().AttemptsLeft))
            return QStringLiteral("*Осталось* reads \"%1\" with %2 attempts left")
                .arg(f.Label12->text())
                .arg(testsupport::TheExercise().AttemptsLeft);
        // Once marking has begun, the selected digits must stay those of the scheme on display,
        // because the answer key is looked up by digit.
        if (testsupport::TheExercise().UpperIndex != testsupport::TheExercise().ShownUpper
            || testsupport::TheExercise().LowerIndex != testsupport::TheExercise().ShownLower)
            return QStringLiteral("the selected digits left the scheme on display");
        if (!f.Exercise().MealyMode()) {
            for (int n = 1; n <= 10; ++n) {
                TMyLabel* label = testsupport::TheExercise().StateLabels[n];
                if (!label)
                    return QStringLiteral("state label %1 is missing").arg(n);
                // The text must follow the state of the label: its StateName once uncovered, three
                // underscores until then.
                const QString shows
                    = label->IsUncovered() ? label->StateName : QStringLiteral("___");
                if (label->text() != shows)
                    return QStringLiteral("state label %1 reads \"%2\"").arg(n).arg(label->text());
            }
        }
        return {};
    }

    QString checkClosing()
    {
        // The form object is still owned here after closing, so a closed window shows itself by no
        // longer being visible.
        const bool closed = !m_form->isVisible();
        // Both values come from the model, so the expectation does not rest on the program's own
        // count.
        const bool lastCheckFailed = m_marking && m_attempts == 0;
        if (m_exitPressed && !closed)
            return QStringLiteral("EXIT left the window open");
        if (lastCheckFailed && !closed)
            return QStringLiteral("the third failed check left the window open");
        if (!closed)
            return {};
        // EXIT goes first, so an action in which both causes apply is counted once.
        if (m_exitPressed)
            ++m_tally.closedByExit;
        else if (lastCheckFailed)
            ++m_tally.closedByCheck;
        else
            return QStringLiteral("the window closed by neither EXIT nor the third failed check"
                                  " (%1 attempts left, %2 presses of \"OK\")")
                .arg(testsupport::TheExercise().AttemptsLeft)
                .arg(m_okPressed);
        note(QStringLiteral("the window closed"));
        return {};
    }

    // Runs the checks in a fixed order and stops at the first fault, so that later checks do not
    // work on a state already known to be broken. checkStage() must come before checkClosing(),
    // which needs the m_marking it sets.
    QString checkAfterAction(qsizetype messagesBefore)
    {
        // The boxes first: they move the attempts the stage is checked by.
        QString fault = checkMessages(messagesBefore);
        if (fault.isEmpty())
            fault = checkFrames();
        if (fault.isEmpty())
            fault = checkTicks();
        if (fault.isEmpty())
            fault = checkStage();
        if (fault.isEmpty())
            fault = checkClosing();
        return fault;
    }

    const quint32 m_seed;
    const int m_steps;
    std::mt19937 m_random;
    // The recorder and the filter are declared before m_form. Members are destroyed in reverse
    // order, so the form goes first and the two are still there while it is torn down.
    MessageRecorder m_messages;
    BoxTakesTheGesture m_modality;
    std::unique_ptr<TForm1> m_form;
    int m_step = 0;
    // Presses of EXIT during the current action; run() sets this and m_okPressed to 0 before each
    // one.
    int m_exitPressed = 0;
    int m_okPressed = 0;
    // The attempts the program should have left, counted from the boxes it showed.
    int m_attempts = 3;
    bool m_marking = false;
    std::deque<QString> m_log;
    Tally m_tally;
};

} // namespace

// Runs a RandomStudent once for each seed in the table and turns the text it returns into the
// verdict.
class TestRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the substitutions are in place
    // before a window is created.
    void initTestCase() { InstallFontSubstitutions(); }

    // One number in GSA_RANDOM_SEED replaces the fixed seeds by a single row. A value that does
    // not parse is treated as if it were not given.
    void randomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        bool given = false;
        const quint32 seed = qEnvironmentVariable("GSA_RANDOM_SEED").toUInt(&given);
        if (given) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
            return;
        }
        // Fixed seeds, so that the test command gives the same verdict on
        // every run; other seeds are for GSA_RANDOM_SEED.
        for (quint32 s : kSeeds)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
    }

    void randomUse()
    {
        QFETCH(quint32, seed);
        const int steps = StepsFromEnvironment();
        qInfo("seed %u, %d steps (replay: GSA_RANDOM_SEED=%u GSA_RANDOM_STEPS=%d)", seed, steps,
            seed, steps);

        // The previews in a folder of their own, as the working directory.
        PreviewFolder previews;
        // Declared after the preview folder and so destroyed before it: a window still open after
        // a fault closes while the folder exists.
        RandomStudent student(seed, steps);
        const QString fault = student.run();
        const Tally& t = student.tally();
        // Printed before the verdict, because QVERIFY2 leaves the function on a failure and the
        // numbers of a failed run would be lost.
        qInfo("%d windows; %d Mealy and %d Moore exercises; %d right and %d wrong checks; "
              "closed %d times by EXIT and %d by the third failed check; at most %d lines ticked",
            t.windows, t.mealy, t.moore, t.rightChecks, t.wrongChecks, t.closedByExit,
            t.closedByCheck, t.ticks);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

// Written out instead of using QTEST_MAIN, so that the time limit can be set before Qt Test
// starts.
int main(int argc, char** argv)
{
    SetFunctionTimeoutFromSteps();
    QApplication app(argc, argv);
    // Font sizes in points are converted at 96 dots per inch whatever the screen reports, so that
    // layouts, and with them the points clicked, depend less on the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestRandom test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_random.moc"
