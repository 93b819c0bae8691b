/*
 * Reads a preview bitmap from disk in steps that each stop with their own message; Fail words them
 * all and supplies the null image that is returned.
 */
#include "window/PreviewLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QImage Fail(QString* errorMessage, const QString& fileName, const QString& reason)
{
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for the place
    // of the reason.
    if (errorMessage)
        *errorMessage = QStringLiteral("Cannot load the picture \"%1\": %2.").arg(fileName, reason);
    return {};
}

} // namespace

QString PreviewFileName(const QString& digit)
{
    return QStringLiteral("trigger") + digit + QStringLiteral(".bmp");
}

QImage LoadPreview(const QString& fileName, QString* errorMessage)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return Fail(errorMessage, fileName, QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return Fail(errorMessage, fileName, QStringLiteral("it is not a regular file"));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(errorMessage, fileName, file.errorString());

    // A bitmap and nothing else, whatever the content would allow.
    QImageReader reader(&file, "bmp");
    // Without this the "bmp" above is a first guess, and Qt goes on to try other formats by
    // content.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return Fail(errorMessage, fileName,
            QStringLiteral("the file is not a valid bitmap (%1)").arg(reader.errorString()));
    return image;
}
