#include "widgets/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor kPaper(255, 255, 255);
const QColor kPaperEdge(120, 130, 150);
const QColor kOutline(30, 45, 90);
const QColor kOperatorFill(255, 236, 150);
const QColor kConditionFill(190, 215, 255);
const QColor kTerminalFill(205, 240, 205);
const QColor kTick(225, 0, 0);

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to << to - 4.5 * d + 2.5 * n << to - 4.5 * d - 2.5 * n;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

} // namespace

// The drawing on a 64 x 64 grid, scaled to the picture.
QImage AppIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    p.setPen(QPen(kPaperEdge, 2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 2, 58, 60), 7, 7);

    QPen outline(kOutline, size <= 24 ? 3 : 2.2);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);

    // Lines first, so that the vertices cover their ends.
    Arrow(p, QPointF(32, 14), QPointF(32, 20));
    Arrow(p, QPointF(32, 28), QPointF(32, 33.5));
    Arrow(p, QPointF(32, 49), QPointF(32, 53));
    QPainterPath loop;
    loop.moveTo(47, 41);
    loop.lineTo(55, 41);
    loop.lineTo(55, 24);
    p.drawPath(loop);
    Arrow(p, QPointF(55, 24), QPointF(46.5, 24));

    p.setBrush(kTerminalFill);
    p.drawRoundedRect(QRectF(21, 6, 22, 8), 4, 4);
    p.drawRoundedRect(QRectF(21, 53, 22, 8), 4, 4);
    p.setBrush(kOperatorFill);
    p.drawRect(QRectF(17, 20, 30, 8));
    p.setBrush(kConditionFill);
    QPolygonF diamond;
    diamond << QPointF(32, 33.5) << QPointF(47, 41) << QPointF(32, 48.5) << QPointF(17, 41);
    p.drawPolygon(diamond);

    // The tick the student puts on a line: on the loop back.
    QPen tick(kTick, size <= 24 ? 3.5 : 3, Qt::SolidLine, Qt::RoundCap);
    p.setPen(tick);
    p.drawLine(QPointF(51, 28.5), QPointF(59, 36.5));
    p.drawLine(QPointF(59, 28.5), QPointF(51, 36.5));
    p.end();
    return image;
}

namespace {

// Keeps each size it has drawn: the X11 platform asks for the same four sizes
// (16 to 128 pixels) twice while it creates the window.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side > 0)
            painter->drawImage(QRect(rect.topLeft(), QSize(side, side)), imageOfSide(side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return side > 0 ? QPixmap::fromImage(imageOfSide(side)) : QPixmap();
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("AppIconEngine"); }

private:
    const QImage& imageOfSide(int side)
    {
        auto drawn = std::find_if(m_drawn.begin(), m_drawn.end(),
            [side](const QImage& image) { return image.width() == side; });
        if (drawn != m_drawn.end())
            return *drawn;
        // A window system asks for a handful of sizes; past that, the
        // oldest is dropped so the cache stays small.
        if (m_drawn.size() >= kKeptSizes)
            m_drawn.erase(m_drawn.begin());
        m_drawn.push_back(AppIconImage(side));
        return m_drawn.back();
    }

    static constexpr std::size_t kKeptSizes = 8;
    std::vector<QImage> m_drawn;
};

} // namespace

QIcon AppIcon() { return QIcon(new AppIconEngine); }
