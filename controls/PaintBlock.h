#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QTextLayout;

class QPainter;

// Common base of the flowchart controls: a light child control (no native
// window, no background of its own) that paints on its parent.
class TPaintBlock : public QWidget {
    Q_OBJECT

public:
    // The owner becomes the parent. Colour clBtnFace, border clBlack, 75 x 25.
    explicit TPaintBlock(QWidget* owner);

    QString Caption() const { return m_caption; }
    // Repaints only when the text changes.
    void setCaption(const QString& text);

    QColor Color() const { return m_color; }
    void setColor(const QColor& color); // always invalidates

    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color); // always invalidates

    // The control's own font; until it is set the control follows its parent.
    QFont Font() const { return font(); }
    void setOwnFont(const QFont& f); // always invalidates

    // The font colour. Until it is set the control follows its parent's text
    // colour, as it follows the parent's font.
    QColor FontColor() const;
    void setFontColor(const QColor& color); // always invalidates

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void setBounds(int left, int top, int width, int height);

    // The client rectangle: the fill, frame and caption area.
    virtual QRect ClientRect() const;

    // Draws the figure, then the caption, with the painter's origin at the
    // control's top-left corner, clipped to the control, leaving the
    // painter's state as it was. The paint event draws the same.
    void paintTo(QPainter& canvas);

    // The strokes: the pixels the figure paints in the border colour (a
    // line's strokes without its tick, a vertex's outline), as a mask of the
    // control's size, opaque where a stroke pixel lies.
    const QImage& StrokeMask() const;
    // The squared distance from a point of the control to the nearest
    // stroke pixel, when it is at most `radius` pixels away; -1 otherwise.
    int StrokeDistanceSquared(QPoint local, int radius) const;

protected:
    virtual void DrawCaption(QPainter& canvas) = 0;
    virtual void DrawShape(QPainter& canvas) = 0;
    // What StrokeMask keeps of the figure; all of it unless overridden.
    virtual void DrawStrokes(QPainter& canvas) { DrawShape(canvas); }
    // To be called whenever the strokes may change.
    void InvalidateStrokes()
    {
        m_strokeMask = QImage();
        m_strokeReach = {};
    }

    // The part of the control that shows within its parent, in its own
    // coordinates: what a LineCanvas may draw on (LineCanvas).
    QRect VisibleRect() const;
    // Single line, tabs expanded, "&" prefixes, transparent background, in
    // the font and font colour, clipped to box.
    void DrawCaptionIn(QPainter& canvas, const QRect& box, Qt::Alignment alignment);
    // The solid one-pixel pen of every outline and stroke.
    static QPen StrokePen(const QColor& color);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_caption;
    QColor m_color;
    QColor m_borderColor;
    QColor m_fontColor; // invalid until set: the parent's text colour
    int m_tag = 0;
    mutable QImage m_strokeMask; // null until asked for

    // StrokeDistanceSquared for one radius, worked out once for every point
    // of the control grown by the radius on each side (row by row), since a
    // press asks it of every line near the point: the squared distance to
    // the nearest stroke pixel, kFar where none lies within the radius.
    struct StrokeReach {
        static constexpr std::uint8_t kFar = 255;
        int radius = -1; // -1: not worked out
        int stride = 0;
        std::vector<std::uint8_t> distance;
    };
    mutable StrokeReach m_strokeReach;
    const StrokeReach& StrokeReachFor(int radius) const;

    // The caption's measured width, kept while what it was measured with
    // stays: a repaint then lays the caption out once, to draw it.
    struct CaptionMeasure {
        QString text;
        QFont font;
        QSize box;
        int flags = 0;
        int dpi = 0;
        int width = 0;
    };
    CaptionMeasure m_measure;
    int CaptionWidth(QPainter& canvas, const QRect& box, int flags);

    // The caption's text layout, kept while its text, font and direction
    // stay, so that a repaint draws the shaped glyphs without shaping them
    // again.
    struct CaptionLayout {
        QString text;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int dpi = 0;
        std::shared_ptr<QTextLayout> layout; // shared by the controls of the same caption
        qreal width = 0;
        qreal height = 0;
    };
    CaptionLayout m_layout;
    bool DrawLaidOutCaption(QPainter& canvas, const QRect& r, int flags);
    bool DrawLayout(QPainter& canvas, const QRect& r, int flags); // m_layout's
};
