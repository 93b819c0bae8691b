#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

// Where a label may stand on a frame of the scheme.

// The place for a box of `size` nearest to `place`, at most `reach` pixels
// away each way, that `fits` accepts: the nearest first (by steps), and of
// equally near ones sideways before up or down, since labels stand beside
// what they name. Nothing when no place within reach fits.
std::optional<QPoint> NearestPlace(
    QPoint place, QSize size, int reach, const std::function<bool(const QRect&)>& fits);

// The nearer of the places NearestPlace finds from either of two starts
// (by steps from its own start), the first one on a tie: a label beside
// its object, on whichever side has room nearer.
std::optional<QPoint> NearestPlaceBeside(QPoint first, QPoint second, QSize size, int reach,
    const std::function<bool(const QRect&)>& fits);

// The frame's drawing as it is now, to tell where a box would stand on bare
// ground: inside the frame, on no stroke, caption or tick, off every vertex
// (whose inside is ground-coloured) and at least a pixel off every label.
class FrameGround {
public:
    explicit FrameGround(QWidget* frame);

    bool isBare(const QRect& area) const;

private:
    QWidget* m_frame;
    QImage m_drawing;
};
