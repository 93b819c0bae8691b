/*
 * Shows table rows as an automaton's graph and lets the user choose a transition or a state in it.
 * setRows builds the graph, lays it out again only when its DOT text changes, and renews the
 * marks; painting and hit tests then share graphToPane to go between layout and widget
 * coordinates. Inside, transitions and states are indices into the current graph, while callers
 * deal in row numbers and state names, so the public methods and signals translate. The accessible
 * classes read the same graph and marks when asked.
 */
#include "window/StateGraphPane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "graph/GraphDot.h"
#include "graph/LabelPlacement.h"
#include "widgets/Languages.h"

namespace {

constexpr TranslatedText kTitle { "StateGraphPane",
    QT_TRANSLATE_NOOP("StateGraphPane", "Граф автомата") };
constexpr int kTitleHeight = 20;
constexpr double kLargestScale = 1.25;
// How near a press must come to a curve, in graph units, to choose it.
constexpr double kReach = 5;

// A transition to assistive technology: an item of the pane's list, named
// in words, selected with its row.
class TransitionItem : public QAccessibleInterface {
public:
    TransitionItem(StateGraphPane* pane, int transition)
        : m_pane(pane)
        , m_transition(transition)
    {
    }

    // An item can outlast its pane or the rows it was made for. The methods that index the
    // transitions test this first.
    bool isValid() const override
    {
        return m_pane && m_transition < int(m_pane->graph().transitions.size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pane ? m_pane->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_pane);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_pane->graph().transitionWords(m_transition)
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The label's box, widened to whole pixels, stands for the transition on the screen; only
        // its corner needs mapping, as the size stays the same.
        const QRectF box = m_pane->rowRect(m_pane->graph().transitions[m_transition].row);
        return QRect(
            m_pane->mapToGlobal(box.toAlignedRect().topLeft()), box.toAlignedRect().size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        // selectedRow() is -1 when nothing is chosen, so the last test keeps a transition with a
        // negative row from passing as selected.
        s.selected = isValid()
            && m_pane->selectedRow() == m_pane->graph().transitions[m_transition].row
            && m_pane->selectedRow() >= 0;
        return s;
    }

private:
    QPointer<StateGraphPane> m_pane;
    int m_transition;
};

} // namespace

// The pane to assistive technology: a list named «Граф автомата», an item
// per transition. The items are made when asked and kept while the graph
// has as many transitions.
class StateGraphPaneAccessible : public QAccessibleWidget {
public:
    explicit StateGraphPaneAccessible(StateGraphPane* pane)
        : QAccessibleWidget(pane, QAccessible::List, kTitle)
    {
    }
    ~StateGraphPaneAccessible() override { forget(); }

    int childCount() const override { return int(pane()->graph().transitions.size()); }
    // Items hold only an index and read their text from the graph when asked, so they stay usable
    // after rows change as long as the count is the same. The const_cast is there because Qt's
    // method is const while the items are made on demand.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (m_items.size() != std::size_t(childCount()))
            const_cast<StateGraphPaneAccessible*>(this)->remake();
        return QAccessible::accessibleInterface(m_items[std::size_t(index)]);
    }
    // Only items already made are searched, so this gives -1 until child() has been called.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (QAccessible::accessibleInterface(m_items[i]) == child)
                return int(i);
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return kTitle;
        if (t == QAccessible::Description && pane()->graph().transitions.empty())
            return QCoreApplication::translate("StateGraphPane", "переходов нет");
        return QAccessibleWidget::text(t);
    }

private:
    StateGraphPane* pane() const { return static_cast<StateGraphPane*>(widget()); }
    // Registered interfaces belong to Qt's cache and must be deleted through their ids; dropping
    // the ids alone would leave them there.
    void forget()
    {
        for (const QAccessible::Id id : m_items)
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }
    void remake()
    {
        forget();
        for (int i = 0; i < childCount(); ++i)
            m_items.push_back(
                QAccessible::registerAccessibleInterface(new TransitionItem(pane(), i)));
    }
    std::vector<QAccessible::Id> m_items;
};

namespace {

QAccessibleInterface* PaneAccessibility(const QString& key, QObject* object)
{
    // Qt tries the factories with the class names of the object's hierarchy; nullptr lets it go on
    // to the next one.
    if (key == QLatin1String("StateGraphPane"))
        if (auto* pane = qobject_cast<StateGraphPane*>(object))
            return new StateGraphPaneAccessible(pane);
    return nullptr;
}

} // namespace

StateGraphPane::StateGraphPane(QWidget* parent)
    : QWidget(parent)
{
    // The static makes the installation run once, however many panes are created.
    static const bool installed = [] {
        QAccessible::installFactory(PaneAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("StateGraphPane"));
    setAccessibleName(kTitle);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StateGraphPane::~StateGraphPane() = default;

void StateGraphPane::setRows(
    Automaton automaton, const std::vector<TableRow>& rows, const std::vector<bool>& faulty)
{
    // Both are read before m_graph is replaced, because the marks are indices into the old graph.
    // Row number and state name can be looked up again in the new one.
    const int selectedRow = this->selectedRow();
    const QString selectedState = this->selectedState();
    StateGraph graph = RowsGraph(automaton, rows);
    const QByteArray shown = DotText(graph, QStringLiteral("pane"));
    // Equal DOT text means the same picture, so the costly layout and the curves made from it are
    // kept.
    const bool changed = shown != m_shown;
    const int transitionsBefore = int(m_graph.transitions.size());
    m_graph = std::move(graph);
    if (changed) {
        m_shown = shown;
        m_geometry = LayOutGraph(m_graph);
        ++m_layouts;
        m_curves.clear();
        for (const TransitionPlace& where : m_geometry.transitions)
            m_curves.push_back(CurvePoints(where));
    }
    // Faults come by row, marks go by transition. A row past the end of faulty counts as right:
    // with three flags, a transition from row 3 stays unmarked.
    m_marks.faulty.assign(m_graph.transitions.size(), false);
    for (std::size_t t = 0; t < m_graph.transitions.size(); ++t) {
        const std::size_t row = std::size_t(m_graph.transitions[t].row);
        m_marks.faulty[t] = row < faulty.size() && faulty[row];
    }
    // The old index may now mean another transition. Clearing it first also makes selectRow see a
    // change and announce the selection again.
    m_marks.selectedTransition = -1;
    selectRow(selectedRow);
    m_marks.selectedState = m_graph.stateIndex(selectedState);
    if (changed && transitionsBefore != int(m_graph.transitions.size())) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

// A negative row ends the loop at once and so clears the selection. No rowSelected follows, so a
// caller that sets the row does not hear its own choice back.
void StateGraphPane::selectRow(int row)
{
    int transition = -1;
    for (std::size_t t = 0; t < m_graph.transitions.size() && row >= 0; ++t)
        if (m_graph.transitions[t].row == row)
            transition = int(t);
    selectTransition(transition, false);
}

int StateGraphPane::selectedRow() const
{
    const int t = m_marks.selectedTransition;
    return t >= 0 && t < int(m_graph.transitions.size()) ? m_graph.transitions[std::size_t(t)].row
                                                         : -1;
}

QString StateGraphPane::selectedState() const
{
    const int s = m_marks.selectedState;
    return s >= 0 && s < int(m_graph.states.size()) ? m_graph.states[std::size_t(s)].name
                                                    : QString();
}

QRectF StateGraphPane::rowRect(int row) const
{
    for (std::size_t t = 0; t < m_graph.transitions.size(); ++t)
        if (m_graph.transitions[t].row == row && t < m_geometry.transitions.size())
            return graphToPane().mapRect(m_geometry.transitions[t].labelBox);
    return {};
}

QRectF StateGraphPane::stateRect(const QString& state) const
{
    const int s = m_graph.stateIndex(state);
    if (s < 0 || std::size_t(s) >= m_geometry.states.size())
        return {};
    const StatePlace& place = m_geometry.states[std::size_t(s)];
    const QPointF corner(place.radius, place.radius);
    return graphToPane().mapRect(QRectF(place.centre - corner, place.centre + corner));
}

// Fits the layout below the title, centred, enlarged at most 1.25 times. A 200 by 120 pane leaves
// 192 by 96; a 240 by 64 graph gets the smaller of 0.8 and 1.5, so it is drawn 192 wide from x 4.
// Points are scaled first, then moved. Only the size of the bounds is used, so the layout's
// coordinates must start at the origin. With nothing to fit, the identity is returned.
QTransform StateGraphPane::graphToPane() const
{
    const QRectF room = QRectF(rect()).adjusted(4, kTitleHeight, -4, -4);
    const QSizeF size = m_geometry.bounds.size();
    if (!m_geometry.ok() || size.isEmpty() || room.isEmpty())
        return {};
    const double scale
        = std::min({ kLargestScale, room.width() / size.width(), room.height() / size.height() });
    const QPointF origin
        = room.center() - QPointF(size.width() * scale / 2, size.height() * scale / 2);
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale);
}

void StateGraphPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(6, 2, width() - 12, kTitleHeight - 2),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, kTitle);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!m_geometry.ok()) {
        painter.drawText(rect().adjusted(6, kTitleHeight, -6, -6),
            Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("StateGraphPane", "Граф не построен: ") + m_geometry.error);
        return;
    }
    // Title and focus frame are in widget coordinates and have to be drawn before this.
    painter.setTransform(graphToPane());
    DrawGraph(painter, m_graph, m_geometry, m_marks);
}

int StateGraphPane::stateAt(QPointF p) const
{
    for (std::size_t s = 0; s < m_geometry.states.size(); ++s) {
        const StatePlace& place = m_geometry.states[s];
        if (std::hypot(p.x() - place.centre.x(), p.y() - place.centre.y()) <= place.radius)
            return int(s);
    }
    return -1;
}

// Takes a point in graph units. Inside a label the distance is 0; elsewhere the distance to the
// curve counts. With curves 3 and 4 units away, best falls from 5 to 3 and the first one wins; on
// a tie the later one does. m_curves must match the layout index for index.
int StateGraphPane::transitionAt(QPointF p) const
{
    int nearest = -1;
    double best = kReach;
    for (std::size_t t = 0; t < m_geometry.transitions.size(); ++t) {
        const QRectF label = m_geometry.transitions[t].labelBox;
        const double d = std::min(
            label.contains(p) ? 0.0 : 1e9, Distance(QRectF(p, QSizeF(0, 0)), m_curves[t]));
        if (d <= best) {
            best = d;
            nearest = int(t);
        }
    }
    return nearest;
}

void StateGraphPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_geometry.ok())
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPointF p = graphToPane().inverted().map(event->position());
    const int state = stateAt(p);
    // States go before transitions, so a press inside a circle chooses the state even where a
    // curve is within reach.
    if (state >= 0) {
        selectState(state, true);
        return;
    }
    const int transition = transitionAt(p);
    // The state is cleared before a transition is chosen, so listeners get the empty state name
    // ahead of the row. If no state was selected, no signal is sent. A press on empty space leaves
    // the chosen transition alone.
    selectState(-1, m_marks.selectedState >= 0);
    if (transition >= 0)
        selectTransition(transition, true);
}

void StateGraphPane::keyPressEvent(QKeyEvent* event)
{
    const int count = int(m_graph.transitions.size());
    const int step = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right ? 1
        : event->key() == Qt::Key_Up || event->key() == Qt::Key_Left               ? -1
                                                                                   : 0;
    if (step == 0 || count == 0)
        return QWidget::keyPressEvent(event);
    const int current = m_marks.selectedTransition;
    // With three transitions and none chosen, Down takes 0 and Up takes 2. At either end the index
    // is clamped, and selectTransition then sees no change and sends nothing.
    selectTransition(
        current < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(current + step, 0, count - 1), true);
}

// Signals and accessibility events go out only on a real change, and clearing the selection is
// silent. The event's child number is the transition's index, which is also its index in the
// accessible list.
void StateGraphPane::selectTransition(int transition, bool notify)
{
    const bool changed = transition != m_marks.selectedTransition;
    m_marks.selectedTransition = transition;
    update();
    if (!changed)
        return;
    if (transition >= 0) {
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(transition);
        QAccessible::updateAccessibility(&event);
    }
    if (notify && transition >= 0)
        Q_EMIT rowSelected(m_graph.transitions[std::size_t(transition)].row);
}

// Unlike selectTransition, this does not compare with the old state: pressing the same state again
// emits its name again. An empty name means none is selected.
void StateGraphPane::selectState(int state, bool notify)
{
    m_marks.selectedState = state;
    update();
    if (notify)
        Q_EMIT stateSelected(state >= 0 ? m_graph.states[std::size_t(state)].name : QString());
}
