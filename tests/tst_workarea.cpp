// The window fills the work area by its frame on a platform that gives
// windows a frame: maximised once shown, and restored to a frame, title bar
// and all, that fills the work area. Without a frame (tst_window, the
// real-window test on a bare X server) the client area fills it.
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

#include "support/WindowFixture.h"

using namespace testsupport;

namespace {

// The screen the window is shown on: right of another, so that its work
// area does not start at the origin.
const QString kWorkScreen = QStringLiteral("Right");

QScreen* WorkScreen()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == kWorkScreen)
            return screen;
    }
    return nullptr;
}

// The frame of a shown, not maximised window: its client area plus the
// platform's frame margins.
QRect FrameOf(const QWidget* window)
{
    return window->geometry().marginsAdded(window->windowHandle()->frameMargins());
}

// Restores a maximised window, as its title bar does, and takes the
// platform's answer: the new state and geometry.
void Restore(QWidget* window)
{
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
}

} // namespace

class TestWorkArea : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void restoredFrameFillsWorkArea();
    void shownAgainFillsWorkArea();

private:
    QScreen* m_screen = nullptr;
};

void TestWorkArea::init()
{
    m_screen = WorkScreen();
    if (!m_screen)
        QSKIP("needs the screens of this test's offscreen platform");
}

void TestWorkArea::restoredFrameFillsWorkArea()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    form->setScreen(m_screen);
    QVERIFY(f.show());
    const QRect area = m_screen->availableGeometry();
    QTRY_VERIFY(form->windowState() & Qt::WindowMaximized);
    const QMargins margins = form->windowHandle()->frameMargins();
    QVERIFY2(!margins.isNull(), "the platform gives the window no frame");

    Restore(form);
    QCOMPARE(FrameOf(form), area);
    QCOMPARE(form->geometry(), area.marginsRemoved(margins));
}

// Shown again from minimised after the student moved and resized the
// restored window, the window fills the work area once more, and restoring
// it again gives the frame that fills it.
void TestWorkArea::shownAgainFillsWorkArea()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    form->setScreen(m_screen);
    QVERIFY(f.show());
    const QRect area = m_screen->availableGeometry();
    QTRY_VERIFY(form->windowState() & Qt::WindowMaximized);
    Restore(form);
    QCOMPARE(FrameOf(form), area);

    const QRect moved(area.topLeft() + QPoint(150, 100), QSize(500, 400));
    form->setGeometry(moved);
    QTRY_COMPARE(form->geometry(), moved);
    form->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(form->windowState() & Qt::WindowMinimized);
    form->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(form->windowState() & Qt::WindowMaximized);

    Restore(form);
    QCOMPARE(FrameOf(form), area);
}

// Runs on an offscreen platform whose windows have a frame, with two
// screens side by side.
int main(int argc, char** argv)
{
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/tst_workarea_screens_XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
        screens.write(R"({
  "windowFrameMargins": true,
  "screens": [
    { "name": "Left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1 },
    { "name": "Right", "x": 1024, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1 }
  ]
})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    TestWorkArea test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workarea.moc"
