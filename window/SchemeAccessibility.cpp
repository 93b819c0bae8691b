#include "window/SchemeAccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <map>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"
#include "controls/ControlAccessibility.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "fragments/SchemeNames.h"
#include "labels/MyLabel.h"
#include "widgets/WidgetAccessibility.h"
#include "window/SchemeControls.h"

namespace {

// The flow graph of the scheme a frame is shown in: its siblings in the
// scheme panel give the two digits. A frame shown alone has its own graph.
const FlowGraph* SchemeOf(const QWidget* frame, int* place)
{
    *place = FramePlace(frame);
    if (*place < 0)
        return nullptr;
    int digits[2] = { -1, -1 };
    if (const QWidget* panel = frame->parentWidget()) {
        for (const QObject* sibling : panel->children()) {
            if (const auto* fragment = qobject_cast<const TFragmentFrame*>(sibling))
                digits[fragment->IsLower() ? 1 : 0] = fragment->Digit();
        }
    }
    if (digits[0] < 0 || digits[1] < 0) {
        *place = 0;
        if (const auto* fragment = qobject_cast<const TFragmentFrame*>(frame))
            return &FragmentFlow(fragment->Digit(), fragment->IsLower());
        return FramePlace(frame) == 3 ? &EndFlow() : &StartFlow();
    }
    static std::map<std::pair<int, int>, FlowGraph> schemes;
    auto found = schemes.find({ digits[0], digits[1] });
    if (found == schemes.end())
        found
            = schemes.emplace(std::pair { digits[0], digits[1] }, SchemeFlow(digits[0], digits[1]))
                  .first;
    return &found->second;
}

ControlMeaning Describe(const TPaintBlock& control)
{
    int place = -1;
    const FlowGraph* scheme = SchemeOf(control.parentWidget(), &place);
    if (!scheme)
        return {};
    ControlMeaning meaning;
    meaning.role = QAccessible::Graphic;
    if (qobject_cast<const TPaintLink*>(&control)) {
        const ControlLayout* row = LayoutRowOf(control);
        if (!row)
            return meaning;
        meaning.name = SpokenLineName(*scheme, place, row->lineNumber());
        const auto* frame = qobject_cast<const TFrame*>(control.parentWidget());
        meaning.toggleable = row->isClickable() && frame && frame->LinesTickable();
        meaning.enabled = frame && !frame->IsMarkingLocked();
        if (meaning.toggleable)
            meaning.role = QAccessible::CheckBox;
        return meaning;
    }
    const int vertex = scheme->vertex(control.objectName().toStdString(), place);
    if (vertex >= 0)
        meaning.name = SpokenVertexName(scheme->nodes[vertex]);
    return meaning;
}

class StateLabelAccessible : public QAccessibleWidget {
public:
    explicit StateLabelAccessible(TMyLabel* label)
        : QAccessibleWidget(label, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // What the label shows once uncovered, without the blank that
        // the caption keeps for its width.
        const QString name = QCoreApplication::translate("SchemeAccessibility", "Метка состояния");
        return label()->IsUncovered() ? name + QLatin1Char(' ') + label()->text().trimmed() : name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = label()->IsUncovered();
        return s;
    }

    QStringList actionNames() const override { return { toggleAction() }; }

    void doAction(const QString& action) override
    {
        if (action == toggleAction())
            label()->Click();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == toggleAction() ? QStringList { QStringLiteral("Space") } : QStringList {};
    }

private:
    TMyLabel* label() const { return static_cast<TMyLabel*>(widget()); }
};

QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TMyLabel*>(object))
        return new StateLabelAccessible(label);
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    static const bool installed = [] {
        InstallWidgetAccessibility();
        SetControlDescriber(Describe);
        QAccessible::installFactory(WindowAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
