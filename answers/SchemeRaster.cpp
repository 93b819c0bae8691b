#include "answers/SchemeRaster.h"

#include <QPainter>

#include <algorithm>

#include <sys/mman.h>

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

SchemeRaster::~SchemeRaster() = default;

// A frame's picture for a document that stores each image once and knows it
// again by its identity (QImage::cacheKey) alone: the pixels lie in memory
// of their own, handed back to the system once the document holds them.
// The image keeps its size and identity; were its pixels read again they
// would read as black, which the PDF's own rendering test would show.
class SchemeRaster::FramePicture {
public:
    // The picture of area of the view at ratio device pixels per scheme
    // pixel, painted straight into its own memory in the 32 bits a pixel the
    // PDF engine reads.
    FramePicture(const SchemeView& view, const QRect& area, int ratio)
    {
        const QSize size = area.size() * ratio;
        const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
        m_size = std::size_t(bytesPerLine) * std::size_t(size.height());
        void* memory
            = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            // Kept whole: the document is right, only larger in memory.
            m_image = view.drawingOf(area, ratio);
            return;
        }
        m_pixels = static_cast<uchar*>(memory);
        m_image = QImage(m_pixels, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        view.paintOnto(m_image, area);
    }
    ~FramePicture()
    {
        m_image = QImage();
        if (m_pixels)
            munmap(m_pixels, m_size);
    }
    FramePicture(const FramePicture&) = delete;
    FramePicture& operator=(const FramePicture&) = delete;

    const QImage& image() const { return m_image; }
    // The document holds the picture now.
    void drawn()
    {
        if (m_pixels && !m_released)
            madvise(m_pixels, m_size, MADV_DONTNEED);
        m_released = true;
    }

private:
    QImage m_image; // over m_pixels; never detached, so its identity stays
    uchar* m_pixels = nullptr;
    std::size_t m_size = 0;
    bool m_released = false;
};

void SchemeRaster::drawFrame(QPainter& painter, const SchemeView& view, int part)
{
    const SchemePart which = kParts[part];
    const QString key = view.partKey(which);
    auto found = m_frames.find(key);
    if (found == m_frames.end()) {
        found
            = m_frames
                  .emplace(key, std::make_unique<FramePicture>(view, view.partRect(which), m_ratio))
                  .first;
    }
    painter.drawImage(view.partRect(which), found->second->image());
    found->second->drawn();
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
        drawFrame(painter, view, part);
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
