/*
 * Paints a widget into an image and answers questions about the colours in it: how many pixels
 * pass a test, and into how many connected pieces they fall. Rectangles are clipped to the image
 * first, so they may reach beyond it.
 */
#include "support/Pixels.h"

#include <QWidget>

#include <vector>

namespace testsupport {

QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

int CountPixels(const QImage& image, const QRect& rect, const PixelTest& test)
{
    // bottom() and right() are the last row and column inside, hence the <= below. When nothing
    // overlaps, the loops do not run and the count is 0.
    const QRect inside = rect.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

int CountPieces(const QImage& image, const QRect& rect, const PixelTest& test)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return 0;
    // Counts row by row from the rectangle's own corner: in a rectangle 10 wide at (5, 5), the
    // point (7, 6) has index 1 * 10 + 2 = 12.
    const auto index
        = [&](QPoint p) { return size_t(p.y() - r.top()) * r.width() + (p.x() - r.left()); };
    const auto matches = [&](QPoint p) { return test(image.pixelColor(p)); };
    std::vector<char> seen(size_t(r.width()) * size_t(r.height()), 0);
    int pieces = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint start(x, y);
            if (seen[index(start)] || !matches(start))
                continue;
            // A matching pixel not seen yet starts a new piece; the fill below marks all of that
            // piece, so that its other pixels are not counted again.
            ++pieces;
            std::vector<QPoint> stack { start };
            seen[index(start)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        // The bounds come first, since index is only valid inside r.
                        if (!r.contains(q) || seen[index(q)] || !matches(q))
                            continue;
                        // Marked when pushed, not when popped, so that no pixel enters the stack
                        // twice.
                        seen[index(q)] = 1;
                        stack.push_back(q);
                    }
            }
        }
    return pieces;
}

bool HasPixel(const QImage& image, const PixelTest& test)
{
    return CountPixels(image, image.rect(), test) > 0;
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; }

bool IsDark(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

} // namespace testsupport
