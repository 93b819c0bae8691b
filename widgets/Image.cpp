/*
 * Shows a picture that is either set directly or produced by a stored function when the box is
 * first shown; both ways end in setPicture(), and mouse presses and releases become signals.
 */
#include "widgets/Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QImage& picture)
{
    // Drops a pending draw function, so it cannot later overwrite this picture.
    m_drawOnFirstShow = nullptr;
    m_picture = picture;
    // A picture of a higher device pixel ratio takes its logical size.
    if (!m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
    update();
}

void TImage::setPictureOnFirstShow(std::function<QImage()> draw)
{
    m_drawOnFirstShow = std::move(draw);
}

void TImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_drawOnFirstShow) {
        // Moved into a local, so the function outlives its own call even if it sets a picture
        // itself.
        const std::function<QImage()> draw = std::move(m_drawOnFirstShow);
        setPicture(draw());
    }
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mousePressed();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseReleased();
}
