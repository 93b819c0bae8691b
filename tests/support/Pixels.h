#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class QWidget;

namespace testsupport {

// Renders a widget and its children at device pixel ratio 1, on magenta, so
// that a pixel nothing painted shows.
QImage Render(QWidget* widget);

using PixelTest = std::function<bool(const QColor&)>;

// The pixels of a rectangle of the image whose colour passes the test.
int CountPixels(const QImage& image, const QRect& rect, const PixelTest& test);

// The number of 8-connected pieces that the pixels of a rectangle of the
// image passing the test make: a stroke drawn unbroken is one piece.
int CountPieces(const QImage& image, const QRect& rect, const PixelTest& test);

// Whether any pixel of the image passes the test.
bool HasPixel(const QImage& image, const PixelTest& test);

// Colours as the eye names them, so that smoothed edges of text count too.
bool IsRed(const QColor& c);
bool IsBlue(const QColor& c);
bool IsDark(const QColor& c);

} // namespace testsupport
