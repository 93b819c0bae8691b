#include "answers/SchemeRaster.h"

#include <QPainter>

#include <algorithm>

#include "answers/SchemeView.h"
#include "controls/Colors.h"

namespace {

constexpr SchemePart kParts[]
    = { SchemePart::Start, SchemePart::Upper, SchemePart::Lower, SchemePart::End };

// Rows of the page's own scheme drawn over each junction of two frame
// pictures, either side of it.
constexpr int kJunctionReach = 1;

} // namespace

SchemeRaster::SchemeRaster(int ratio, bool shareFrames)
    : m_ratio(std::max(1, ratio))
    , m_shareFrames(shareFrames)
{
}

const QImage& SchemeRaster::framePicture(const SchemeView& view, int part)
{
    const SchemePart which = kParts[part];
    const QString key = view.partKey(which);
    auto found = m_frames.find(key);
    if (found == m_frames.end())
        // Three bytes a pixel, not four: kept for the whole document.
        found = m_frames
                    .emplace(key,
                        view.drawingOf(view.partRect(which), m_ratio)
                            .convertToFormat(QImage::Format_RGB888))
                    .first;
    return found->second;
}

void SchemeRaster::draw(QPainter& painter, const SchemeView& view)
{
    painter.save();
    // Stored without loss: a lossy image would blur the strokes.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // A picture finer than the device (a PDF's or an SVG's, shown smaller
    // on a screen) is averaged, not thinned, wherever it is shown smaller.
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform, m_ratio > painter.deviceTransform().m11() + 1e-9);
    if (!m_shareFrames) {
        painter.drawImage(QRect(QPoint(0, 0), view.size()), view.drawing(m_ratio));
        painter.restore();
        return;
    }
    for (int part = 0; part < int(std::size(kParts)); ++part)
        painter.drawImage(view.partRect(kParts[part]), framePicture(view, part));
    // A viewer that smooths the edges of pictures would let the ground show
    // through a line that crosses from one frame into the next.
    for (int part = 1; part < int(std::size(kParts)); ++part) {
        const QRect junction(0, view.partRect(kParts[part]).top() - kJunctionReach,
            view.size().width(), 2 * kJunctionReach);
        painter.drawImage(junction, view.drawingOf(junction, m_ratio));
    }
    painter.restore();
}

void DrawScheme(QPainter& painter, const SchemeView& view, QPoint topLeft, SchemeRaster& raster)
{
    painter.save();
    painter.translate(topLeft);
    raster.draw(painter, view);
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
