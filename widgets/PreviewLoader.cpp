#include "widgets/PreviewLoader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace {

// A whole bitmap file may hold a little more than its pixels: headers,
// palette, colour masks.
constexpr qint64 kMaxPreviewFileBytes = qint64(kMaxPreviewMegabytes) * 1024 * 1024 + 64 * 1024;

constexpr qint64 kFileHeaderSize = 14;
constexpr quint32 kCoreHeaderSize = 12; // the oldest header: 16-bit sizes
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kOs2HeaderSize = 64; // the second OS/2 header
constexpr quint32 kV4HeaderSize = 108; // with the masks inside
constexpr quint32 kV5HeaderSize = 124;
constexpr qint64 kMaskBytes = 12; // red, green, blue
constexpr quint32 kCompressionNone = 0; // BI_RGB
constexpr quint32 kCompressionBitfields = 3; // BI_BITFIELDS

QImage Fail(QString* errorMessage, const QString& fileName, const QString& reason)
{
    if (errorMessage)
        *errorMessage = QStringLiteral("Cannot load the picture \"%1\": %2.").arg(fileName, reason);
    return {};
}

QImage Refuse(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return {};
}

QString OutsideTable(int x, int y, int value, int colors)
{
    return QStringLiteral("the bitmap is damaged: its pixel (%1, %2) has colour number %3, but "
                          "its colour table holds only %4")
        .arg(x)
        .arg(y)
        .arg(value)
        .arg(colors);
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Why a file that could not be opened could not be.
QString OpenFailure(const QByteArray& path, int error)
{
    if (error == ENOENT) {
        struct stat link;
        if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QStringLiteral("it is a link to a missing file");
        return QStringLiteral("the file does not exist");
    }
    return SystemError(error);
}

QString TypeFailure(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file");
    return QStringLiteral("it is not a regular file");
}

// Reads the whole file, at most limit bytes; nullopt (and errno) on a read
// error, limit + 1 bytes when the file is longer.
std::optional<QByteArray> ReadAll(int fd, qint64 limit)
{
    QByteArray data;
    char chunk[64 * 1024];
    while (data.size() <= limit) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        data.append(chunk, n);
    }
    return data;
}

// The fields of the file header and the bitmap header that are read, as
// far as the file holds them; the rest reads as zero.
class HeaderBytes {
public:
    explicit HeaderBytes(const QByteArray& data)
    {
        std::memcpy(
            m_bytes.data(), data.constData(), std::min<size_t>(data.size(), m_bytes.size()));
    }
    template <typename T> T Read(size_t offset) const
    {
        return qFromLittleEndian<T>(m_bytes.data() + offset);
    }

private:
    std::array<uchar, 50> m_bytes {};
};

// Checks that the bytes hold an uncompressed bitmap that a preview may show
// and that everything Qt's reader will read is there, where the reader will
// read it. The reader takes a truncated bitmap as a success and hands out
// the rows it could not read uninitialised, and it allocates the picture by
// what the header claims before reading a pixel; so the header is checked
// against the file first. The reader reads the header, then the bit-field
// masks and the colour table, and only then skips forward to the pixel-data
// offset: an offset that points back into what it has already read makes it
// read the pixels from further on, past the end of the data. Such files are
// refused. Returns why not, or an empty string.
QString CheckBitmapHeader(const QByteArray& data)
{
    const qint64 size = data.size();
    if (size == 0)
        return QStringLiteral("the file is empty");
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return QStringLiteral("the file is not a bitmap (it does not begin with \"BM\")");
    if (size < kFileHeaderSize + 4)
        return QStringLiteral("the bitmap is truncated inside its header");

    const HeaderBytes header(data);
    const qint64 pixelOffset = header.Read<quint32>(10);
    const quint32 headerSize = header.Read<quint32>(kFileHeaderSize);
    // The reader knows these sizes and takes any other for the core header,
    // whatever its fields say.
    switch (headerSize) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case kOs2HeaderSize:
    case kV4HeaderSize:
    case kV5HeaderSize:
        break;
    default:
        return QStringLiteral("the bitmap header is damaged or of an unknown kind (header size %1)")
            .arg(headerSize);
    }
    if (size < kFileHeaderSize + headerSize)
        return QStringLiteral("the bitmap is truncated inside its header");

    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    quint32 compression = kCompressionNone;
    quint32 colorsUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        // Signed, as the reader takes them: a negative height is top-down.
        width = header.Read<qint16>(18);
        height = header.Read<qint16>(20);
        planes = header.Read<quint16>(22);
        bitsPerPixel = header.Read<quint16>(24);
    } else {
        width = header.Read<qint32>(18);
        height = header.Read<qint32>(22);
        planes = header.Read<quint16>(26);
        bitsPerPixel = header.Read<quint16>(28);
        compression = header.Read<quint32>(30);
        colorsUsed = header.Read<quint32>(46);
    }
    height = std::abs(height); // negative: top-down rows

    if (width <= 0 || height <= 0)
        return QStringLiteral("the bitmap header is damaged (%1 × %2 pixels)")
            .arg(width)
            .arg(height);
    // 5000 x 5000 would already be a hundred megabytes; refused before
    // anything of that size is allocated.
    if (width * height > kMaxPreviewPixels)
        return QStringLiteral("the bitmap claims %1 × %2 pixels, more than a preview may have")
            .arg(width)
            .arg(height);
    if (planes != 1)
        return QStringLiteral("the bitmap header is damaged (%1 planes)").arg(planes);
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return QStringLiteral("the bitmap header is damaged (%1 bits per pixel)").arg(bitsPerPixel);
    }
    const bool bitfields
        = compression == kCompressionBitfields && (bitsPerPixel == 16 || bitsPerPixel == 32);
    // Run-length encoded bitmaps are refused: what they leave out, or lose
    // to truncation, Qt's reader leaves uninitialised, and nothing in the
    // header tells how long the data should be.
    if (compression != kCompressionNone && !bitfields)
        return QStringLiteral("compressed bitmaps are not supported (compression %1); save the "
                              "picture as an uncompressed BMP")
            .arg(compression);

    // What the reader reads before it looks at the offset: the header, the
    // masks (inside a V4 or V5 header, after a smaller one), the colour
    // table of an indexed picture (three bytes a colour after the core
    // header, four otherwise). Pictures of 16 bits and more have none.
    qint64 tablesEnd = kFileHeaderSize + headerSize;
    if (bitfields && headerSize < kV4HeaderSize)
        tablesEnd += kMaskBytes;
    if (bitsPerPixel <= 8) {
        const qint64 colors = colorsUsed ? colorsUsed : 1 << bitsPerPixel;
        if (colors > 256)
            return QStringLiteral("the bitmap header is damaged (a table of %1 colours)")
                .arg(colors);
        tablesEnd += colors * (headerSize == kCoreHeaderSize ? 3 : 4);
    }
    if (pixelOffset < tablesEnd)
        return QStringLiteral("the bitmap header is damaged: its pixel data begins at byte %1, "
                              "inside the header, masks and colour table, which end at byte %2")
            .arg(pixelOffset)
            .arg(tablesEnd);
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 required = pixelOffset + rowBytes * height;
    if (size < required)
        return QStringLiteral(
            "the bitmap is truncated: its header requires %1 bytes, the file has %2")
            .arg(required)
            .arg(size);
    return {};
}

// The kind of bitmap the build and common drawing programs write: an info
// header, 24 bits a pixel, uncompressed, bottom-up rows. Read here directly
// into the picture Qt's reader makes of it (32-bit RGB, opaque, its
// resolution), without the reader's search of the image plugins and its
// conversion pixel by pixel. Only after CheckBitmapHeader has accepted the
// bytes, so the rows are all there; any other kind is left to the reader.
std::optional<QImage> DecodeBottomUpTrueColour(const QByteArray& data)
{
    const HeaderBytes header(data);
    const qint64 pixelOffset = header.Read<quint32>(10);
    const qint32 width = header.Read<qint32>(18);
    const qint32 height = header.Read<qint32>(22);
    if (header.Read<quint32>(kFileHeaderSize) != kInfoHeaderSize || width <= 0 || height <= 0
        || header.Read<quint16>(26) != 1 || header.Read<quint16>(28) != 24
        || header.Read<quint32>(30) != kCompressionNone)
        return std::nullopt;
    const qint64 rowBytes = (qint64(width) * 24 + 31) / 32 * 4;
    if (pixelOffset < kFileHeaderSize + kInfoHeaderSize
        || pixelOffset + rowBytes * height > data.size())
        return std::nullopt;

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    for (int y = 0; y < height; ++y) {
        const uchar* source = bytes + pixelOffset + rowBytes * (height - 1 - y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    image.setDotsPerMeterX(header.Read<qint32>(38));
    image.setDotsPerMeterY(header.Read<qint32>(42));
    return image;
}

// Checks that every pixel of an indexed picture has a colour in its table;
// drawing a pixel whose value lies past the table reads outside it. Returns
// why not, or an empty string.
QString CheckPixelValues(const QImage& image)
{
    const int colors = image.colorCount();
    const int width = image.width();
    if (image.format() == QImage::Format_Indexed8 && colors < 256) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            const uchar* past
                = std::find_if(row, row + width, [colors](uchar value) { return value >= colors; });
            if (past != row + width)
                return OutsideTable(int(past - row), y, *past, colors);
        }
    } else if (image.format() == QImage::Format_Mono && colors < 2) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x)
                if (const int value = image.pixelIndex(x, y); value >= colors)
                    return OutsideTable(x, y, value, colors);
    }
    return {};
}

// Sets the process-wide allocation limit of Qt's image readers for one read.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes)
        : m_previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_previous;
};

} // namespace

QString PreviewFileName(const QString& digit)
{
    return QStringLiteral("trigger") + digit + QStringLiteral(".bmp");
}

QImage LoadPreview(const QString& fileName, QString* errorMessage)
{
    // Opened without blocking, then looked at: a named pipe opens at once
    // without a writer, and what is checked is the file that was opened,
    // not one that was in its place a moment before.
    const QByteArray path = QFile::encodeName(fileName);
    const FileDescriptor file(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return Fail(errorMessage, fileName, OpenFailure(path, errno));

    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return Fail(errorMessage, fileName, SystemError(errno));
    if (!S_ISREG(status.st_mode))
        return Fail(errorMessage, fileName, TypeFailure(status.st_mode));
    if (status.st_size > kMaxPreviewFileBytes)
        return Fail(errorMessage, fileName, QStringLiteral("the file is too large for a preview"));

    std::optional<QByteArray> data = ReadAll(file.get(), kMaxPreviewFileBytes);
    if (!data)
        return Fail(errorMessage, fileName, SystemError(errno));
    if (data->size() > kMaxPreviewFileBytes)
        return Fail(errorMessage, fileName, QStringLiteral("the file is too large for a preview"));

    QString reason;
    QImage image = DecodePreview(*data, &reason);
    if (image.isNull())
        return Fail(errorMessage, fileName, reason);
    return image;
}

QImage DecodePreview(const QByteArray& bytes, QString* reason)
{
    const QString headerFault = CheckBitmapHeader(bytes);
    if (!headerFault.isEmpty())
        return Refuse(reason, headerFault);
    if (std::optional<QImage> direct = DecodeBottomUpTrueColour(bytes))
        return *std::move(direct);

    // A bitmap and nothing else, whatever the content would allow.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const AllocationLimit limit(kMaxPreviewMegabytes);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return Refuse(reason,
            QStringLiteral("the file is not a valid bitmap (%1)").arg(reader.errorString()));
    const QString pixelFault = CheckPixelValues(image);
    if (!pixelFault.isEmpty())
        return Refuse(reason, pixelFault);
    return image;
}
