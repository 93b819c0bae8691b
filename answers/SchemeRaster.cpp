/*
 * Puts a scheme on a painter, either as pictures or by its own painting, and then writes the state
 * names over it as text. DrawScheme moves the origin to the scheme's corner and hands the drawing
 * to SchemeRaster::draw where a raster is given. The raster then places one picture of the whole
 * scheme, or four part pictures kept in m_frames from call to call.
 */
#include "answers/SchemeRaster.h"

#include <QPainter>

#include <algorithm>

#include "answers/SchemeView.h"
#include "controls/Colors.h"

SchemeRaster::SchemeRaster(int ratio, bool shareFrames)
    : m_ratio(std::max(1, ratio))
    , m_shareFrames(shareFrames)
{
}

// Smoothing depends on the painter's scale: ratio 2 at scale 2 is placed pixel for pixel without
// it, while ratio 2 at scale 1 is averaged.
void SchemeRaster::draw(QPainter& painter, const SchemeView& view)
{
    painter.save();
    // Stored without loss: a lossy image would blur the strokes.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // A picture finer than the device (a PDF's, shown smaller on a screen)
    // is averaged, not thinned, wherever it is shown smaller.
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform, m_ratio > painter.deviceTransform().m11() + 1e-9);
    if (!m_shareFrames) {
        painter.drawImage(QRect(QPoint(0, 0), view.size()), view.drawing(m_ratio));
        painter.restore();
        return;
    }
    for (const SchemePart part :
        { SchemePart::Start, SchemePart::Upper, SchemePart::Lower, SchemePart::End }) {
        const QRect area = view.partRect(part);
        // The key leaves out the ratio, which is fixed for the life of the raster.
        auto found = m_frames.find(view.partKey(part));
        if (found == m_frames.end())
            found = m_frames.emplace(view.partKey(part), view.drawingOf(area, m_ratio)).first;
        painter.drawImage(area, found->second);
    }
    painter.restore();
}

void DrawScheme(QPainter& painter, const SchemeView& view, QPoint topLeft, SchemeRaster* raster)
{
    painter.save();
    painter.translate(topLeft);
    if (raster)
        raster->draw(painter, view);
    else
        view.paint(painter);
    // The names come after the drawing, since an opaque box must cover the lines below it.
    for (const SchemeView::StateText& name : view.stateTexts()) {
        if (name.opaque)
            painter.fillRect(name.box, Colors::clWindow);
        painter.setFont(ResolvedFont(name.font));
        painter.setPen(Colors::clRed);
        painter.drawText(
            name.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name.text);
    }
    painter.restore();
}
