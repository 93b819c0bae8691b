// The previews on a screen of device scale 2 (QT_SCALE_FACTOR=2, set by the
// test's definition): the @2x picture beside a preview file is shown at the
// preview's logical size, its pixels one to one on the screen; a preview
// without one, or with one of another size, shows the 1x picture; a @2x
// file the loader refuses is reported and the 1x picture shown.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest>

#include "support/BitmapBytes.h"
#include "support/WindowFixture.h"
#include "widgets/Image.h"
#include "widgets/PreviewLoader.h"

using namespace testsupport;
using namespace bitmapbytes;

namespace {

// A pattern no scaling of a one-colour 1x picture can give: a checkerboard
// of single pixels in two colours of the digit.
QImage DoublePicture(int digit, QSize size = { 460, 500 })
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? PreviewColor(digit).rgb() : qRgb(0, 0, digit * 20));
    return image;
}

bool WriteDouble(const PreviewFolder& folder, int digit, const QByteArray& bytes)
{
    QFile file(folder.filePath(HighResolutionPreviewName(PreviewName(digit))));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray BitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// A 32-bit bit-field bitmap whose masks are all zero, which the reader
// would show solid black.
QByteArray EmptyMaskBitmap(QSize size)
{
    Bitmap b;
    b.width = size.width();
    b.height = size.height();
    b.bits = 32;
    b.compression = kBitfields;
    b.masks = { 0, 0, 0 };
    b.pixels = QByteArray(size.width() * size.height() * 4, '\x7f');
    return Bytes(b);
}

// What the box shows, in device pixels.
QImage Shown(TImage* box)
{
    QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

} // namespace

class TestPreviewScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void doublePictureShownPixelForPixel();
    void withoutDoublePictureTheSingleOne_data();
    void withoutDoublePictureTheSingleOne();
};

void TestPreviewScale::initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

// At start and after stepping both digits: each box keeps its logical size
// and shows the @2x file's pixels exactly.
void TestPreviewScale::doublePictureShownPixelForPixel()
{
    WindowFixture f(false);
    for (const int digit : { 0, 1, 9 })
        QVERIFY(WriteDouble(f.previews, digit, BitmapBytes(DoublePicture(digit))));
    f.form = std::make_unique<TForm1>();
    QVERIFY(f.show());
    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.texts().join('\n')));
    for (TImage* box : { f.form->Image4, f.form->Image5 }) {
        QCOMPARE(box->size(), QSize(230, 250));
        QCOMPARE(Shown(box), DoublePicture(0));
    }
    f.form->SpeedButton1Click(); // upper digit 1
    f.form->SpeedButton4Click(); // lower digit 9
    QCOMPARE(f.form->Image4->size(), QSize(230, 250));
    QCOMPARE(Shown(f.form->Image4), DoublePicture(1));
    QCOMPARE(Shown(f.form->Image5), DoublePicture(9));
    QVERIFY(f.messages.isEmpty());
}

void TestPreviewScale::withoutDoublePictureTheSingleOne_data()
{
    QTest::addColumn<QByteArray>("doubleFile"); // empty: none
    QTest::addColumn<QString>("reported"); // part of each box's text, or empty for none

    QTest::newRow("no @2x file") << QByteArray() << QString();
    QTest::newRow("a @2x file of another size")
        << BitmapBytes(DoublePicture(0, { 300, 300 })) << QString();
    QTest::newRow("a @2x file that is not a bitmap")
        << QByteArray("not a picture") << QStringLiteral("\"trigger0@2x.bmp\"");
    QTest::newRow("a @2x file with empty bit-field masks")
        << EmptyMaskBitmap({ 460, 500 }) << QStringLiteral("маска красного цвета пуста");
}

// The 1x picture is shown at its size, whatever the @2x file beside it; a
// refused one is reported in each box's message.
void TestPreviewScale::withoutDoublePictureTheSingleOne()
{
    QFETCH(QByteArray, doubleFile);
    QFETCH(QString, reported);
    WindowFixture f(false);
    if (!doubleFile.isEmpty())
        QVERIFY(WriteDouble(f.previews, 0, doubleFile));
    f.form = std::make_unique<TForm1>();
    QVERIFY(f.show());
    if (reported.isEmpty()) {
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.texts().join('\n')));
    } else {
        QCOMPARE(f.messages.size(), 2); // one for each box, as for the 1x file
        for (const Message& m : f.messages)
            QVERIFY2(m.text.contains(reported), qPrintable(m.text));
    }
    for (TImage* box : { f.form->Image4, f.form->Image5 }) {
        QCOMPARE(box->size(), QSize(230, 250));
        QCOMPARE(box->Picture().devicePixelRatio(), 1.0);
        const QImage shown = Shown(box);
        QCOMPARE(shown.size(), QSize(460, 500));
        QCOMPARE(shown.pixelColor(0, 0), PreviewColor(0));
        QCOMPARE(shown.pixelColor(459, 499), PreviewColor(0));
    }
}

QTEST_MAIN(TestPreviewScale)
#include "tst_previewscale.moc"
