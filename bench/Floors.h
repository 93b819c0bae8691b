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
    int captionCount() const { return int(m_texts.size()); }

private:
    struct Fill {
        QRect rect;
        QColor color;
    };
    struct Figure {
        enum Kind { Box, Diamond, Rounded } kind;
        QRect rect;
        QColor fill;
        QColor border;
    };
    struct Strokes {
        std::vector<QLine> lines;
        QColor color;
    };
    struct Text {
        QRect rect;
        int flags;
        QString text;
        QFont font;
        QColor color;
    };
    std::vector<Fill> m_fills;
    std::vector<QLine> m_bevelLight;
    std::vector<QLine> m_bevelShadow;
    std::vector<Figure> m_figures;
    std::vector<Strokes> m_strokes;
    std::vector<Text> m_texts;
};
