#pragma once

#include <QWidget>

#include <vector>

#include "graph/GraphDrawing.h"
#include "graph/GraphLayout.h"
#include "graph/StateGraph.h"

// The pane «Граф автомата» beside the transition table: the state graph of
// the automaton the student's rows describe, laid out again only when what
// it shows changes. A transition of a faulty row is orange; the selected
// row's transition and the selected state are drawn in the selection's
// colour. A click on a transition selects its row, one on a state selects
// the state; Up and Down walk the transitions. To assistive technology the
// pane is a list of its transitions in words («из a2 в a3 при X1·¬X2,
// выход Y3»).
class StateGraphPane : public QWidget {
    Q_OBJECT

public:
    explicit StateGraphPane(QWidget* parent = nullptr);
    ~StateGraphPane() override;

    // The table's rows (row k is rows[k]) and which of them the last check
    // found faulty.
    void setRows(Automaton automaton, const std::vector<TableRow>& rows,
        const std::vector<bool>& faulty = {});
    // Highlights the transition of the table's row; -1 or a row without one
    // highlights none. Signals nothing.
    void selectRow(int row);

    const StateGraph& graph() const { return m_graph; }
    const GraphGeometry& geometry() const { return m_geometry; }
    int selectedRow() const;
    QString selectedState() const;
    // How many layouts the pane has made.
    int layouts() const { return m_layouts; }
    // Where the row's transition (its label) and the state are drawn, in
    // the pane's coordinates; invalid when not drawn.
    QRectF rowRect(int row) const;
    QRectF stateRect(const QString& state) const;

Q_SIGNALS:
    // A click or a key chose the row's transition.
    void rowSelected(int row);
    // A click chose the state (empty when a click chose none).
    void stateSelected(const QString& state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class StateGraphPaneAccessible;
    // Graph units onto the pane: the graph centred under the title, as large
    // as fits up to its own size.
    QTransform graphToPane() const;
    int transitionAt(QPointF graphPoint) const;
    int stateAt(QPointF graphPoint) const;
    void selectTransition(int transition, bool notify);
    void selectState(int state, bool notify);

    StateGraph m_graph;
    QByteArray m_shown; // the DOT of what is laid out
    GraphGeometry m_geometry;
    std::vector<std::vector<QPointF>> m_curves; // for hit tests
    GraphMarks m_marks;
    int m_layouts = 0;
};
