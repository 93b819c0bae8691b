#pragma once

// The toolkit's own floor for each figure: the least that plain Qt does to
// show, create or paint the same amount of things.

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

struct PanelPlace {
    QRect geometry; // in the window's coordinates
    QColor color;
};

// A plain top-level window of the given size with one raised QFrame panel
// per place.
std::unique_ptr<QWidget> CreateBareWindow(QSize size, const std::vector<PanelPlace>& panels);

// The shape of a widget tree: containers at their places in a panel, each
// with its children's places.
struct WidgetTreeShape {
    struct Container {
        QRect geometry;
        std::vector<QRect> children;
    };
    std::vector<Container> containers;

    int widgetCount() const;
    // The frames on display in the panel and their direct children.
    static WidgetTreeShape of(const QWidget* panel);
};

// Replaces, in a panel, one tree of plain widgets of the given shape with
// a new one.
class PlainWidgetTree {
public:
    PlainWidgetTree(QWidget* panel, WidgetTreeShape shape);
    ~PlainWidgetTree();
    void rebuild();

private:
    QWidget* m_panel;
    WidgetTreeShape m_shape;
    std::vector<QWidget*> m_containers;
};

// What the scheme panel shows, as a list of primitive drawings: the panel's
// fill and bevel, the frames' backgrounds, the vertices' figures, the lines'
// strokes and every caption. Painted with one QPainter.
class SchemeDrawing {
public:
    static SchemeDrawing of(const QWidget* panel);
    void paint(QPainter& painter) const;

    int strokeCount() const;
    int captionCount() const;

private:
    struct Item {
        enum Kind { Fill, Box, Diamond, Rounded, Lines, Text };
        Item(Kind k, QRect r, QColor f = {}, QColor p = {})
            : kind(k)
            , rect(r)
            , fill(f)
            , pen(p)
        {
        }
        Kind kind;
        QRect rect;
        QColor fill;
        QColor pen;
        std::vector<QLine> lines;
        QPolygon corners;
        QString text;
        QFont font;
        int flags = 0;
    };
    // In the order the widgets paint: parents first, then children in
    // stacking order, figure before caption.
    std::vector<Item> m_items;
};
