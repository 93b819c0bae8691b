// The display check holds the toolkit's messages while the application
// connects, whichever thread gives them, and lets them all out after.
#include <QStringList>
#include <QTest>

#include <mutex>
#include <thread>
#include <vector>

#include "widgets/DisplayCheck.h"

namespace {

std::mutex recordedLock;
QStringList recorded;

void Record(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const std::lock_guard lock(recordedLock);
    recorded << text;
}

} // namespace

class TestDisplayCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holdsMessagesFromEveryThread();
};

void TestDisplayCheck::holdsMessagesFromEveryThread()
{
    // Threads (a font preload, for one) log while the check holds the
    // messages: none is lost or torn, each thread's in its order, and none
    // goes out before the application is connected.
    constexpr int kThreads = 4;
    constexpr int kMessages = 2000;
    const QtMessageHandler before = qInstallMessageHandler(Record);
    recorded.clear();
    {
        DisplayCheck check;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int n = 0; n < kMessages; ++n)
                    qWarning("thread %d message %d", t, n);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(recorded.isEmpty());
        check.connected();
    }
    qInstallMessageHandler(before);
    QCOMPARE(recorded.size(), kThreads * kMessages);
    std::vector<int> next(kThreads, 0);
    for (const QString& text : recorded) {
        const QStringList words = text.split(QLatin1Char(' '));
        QCOMPARE(words.size(), 4);
        const int t = words[1].toInt();
        QCOMPARE(words[3].toInt(), next[t]);
        ++next[t];
    }
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
