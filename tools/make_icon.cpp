// Writes the program's icon, as the program draws it for its window, as PNG
// files in the hicolor theme's layout: OUTPUT/<n>x<n>/apps/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "widgets/AppIcon.h"

namespace {

constexpr int kSizes[] = { 16, 24, 32, 48, 64, 128, 256 };

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon OUTPUT_FOLDER ICON_NAME\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file
            = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !AppIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
