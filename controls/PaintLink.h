#pragma once

#include <QColor>

#include "controls/PaintLinkBase.h"

// The connection line of the layouts, with its tick mark.
class TPaintLink : public TPaintLinkBase {
    Q_OBJECT

public:
    explicit TPaintLink(QWidget* owner);

    bool Check() const { return m_check; }
    // Stores the value (false while the line is not tickable) and always
    // invalidates.
    void setCheck(bool value);

    // Whether the line can show a tick: not in the Moore exercise, whose
    // frames make their lines untickable.
    bool isTickable() const { return m_tickable; }
    void setTickable(bool tickable) { m_tickable = tickable; }

    // The colour the tick is drawn in: red, unless set for the tick on show.
    // Every write of Check puts it back to red, so a line clicked again
    // shows its next tick in red.
    void setTickColor(const QColor& color);

    // A tick the program shows (the right answer, once the attempts are
    // used up), not one the student made: assistive technology reads the
    // line as not ticked. Every write of Check clears it.
    bool IsShownAnswer() const { return m_shownAnswer; }
    void setShownAnswer(bool shown) { m_shownAnswer = shown; }

protected:
    void DrawCaption(QPainter& canvas) override;
    void DrawShape(QPainter& canvas) override;
    void DrawStrokes(QPainter& canvas) override;

private:
    bool m_check = false;
    bool m_tickable = true;
    bool m_shownAnswer = false;
    QColor m_tickColor;

    // The tick drawn once into a transparent picture of its box, for a
    // painter that maps pixels one to one: laying it down paints exactly the
    // tick's pixels, at a fraction of drawing them one by one.
    struct TickPicture {
        TLinkKind kind = TLinkKind::VertLine;
        QSize size; // of the line it was drawn for; empty: none yet
        QRgb color = 0;
        QRect box;
        QImage image;
    };
    TickPicture m_tickPicture;
    const TickPicture& TickPictureForShape();
};
