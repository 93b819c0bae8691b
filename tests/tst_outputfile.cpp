// The atomic writer behind gsa-answers -o, on its own: the signal handlers
// it takes and gives back, and the name of its temporary file.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "answers/OutputFile.h"

namespace {

extern "C" void SomeoneElses(int) { }

using Handler = void (*)(int);

Handler HandlerOf(int signal)
{
    struct sigaction action { };
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

QStringList Hidden(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Taken while the temporary file exists, given back after: a signal at
    // its default, one ignored and one another handler holds.
    void signalsGivenBack_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("discarded") << false;
    }
    void signalsGivenBack()
    {
        QFETCH(bool, commit);
        QTemporaryDir dir;
        std::signal(SIGUSR1, SIG_DFL);
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGUSR2, SomeoneElses);
        {
            OutputFile out(dir.filePath("x.csv"));
            QVERIFY2(out.begin(), qPrintable(out.problem()));
            QVERIFY(HandlerOf(SIGUSR1) != SIG_DFL);
            QVERIFY(HandlerOf(SIGRTMIN) != SIG_DFL);
            QVERIFY(HandlerOf(SIGHUP) == SIG_IGN);
            QVERIFY(HandlerOf(SIGUSR2) == &SomeoneElses);
            QCOMPARE(out.write("a\n"), 2);
            if (commit)
                QVERIFY2(out.commit(), qPrintable(out.problem()));
        }
        QVERIFY(HandlerOf(SIGUSR1) == SIG_DFL);
        QVERIFY(HandlerOf(SIGRTMIN) == SIG_DFL);
        QVERIFY(HandlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(HandlerOf(SIGUSR2) == &SomeoneElses);
        QCOMPARE(Hidden(dir.path()), commit ? QStringList { "x.csv" } : QStringList {});
        std::signal(SIGHUP, SIG_DFL);
        std::signal(SIGUSR2, SIG_DFL);
    }

    // The temporary file names FILE and the writer, and fits the system's
    // limit of a name whatever FILE's length, not cutting a character.
    void temporaryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "answers.pdf";
        QTest::newRow("255 bytes") << QString(251, 'n') + ".csv";
        QTest::newRow("255 bytes of two-byte letters") << QString(125, u'д') + "x.csv";
    }
    void temporaryName()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        OutputFile out(dir.filePath(name));
        QVERIFY2(out.begin(), qPrintable(out.problem()));
        const QStringList during = Hidden(dir.path());
        QCOMPARE(during.size(), 1);
        const QString temporary = during.first();
        const QByteArray bytes = QFile::encodeName(temporary);
        QVERIFY2(bytes.size() <= 255, bytes.constData());
        QVERIFY(QString::fromUtf8(bytes) == temporary); // whole characters
        const QString marker
            = QStringLiteral(".gsa-answers-%1.").arg(QCoreApplication::applicationPid());
        QVERIFY2(temporary.contains(marker), qPrintable(temporary));
        QVERIFY(temporary.startsWith('.' + name.left(20)));
        QVERIFY2(out.commit(), qPrintable(out.problem()));
        QCOMPARE(Hidden(dir.path()), QStringList { name });
    }
};

QTEST_APPLESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
