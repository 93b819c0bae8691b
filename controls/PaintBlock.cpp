#include "controls/PaintBlock.h"

#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>

#include "controls/Colors.h"
#include "controls/ControlAccessibility.h"
#include "controls/LineCanvas.h"

namespace {

#if QT_CONFIG(accessibility)
// Answering for the controls directly spares the search Qt makes otherwise,
// trying each class of the control's chain against its own tables up to
// QWidget, at the first show of every control, which each assembly of the
// scheme creates anew.
QAccessibleInterface* AccessibleControl(const QString&, QObject* object)
{
    return ControlAccessibleInterface(object);
}
#endif

} // namespace

TPaintBlock::TPaintBlock(QWidget* owner)
    : QWidget(owner)
    , m_color(Colors::clBtnFace)
    , m_borderColor(Colors::clBlack)
{
#if QT_CONFIG(accessibility)
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleControl), true);
    Q_UNUSED(factoryInstalled)
#endif
    // A graphic control: no background of its own, the parent shows through.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(75, 25);
    // Controls are visible from creation, also when added to a shown parent.
    // On a hidden parent it shows with the parent; an explicit show there
    // only polishes it early.
    if (owner && owner->isVisible())
        setVisible(true);
}

void TPaintBlock::setCaption(const QString& text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    update();
}

void TPaintBlock::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TPaintBlock::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    InvalidateStrokes();
    update();
}

void TPaintBlock::setOwnFont(const QFont& f)
{
    setFont(f);
    update();
}

QColor TPaintBlock::FontColor() const
{
    return m_fontColor.isValid() ? m_fontColor : palette().color(QPalette::WindowText);
}

void TPaintBlock::setFontColor(const QColor& color)
{
    // A member, not the palette: a palette of its own costs a resolve and a
    // change event per control at every assembly.
    m_fontColor = color;
    update();
}

void TPaintBlock::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

QRect TPaintBlock::ClientRect() const { return rect(); }

QRect TPaintBlock::VisibleRect() const
{
    const QWidget* parent = parentWidget();
    return parent ? rect() & parent->rect().translated(-pos()) : rect();
}

void TPaintBlock::paintTo(QPainter& canvas)
{
    if (LineCanvas::IsVectorPainter(canvas)) {
        // Not clipped: the strokes are cut to the control as they are drawn
        // (LineCanvas) and a caption is clipped only where it does not fit,
        // since not every such painter clips and a PDF pays a path for each
        // clip. Nor saved: restore() would hand the whole state to the
        // engine at once, which a PDF writes out each time, where what is set
        // back goes to the engine only with the next drawing.
        const QPen pen = canvas.pen();
        const QBrush brush = canvas.brush();
        const QFont font = canvas.font();
        DrawShape(canvas);
        DrawCaption(canvas);
        canvas.setPen(pen);
        canvas.setBrush(brush);
        canvas.setFont(font);
        return;
    }
    // Clipped to the control also when the painter belongs to a larger
    // device (a frame rendered into one image).
    canvas.save();
    canvas.setClipRect(rect(), Qt::IntersectClip);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    DrawShape(canvas);
    canvas.save();
    DrawCaption(canvas);
    canvas.restore();
    canvas.restore();
}

void TPaintBlock::DrawCaptionIn(QPainter& canvas, const QRect& box, Qt::Alignment alignment)
{
    if (m_caption.isEmpty())
        return;
    const bool vector = LineCanvas::IsVectorPainter(canvas);
    canvas.setBrush(Qt::NoBrush);
    // On a painter that keeps geometry the strokes' own pen in the font
    // colour: a PDF then writes out no pen of its own for the caption.
    canvas.setPen(vector ? LineCanvas::VectorPen(FontColor()) : QPen(FontColor()));
    canvas.setFont(font());
    if (!vector)
        canvas.setClipRect(box, Qt::IntersectClip);

    // Qt expands tabs only in left-aligned text, so the text is always laid
    // out from the left and the horizontal alignment is done here.
    const int flags = Qt::AlignLeft | int(alignment & Qt::AlignVertical_Mask) | Qt::TextSingleLine
        | Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::TextIncludeTrailingSpaces;
    const int textWidth = CaptionWidth(canvas, box, flags);
    // A painter that keeps geometry is clipped only where the caption does
    // not fit (see paintTo).
    const bool clip
        = vector && (textWidth > box.width() || QFontMetrics(font()).height() > box.height());
    if (clip) {
        canvas.save();
        canvas.setClipRect(box, Qt::IntersectClip);
    }
    int left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.left() + box.width() - textWidth;
    else if (alignment & Qt::AlignHCenter)
        left = box.left() + (box.width() - textWidth) / 2;
    const QRect textBox(left, box.top(), textWidth, box.height());
    if (!DrawLaidOutCaption(canvas, textBox, flags))
        canvas.drawText(textBox, flags, m_caption);
    if (clip)
        canvas.restore();
}

// Lays out and draws one left-aligned line as QPainter::drawText does, from
// a layout kept between repaints. Captions that drawText would change first
// (mnemonics, tabs, line breaks, trailing spaces) or that carry decorations
// are left to drawText: returns false.
bool TPaintBlock::DrawLaidOutCaption(QPainter& canvas, const QRect& r, int flags)
{
    const QFont font = canvas.font();
    if (font.underline() || font.overline() || font.strikeOut() || m_caption.endsWith(u' '))
        return false;
    for (const QChar ch : m_caption)
        if (ch == u'&' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == QChar(0x9c))
            return false;
    if (canvas.pen().style() == Qt::NoPen)
        return true;

    CaptionLayout& c = m_layout;
    const Qt::LayoutDirection direction = canvas.layoutDirection();
    const int dpi = canvas.device() ? canvas.device()->logicalDpiY() : 0;
    if (!c.layout || c.text != m_caption || c.font != font || c.direction != direction
        || c.dpi != dpi) {
        // Laid out once for every control with the same caption: each
        // assembly, and each sheet, makes new controls with the captions the
        // last ones had.
        static QHash<QString, std::vector<CaptionLayout>> shared;
        std::vector<CaptionLayout>& known = shared[m_caption];
        const auto same = std::find_if(known.begin(), known.end(), [&](const CaptionLayout& k) {
            return k.font == font && k.direction == direction && k.dpi == dpi;
        });
        if (same != known.end()) {
            c = *same;
            return DrawLayout(canvas, r, flags);
        }
        auto layout = std::make_shared<QTextLayout>(m_caption, font);
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        c = { m_caption, font, direction, dpi, layout, line.naturalTextWidth(),
            line.ascent() + line.descent() };
        known.push_back(c);
    }
    return DrawLayout(canvas, r, flags);
}

bool TPaintBlock::DrawLayout(QPainter& canvas, const QRect& r, int flags)
{
    const CaptionLayout& c = m_layout;
    qreal top = r.y();
    if (flags & Qt::AlignBottom)
        top += r.height() - c.height;
    else if (flags & Qt::AlignVCenter)
        top += (r.height() - c.height) / 2;
    const bool clip = !QRectF(r).contains(QRectF(r.x(), top, c.width, c.height));
    if (clip) {
        canvas.save();
        canvas.setClipRect(r, Qt::IntersectClip);
    }
    c.layout->lineAt(0).draw(&canvas, QPointF(r.x(), top));
    if (clip)
        canvas.restore();
    return true;
}

int TPaintBlock::CaptionWidth(QPainter& canvas, const QRect& box, int flags)
{
    const int dpi = canvas.device() ? canvas.device()->logicalDpiY() : 0;
    CaptionMeasure& m = m_measure;
    const QFont font = canvas.font();
    if (m.text != m_caption || m.font != font || m.box != box.size() || m.flags != flags
        || m.dpi != dpi) {
        // Measured once for every control with the same caption and box.
        static QHash<QString, std::vector<CaptionMeasure>> shared;
        std::vector<CaptionMeasure>& known = shared[m_caption];
        const auto same = std::find_if(known.begin(), known.end(), [&](const CaptionMeasure& k) {
            return k.font == font && k.box == box.size() && k.flags == flags && k.dpi == dpi;
        });
        if (same != known.end()) {
            m = *same;
        } else {
            m = { m_caption, font, box.size(), flags, dpi,
                canvas.boundingRect(box, flags, m_caption).width() };
            known.push_back(m);
        }
    }
    return m.width;
}

QPen TPaintBlock::StrokePen(const QColor& color)
{
    // Every repaint of a control asks for one, nearly always in the colour
    // asked for last: that pen is kept, and a copy only shares it.
    static QPen last;
    if (!last.isCosmetic() || last.color() != color) {
        last = QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        last.setCosmetic(true);
    }
    return last;
}

void TPaintBlock::paintEvent(QPaintEvent*)
{
    // The painter of a paint event is clipped to the region being repainted,
    // which lies within the control, and ends here: what paintTo saves,
    // clips and restores for a caller's painter changes no pixel here.
    QPainter canvas(this);
    DrawShape(canvas);
    DrawCaption(canvas);
}

void TPaintBlock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InvalidateStrokes();
}

const QImage& TPaintBlock::StrokeMask() const
{
    // A control that was never shown gets its resize event only when it is
    // shown: a mask of another size is one drawn before a resize.
    if (!m_strokeMask.isNull() && m_strokeMask.size() == size())
        return m_strokeMask;
    m_strokeMask = QImage();
    m_strokeReach = {};
    if (width() <= 0 || height() <= 0)
        return m_strokeMask;
    QImage drawn(size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter canvas(&drawn);
        canvas.setRenderHint(QPainter::Antialiasing, false);
        const_cast<TPaintBlock*>(this)->DrawStrokes(canvas);
    }
    const QRgb border = m_borderColor.rgba();
    QImage mask(size(), QImage::Format_Alpha8);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* to = mask.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x)
            to[x] = from[x] == border ? 255 : 0;
    }
    m_strokeMask = mask;
    return m_strokeMask;
}

int TPaintBlock::StrokeDistanceSquared(QPoint local, int radius) const
{
    const QImage& mask = StrokeMask();
    if (mask.isNull() || radius < 0)
        return -1;
    if (radius * radius >= StrokeReach::kFar) {
        // Too far for the table: scan the square around the point.
        const QRect around
            = QRect(local - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1))
            & mask.rect();
        int best = -1;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            const uchar* row = mask.constScanLine(y);
            for (int x = around.left(); x <= around.right(); ++x) {
                if (!row[x])
                    continue;
                const int dx = x - local.x();
                const int dy = y - local.y();
                const int d = dx * dx + dy * dy;
                if (d <= radius * radius && (best < 0 || d < best))
                    best = d;
            }
        }
        return best;
    }
    const StrokeReach& reach = StrokeReachFor(radius);
    const int x = local.x() + radius;
    const int y = local.y() + radius;
    if (x < 0 || y < 0 || x >= reach.stride || y >= mask.height() + 2 * radius)
        return -1;
    const std::uint8_t d = reach.distance[std::size_t(y) * reach.stride + x];
    return d == StrokeReach::kFar ? -1 : d;
}

const TPaintBlock::StrokeReach& TPaintBlock::StrokeReachFor(int radius) const
{
    StrokeReach& reach = m_strokeReach;
    if (reach.radius == radius)
        return reach;
    const QImage& mask = StrokeMask();
    reach.radius = radius;
    reach.stride = mask.width() + 2 * radius;
    reach.distance.assign(
        std::size_t(reach.stride) * (mask.height() + 2 * radius), StrokeReach::kFar);
    // Every stroke pixel marks the points within the radius around it.
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (!row[x])
                continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                std::uint8_t* to = reach.distance.data()
                    + std::size_t(y + dy + radius) * reach.stride + x + radius;
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int d = dx * dx + dy * dy;
                    if (d <= radius * radius && d < to[dx])
                        to[dx] = std::uint8_t(d);
                }
            }
        }
    }
    return reach;
}
