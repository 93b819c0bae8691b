#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

// An image box: draws its picture at its top-left corner and, when a picture
// is set, takes the picture's size (its logical size, for a picture of a
// device pixel ratio above 1). Without a picture it draws nothing.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // A picture drawn when the box is first shown, for a box that starts
    // hidden; a picture set before then replaces it.
    void setPictureOnFirstShow(std::function<QImage()> draw);

Q_SIGNALS:
    void mousePressed();
    void mouseReleased();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    std::function<QImage()> m_drawOnFirstShow;
};
