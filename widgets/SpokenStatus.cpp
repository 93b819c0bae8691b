#include "widgets/SpokenStatus.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QComboBox>
#include <QHash>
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

// A notification without pixels, one per window: readers speak a
// notification's name the moment it is shown, whereas this toolkit's bridge
// sends a name change without the new name, which readers cannot speak.
class Notice : public QAccessibleObject {
public:
    Notice(QObject* holder, QWidget* window)
        : QAccessibleObject(holder)
        , m_window(window)
    {
    }
    QAccessibleInterface* parent() const override
    {
        return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_status : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    void tell(const QString& status) { m_status = status; }

private:
    QPointer<QWidget> m_window;
    QString m_status;
};

// The object behind each window's notice. Not a child of the window, whose
// object tree stays as the program built it; it goes with the window.
QHash<const QWidget*, QObject*>& Holders()
{
    static QHash<const QWidget*, QObject*> holders;
    return holders;
}

Notice* NoticeOf(QWidget* window)
{
    QObject* holder = Holders().value(window);
    if (!holder) {
        holder = new QObject;
        Holders().insert(window, holder);
        QObject::connect(window, &QObject::destroyed, holder, [window, holder] {
            Holders().remove(window);
            delete holder;
        });
        // The cache owns the interface and drops it with its object.
        QAccessible::registerAccessibleInterface(new Notice(holder, window));
    }
    return static_cast<Notice*>(QAccessible::queryAccessibleInterface(holder));
}

void Announce(QWidget* window, const QString& status)
{
    Notice* notice = NoticeOf(window);
    notice->tell(status);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
    // Read again with the control when the reader is asked where the focus
    // is; the description holds the status alone.
    const QString name
        = told.spokenName.isEmpty() ? status : told.spokenName + QStringLiteral(" — ") + status;
    target->setAccessibleDescription(status);
    target->setAccessibleName(name);
    Announce(context->window(), status);
}

QAccessibleInterface* StatusNotice(const QWidget* window)
{
    QObject* holder = Holders().value(window);
    return holder ? QAccessible::queryAccessibleInterface(holder) : nullptr;
}
