#include "window/SchemeAccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <QLabel>
#include <QSet>
#include <QToolButton>

#include <map>
#include <set>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/FlowGraph.h"
#include "controls/ControlAccessibility.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "fragments/SchemeNames.h"
#include "labels/MyLabel.h"
#include "widgets/WidgetAccessibility.h"
#include "window/Exercise.h"
#include "window/Mode.h"
#include "window/SchemeControls.h"
#include "window/Unit1.h"

namespace {

// The digits of the scheme a frame is shown in, from its siblings in the
// scheme panel; -1 for a fragment it lacks.
std::pair<int, int> SchemeDigits(const QWidget* frame)
{
    int digits[2] = { -1, -1 };
    if (const QWidget* panel = frame->parentWidget()) {
        for (const QObject* sibling : panel->children()) {
            if (const auto* fragment = qobject_cast<const TFragmentFrame*>(sibling))
                digits[fragment->IsLower() ? 1 : 0] = fragment->Digit();
        }
    }
    return { digits[0], digits[1] };
}

// The flow graph of the scheme a frame is shown in. A frame shown alone has
// its own graph.
const FlowGraph* SchemeOf(const QWidget* frame, int* place)
{
    *place = FramePlace(frame);
    if (*place < 0)
        return nullptr;
    const auto [upper, lower] = SchemeDigits(frame);
    const int digits[2] = { upper, lower };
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

// The state a ticked line stands for where its name tag shows it beside
// the line (after a right practice check); empty otherwise.
QString StateOfTick(const TPaintLink& line, int place)
{
    const auto* form = qobject_cast<const TForm1*>(line.window());
    const QWidget* frame = line.parentWidget();
    const ControlLayout* row = LayoutRowOf(line);
    if (!line.Check() || !form || !frame || !row || !form->Mode().isOver())
        return {};
    for (const MealyMark& mark : form->Exercise().Solution.marks) {
        if (int(mark.part) != place || mark.line != row->lineNumber())
            continue;
        const auto* tag = frame->findChild<const QLabel*>(
            QStringLiteral("StateName_") + mark.state, Qt::FindDirectChildrenOnly);
        return tag && tag->isVisible() ? mark.state : QString();
    }
    return {};
}

// The lines without a click handler whose name repeats one with a handler
// in the scheme of these digits, by (frame place, line number): a reader
// skips them, since the student meets the same way as a check box.
const std::set<std::pair<int, int>>& RepeatedLines(const FlowGraph& scheme, int upper, int lower)
{
    static std::map<std::pair<int, int>, std::set<std::pair<int, int>>> repeated;
    auto found = repeated.find({ upper, lower });
    if (found != repeated.end())
        return found->second;
    const FrameLayout* layouts[] = { &StartLayout(), &FragmentLayout(upper, false),
        &FragmentLayout(lower, true), &EndLayout() };
    QSet<QString> clickable;
    std::vector<std::pair<std::pair<int, int>, QString>> others;
    for (int place = 0; place < 4; ++place) {
        for (const ControlLayout& row : layouts[place]->controls) {
            if (!row.isLink())
                continue;
            // Without the number: the way the line stands for.
            QString way = SpokenLineName(scheme, place, row.lineNumber());
            way = way.mid(way.indexOf(QLatin1Char(':')));
            if (row.isClickable())
                clickable.insert(way);
            else
                others.push_back({ { place, row.lineNumber() }, way });
        }
    }
    std::set<std::pair<int, int>> lines;
    for (const auto& [line, way] : others) {
        if (clickable.contains(way))
            lines.insert(line);
    }
    return repeated.emplace(std::pair { upper, lower }, std::move(lines)).first->second;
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
        const QString state = StateOfTick(static_cast<const TPaintLink&>(control), place);
        if (!state.isEmpty())
            meaning.name
                += QCoreApplication::translate("SchemeAccessibility", " — состояние ") + state;
        const auto* frame = qobject_cast<const TFrame*>(control.parentWidget());
        meaning.toggleable = row->isClickable() && frame && frame->LinesTickable();
        meaning.enabled = frame && !frame->IsMarkingLocked();
        if (meaning.toggleable)
            meaning.role = QAccessible::CheckBox;
        return meaning;
    }
    const int vertex = scheme->vertex(control.objectName().toStdString(), place);
    if (vertex >= 0)
        meaning.name = SpokenVertexName(*scheme, vertex);
    return meaning;
}

// Where a label stands, by the vertex beside it («у «Y7»»).
QString BesideVertex(const TMyLabel& label)
{
    if (label.BesideControl.isEmpty())
        return {};
    int place = -1;
    const FlowGraph* scheme = SchemeOf(label.parentWidget(), &place);
    if (!scheme)
        return {};
    if (scheme->frames.size() == 4)
        place = label.BesidePlace;
    return SpokenPlaceBeside(*scheme, scheme->vertex(label.BesideControl.toStdString(), place));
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
        // the caption keeps for its width, and the vertex it stands beside.
        QString name = QCoreApplication::translate("SchemeAccessibility", "Метка состояния");
        if (label()->IsUncovered())
            name += QLatin1Char(' ') + label()->text().trimmed();
        const QString beside = BesideVertex(*label());
        return beside.isEmpty() ? name : name + QLatin1Char(' ') + beside;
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

// A frame of the scheme: a named group of its vertices, its lines and its
// state labels. The practice's name tags are left out (a ticked line's name
// tells its state), and so are the lines that repeat a check box's way.
class FrameAccessible : public ChosenChildrenAccessible {
public:
    explicit FrameAccessible(TFrame* frame)
        : ChosenChildrenAccessible(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* fragment = qobject_cast<const TFragmentFrame*>(widget());
        return SpokenFrameName(FramePlace(widget()), fragment ? fragment->Digit() : 0);
    }

private:
    QList<QWidget*> keptChildren() const override
    {
        int place = -1;
        const FlowGraph* scheme = SchemeOf(widget(), &place);
        const std::set<std::pair<int, int>>* repeated = nullptr;
        if (scheme && scheme->frames.size() == 4) {
            const auto [upper, lower] = SchemeDigits(widget());
            repeated = &RepeatedLines(*scheme, upper, lower);
        }
        QList<QWidget*> kept;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (!w || w->isWindow())
                continue;
            if (qobject_cast<QLabel*>(w) && !qobject_cast<TMyLabel*>(w))
                continue; // a name tag
            if (auto* line = qobject_cast<TPaintLink*>(w); line && repeated) {
                const ControlLayout* row = LayoutRowOf(*line);
                if (row && repeated->count({ place, row->lineNumber() }))
                    continue;
            }
            kept.append(w);
        }
        return kept;
    }
};

QAccessibleInterface* WindowAccessible(const QString&, QObject* object)
{
    if (auto* frame = qobject_cast<TFrame*>(object); frame && FramePlace(frame) >= 0)
        return new FrameAccessible(frame);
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
        // Qt asks the last installed factory first, so this one sees a TMyLabel before those
        // installed earlier.
        QAccessible::installFactory(WindowAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
