// Bitmap layouts as the loader meets them: a table of crafted headers, each
// either refused with a reason that names what is wrong or shown exactly as
// drawn; the files the fuzz target found failing, each refused; and every
// one of them giving the same answer whatever the heap held before.
#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/BitmapBytes.h"
#include "widgets/PreviewLoader.h"

using namespace bitmapbytes;

namespace {

// The test picture, 6 x 4: the top row green, below it red on the left
// half and blue on the right. Pure colours, which every depth holds; the
// top row tells a flipped picture.
constexpr int kWidth = 6;
constexpr int kHeight = 4;
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);

QRgb ShownColor(int x, int shownRow)
{
    if (shownRow == 0)
        return kGreen;
    return x < kWidth / 2 ? kRed : kBlue;
}

// Qt widens a 5-bit or 6-bit field by a shift: full is 248 or 252, not 255.
bool Near(QRgb shown, QRgb expected)
{
    const auto near = [](int a, int b) { return qAbs(a - b) <= 7; };
    return near(qRed(shown), qRed(expected)) && near(qGreen(shown), qGreen(expected))
        && near(qBlue(shown), qBlue(expected)) && qAlpha(shown) == qAlpha(expected);
}

QImage ExpectedPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, ShownColor(x, y));
    return image;
}

// The picture stored in the layout b describes (depth, direction, header),
// each colour encoded by encode.
Bitmap Encoded(Bitmap b, const std::function<quint32(QRgb)>& encode)
{
    b.width = kWidth;
    const bool topDown = b.height < 0;
    b.height = topDown ? -kHeight : kHeight;
    b.pixels = Rows(kWidth, kHeight, b.bits, [&](int x, int storedRow) {
        return encode(ShownColor(x, topDown ? storedRow : kHeight - 1 - storedRow));
    });
    return b;
}

// An indexed picture with the table palette (red, blue, green first).
Bitmap Indexed(quint32 headerSize, quint16 bits, bool topDown, int colors = -1)
{
    Bitmap b;
    b.headerSize = headerSize;
    b.bits = bits;
    b.height = topDown ? -1 : 1;
    const int n = colors < 0 ? 1 << bits : colors;
    b.palette = { kRed, kBlue, kGreen };
    b.palette.append(Palette(n).mid(3));
    b.palette.resize(n);
    if (colors >= 0)
        b.colorsUsed = quint32(colors);
    return Encoded(b, [](QRgb c) -> quint32 { return c == kRed ? 0 : c == kBlue ? 1 : 2; });
}

Bitmap Direct(quint32 headerSize, quint16 bits, bool topDown)
{
    Bitmap b;
    b.headerSize = headerSize;
    b.bits = bits;
    b.height = topDown ? -1 : 1;
    return Encoded(b, [bits](QRgb c) -> quint32 {
        if (bits == 16) // five bits each, the top bit unused
            return quint32(qRed(c) >> 3) << 10 | quint32(qGreen(c) >> 3) << 5
                | quint32(qBlue(c) >> 3);
        return c & 0xffffff;
    });
}

Bitmap Masked(quint32 headerSize, quint16 bits, QList<quint32> masks)
{
    Bitmap b;
    b.headerSize = headerSize;
    b.bits = bits;
    b.compression = kBitfields;
    b.masks = masks;
    return Encoded(b, [masks](QRgb c) -> quint32 {
        const auto field = [](quint32 mask, int value) {
            return value ? mask : 0; // pure colours: each field all ones or all zeros
        };
        return field(masks[0], qRed(c)) | field(masks[1], qGreen(c)) | field(masks[2], qBlue(c))
            | (masks.size() > 3 ? masks[3] : 0);
    });
}

// Runs the digest tool over folders with the heap filled with fill first,
// by glibc (MALLOC_PERTURB_) or, in the sanitizer build, by the sanitizer's
// own allocator.
QString DigestWithFill(const QStringList& folders, int fill)
{
    QProcess digest;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_PERTURB_"), QString::number(fill));
    QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        asan += QLatin1Char(':');
    asan += QStringLiteral("max_malloc_fill_size=1073741824:malloc_fill_byte=%1").arg(fill);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan);
    digest.setProcessEnvironment(environment);
    digest.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    digest.start(QStringLiteral(GSA_PREVIEW_DIGEST), folders);
    if (!digest.waitForFinished(60000) || digest.exitStatus() != QProcess::NormalExit
        || digest.exitCode() != 0)
        return QStringLiteral("the digest tool failed: ") + digest.errorString();
    return QString::fromLocal8Bit(digest.readAllStandardOutput());
}

// The crafted files: each a name, its bytes and the reason it is refused
// (empty: shown as drawn).
struct Crafted {
    QString name;
    QByteArray file;
    QString reason;
};

QList<Crafted> CraftedFiles()
{
    QList<Crafted> files;
    const auto add = [&files](const QString& name, const QByteArray& file, const QString& reason) {
        files.append({ name, file, reason });
    };

    const QList<quint32> masks565 = { 0xf800, 0x07e0, 0x001f };
    const QList<quint32> masks8888 = { 0xff0000, 0xff00, 0xff, 0xff000000 };

    // Shown, in every layout the loader accepts.
    for (const bool topDown : { false, true }) {
        const char* way = topDown ? "top-down" : "bottom-up";
        for (const quint32 header :
            { kCoreHeader, kInfoHeader, kOs2Header, kV4Header, kV5Header }) {
            // Three colours need two bits at least; one-bit pictures are
            // shown in the preview tests.
            for (const quint16 bits : { 4, 8 })
                add(QString::asprintf("%u-byte header, %d bits, %s", header, bits, way),
                    Bytes(Indexed(header, bits, topDown)), QString());
            for (const quint16 bits : { 16, 24, 32 })
                add(QString::asprintf("%u-byte header, %d bits, %s", header, bits, way),
                    Bytes(Direct(header, bits, topDown)), QString());
        }
    }
    add(QStringLiteral("8 bits, three colours"), Bytes(Indexed(kInfoHeader, 8, false, 3)),
        QString());
    add(QStringLiteral("4 bits, three colours"), Bytes(Indexed(kInfoHeader, 4, false, 3)),
        QString());
    Bitmap gap = Indexed(kInfoHeader, 8, false, 3);
    gap.pixelOffset = 14 + 40 + 3 * 4 + 100;
    add(QStringLiteral("pixels after a gap"), Bytes(gap), QString());
    add(QStringLiteral("16 bits, 5-6-5 masks after the header"),
        Bytes(Masked(kInfoHeader, 16, masks565)), QString());
    add(QStringLiteral("32 bits, masks in a V5 header"), Bytes(Masked(kV5Header, 32, masks8888)),
        QString());

    // The pixel-data offset against what the reader reads before it.
    const QString inside = QStringLiteral("внутри заголовка, масок и таблицы цветов");
    Bitmap intoTable = Indexed(kInfoHeader, 8, false);
    intoTable.pixelOffset = 14 + 40 + 16 * 4;
    add(QStringLiteral("offset inside the colour table"), Bytes(intoTable), inside);
    Bitmap beforeMasks = Masked(kInfoHeader, 32, masks8888);
    beforeMasks.pixelOffset = 14 + 40;
    add(QStringLiteral("offset before the masks"), Bytes(beforeMasks), inside);
    Bitmap intoHeader = Direct(kV5Header, 24, false);
    intoHeader.pixelOffset = 14 + 40;
    add(QStringLiteral("offset inside a V5 header"), Bytes(intoHeader), inside);
    Bitmap moreColors = Indexed(kInfoHeader, 8, false, 3);
    moreColors.colorsUsed = 200; // the file holds three
    add(QStringLiteral("more colours than the offset leaves room for"), Bytes(moreColors), inside);
    Bitmap coreFourBytes = Indexed(kCoreHeader, 8, false);
    coreFourBytes.pixelOffset = 14 + 12 + 256 * 3 - 1;
    add(QStringLiteral("core header, offset one byte into the table"), Bytes(coreFourBytes),
        inside);

    // Pixel values past the colour table.
    Bitmap one = Indexed(kInfoHeader, 8, false, 1);
    one.pixels.fill('\xff');
    add(QStringLiteral("8 bits, one colour, every pixel 255"), Bytes(one),
        QStringLiteral("номер цвета 255, а в таблице цветов их всего 1"));
    add(QStringLiteral("8 bits, two colours, pixel value 2"),
        Bytes(Indexed(kInfoHeader, 8, false, 2)),
        QStringLiteral("пикселя (0, 0) номер цвета 2, а в таблице цветов их всего 2"));
    add(QStringLiteral("4 bits, two colours, pixel value 2"),
        Bytes(Indexed(kInfoHeader, 4, true, 2)),
        QStringLiteral("пикселя (0, 0) номер цвета 2, а в таблице цветов их всего 2"));
    Bitmap mono = Indexed(kInfoHeader, 1, false, 1);
    add(QStringLiteral("1 bit, one colour, some pixels 1"), Bytes(mono),
        QStringLiteral("номер цвета 1, а в таблице цветов их всего 1"));

    // Headers the reader would misread, and the rest of what is refused.
    Bitmap v3 = Direct(kInfoHeader, 24, false);
    v3.headerSize = 56;
    add(QStringLiteral("56-byte header"), Bytes(v3), QStringLiteral("(размер заголовка 56)"));
    Bitmap noHeader = v3;
    noHeader.headerSize = 0;
    add(QStringLiteral("header size 0"), Bytes(noHeader), QStringLiteral("(размер заголовка 0)"));
    Bitmap hugeTable = Indexed(kInfoHeader, 8, false);
    hugeTable.colorsUsed = 257;
    add(QStringLiteral("таблица из 257 цветов"), Bytes(hugeTable),
        QStringLiteral("таблица из 257 цветов"));
    Bitmap wide = Direct(kCoreHeader, 24, false);
    wide.width = -6;
    add(QStringLiteral("core header, negative width"), Bytes(wide),
        QStringLiteral("(-6 × 4 пикселей)"));
    const QString uncompressed = QStringLiteral("сохраните картинку как BMP без сжатия");
    for (const auto& [name, bits, compression] :
        { std::tuple { "run-length 8", 8, kRle8 }, std::tuple { "run-length 4", 4, kRle4 },
            std::tuple { "bit fields on 8 bits", 8, 3u }, std::tuple { "JPEG inside", 24, 4u } }) {
        Bitmap packed = bits <= 8 ? Indexed(kInfoHeader, quint16(bits), false)
                                  : Direct(kInfoHeader, quint16(bits), false);
        packed.compression = compression;
        add(QString::fromLatin1(name), Bytes(packed), uncompressed);
    }
    // Bit-field masks the reader would turn into a solid black (or, for
    // the alpha mask, an invisible) picture.
    for (const auto& [name, header, bits, masks, reason] : {
             std::tuple { "32 bits, all masks zero", kInfoHeader, 32, QList<quint32> { 0, 0, 0 },
                 "маска красного цвета пуста" },
             std::tuple { "32 bits, a red mask of two runs", kInfoHeader, 32,
                 QList<quint32> { 0xf00f00, 0xff00, 0xff },
                 "маска красного цвета (0x00f00f00) не сплошная" },
             std::tuple { "32 bits, a green mask of ten bits", kV4Header, 32,
                 QList<quint32> { 0xff, 0x3ff00, 0x3fc0000, 0 },
                 "маска зелёного цвета (0x0003ff00) шире 8 бит" },
             std::tuple { "32 bits, an alpha mask of two runs", kV5Header, 32,
                 QList<quint32> { 0xff0000, 0xff00, 0xff, 0xf000000f },
                 "маска прозрачности (0xf000000f) не сплошная" },
             std::tuple { "16 bits, a blue mask beyond 16 bits", kInfoHeader, 16,
                 QList<quint32> { 0xf800, 0x07e0, 0x1f0000 },
                 "маска синего цвета (0x001f0000) выходит за 16 бит" },
             std::tuple { "16 bits, all masks zero in a V5 header", kV5Header, 16,
                 QList<quint32> { 0, 0, 0, 0 }, "маска красного цвета пуста" },
         })
        add(QString::fromLatin1(name), Bytes(Masked(header, quint16(bits), masks)),
            QString::fromUtf8(reason));
    const QByteArray whole = Bytes(Direct(kInfoHeader, 24, false));
    add(QStringLiteral("one byte short"), whole.chopped(1), QStringLiteral("обрывается"));
    Bitmap far = Direct(kInfoHeader, 24, false);
    far.pixelOffset = 1 << 20;
    QByteArray farBytes = Bytes(far);
    farBytes.truncate(200);
    add(QStringLiteral("offset past the end"), farBytes, QStringLiteral("обрывается"));
    return files;
}

} // namespace

class TestPreviewBitmaps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void craftedHeader_data();
    void craftedHeader();
    void regressionFiles();
    void sameWhateverTheHeapHeld();
    void sameAsQtReader_data();
    void sameAsQtReader();

private:
    void writeTable(const QString& folder);
};

void TestPreviewBitmaps::sameAsQtReader_data()
{
    QTest::addColumn<QByteArray>("file");
    // Every pixel a different colour, so a swapped channel, a flipped row or
    // a shifted column shows.
    const auto picture = [](Bitmap b) {
        const qint32 rows = qAbs(b.height);
        b.pixels = Rows(b.width, rows, b.bits, [&](int x, int y) {
            const quint32 v = quint32(x * 7919 + y * 104729 + 12345) * 2654435761u;
            return b.bits == 24 ? (v >> 8) & 0xffffff : (b.bits == 32 ? v : v & 0xffff);
        });
        return b;
    };
    const auto withResolution = [](QByteArray file, qint32 x, qint32 y) {
        qToLittleEndian<qint32>(x, file.data() + 38);
        qToLittleEndian<qint32>(y, file.data() + 42);
        return file;
    };
    for (qint32 width : { 1, 2, 3, 4, 5, 230 })
        for (qint32 height : { 1, 7, 250 }) {
            Bitmap b;
            b.width = width;
            b.height = height;
            QTest::addRow("24 bits, %d x %d", width, height) << Bytes(picture(b));
        }
    Bitmap gap;
    gap.pixelOffset = 54 + 6;
    QTest::newRow("24 bits, a gap before the pixels") << Bytes(picture(gap));
    Bitmap b;
    QTest::newRow("24 bits, no resolution") << withResolution(Bytes(picture(b)), 0, 0);
    QTest::newRow("24 bits, odd resolution") << withResolution(Bytes(picture(b)), -5, 3780);
    QByteArray longer = Bytes(picture(b));
    longer.append(QByteArray(9, '\x7f'));
    QTest::newRow("24 bits, bytes after the pixels") << longer;
    // Read by Qt's reader.
    Bitmap topDown;
    topDown.height = -5;
    QTest::newRow("24 bits, top-down") << Bytes(picture(topDown));
    for (quint32 header : { kV4Header, kV5Header }) {
        Bitmap v;
        v.headerSize = header;
        QTest::addRow("24 bits, header of %u bytes", header) << Bytes(picture(v));
    }
    Bitmap deep;
    deep.bits = 32;
    QTest::newRow("32 bits") << Bytes(picture(deep));
}

// The picture the loader makes is the one Qt's reader makes of the same
// bytes: format, size, resolution and every pixel.
void TestPreviewBitmaps::sameAsQtReader()
{
    QFETCH(QByteArray, file);
    QString reason;
    const QImage decoded = DecodePreview(file, &reason);
    QVERIFY2(!decoded.isNull(), qPrintable(reason));
    QByteArray copy = file;
    QBuffer buffer(&copy);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "bmp");
    const QImage expected = reader.read();
    QVERIFY(!expected.isNull());
    QCOMPARE(decoded.format(), expected.format());
    QCOMPARE(decoded.size(), expected.size());
    QCOMPARE(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
    QVERIFY(decoded == expected);
}

void TestPreviewBitmaps::craftedHeader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason"); // empty: shown as drawn
    for (const Crafted& c : CraftedFiles())
        QTest::newRow(qPrintable(c.name)) << c.file << c.reason;
}

// Through the file: a refusal gives one message that names the file and
// the reason; a picture that is shown is the picture as drawn.
void TestPreviewBitmaps::craftedHeader()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("trigger3.bmp"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    out.close();

    QString error;
    const QImage image = LoadPreview(path, &error);
    if (!reason.isEmpty()) {
        QVERIFY2(image.isNull(), "shown instead of refused");
        QVERIFY2(error.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        return;
    }
    QVERIFY2(!image.isNull(), qPrintable(error));
    const QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    const QImage expected = ExpectedPicture();
    QCOMPARE(shown.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QVERIFY2(Near(shown.pixel(x, y), expected.pixel(x, y)),
                qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                               .arg(x)
                               .arg(y)
                               .arg(shown.pixel(x, y), 8, 16)
                               .arg(expected.pixel(x, y), 8, 16)));
}

// Every input the fuzz target ever found failing is refused with a reason.
void TestPreviewBitmaps::regressionFiles()
{
    const QDir folder(QStringLiteral(GSA_REGRESSION_DIR));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        QString error;
        const QImage image = LoadPreview(path, &error);
        QVERIFY2(image.isNull(), qPrintable(name));
        QVERIFY2(
            error.startsWith(QStringLiteral("Не удалось загрузить картинку \"%1\": ").arg(path)),
            qPrintable(error));
    }
}

// Each row of the table and each regression file, decoded in two processes
// whose heaps are filled with different bytes: the same refusal or the same
// picture.
void TestPreviewBitmaps::sameWhateverTheHeapHeld()
{
    QTemporaryDir table;
    QVERIFY(table.isValid());
    writeTable(table.path());
    if (QTest::currentTestFailed())
        return;
    const QStringList folders = { table.path(), QStringLiteral(GSA_REGRESSION_DIR) };
    const QString first = DigestWithFill(folders, 0x01);
    const QString second = DigestWithFill(folders, 0xfe);
    QVERIFY2(!first.startsWith(QStringLiteral("the digest tool failed")), qPrintable(first));
    const QStringList lines = first.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(),
        QDir(table.path()).entryList(QDir::Files).size()
            + QDir(QStringLiteral(GSA_REGRESSION_DIR)).entryList(QDir::Files).size());
    QCOMPARE(second.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
}

void TestPreviewBitmaps::writeTable(const QString& folder)
{
    int n = 0;
    for (const Crafted& c : CraftedFiles()) {
        QFile out(QDir(folder).filePath(
            QStringLiteral("crafted%1.bmp").arg(++n, 3, 10, QLatin1Char('0'))));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(c.file), c.file.size());
    }
}

QTEST_GUILESS_MAIN(TestPreviewBitmaps)
#include "tst_previewbitmaps.moc"
