#include "support/Pixels.h"

#include <QWidget>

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
    const QRect inside = rect.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool HasPixel(const QImage& image, const PixelTest& test)
{
    return CountPixels(image, image.rect(), test) > 0;
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; }

bool IsDark(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

} // namespace testsupport
