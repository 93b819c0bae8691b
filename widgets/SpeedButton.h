#pragma once

#include <QPixmap>
#include <QToolButton>

// A flat button of the layouts: raised only under the mouse, focused by Tab
// only (a click leaves the focus where it is), with the style's focus mark
// only while the focus came from the keyboard. With a picture it draws the
// picture centred on the button and clipped to it, at its own size (a tool
// button would shrink a larger icon instead). Opaque buttons fill their
// rectangle with the button face first.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return m_picture; }

    void setOpaque(bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
