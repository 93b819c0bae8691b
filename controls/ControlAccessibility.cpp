/*
 * Answers assistive technology's questions about a flowchart control by laying the describer's
 * meaning over the toolkit's own widget interface. One describer serves all controls and is called
 * afresh for each answer, so replacing it also changes what existing interfaces report. Tick state
 * is read from the line itself, and an action travels the other way, as a click on that line.
 */
#include "controls/ControlAccessibility.h"

#include <QAccessibleWidget>

#include "controls/PaintLink.h"

namespace {

ControlDescriber& Describer()
{
    static ControlDescriber describer;
    return describer;
}

// Asked of the describer on every question, never kept: the interface lives
// as long as its control, while what the control stands for follows the
// exercise (a line stops being tickable in the Moore exercise).
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(TPaintBlock* control)
        : QAccessibleWidget(control)
    {
    }

    QAccessible::Role role() const override { return meaning().role; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = meaning().name;
            return name.isEmpty() ? QAccessibleWidget::text(t) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const ControlMeaning m = meaning();
        if (m.toggleable) {
            s.checkable = true;
            // A shown answer is the key's tick, not the student's.
            s.checked = line() && line()->Check() && !line()->IsShownAnswer();
            // Only ever adds the flag: a widget the base class reports as disabled stays so even
            // when the describer says enabled.
            if (!m.enabled)
                s.disabled = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        const ControlMeaning m = meaning();
        // A toggleable control that is no line is still reported as checkable, but unchecked and
        // without an action.
        if (m.toggleable && m.enabled && line())
            return { toggleAction() };
        return {};
    }

    void doAction(const QString& action) override
    {
        if (action == toggleAction() && line() && meaning().toggleable)
            line()->Click();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == toggleAction() && meaning().toggleable)
            return { QStringLiteral("Space") };
        return {};
    }

private:
    ControlMeaning meaning() const
    {
        const auto* control = static_cast<const TPaintBlock*>(widget());
        // Calling an empty std::function would throw; the default meaning returned instead is an
        // unnamed client area that cannot be toggled.
        if (!Describer() || !control)
            return {};
        return Describer()(*control);
    }
    TPaintLink* line() const { return qobject_cast<TPaintLink*>(widget()); }
};

} // namespace

void SetControlDescriber(ControlDescriber describer) { Describer() = std::move(describer); }

QAccessibleInterface* ControlAccessibleInterface(QObject* object)
{
    auto* control = qobject_cast<TPaintBlock*>(object);
    return control ? new ControlAccessible(control) : nullptr;
}

void NotifyCheckedChanged(QObject* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // The flag marks which state changed, not its new value, so it is true for unticking too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}
