#pragma once

#include <QColor>
#include <QWidget>

// A panel of the layouts: filled with its colour, a raised one-pixel bevel
// (white top and left, grey bottom and right) and, optionally, a one-pixel
// black border outside the bevel. Children inherit its colour as their
// window colour.
class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent, const QColor& color, bool singleBorder = false);

    QColor Color() const { return m_color; }
    void setColor(const QColor& color);

    bool SingleBorder() const { return m_singleBorder; }

    // The area inside the border and the bevel.
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_singleBorder;
};
