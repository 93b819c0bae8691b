// Where the preview pictures are looked for: the working folder first, then
// the data folder of the program's install prefix, then, for the program of
// the build tree, the build's pictures; and the box when none holds one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "widgets/DigitBox.h"
#include "widgets/MessageBoxes.h"

#include "support/WindowFixture.h"
#include "widgets/PreviewFolders.h"

using namespace testsupport;

namespace {

// A working folder and an install prefix with bin/ and share/gsa-marking/.
struct Prefix {
    QTemporaryDir work;
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral("bin")); }
    QString data() const { return root.filePath(QStringLiteral("share/gsa-marking")); }
    Prefix()
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("share/gsa-marking"));
    }
};

} // namespace

class TestPreviewFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foldersInOrder();
    void buildTreeProgramFindsTheBuildsPictures();
    void locate_data();
    void locate();
    void missingEverywhereNamesFileAndFolders();
};

void TestPreviewFolders::foldersInOrder()
{
    Prefix prefix;
    // The data folder is found from the program's folder, whatever the
    // prefix; a build-tree folder is not looked in for another program.
    QCOMPARE(PreviewFolders(prefix.work.path(), prefix.bin()),
        QStringList({ prefix.work.path(), prefix.data() }));
    // Started in the data folder itself, it is looked in once.
    QCOMPARE(PreviewFolders(prefix.data(), prefix.bin()), QStringList({ prefix.data() }));
    // A program beside CMake's cache is one of a build tree: the build's
    // previews/ folder beside it comes last, wherever the tree lies.
    QFile cache(QDir(prefix.bin()).filePath(QStringLiteral("CMakeCache.txt")));
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();
    QCOMPARE(PreviewFolders(prefix.work.path(), prefix.bin()),
        QStringList({ prefix.work.path(), prefix.data(),
            QDir(prefix.bin()).filePath(QStringLiteral("previews")) }));
}

void TestPreviewFolders::buildTreeProgramFindsTheBuildsPictures()
{
    Prefix prefix;
    const QString buildBin = QStringLiteral(GSA_BUILD_PROGRAM_DIR);
    const QStringList folders = PreviewFolders(prefix.work.path(), buildBin);
    QCOMPARE(folders.size(), 3);
    QCOMPARE(folders.first(), prefix.work.path());
    QCOMPARE(folders.last(), QStringLiteral(GSA_BUILD_PREVIEW_DIR));
    // And the build draws them there.
    QVERIFY(!LocatePreview(QStringLiteral("trigger0.bmp"), folders).isEmpty());
}

void TestPreviewFolders::locate_data()
{
    QTest::addColumn<QString>("inWork"); // "", "file", "folder", "dangling link"
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QString>("found"); // "name", "data" or ""

    QTest::newRow("working folder only") << "file" << false << "name";
    QTest::newRow("data folder only") << "" << true << "data";
    QTest::newRow("both: the working folder first") << "file" << true << "name";
    QTest::newRow("neither") << "" << false << "";
    // An entry of the name in the working folder is what the student put
    // there: the loader says what is wrong with it.
    QTest::newRow("a folder of the name in the working folder") << "folder" << true << "name";
    QTest::newRow("a link to nothing in the working folder") << "dangling link" << true << "name";
}

void TestPreviewFolders::locate()
{
    QFETCH(QString, inWork);
    QFETCH(bool, inData);
    QFETCH(QString, found);
    Prefix prefix;
    const QString name = PreviewName(3);
    const QString workPath = prefix.work.filePath(name);
    if (inWork == "file")
        QVERIFY(WritePreview(prefix.work.path(), 3));
    else if (inWork == "folder")
        QVERIFY(QDir(prefix.work.path()).mkdir(name));
    else if (inWork == "dangling link")
        QVERIFY(QFile::link(prefix.work.filePath(QStringLiteral("gone.bmp")), workPath));
    if (inData)
        QVERIFY(WritePreview(prefix.data(), 3));

    const QString expected = found == "name" ? name
        : found == "data"                    ? QDir(prefix.data()).filePath(name)
                                             : QString();
    QCOMPARE(LocatePreview(name, PreviewFolders(prefix.work.path(), prefix.bin())), expected);
}

// Started where no folder holds the pictures: one Russian box for each
// preview at start-up, naming the file and every folder looked in, and the
// window still starts in its proper state.
void TestPreviewFolders::missingEverywhereNamesFileAndFolders()
{
    WindowFixture f(false);
    for (int digit = 0; digit < 10; ++digit)
        QVERIFY(f.previews.remove(digit));
    f.form = std::make_unique<TForm1>();

    const QStringList folders = PreviewFolders();
    QCOMPARE(folders.first(), QDir::cleanPath(f.previews.path()));
    QCOMPARE(f.messages.size(), 2);
    for (const Message& box : f.messages) {
        QCOMPARE(box.kind, MessageKind::Error);
        QCOMPARE(box.title, kApplicationTitle);
        QVERIFY2(box.text.startsWith(QStringLiteral("Не найден файл картинки \"trigger0.bmp\"")),
            qPrintable(box.text));
        for (const QString& folder : folders)
            QVERIFY2(box.text.contains(QDir::toNativeSeparators(folder)), qPrintable(box.text));
    }
    QCOMPARE(f.form->Edit3->text(), QStringLiteral("0"));
    QVERIFY(f.form->SpeedButton9->isHidden());
}

QTEST_MAIN(TestPreviewFolders)
#include "tst_previewfolders.moc"
