// Draws the preview pictures trigger0.bmp ... trigger9.bmp: upper fragment d
// drawn by the program's own controls and catalogue, fitted into the
// 230 x 250 image boxes of the window; and each at twice the size,
// trigger0@2x.bmp ... trigger9@2x.bmp, drawn at device scale 2, for screens
// of a higher scale.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "controls/Colors.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "widgets/Fonts.h"
#include "widgets/PreviewLoader.h"

namespace {

constexpr QSize kPreviewSize(230, 250);
constexpr int kMargin = 6; // white ground kept around the drawing

// The smallest rectangle that holds every pixel differing from the ground.
QRect DrawingBounds(const QImage& image, QRgb ground)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == ground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? image.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The fragment's drawing on a white ground, at the given device scale,
// scaled down smoothly with its proportions kept and centred in a picture of
// the preview's size times the scale.
QImage Preview(QWidget& frame, int scale)
{
    QImage drawing(frame.size() * scale, QImage::Format_RGB32);
    drawing.setDevicePixelRatio(scale);
    drawing.fill(Colors::clWindow);
    frame.render(&drawing);
    drawing.setDevicePixelRatio(1);

    const QRect bounds = DrawingBounds(drawing, Colors::clWindow.rgb());
    const QSize size = kPreviewSize * scale;
    const QSize room = size - QSize(2 * kMargin, 2 * kMargin) * scale;
    QImage fitted = drawing.copy(bounds);
    if (fitted.width() > room.width() || fitted.height() > room.height())
        fitted = fitted.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage preview(size, QImage::Format_RGB32);
    preview.fill(Colors::clWindow);
    QPainter painter(&preview);
    painter.drawImage(
        (size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    painter.end();
    return preview.convertToFormat(QImage::Format_RGB888); // 24 bits per pixel
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_previews OUTPUT_FOLDER\n");
        return 2;
    }
    InstallFontSubstitutions();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // The frame takes the window's font, as it does in the scheme panel.
    QWidget host;
    host.setFont(DefaultWindowFont());
    for (int digit = 0; digit < 10; ++digit) {
        std::unique_ptr<TFragmentFrame> frame(CreateFragment(digit, false, &host));
        // Each at 1x and, for screens of a higher scale, at 2x.
        for (const int scale : { 1, 2 }) {
            const QString one = PreviewFileName(QString::number(digit));
            const QString name = out.filePath(scale == 1 ? one : HighResolutionPreviewName(one));
            if (!Preview(*frame, scale).save(name, "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
