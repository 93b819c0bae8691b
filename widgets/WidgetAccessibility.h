#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

class QLabel;
class QWidget;

// What the window's generic widgets are to assistive technology: a digit box
// is static text named by its role in the layout with its digit as value; a
// panel leaves out the white layer of each shadow caption, so that a
// caption is read once. Installed once; later calls do nothing.
void InstallWidgetAccessibility();

// Marks the white layer of a two-layer shadow caption, which its panel then
// hides from assistive technology.
void MarkShadowLayer(QLabel* white);
bool IsShadowLayer(const QWidget* widget);

// While one lives, nothing is told to assistive technology (an update
// handler installed before it still hears everything). For a part of the
// window that goes as a whole: hidden or destroyed, each of its widgets
// tells that it hides, from an object gone before a reader can ask it.
class SilentAccessibility {
public:
    SilentAccessibility();
    ~SilentAccessibility();
    SilentAccessibility(const SilentAccessibility&) = delete;
    SilentAccessibility& operator=(const SilentAccessibility&) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// A widget whose accessible children are some of its child widgets, as
// keptChildren() chooses them, in their order.
class ChosenChildrenAccessible : public QAccessibleWidget {
public:
    ChosenChildrenAccessible(QWidget* widget, QAccessible::Role role);
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    virtual QList<QWidget*> keptChildren() const = 0;
};
