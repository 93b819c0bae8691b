/*
 * Makes the preview pictures that tests run with, one plain-coloured bitmap per digit, and sets up
 * a temporary folder of ten of them as the working directory. The folder is made, filled and then
 * entered; a failure on the way leaves it invalid, and its destructor then does not touch the
 * working directory.
 */
#include "support/Previews.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <array>

namespace testsupport {

namespace {

    constexpr QSize kPreviewSize(230, 250);

    // The bitmap file of the preview picture of a digit.
    QByteArray PreviewBytes(int digit, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(PreviewColor(digit));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    }

    bool WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A short write counts as a failure too, hence the comparison of sizes.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }

} // namespace

// The hues lie 36 degrees apart, from 0 for digit 0 to 324 for digit 9. Going through rgb() rounds
// to eight bits a channel, so that the colour equals one read back from an image.
QColor PreviewColor(int digit) { return QColor(QColor::fromHsv(digit * 36, 200, 220).rgb()); }

QString PreviewName(int digit) { return QStringLiteral("trigger%1.bmp").arg(digit); }

bool WritePreview(const QString& folder, int digit, QSize size)
{
    const QByteArray bytes = PreviewBytes(digit, size);
    return !bytes.isEmpty() && WriteFile(QDir(folder).filePath(PreviewName(digit)), bytes);
}

PreviewFolder::PreviewFolder()
{
    if (!m_dir.isValid())
        return;
    // Encoded once: some tests make a folder for each of a hundred windows.
    static const std::array<QByteArray, 10> pictures = [] {
        std::array<QByteArray, 10> encoded;
        for (int digit = 0; digit < 10; ++digit)
            encoded[digit] = PreviewBytes(digit, kPreviewSize);
        return encoded;
    }();
    for (int digit = 0; digit < 10; ++digit)
        if (pictures[digit].isEmpty() || !overwrite(digit, pictures[digit]))
            return;
    m_previousFolder = QDir::currentPath();
    m_valid = QDir::setCurrent(m_dir.path());
}

PreviewFolder::~PreviewFolder()
{
    // Leaves the folder before m_dir, destroyed after this body, deletes it; some platforms refuse
    // to delete a current directory.
    if (m_valid)
        QDir::setCurrent(m_previousFolder);
}

bool PreviewFolder::remove(int digit) { return QFile::remove(filePath(PreviewName(digit))); }

bool PreviewFolder::overwrite(int digit, const QByteArray& bytes)
{
    return WriteFile(filePath(PreviewName(digit)), bytes);
}

} // namespace testsupport
