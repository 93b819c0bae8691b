#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class TPaintBlock;

// What a flowchart control is to assistive technology. The controls know how
// they look; what each stands for in the scheme (its name, whether a student
// may tick it) is known above them, which sets the describer.
struct ControlMeaning {
    QAccessible::Role role = QAccessible::Client;
    QString name;
    bool toggleable = false; // a line the student ticks: a check box
    bool enabled = true; // the toggle does something now
};

using ControlDescriber = std::function<ControlMeaning(const TPaintBlock&)>;

// An empty describer leaves every control an unnamed client area.
void SetControlDescriber(ControlDescriber describer);

// The accessible interface of a control, answered directly for speed (see
// PaintBlock.cpp); nullptr for anything that is no control.
QAccessibleInterface* ControlAccessibleInterface(QObject* object);

// Tells assistive technology that a check box's checked state changed: a
// line's tick came or went, a state label was uncovered or covered.
void NotifyCheckedChanged(QObject* control);
