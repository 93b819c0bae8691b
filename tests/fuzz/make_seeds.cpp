// Writes the fuzz target's seed corpus into the folder named on the command
// line: a small valid bitmap of every layout the loader accepts, each depth
// (1, 4, 8, 16, 24, 32) with every header it may carry (the core header of
// 12 bytes, 40, 64, V4 and V5), bottom-up and top-down, with and without
// bit-field masks, with full and with shortened colour tables.
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

#include "support/BitmapBytes.h"

using namespace bitmapbytes;

namespace {

// Odd sizes, so that every row has padding.
constexpr int kWidth = 7;
constexpr int kHeight = 5;

int g_written = 0;

bool Write(const QDir& folder, const QString& name, const Bitmap& bitmap)
{
    QFile file(folder.filePath(name + QStringLiteral(".bmp")));
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes(bitmap)) < 0) {
        std::fprintf(stderr, "make_seeds: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    ++g_written;
    return true;
}

Bitmap Picture(quint32 headerSize, int bits, bool topDown, int colors)
{
    Bitmap b;
    b.headerSize = headerSize;
    b.width = kWidth;
    b.height = topDown ? -kHeight : kHeight;
    b.bits = quint16(bits);
    if (bits <= 8) {
        b.palette = Palette(colors);
        if (colors != (1 << bits) && headerSize != kCoreHeader)
            b.colorsUsed = quint32(colors);
    }
    b.pixels = Rows(kWidth, kHeight, bits, [&](int x, int y) -> quint32 {
        if (bits <= 8)
            return quint32(x * 3 + y) % quint32(colors);
        return quint32(x * 0x2f1b37 + y * 0x51a3 + 0x10203) * 2654435761u;
    });
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_seeds: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    const quint32 headers[] = { kCoreHeader, kInfoHeader, kOs2Header, kV4Header, kV5Header };
    for (const quint32 header : headers) {
        for (const int bits : { 1, 4, 8, 16, 24, 32 }) {
            for (const bool topDown : { false, true }) {
                // The core header has 16-bit sizes and no field for the
                // colour count: its tables are always full.
                const QString name = QStringLiteral("h%1-%2bit-%3")
                                         .arg(header)
                                         .arg(bits)
                                         .arg(topDown ? "topdown" : "bottomup");
                const int full = bits <= 8 ? 1 << bits : 0;
                ok &= Write(folder, name, Picture(header, bits, topDown, full));
                if (bits <= 8 && bits > 1 && header != kCoreHeader)
                    ok &= Write(folder, name + QStringLiteral("-short-table"),
                        Picture(header, bits, topDown, full / 2 + 1));
            }
        }
        if (header == kCoreHeader)
            continue;
        // Bit-field masks: 5-6-5 and 5-5-5 for 16 bits, one byte each (and
        // an alpha byte where the header has room for it) for 32.
        for (const bool topDown : { false, true }) {
            const QString way = topDown ? QStringLiteral("topdown") : QStringLiteral("bottomup");
            Bitmap b565 = Picture(header, 16, topDown, 0);
            b565.compression = kBitfields;
            b565.masks = { 0xf800, 0x07e0, 0x001f, 0 };
            ok &= Write(folder, QStringLiteral("h%1-16bit-565-%2").arg(header).arg(way), b565);
            Bitmap b555 = b565;
            b555.masks = { 0x7c00, 0x03e0, 0x001f, 0 };
            ok &= Write(folder, QStringLiteral("h%1-16bit-555-%2").arg(header).arg(way), b555);
            Bitmap b8888 = Picture(header, 32, topDown, 0);
            b8888.compression = kBitfields;
            b8888.masks = { 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000 };
            ok &= Write(folder, QStringLiteral("h%1-32bit-masks-%2").arg(header).arg(way), b8888);
        }
        // An offset past the tables: a gap before the pixels.
        Bitmap gap = Picture(header, 8, false, 256);
        gap.pixelOffset = 14 + header + 256 * 4 + 16;
        ok &= Write(folder, QStringLiteral("h%1-8bit-gap").arg(header), gap);
    }
    std::printf("make_seeds: %d bitmaps in %s\n", g_written, argv[1]);
    return ok ? 0 : 1;
}
