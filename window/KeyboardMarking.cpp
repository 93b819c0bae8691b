/*
 * Builds the window's Tab order stage by stage and filters events to draw a focus box round scheme
 * controls and work them from the keys. orderSelector runs once the controls are in the window,
 * leaveSelector before the selector's controls are deleted, and startMarking after the scheme's
 * frames and labels exist. startMarking fills m_controls, which step and paintMark then search.
 * The box is no widget: updateMark asks the frame to repaint, and paintMark decides during that
 * paint whether to draw it.
 */
#include "window/KeyboardMarking.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

#include "controls/PaintLink.h"
#include "labels/MyLabel.h"
#include "window/Exercise.h"
#include "window/SchemeControls.h"
#include "window/Unit1.h"

namespace {

// Room kept around the focused control when the view scrolls to it.
constexpr int kViewMargin = 8;

// Links each widget to the last one that was not null, so a gap closes: A, null, B gives A then B.
// Both ends of a link must already be in the same window.
void Chain(const std::vector<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

KeyboardMarking::KeyboardMarking(TForm1* form)
    : QObject(form)
    , m_form(form)
{
    // Focus on another control, or on none, leaves m_exitFocus as it was: moving from a radio
    // button to SpeedButton8 still counts as RadioButton.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now == m_form->BitBtn1)
            m_exitFocus = ExitFocus::Exit;
        else if (now && now->window() == m_form && qobject_cast<QRadioButton*>(now))
            m_exitFocus = ExitFocus::RadioButton;
        keepExitLook();
    });
    m_form->installEventFilter(this);
}

void KeyboardMarking::keepExitLook()
{
    // Runs after the focus events, in which the button itself sets and
    // clears its default look as it gains and loses the focus.
    if (QPushButton* exit = m_form->BitBtn1)
        exit->setDefault(m_exitFocus == ExitFocus::Exit && m_form->isActiveWindow());
}

void KeyboardMarking::orderSelector()
{
    TForm1* f = m_form;
    Chain({ f->SpeedButton2, f->SpeedButton1, f->SpeedButton4, f->SpeedButton3, f->SpeedButton6,
        f->SpeedButton7, f->SpeedButton5, f->RadioButton1, f->RadioButton2, f->SpeedButton8,
        f->SpeedButton9, f->BitBtn1 });
    if (f->SpeedButton2)
        f->SpeedButton2->setFocus(Qt::OtherFocusReason);
    m_exitFocus = ExitFocus::Exit; // as at start-up, also for a new exercise
    keepExitLook();
}

void KeyboardMarking::leaveSelector()
{
    m_exitFocus = ExitFocus::None; // the radio buttons that held it go
    if (QWidget* focused = m_form->focusWidget())
        focused->clearFocus();
}

void KeyboardMarking::startMarking()
{
    m_controls.clear();
    const Exercise& exercise = m_form->Exercise();
    std::vector<QWidget*> frames;
    for (TFrame* frame : exercise.framesOnDisplay())
        frames.push_back(frame);
    // SpeedButton8 is hidden by now, so Tab passes over it, but it still ties the scheme's
    // controls to their place in the chain.
    std::vector<QWidget*> order { m_form->SpeedButton8 };
    for (QWidget* control : MarkableControls(frames, exercise.MooreMode())) {
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
        m_controls.emplace_back(control);
        order.push_back(control);
    }
    order.push_back(m_form->SpeedButton9);
    order.push_back(m_form->BitBtn1);
    Chain(order);
    for (QWidget* frame : frames) {
        if (frame)
            frame->installEventFilter(this);
    }
    if (!m_controls.empty())
        m_controls.front()->setFocus(Qt::OtherFocusReason);
    else
        m_form->SpeedButton9->setFocus(Qt::OtherFocusReason);
}

void KeyboardMarking::joinAfterCheck(const std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> order { m_form->SpeedButton9 };
    order.insert(order.end(), controls.begin(), controls.end());
    order.push_back(m_form->BitBtn1);
    Chain(order);
}

void KeyboardMarking::watchMouse()
{
    // The platform window exists only once the window is created natively, so an early call does
    // nothing and may be repeated; the flag keeps a later call from installing the filter again.
    if (m_watchingMouse || !m_form->windowHandle())
        return;
    m_form->windowHandle()->installEventFilter(this);
    m_watchingMouse = true;
}

bool KeyboardMarking::focusShown() const
{
    return m_form->testAttribute(Qt::WA_KeyboardFocusChange);
}

// updateMark and paintMark share this box, so the area repainted is the area drawn. A label at
// (10, 20) of 50 by 16 gives (9, 19) of 52 by 18.
QRect KeyboardMarking::markRect(const QWidget* control)
{
    if (const auto* line = qobject_cast<const TPaintLink*>(control)) {
        // Round the strokes, within the frame.
        const QRect frame = line->parentWidget() ? line->parentWidget()->rect() : QRect();
        return StrokeBounds(*line).adjusted(-2, -2, 2, 2) & frame;
    }
    // Round an opaque label, just outside it.
    return control->geometry().adjusted(-1, -1, 1, 1);
}

void KeyboardMarking::updateMark(QWidget* control)
{
    if (control && control->parentWidget())
        control->parentWidget()->update(markRect(control));
}

// Runs from the filter, before the frame handles its own paint event, so what the frame then
// paints lies over the box. The painter must end here, as a device takes one painter at a time.
void KeyboardMarking::paintMark(QWidget* frame)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->parentWidget() != frame || !focusShown())
        return;
    const auto known = std::find(m_controls.begin(), m_controls.end(), focused);
    if (known == m_controls.end())
        return;
    QPainter p(frame);
    QPen pen(frame->palette().color(QPalette::Highlight), 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more each way than its size: for a 52 by 18
    // box it is given 51 by 17 and stays within the repainted area.
    p.drawRect(markRect(focused).adjusted(0, 0, -1, -1));
}

void KeyboardMarking::step(QWidget* from, int delta)
{
    const auto at = std::find(m_controls.begin(), m_controls.end(), from);
    if (at == m_controls.end())
        return;
    const auto index = (at - m_controls.begin()) + delta;
    // No wrapping: from the first of three, -1 gives index -1, and from the last, +1 gives 3, and
    // both stop here. A control deleted since reads null and stops the step too.
    if (index < 0 || index >= std::ssize(m_controls) || !m_controls[index])
        return;
    // Arrows are keyboard navigation as Tab is: the focus shows.
    m_form->setAttribute(Qt::WA_KeyboardFocusChange);
    // The attribute has to be set by now, as the FocusIn this raises reads it to decide on
    // scrolling.
    m_controls[index]->setFocus(delta > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool KeyboardMarking::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (watched == m_form) {
            // Only None turns into Exit: a radio button keeps its part while a message box is up.
            if (event->type() == QEvent::WindowActivate && m_exitFocus == ExitFocus::None)
                m_exitFocus = ExitFocus::Exit;
            keepExitLook();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == m_form->windowHandle() && focusShown()) {
            // The mouse has taken over: no focus mark until the keyboard
            // moves the focus again.
            m_form->setAttribute(Qt::WA_KeyboardFocusChange, false);
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->update();
                updateMark(focused);
            }
        }
        break;
    case QEvent::Paint:
        if (auto* frame = qobject_cast<QWidget*>(watched); frame && FramePlace(frame) >= 0)
            paintMark(frame);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (auto* control = qobject_cast<QWidget*>(watched); control && FramePlace(control) < 0) {
            updateMark(control);
            if (event->type() == QEvent::FocusIn && focusShown())
                m_form->ScrollBox->ensureWidgetVisible(control, kViewMargin, kViewMargin);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (auto* control = qobject_cast<QWidget*>(watched);
            control && FramePlace(control) < 0 && control->parentWidget()) {
            // A label that shrinks as it is uncovered, or steps aside: the
            // mark round where it was goes too.
            QRect was = control->geometry();
            // The event comes after the change, so the geometry is already new and only the
            // changed half is put back: a label shrunk from 50 to 20 wide repaints its old 50.
            if (event->type() == QEvent::Resize)
                was.setSize(static_cast<QResizeEvent*>(event)->oldSize());
            else
                was.moveTopLeft(static_cast<QMoveEvent*>(event)->oldPos());
            if (was.isValid())
                control->parentWidget()->update(was.adjusted(-1, -1, 1, 1));
            updateMark(control);
        }
        break;
    case QEvent::KeyPress: {
        auto* control = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!control || FramePlace(control) >= 0 || key->modifiers() != Qt::NoModifier)
            break;
        if (key->isAutoRepeat() && key->key() == Qt::Key_Space)
            return true; // one tick per press, as one click
        switch (key->key()) {
        case Qt::Key_Space:
            if (auto* line = qobject_cast<TPaintLink*>(control))
                line->Click();
            else if (auto* label = qobject_cast<TMyLabel*>(control))
                label->Click();
            return true;
        case Qt::Key_Up:
            // Taken even at either end, where step does nothing; passed on, the key could reach
            // the scroll area and scroll the view.
            step(control, -1);
            return true;
        case Qt::Key_Down:
            step(control, +1);
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
