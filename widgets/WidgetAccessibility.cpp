#include "widgets/WidgetAccessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>

#include "widgets/DigitBox.h"
#include "widgets/Panel.h"

namespace {

const char* const kShadowLayer = "gsaShadowLayer";

class DigitBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DigitBoxAccessible(TDigitBox* box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is also the description, which screen readers speak
        // after the name where they read no value of static text.
        if (t == QAccessible::Value || t == QAccessible::Description)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast moves the pointer to the second base; a bare this passed as void* would be read
        // as the wrong type.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override
    {
        bool ok = false;
        // Empty or non-numeric text gives an invalid variant, so it is not reported as the digit
        // 0.
        const int digit = box()->text().toInt(&ok);
        return ok ? QVariant(digit) : QVariant();
    }
    void setCurrentValue(const QVariant&) override { } // read-only
    QVariant maximumValue() const override { return 9; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TDigitBox* box() const { return static_cast<TDigitBox*>(widget()); }
};

// A panel whose children are its widgets but the shadow layers.
class PanelAccessible : public ChosenChildrenAccessible {
public:
    explicit PanelAccessible(TPanel* panel)
        : ChosenChildrenAccessible(panel, QAccessible::Pane)
    {
    }

private:
    QList<QWidget*> keptChildren() const override
    {
        QList<QWidget*> kept;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !IsShadowLayer(w))
                kept.append(w);
        }
        return kept;
    }
};

// Null for other classes lets Qt go on to its other factories.
QAccessibleInterface* WidgetAccessible(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<TDigitBox*>(object))
        return new DigitBoxAccessible(box);
    if (auto* panel = qobject_cast<TPanel*>(object))
        return new PanelAccessible(panel);
    return nullptr;
}

} // namespace

void InstallWidgetAccessibility()
{
    static const bool installed = (QAccessible::installFactory(WidgetAccessible), true);
    Q_UNUSED(installed)
}

void MarkShadowLayer(QLabel* white) { white->setProperty(kShadowLayer, true); }

// An unmarked widget has no such property, and the invalid variant then reads as false.
bool IsShadowLayer(const QWidget* widget) { return widget->property(kShadowLayer).toBool(); }

namespace {

QAccessible::UpdateHandler g_beforeSilence = nullptr;

void PassToEarlierHandler(QAccessibleEvent* event)
{
    if (g_beforeSilence)
        g_beforeSilence(event);
}

} // namespace

SilentAccessibility::SilentAccessibility()
    : m_previous(QAccessible::installUpdateHandler(PassToEarlierHandler))
{
    if (m_previous != PassToEarlierHandler)
        g_beforeSilence = m_previous;
}

SilentAccessibility::~SilentAccessibility() { QAccessible::installUpdateHandler(m_previous); }

ChosenChildrenAccessible::ChosenChildrenAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

int ChosenChildrenAccessible::childCount() const { return int(keptChildren().size()); }

QAccessibleInterface* ChosenChildrenAccessible::child(int index) const
{
    const QList<QWidget*> kept = keptChildren();
    if (index < 0 || index >= kept.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(kept.at(index));
}

int ChosenChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return int(keptChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}
