// Nothing of ours outlives the program: start-up, a hundred assemblies,
// "Go", some marking, a check and EXIT, run in the event loop as the program
// runs, leave no object alive that was not alive before, and besides its
// scheme the window holds the same objects after every assembly. In the
// sanitizer build LeakSanitizer then checks every allocation, not only
// objects.
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "controls/PaintLink.h"
#include "labels/MyLabel.h"
#include "support/MessageRecorder.h"
#include "support/Previews.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Qt's hooks for debugging tools: entry 3 is called from every QObject's
// constructor, entry 4 from its destructor (QtCore's qhooks_p.h).
extern Q_CORE_EXPORT quintptr qtHookData[];

using namespace testsupport;

namespace {

enum HookIndex { HookDataSize = 1, QtVersion = 2, AddQObject = 3, RemoveQObject = 4 };

// The objects created on the main thread since the counter was installed
// and not yet destroyed. The hooks run on every thread; the program's
// objects all live on the main one.
std::mutex g_liveMutex;
std::set<QObject*> g_live;
const std::thread::id g_mainThread = std::this_thread::get_id();

void ObjectAdded(QObject* object)
{
    if (std::this_thread::get_id() != g_mainThread)
        return;
    const std::lock_guard lock(g_liveMutex);
    g_live.insert(object);
}

void ObjectRemoved(QObject* object)
{
    const std::lock_guard lock(g_liveMutex);
    g_live.erase(object);
}

// What the toolkit keeps for itself and drops in its own time: the gesture
// objects of its gesture manager, and the threads of its thread pool (image
// conversions run there), which end when they have been idle a while.
bool ToolkitOwned(const QObject* object)
{
    if (object->inherits("QThread"))
        return true;
    for (const QObject* o = object; o; o = o->parent())
        if (o->inherits("QGestureManager"))
            return true;
    return false;
}

std::set<QObject*> LiveObjects()
{
    const std::lock_guard lock(g_liveMutex);
    std::set<QObject*> live;
    for (QObject* object : g_live)
        if (!ToolkitOwned(object))
            live.insert(object);
    return live;
}

bool InstallObjectCounter()
{
    if (qtHookData[HookDataSize] <= RemoveQObject || qtHookData[QtVersion] != QT_VERSION)
        return false;
    if (qtHookData[AddQObject] || qtHookData[RemoveQObject])
        return false; // someone else is counting
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&ObjectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&ObjectRemoved);
    return true;
}

void RemoveObjectCounter()
{
    qtHookData[AddQObject] = 0;
    qtHookData[RemoveQObject] = 0;
}

void DeleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The objects of the scheme on display: its frames and all they hold.
qint64 SchemeObjects(TForm1* form)
{
    qint64 count = 0;
    for (TFrame* frame : form->Panel2->findChildren<TFrame*>(Qt::FindDirectChildrenOnly))
        count += 1 + frame->findChildren<QObject*>().size();
    return count;
}

// One run of the program, as main() runs it, with the student's actions
// played in its event loop. Returns a fault, or an empty string.
QString RunProgram(bool mealy, int assemblies)
{
    QString fault;
    MessageRecorder messages;
    ResetProgramState();
    auto form = std::make_unique<TForm1>();
    TForm1* f = form.get();
    form->show();

    QTimer::singleShot(0, f, [&fault, f, mealy, assemblies] {
        const auto fail = [&fault](const QString& text) {
            if (fault.isEmpty())
                fault = text;
        };
        if (!QTest::qWaitForWindowExposed(f))
            fail(QStringLiteral("the window did not show"));

        // Apart from the scheme, the window holds the same objects after
        // every assembly.
        qint64 others = -1;
        for (int i = 0; i < assemblies; ++i) {
            ClickThroughWindow(f, f->SpeedButton7, { 17, 11 });
            const qsizetype frames
                = f->Panel2->findChildren<TFrame*>(Qt::FindDirectChildrenOnly).size();
            if (frames != 4)
                fail(QStringLiteral("%1 frames after assembly %2").arg(frames).arg(i + 1));
            const qint64 now = qint64(LiveObjects().size()) - SchemeObjects(f);
            if (others >= 0 && now != others)
                fail(QStringLiteral(
                    "%1 objects besides the scheme after assembly %2, %3 after the first")
                         .arg(now)
                         .arg(i + 1)
                         .arg(others));
            others = now;
        }

        ClickThroughWindow(f, mealy ? f->RadioButton1 : f->RadioButton2, { 5, 8 });
        ClickThroughWindow(f, f->SpeedButton8, { 30, 11 });
        if (testsupport::TheExercise().MarkingLocked() != 0)
            fail(QStringLiteral("\"Go\" did not start the marking"));
        if (mealy) {
            for (TFrame* frame : f->Panel2->findChildren<TFrame*>(Qt::FindDirectChildrenOnly))
                for (TPaintLink* line : frame->findChildren<TPaintLink*>())
                    if (const std::optional<QPoint> p = UncoveredPoint(line))
                        ClickThroughWindow(f, line, *p);
        } else {
            for (int n = 1; n <= 10; n += 2)
                ClickThroughWindow(f, testsupport::TheExercise().StateLabels[n], { 2, 2 });
        }
        ClickThroughWindow(f, f->SpeedButton9, { 30, 12 });
        ClickThroughWindow(f, f->BitBtn1, { 60, 16 });
    });
    // Ends the loop where EXIT does not.
    QTimer stillOpen;
    stillOpen.setSingleShot(true);
    QObject::connect(&stillOpen, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stillOpen.start(60000);
    const int exitCode = QApplication::exec();
    if (exitCode != 0 && fault.isEmpty())
        fault = QStringLiteral("EXIT did not end the event loop");
    // Every line ticked, or half the labels uncovered: the one box of the
    // run is the failed check's.
    const bool failedCheck = messages.size() == 1 && messages[0].kind == MessageKind::Error
        && messages[0].text == QStringLiteral("Разметка ГСА произведена неверно");
    if (!failedCheck && fault.isEmpty())
        fault = QStringLiteral("%1 boxes instead of the failed check's: %2")
                    .arg(messages.size())
                    .arg(messages.texts().join(QStringLiteral(" | ")));

    form.reset();
    DeleteDeferred();
    ResetProgramState();
    return fault;
}

} // namespace

class TestLeaks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutions();
        QVERIFY2(InstallObjectCounter(), "Qt's object hooks are not available");
    }

    void cleanupTestCase() { RemoveObjectCounter(); }

    void startAssembleGoExit_data()
    {
        QTest::addColumn<bool>("mealy");
        QTest::newRow("Mealy") << true;
        QTest::newRow("Moore") << false;
    }

    void startAssembleGoExit()
    {
        QFETCH(bool, mealy);
        PreviewFolder previews;
        QVERIFY(previews.isValid());

        // A first, short run lets Qt create what it keeps for the process
        // (style, fonts, platform objects).
        const QString warmUp = RunProgram(mealy, 2);
        QVERIFY2(warmUp.isEmpty(), qPrintable(QStringLiteral("warm-up run: ") + warmUp));
        const std::set<QObject*> before = LiveObjects();

        const QString fault = RunProgram(mealy, 100);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QStringList left;
        for (QObject* object : LiveObjects())
            if (!before.count(object))
                left << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
                        + object->objectName();
        QVERIFY2(left.isEmpty(),
            qPrintable(QStringLiteral("left alive: ") + left.join(QStringLiteral(", "))));

#if defined(__SANITIZE_ADDRESS__)
        // Everything the run allocated and no longer reaches.
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
    }
};

QTEST_MAIN(TestLeaks)
#include "tst_leaks.moc"
