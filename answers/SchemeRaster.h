#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>

class QPainter;
class SchemeView;

// How the schemes of the sheets become pixels: painted by the controls
// themselves at a whole number of device pixels per scheme pixel, so that
// every stroke is an even number of device pixels wide and every caption is
// laid out at that resolution, then placed at the scheme's size.
//
// A document of many pages draws each frame's picture once: the same frame,
// marked the same way, is drawn from the same image on every page, which a
// PDF stores once, by the image's identity. Once a picture is in the
// document its pixels are given back to the system and only its identity
// is kept, so that the document's memory does not grow with its pages (a
// FramePicture). The junctions between the frames are drawn over from the
// page's own scheme, so no viewer shows a seam where two pictures meet.
class SchemeRaster {
public:
    // ratio: device pixels per scheme pixel, 1 or more.
    SchemeRaster(int ratio, bool shareFrames);
    ~SchemeRaster(); // where a FramePicture is complete

    int ratio() const { return m_ratio; }

    // The scheme's pictures, without the state names, with their top-left
    // corner at the painter's origin, one painter unit per scheme pixel.
    void draw(QPainter& painter, const SchemeView& view);

private:
    class FramePicture;
    void drawFrame(QPainter& painter, const SchemeView& view, int part);

    int m_ratio;
    bool m_shareFrames;
    std::map<QString, std::unique_ptr<FramePicture>> m_frames; // by SchemeView::partKey
};

// Draws the scheme through raster with its state names as text, at topLeft in
// the painter's units (one unit per scheme pixel).
void DrawScheme(QPainter& painter, const SchemeView& view, QPoint topLeft, SchemeRaster& raster);
