#include "widgets/SpokenStatus.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

void SpeakStatus(QWidget* context, const QString& status)
{
    if (!context)
        return;
    static QPointer<QWidget> told;
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != context->window())
        target = context;
    if (told && told != target)
        told->setAccessibleDescription(QString());
    told = target;
    target->setAccessibleDescription(status);
    // The setter tells assistive technology nothing.
    QAccessibleEvent event(target, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
