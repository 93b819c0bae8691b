#include "widgets/PreviewLoader.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <bit>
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
        *errorMessage
            = QCoreApplication::translate("Preview", "Не удалось загрузить картинку \"%1\": %2.")
                  .arg(fileName, reason);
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
    return QCoreApplication::translate("Preview",
        "файл BMP повреждён: у его пикселя (%1, %2) номер цвета %3, а в таблице "
        "цветов их всего %4")
        .arg(x)
        .arg(y)
        .arg(value)
        .arg(colors);
}

// The system's reason, in Russian for those a student meets; the system's
// own words (in its locale) for the rest.
QString SystemError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Preview", "нет прав на чтение файла");
    case ELOOP:
        return QCoreApplication::translate("Preview", "слишком много ссылок по пути к файлу");
    case ENOTDIR:
        return QCoreApplication::translate("Preview", "часть пути к файлу не папка");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Preview", "слишком длинное имя файла");
    case EIO:
        return QCoreApplication::translate("Preview", "ошибка чтения с диска");
    default:
        return QCoreApplication::translate("Preview", "ошибка системы: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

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
            return QCoreApplication::translate("Preview", "это ссылка на несуществующий файл");
        return QCoreApplication::translate("Preview", "такого файла нет");
    }
    return SystemError(error);
}

QString TypeFailure(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Preview", "это папка, а не файл");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Preview", "это именованный канал, а не файл");
    return QCoreApplication::translate("Preview", "это не обычный файл");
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
    std::array<uchar, 70> m_bytes {}; // through the alpha mask of a V4 header
};

// Why the bit-field masks of a 16- or 32-bit picture would not show it. The
// reader reads them after the 40 bytes of the info fields, whatever the
// header, and scales each channel by 256 / ((mask >> shift) + 1): a mask that
// is empty, not one run of bits or wider than 8 bits reads every pixel's
// channel as 0, and one beyond the pixel's bits reads nothing, so the
// picture would show solid black (or, for the alpha mask, not at all).
// Returns why, or an empty string.
QString CheckMasks(const HeaderBytes& header, quint32 headerSize, int bitsPerPixel)
{
    struct Channel {
        const char* name;
        quint32 mask;
        bool mayBeEmpty;
    };
    const Channel channels[] = {
        { QT_TRANSLATE_NOOP("Preview", "красного цвета"), header.Read<quint32>(54), false },
        { QT_TRANSLATE_NOOP("Preview", "зелёного цвета"), header.Read<quint32>(58), false },
        { QT_TRANSLATE_NOOP("Preview", "синего цвета"), header.Read<quint32>(62), false },
        { QT_TRANSLATE_NOOP("Preview", "прозрачности"),
            headerSize >= kV4HeaderSize ? header.Read<quint32>(66) : 0u, true },
    };
    for (const Channel& c : channels) {
        const QString name = QCoreApplication::translate("Preview", c.name);
        if (c.mask == 0) {
            if (c.mayBeEmpty)
                continue;
            return QCoreApplication::translate("Preview", "битовая маска %1 пуста").arg(name);
        }
        const QString hex = QStringLiteral("0x%1").arg(c.mask, 8, 16, QLatin1Char('0'));
        const quint32 run = c.mask >> std::countr_zero(c.mask);
        if ((run & (run + 1)) != 0)
            return QCoreApplication::translate(
                "Preview", "битовая маска %1 (%2) не сплошная: её биты идут не подряд")
                .arg(name, hex);
        if (bitsPerPixel < 32 && (c.mask >> bitsPerPixel) != 0)
            return QCoreApplication::translate(
                "Preview", "битовая маска %1 (%2) выходит за %3 бит пикселя")
                .arg(name, hex)
                .arg(bitsPerPixel);
        if (run > 0xff)
            return QCoreApplication::translate("Preview", "битовая маска %1 (%2) шире 8 бит")
                .arg(name, hex);
    }
    return {};
}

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
        return QCoreApplication::translate("Preview", "файл пуст");
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return QCoreApplication::translate(
            "Preview", "это не файл BMP (он не начинается с \"BM\")");
    if (size < kFileHeaderSize + 4)
        return QCoreApplication::translate("Preview", "файл BMP обрывается внутри заголовка");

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
        return QCoreApplication::translate(
            "Preview", "заголовок BMP повреждён или неизвестного вида (размер заголовка %1)")
            .arg(headerSize);
    }
    if (size < kFileHeaderSize + headerSize)
        return QCoreApplication::translate("Preview", "файл BMP обрывается внутри заголовка");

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
        return QCoreApplication::translate("Preview", "заголовок BMP повреждён (%1 × %2 пикселей)")
            .arg(width)
            .arg(height);
    // 5000 x 5000 would already be a hundred megabytes; refused before
    // anything of that size is allocated.
    if (width * height > kMaxPreviewPixels)
        return QCoreApplication::translate(
            "Preview", "в заголовке BMP %1 × %2 пикселей, больше, чем может быть у картинки")
            .arg(width)
            .arg(height);
    if (planes != 1)
        return QCoreApplication::translate(
            "Preview", "заголовок BMP повреждён (число плоскостей %1)")
            .arg(planes);
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return QCoreApplication::translate(
            "Preview", "заголовок BMP повреждён (бит на пиксель: %1)")
            .arg(bitsPerPixel);
    }
    const bool bitfields
        = compression == kCompressionBitfields && (bitsPerPixel == 16 || bitsPerPixel == 32);
    // Run-length encoded bitmaps are refused: what they leave out, or lose
    // to truncation, Qt's reader leaves uninitialised, and nothing in the
    // header tells how long the data should be.
    if (compression != kCompressionNone && !bitfields)
        return QCoreApplication::translate("Preview",
            "сжатые файлы BMP не поддерживаются (сжатие %1); сохраните "
            "картинку как BMP без сжатия")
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
            return QCoreApplication::translate(
                "Preview", "заголовок BMP повреждён (таблица из %1 цветов)")
                .arg(colors);
        tablesEnd += colors * (headerSize == kCoreHeaderSize ? 3 : 4);
    }
    if (pixelOffset < tablesEnd)
        return QCoreApplication::translate("Preview",
            "заголовок BMP повреждён: пиксели начинаются с байта %1, внутри "
            "заголовка, масок и таблицы цветов, которые кончаются байтом %2")
            .arg(pixelOffset)
            .arg(tablesEnd);
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 required = pixelOffset + rowBytes * height;
    if (size < required)
        return QCoreApplication::translate(
            "Preview", "файл BMP обрывается: по заголовку в нём %1 байт, а в файле %2")
            .arg(required)
            .arg(size);
    if (bitfields)
        return CheckMasks(header, headerSize, bitsPerPixel);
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
        return Fail(errorMessage, fileName,
            QCoreApplication::translate("Preview", "файл слишком велик для картинки фрагмента"));

    std::optional<QByteArray> data = ReadAll(file.get(), kMaxPreviewFileBytes);
    if (!data)
        return Fail(errorMessage, fileName, SystemError(errno));
    if (data->size() > kMaxPreviewFileBytes)
        return Fail(errorMessage, fileName,
            QCoreApplication::translate("Preview", "файл слишком велик для картинки фрагмента"));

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
        return Refuse(
            reason, QCoreApplication::translate("Preview", "файл BMP не читается: он повреждён"));
    const QString pixelFault = CheckPixelValues(image);
    if (!pixelFault.isEmpty())
        return Refuse(reason, pixelFault);
    return image;
}

QString HighResolutionPreviewName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1)
        return fileName + QStringLiteral("@2x");
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

QImage LoadPreviewForScale(const QString& fileName, qreal scale, QString* errorMessage)
{
    QImage picture = LoadPreview(fileName, errorMessage);
    if (picture.isNull() || scale <= 1)
        return picture;
    const QString doubleName = HighResolutionPreviewName(fileName);
    struct stat entry;
    if (::lstat(QFile::encodeName(doubleName).constData(), &entry) != 0)
        return picture;
    QImage doubled = LoadPreview(doubleName, errorMessage);
    if (doubled.isNull() || doubled.size() != picture.size() * 2)
        return picture;
    doubled.setDevicePixelRatio(2);
    return doubled;
}
