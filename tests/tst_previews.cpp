// The preview pictures the build draws: valid 24-bit BMP files the size of
// the image boxes, each a different drawing on a white ground.
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

QString PreviewPath(int digit)
{
    return QStringLiteral(GSA_PREVIEW_DIR "/trigger%1.bmp").arg(digit);
}

template <typename T> T Field(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

class TestPreviews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void header_data();
    void header();
    void picture_data() { header_data(); }
    void picture();
    void allDiffer();
};

void TestPreviews::header_data()
{
    QTest::addColumn<int>("digit");
    for (int digit = 0; digit < 10; ++digit)
        QTest::addRow("trigger%d.bmp", digit) << digit;
}

// The bytes as the file holds them: a reader that only knows plain
// uncompressed bitmaps must be able to open it.
void TestPreviews::header()
{
    QFETCH(int, digit);
    QFile file(PreviewPath(digit));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 54);

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(Field<quint32>(bytes, 2), quint32(bytes.size())); // file size
    QCOMPARE(Field<quint32>(bytes, 14), quint32(40)); // BITMAPINFOHEADER
    QCOMPARE(Field<qint32>(bytes, 18), 230); // width
    QCOMPARE(Field<qint32>(bytes, 22), 250); // height, rows bottom-up
    QCOMPARE(Field<quint16>(bytes, 26), quint16(1)); // planes
    QCOMPARE(Field<quint16>(bytes, 28), quint16(24)); // bits per pixel
    QCOMPARE(Field<quint32>(bytes, 30), quint32(0)); // no compression

    // Rows of 230 * 3 bytes padded to a multiple of four.
    const quint32 dataOffset = Field<quint32>(bytes, 10);
    const int stride = (230 * 3 + 3) / 4 * 4;
    QVERIFY(dataOffset >= 54);
    QCOMPARE(quint32(bytes.size()) - dataOffset, quint32(stride * 250));
}

// As the program loads it: a fragment drawn in dark strokes, centred on a
// white ground that also fills the picture's edges.
void TestPreviews::picture()
{
    QFETCH(int, digit);
    QImageReader reader(PreviewPath(digit));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(230, 250));

    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixel(x, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, image.height() - 1), qRgb(255, 255, 255));
    }
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixel(0, y), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(image.width() - 1, y), qRgb(255, 255, 255));
    }

    int dark = 0;
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    // The drawing fills the picture's height or width, not a corner of it.
    QVERIFY2(drawn.width() > 200 || drawn.height() > 200,
        qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    QVERIFY(qAbs(drawn.center().x() - image.width() / 2) < 15);
}

void TestPreviews::allDiffer()
{
    QSet<QByteArray> pictures;
    for (int digit = 0; digit < 10; ++digit) {
        const QImage image(PreviewPath(digit));
        QVERIFY(!image.isNull());
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        pictures.insert(QCryptographicHash::hash(
            QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha256));
    }
    QCOMPARE(pictures.size(), 10);
}

QTEST_GUILESS_MAIN(TestPreviews)
#include "tst_previews.moc"
