#include "widgets/SpokenStatus.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWidget>

namespace {

// The control that carries a status, and its own name to go back to.
struct Told {
    QPointer<QWidget> widget;
    QString ownName; // its accessible name as set, usually empty
    QString spokenName; // what it is called without the status
};

Told& Current()
{
    static Told told;
    return told;
}

void Forget()
{
    Told& told = Current();
    if (told.widget) {
        told.widget->setAccessibleName(told.ownName);
        told.widget->setAccessibleDescription(QString());
    }
    told = {};
}

} // namespace

void SpeakStatus(QWidget* context, const QString& status)
{
    if (!context)
        return;
    static const bool watching = [] {
        // Once the focus has gone on, the status is old news.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget*) {
            if (old && old == Current().widget)
                Forget();
        });
        return true;
    }();
    Q_UNUSED(watching)
    // The window's focus widget, also while another window is active: the
    // reader reads it as the window comes back.
    QWidget* target = context->window()->focusWidget();
    if (!target)
        target = context;
    if (Current().widget != target) {
        Forget();
        // A combo box is named by its value: the status is its new name.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(target);
        const QString spoken = qobject_cast<QComboBox*>(target) || !a ? target->accessibleName()
                                                                      : a->text(QAccessible::Name);
        Current() = { target, target->accessibleName(), spoken };
    }
    const Told& told = Current();
    // Readers speak a new name of the focused control (the description's
    // change event of this toolkit carries no text, which they need); the
    // description holds the status alone.
    const QString name
        = told.spokenName.isEmpty() ? status : told.spokenName + QStringLiteral(" — ") + status;
    target->setAccessibleDescription(status);
    target->setAccessibleName(name);
}
