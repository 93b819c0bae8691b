#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;
class TForm1;

// The exercise by keyboard. The focus order is the selector's stepping
// buttons (upper, then lower), "Показать", the radio buttons, "Go", then,
// once marking starts, the scheme's markable controls from top to bottom,
// "OK" and EXIT. Tab and Shift+Tab, and Up and Down among the scheme's
// controls, move the focus; Space ticks the focused line or uncovers the
// focused label, by the same event a click raises. The focused scheme
// control shows a dotted one-pixel box in the highlight colour, drawn by its
// frame beneath every control so that it hides no stroke, and only while
// the focus came from the keyboard (the window's keyboard-focus state,
// which the style's own focus marks follow too); a mouse press ends that
// state. The scroll area keeps the focused control in view.
class KeyboardMarking : public QObject {
    Q_OBJECT

public:
    explicit KeyboardMarking(TForm1* form);

    // The selector's, the choice's and the check's order; the first
    // stepping button takes the focus.
    void orderSelector();
    // Before the selector goes: no control that is about to vanish passes
    // the focus on along the order (which would reach EXIT).
    void leaveSelector();
    // The scheme's controls join the order between "Go" and "OK", and the
    // first of them takes the focus.
    void startMarking();
    // Controls that take the place of "OK" (practice mode's end buttons):
    // they follow "OK" in the order given, before EXIT.
    void joinAfterCheck(const std::vector<QWidget*>& controls);
    // Follows the mouse presses of the window's platform window, once it
    // has one.
    void watchMouse();
    // EXIT keeps the look it had when the focus was its own: it took the
    // focus at start-up, gave it to a radio button clicked or reached by
    // Tab, lost it with the radio buttons at "Go", and took it back whenever
    // the window was activated again (after every message box). While that
    // focus would be EXIT's and the window is active, EXIT is drawn as the
    // default button, as it drew itself then. The window is no dialog, so
    // Enter does not press it: only the look stays.
    void keepExitLook();

    // The scheme's controls in focus order.
    const std::vector<QPointer<QWidget>>& schemeControls() const { return m_controls; }

    // The box of the focus mark of a scheme control, in its frame.
    static QRect markRect(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool focusShown() const;
    void step(QWidget* from, int delta);
    void updateMark(QWidget* control);
    void paintMark(QWidget* frame);

    TForm1* m_form;
    // Where the focus would be had EXIT kept its old part.
    enum class ExitFocus { Exit, RadioButton, None } m_exitFocus = ExitFocus::Exit;
    std::vector<QPointer<QWidget>> m_controls;
    bool m_watchingMouse = false;
};
