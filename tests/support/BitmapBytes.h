#pragma once

// Bitmap files written byte by byte, every header field under the caller's
// control, so that a test can make the files that no image writer makes.
// Header-only; Qt only.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>

#include <functional>

namespace bitmapbytes {

inline constexpr quint32 kCoreHeader = 12; // 16-bit sizes, three-byte colours
inline constexpr quint32 kInfoHeader = 40;
inline constexpr quint32 kOs2Header = 64;
inline constexpr quint32 kV4Header = 108;
inline constexpr quint32 kV5Header = 124;
inline constexpr quint32 kRgb = 0;
inline constexpr quint32 kRle8 = 1;
inline constexpr quint32 kRle4 = 2;
inline constexpr quint32 kBitfields = 3;

struct Bitmap {
    quint32 headerSize = kInfoHeader;
    qint32 width = 7;
    qint32 height = 5; // negative: the rows are stored top-down
    quint16 planes = 1;
    quint16 bits = 24;
    quint32 compression = kRgb;
    quint32 colorsUsed = 0;
    // Written after the header and the masks, four bytes a colour (three
    // after the core header).
    QList<QRgb> palette;
    // Red, green, blue and alpha: inside a V4 or V5 header; after a smaller
    // header the first three, as the bit-field masks.
    QList<quint32> masks;
    qint64 pixelOffset = -1; // -1: where the pixels follow the tables
    QByteArray pixels; // the rows as the file stores them
};

// Bytes of one stored row, padded to four.
inline qint64 RowBytes(qint64 width, int bits) { return (width * bits + 31) / 32 * 4; }

// Rows of width x rows pixels of the depth bits, value(x, y) for each: an
// index for 1, 4 and 8 bits, the stored 16 or 32 bits, 0xRRGGBB for 24.
// Row 0 is written first.
inline QByteArray Rows(
    int width, int rows, int bits, const std::function<quint32(int x, int y)>& value)
{
    const qint64 rowBytes = RowBytes(width, bits);
    QByteArray data(rowBytes * rows, '\0');
    for (int y = 0; y < rows; ++y) {
        uchar* row = reinterpret_cast<uchar*>(data.data()) + y * rowBytes;
        for (int x = 0; x < width; ++x) {
            const quint32 v = value(x, y);
            switch (bits) {
            case 1:
                row[x / 8] |= uchar((v & 1) << (7 - x % 8));
                break;
            case 4:
                row[x / 2] |= uchar((v & 15) << (x % 2 ? 0 : 4));
                break;
            case 8:
                row[x] = uchar(v);
                break;
            case 16:
                qToLittleEndian<quint16>(quint16(v), row + 2 * x);
                break;
            case 24:
                row[3 * x] = uchar(v);
                row[3 * x + 1] = uchar(v >> 8);
                row[3 * x + 2] = uchar(v >> 16);
                break;
            case 32:
                qToLittleEndian<quint32>(v, row + 4 * x);
                break;
            }
        }
    }
    return data;
}

// A colour table of n distinct colours.
inline QList<QRgb> Palette(int n)
{
    QList<QRgb> colors;
    for (int i = 0; i < n; ++i)
        colors.append(qRgb((i * 37) & 255, (i * 91 + 64) & 255, (255 - i * 13) & 255));
    return colors;
}

inline QByteArray Bytes(const Bitmap& b)
{
    QByteArray header(14 + qMax<quint32>(b.headerSize, 12), '\0');
    uchar* d = reinterpret_cast<uchar*>(header.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(b.headerSize, d + 14);
    if (b.headerSize == kCoreHeader) {
        qToLittleEndian<qint16>(qint16(b.width), d + 18);
        qToLittleEndian<qint16>(qint16(b.height), d + 20);
        qToLittleEndian<quint16>(b.planes, d + 22);
        qToLittleEndian<quint16>(b.bits, d + 24);
    } else if (b.headerSize >= 36) {
        qToLittleEndian<qint32>(b.width, d + 18);
        qToLittleEndian<qint32>(b.height, d + 22);
        qToLittleEndian<quint16>(b.planes, d + 26);
        qToLittleEndian<quint16>(b.bits, d + 28);
        qToLittleEndian<quint32>(b.compression, d + 30);
        qToLittleEndian<quint32>(quint32(b.pixels.size()), d + 34);
        if (b.headerSize >= kInfoHeader) {
            qToLittleEndian<qint32>(2835, d + 38); // 72 dots per inch
            qToLittleEndian<qint32>(2835, d + 42);
            qToLittleEndian<quint32>(b.colorsUsed, d + 46);
        }
    }
    QByteArray tables;
    if (b.headerSize >= kV4Header) {
        for (int i = 0; i < 4 && i < b.masks.size(); ++i)
            qToLittleEndian<quint32>(b.masks[i], d + 54 + 4 * i);
        qToLittleEndian<quint32>(0x73524742, d + 70); // "sRGB"
    } else {
        for (int i = 0; i < 3 && i < b.masks.size(); ++i) {
            uchar mask[4];
            qToLittleEndian<quint32>(b.masks[i], mask);
            tables.append(reinterpret_cast<const char*>(mask), 4);
        }
    }
    for (QRgb c : b.palette) {
        tables.append(char(qBlue(c)));
        tables.append(char(qGreen(c)));
        tables.append(char(qRed(c)));
        if (b.headerSize != kCoreHeader)
            tables.append('\0');
    }
    const qint64 follows = header.size() + tables.size();
    const qint64 offset = b.pixelOffset < 0 ? follows : b.pixelOffset;
    qToLittleEndian<quint32>(quint32(offset), d + 10);
    QByteArray file = header + tables;
    if (offset > follows)
        file.append(QByteArray(offset - follows, '\0'));
    file += b.pixels;
    qToLittleEndian<quint32>(quint32(file.size()), file.data() + 2);
    return file;
}

} // namespace bitmapbytes
