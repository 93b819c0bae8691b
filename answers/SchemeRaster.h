#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <map>

class QPainter;
class SchemeView;

// The schemes of a picture sheet (a PNG): painted by the controls into
// pictures at a whole number of device pixels per scheme pixel, so that
// every stroke is an even number of device pixels wide and every caption is
// laid out at that resolution, then placed at the scheme's size.
//
// With shareFrames each frame's picture is made once and drawn again
// wherever the same frame, marked the same way, comes back: a PDF stores
// such a picture once, by the image's identity (the benchmark's floor of
// the vector sheets).
class SchemeRaster {
public:
    // ratio: device pixels per scheme pixel, 1 or more.
    SchemeRaster(int ratio, bool shareFrames);

    int ratio() const { return m_ratio; }

    // The scheme's pictures, without the state names, with their top-left
    // corner at the painter's origin, one painter unit per scheme pixel.
    void draw(QPainter& painter, const SchemeView& view);

private:
    int m_ratio;
    bool m_shareFrames;
    std::map<QString, QImage> m_frames; // by SchemeView::partKey
};

// Draws the scheme with its state names as text, at topLeft in the
// painter's units (one unit per scheme pixel): as pictures made by raster,
// or without one as the controls draw it on the painter itself (as lines,
// shapes and text on a painter that keeps geometry).
void DrawScheme(
    QPainter& painter, const SchemeView& view, QPoint topLeft, SchemeRaster* raster = nullptr);
