// Preview pictures as the working folder holds them: bad files of every kind
// are refused with an error box that names the file, the old picture stays,
// the handler goes on and the program stays usable; good bitmaps of any
// size and depth are shown and the window's content follows them.
#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Pixels.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Image.h"
#include "widgets/PreviewLoader.h"
#include "window/Exercise.h"

using namespace testsupport;

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build any single allocation above this size ends the
// test with a report: a bitmap header that claims a huge picture must be
// refused before the picture is allocated, not by the allocation failing.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=16:allocator_may_return_null=0";
}
#endif

namespace {

QColor PictureColor(const TImage* image) { return image->Picture().pixelColor(5, 5); }

// The file header and BITMAPINFOHEADER of a bitmap, with the palette that
// its depth needs (zeros) after it; pixel data is to be appended.
QByteArray BitmapHeader(qint32 width, qint32 height, quint16 bits, quint32 compression = 0)
{
    const int paletteBytes = bits <= 8 ? 4 << bits : 0;
    QByteArray header(54 + paletteBytes, '\0');
    char* d = header.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(54 + paletteBytes, d + 10); // pixel data offset
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(bits, d + 28);
    qToLittleEndian<quint32>(compression, d + 30);
    return header;
}

QByteArray ValidBitmap(QSize size = { 230, 250 })
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Unblocks a loader stuck in opening the named pipe at path: after a few
// seconds it opens the writing end, which lets a blocked reader go on, and
// records that it had to.
class PipeWatchdog {
public:
    explicit PipeWatchdog(QByteArray path)
        : m_path(std::move(path))
        , m_thread([this] { watch(); })
    {
    }
    ~PipeWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool hadToUnblock() const { return m_unblocked; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
            return;
        m_unblocked = true;
        const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_unblocked = false;
    std::thread m_thread;
};

} // namespace

class TestPreviewFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void badPreview_data();
    void badPreview();
    void goodPreview_data();
    void goodPreview();
    void contentFollowsPicture();
};

void TestPreviewFiles::badPreview_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // part of the error box's text

    QTest::newRow("missing") << "missing"
                             << "Не найден";
    QTest::newRow("empty file") << "empty"
                                << "файл пуст";
    QTest::newRow("truncated bitmap") << "truncated"
                                      << "обрывается";
    QTest::newRow("header only") << "header only"
                                 << "обрывается";
    QTest::newRow("5000 x 5000 over 4 KB") << "5000"
                                           << "5000 × 5000";
    QTest::newRow("100000 x 100000 over 4 KB") << "100000"
                                               << "100000 × 100000";
    QTest::newRow("run-length encoded") << "rle"
                                        << "сохраните картинку как BMP без сжатия";
    QTest::newRow("pixel offset inside the colour table")
        << "offset in table"
        << "внутри заголовка, масок и таблицы цветов";
    QTest::newRow("pixel values past the colour table") << "past table"
                                                        << "в таблице цветов их всего 1";
    QTest::newRow("nonsense depth") << "depth"
                                    << "бит на пиксель";
    QTest::newRow("wrong magic number") << "magic"
                                        << "не начинается с \"BM\"";
    QTest::newRow("text file") << "text"
                               << "не начинается с \"BM\"";
    QTest::newRow("a PNG named .bmp") << "png"
                                      << "не начинается с \"BM\"";
    QTest::newRow("folder of that name") << "folder"
                                         << "папка";
    QTest::newRow("link to a missing file") << "dangling link"
                                            << "ссылка на несуществующий файл";
    QTest::newRow("link to a device") << "device link"
                                      << "не обычный файл";
    QTest::newRow("named pipe") << "fifo"
                                << "именованный канал";
    QTest::newRow("no read permission") << "unreadable"
                                        << "нет прав на чтение";
}

// Stepping onto a bad trigger5.bmp, with the single and with the double
// arrow: the error box names the file, the lower preview keeps the picture
// of 4, the rest of the handler runs, and stepping on works.
void TestPreviewFiles::badPreview()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    if (fault == "unreadable" && ::geteuid() == 0)
        QSKIP("running as root, which reads a file without read permission all the same");

    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    const QString name = PreviewName(5);
    const QString path = f.previews.filePath(name);
    const QByteArray nativePath = QFile::encodeName(path);
    QVERIFY(f.previews.remove(5));

    if (fault == "empty") {
        QVERIFY(f.previews.overwrite(5, {}));
    } else if (fault == "truncated") {
        const QByteArray bitmap = ValidBitmap();
        QVERIFY(f.previews.overwrite(5, bitmap.left(bitmap.size() / 2)));
    } else if (fault == "header only") {
        QVERIFY(f.previews.overwrite(5, ValidBitmap().left(54)));
    } else if (fault == "5000") {
        QVERIFY(f.previews.overwrite(5, BitmapHeader(5000, 5000, 24) + QByteArray(4096, '\x7f')));
    } else if (fault == "100000") {
        QVERIFY(
            f.previews.overwrite(5, BitmapHeader(100000, 100000, 24) + QByteArray(4096, '\x7f')));
    } else if (fault == "rle") {
        // Two runs and the end-of-bitmap mark; the rest of the picture
        // would be whatever the memory held.
        QVERIFY(f.previews.overwrite(
            5, BitmapHeader(230, 250, 8, 1) + QByteArray("\x05\x01\x05\x02\x00\x01", 6)));
    } else if (fault == "offset in table") {
        // Room for 16 of the 256 colours before the offset: the reader
        // reads the whole table into what the offset calls pixels, and
        // the last rows from past the end of the file.
        QByteArray bitmap
            = BitmapHeader(230, 250, 8).left(54 + 16 * 4) + QByteArray(232 * 250, '\x01');
        qToLittleEndian<quint32>(54 + 16 * 4, bitmap.data() + 10);
        QVERIFY(f.previews.overwrite(5, bitmap));
    } else if (fault == "past table") {
        // One colour, and every pixel 255.
        QByteArray bitmap = BitmapHeader(230, 250, 8).left(54 + 4) + QByteArray(232 * 250, '\xff');
        qToLittleEndian<quint32>(54 + 4, bitmap.data() + 10);
        qToLittleEndian<quint32>(1, bitmap.data() + 46);
        QVERIFY(f.previews.overwrite(5, bitmap));
    } else if (fault == "depth") {
        QVERIFY(f.previews.overwrite(5, BitmapHeader(230, 250, 7) + QByteArray(230 * 250, '\0')));
    } else if (fault == "magic") {
        QByteArray bitmap = ValidBitmap();
        bitmap[0] = 'M';
        bitmap[1] = 'B';
        QVERIFY(f.previews.overwrite(5, bitmap));
    } else if (fault == "text") {
        QVERIFY(
            f.previews.overwrite(5, QByteArray("trigger5: the upper fragment 5\n").repeated(100)));
    } else if (fault == "png") {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "PNG"));
    } else if (fault == "folder") {
        QVERIFY(QDir(f.previews.path()).mkdir(name));
    } else if (fault == "dangling link") {
        QVERIFY(QFile::link(f.previews.filePath(QStringLiteral("gone.bmp")), path));
    } else if (fault == "device link") {
        // Read as a file, /dev/zero would never end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (fault == "fifo") {
        QCOMPARE(::mkfifo(nativePath.constData(), 0600), 0);
    } else if (fault == "unreadable") {
        QVERIFY(f.previews.overwrite(5, ValidBitmap()));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }

    // Presses a button that loads trigger5.bmp; the load fails at once, with
    // one error box that names the file and says why.
    const auto stepOntoTheBadFile = [&](QToolButton* button) {
        const qsizetype before = f.messages.size();
        QElapsedTimer clock;
        clock.start();
        {
            const PipeWatchdog watchdog(nativePath);
            ClickThroughWindow(form, button, { 11, 11 });
            QVERIFY2(!watchdog.hadToUnblock(), "the load blocked on the named pipe");
        }
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.messages.size(), before + 1);
        const Message& box = f.messages[before];
        QCOMPARE(box.kind, MessageKind::Error);
        QCOMPARE(box.title, kApplicationTitle);
        QVERIFY2(
            box.text.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(box.text));
        QVERIFY2(box.text.contains(reason), qPrintable(box.text));
        // The old picture stays, at its size.
        QCOMPARE(PictureColor(form->Image5), PreviewColor(4));
        QCOMPARE(form->Image5->size(), QSize(230, 250));
    };

    // Lower digit 4, then a single step onto 5: the box shows the digit.
    for (int i = 0; i < 4; ++i)
        ClickThroughWindow(form, form->SpeedButton3, { 11, 11 });
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(PictureColor(form->Image5), PreviewColor(4));
    stepOntoTheBadFile(form->SpeedButton3);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form->Edit4->text(), QStringLiteral("5"));
    QCOMPARE(testsupport::TheExercise().LowerIndex, 5);

    // Back to 4, and the double arrow onto 05: the rest of the handler runs,
    // the upper picture, the caption and the scheme.
    ClickThroughWindow(form, form->SpeedButton4, { 11, 11 });
    QCOMPARE(f.messages.size(), 1);
    stepOntoTheBadFile(form->SpeedButton7);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(PictureColor(form->Image4), PreviewColor(0));
    QCOMPARE(form->Edit4->text(), QStringLiteral("5"));
    QCOMPARE(form->Label7->text(), QStringLiteral("Вариант №05"));
    QCOMPARE(form->Label8->text(), QStringLiteral("Вариант №05"));
    QCOMPARE(testsupport::TheExercise().ShownLower, 5);
    QVERIFY(testsupport::TheExercise().LowerFrames[5]);

    // Usable: the next step shows its picture and its scheme.
    ClickThroughWindow(form, form->SpeedButton7, { 17, 11 });
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(PictureColor(form->Image5), PreviewColor(6));
    QCOMPARE(testsupport::TheExercise().ShownLower, 6);
    QVERIFY(form->isVisible());
}

void TestPreviewFiles::goodPreview_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QColor>("color");

    // Odd widths: rows are padded to four bytes in the file.
    const auto filled = [](QSize size, QImage::Format format, QColor color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image.convertToFormat(format);
    };
    QTest::newRow("24 bits, 37 x 19")
        << filled({ 37, 19 }, QImage::Format_RGB32, Qt::darkRed) << QColor(Qt::darkRed);
    QTest::newRow("32 bits, 301 x 333")
        << filled({ 301, 333 }, QImage::Format_ARGB32, Qt::darkGreen) << QColor(Qt::darkGreen);
    QTest::newRow("8 bits, 33 x 7")
        << filled({ 33, 7 }, QImage::Format_Indexed8, Qt::blue) << QColor(Qt::blue);
    QTest::newRow("1 bit, 61 x 3")
        << filled({ 61, 3 }, QImage::Format_Mono, Qt::black) << QColor(Qt::black);
    QTest::newRow("1 x 1") << filled({ 1, 1 }, QImage::Format_RGB32, Qt::yellow)
                           << QColor(Qt::yellow);
}

// A bitmap of any size and depth under the name is shown at its own size.
void TestPreviewFiles::goodPreview()
{
    QFETCH(QImage, picture);
    QFETCH(QColor, color);

    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    QVERIFY(picture.save(f.previews.filePath(PreviewName(1)), "BMP"));

    ClickThroughWindow(form, form->SpeedButton1, { 11, 11 });

    QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.texts().join(QLatin1Char('\n'))));
    QCOMPARE(form->Image4->size(), picture.size());
    const QImage shown = Render(form->Image4);
    QCOMPARE(shown.pixelColor(0, 0), color);
    QCOMPARE(shown.pixelColor(picture.width() - 1, picture.height() - 1), color);
}

// A picture larger than the 230 x 250 one laid out makes the content, and so
// the scroll range, larger; the student can scroll to its far corner.
void TestPreviewFiles::contentFollowsPicture()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    // Smaller than the content, so that both scroll bars show from the start.
    form->resize(600, 450);
    QCOMPARE(form->Client->size(), QSize(814, 572));
    QScrollBar* across = form->ScrollBox->horizontalScrollBar();
    QScrollBar* down = form->ScrollBox->verticalScrollBar();
    const int acrossBefore = across->maximum();
    const int downBefore = down->maximum();
    QWidget* viewport = form->ScrollBox->viewport();

    QVERIFY(WritePreview(f.previews.path(), 1, { 300, 420 }));
    ClickThroughWindow(form, form->SpeedButton3, { 11, 11 });
    QVERIFY(f.messages.isEmpty());

    QCOMPARE(form->Image5->size(), QSize(300, 420));
    QCOMPARE(form->Client->size(), QSize(584 + 300, 320 + 420));
    QCOMPARE(across->maximum(), 884 - viewport->width());
    QCOMPARE(down->maximum(), 740 - viewport->height());
    QVERIFY(across->maximum() > acrossBefore);
    QVERIFY(down->maximum() > downBefore);

    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QImage view = viewport->grab().toImage();
    QCOMPARE(view.pixelColor(view.width() - 1, view.height() - 1), PreviewColor(1));
}

QTEST_MAIN(TestPreviewFiles)
#include "tst_previewfiles.moc"
