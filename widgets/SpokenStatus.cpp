#include "widgets/SpokenStatus.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

void SpeakStatus(QWidget* context, const QString& status)
{
    if (!context)
        return;
    static QPointer<QWidget> told;
    // The window's focus widget, also while another window is active: the
    // reader reads it as the window comes back.
    QWidget* target = context->window()->focusWidget();
    if (!target)
        target = context;
    if (told && told != target)
        told->setAccessibleDescription(QString());
    told = target;
    if (target->accessibleDescription() != status) {
        target->setAccessibleDescription(status); // which tells of the change
        return;
    }
    // Unchanged, so the setter would tell nothing.
    QAccessibleEvent event(target, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
