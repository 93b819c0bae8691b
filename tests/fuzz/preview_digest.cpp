// Prints, for every file named on the command line (or every file in a
// folder named there), what the preview loader makes of it: the reason it is
// refused, or the size of the picture and a digest of its pixels as shown.
// Two runs under different MALLOC_PERTURB_ fills must print the same: what
// the loader shows never depends on what the heap held.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

#include "widgets/PreviewLoader.h"

namespace {

void Describe(const QString& path)
{
    QString error;
    const QImage image = LoadPreview(path, &error);
    if (image.isNull()) {
        std::printf("%s: refused: %s\n", qPrintable(path), qPrintable(error));
        return;
    }
    const QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < shown.height(); ++y)
        hash.addData(QByteArrayView(
            reinterpret_cast<const char*>(shown.constScanLine(y)), qsizetype(shown.width()) * 4));
    std::printf("%s: %d x %d: %s\n", qPrintable(path), shown.width(), shown.height(),
        hash.result().toHex().constData());
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(argument).isDir()) {
            Describe(argument);
            continue;
        }
        const QDir folder(argument);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            Describe(folder.filePath(name));
    }
    return 0;
}
