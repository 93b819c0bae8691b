#include "widgets/PreviewFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#if defined(GSA_BUILD_PROGRAM_DIR) && defined(GSA_BUILD_PREVIEW_DIR)
namespace {

bool SameFolder(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace
#endif

QStringList PreviewFolders(const QString& workingFolder, const QString& programFolder)
{
    QStringList folders { QDir::cleanPath(workingFolder) };
    const QString installed
        = QDir::cleanPath(programFolder + QStringLiteral("/../share/gsa-marking"));
    if (!folders.contains(installed))
        folders << installed;
#if defined(GSA_BUILD_PROGRAM_DIR) && defined(GSA_BUILD_PREVIEW_DIR)
    // Only the program in the build folder itself: an installed copy never
    // looks into the build tree it came from.
    const QString built = QString::fromUtf8(GSA_BUILD_PREVIEW_DIR);
    if (SameFolder(programFolder, QString::fromUtf8(GSA_BUILD_PROGRAM_DIR))
        && !folders.contains(built))
        folders << built;
#endif
    return folders;
}

QStringList PreviewFolders()
{
    return PreviewFolders(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

QString LocatePreview(const QString& fileName, const QStringList& folders)
{
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString path = QDir(folders[i]).filePath(fileName);
        const QFileInfo entry(path);
        if (entry.exists() || entry.isSymLink())
            return i == 0 ? fileName : path;
    }
    return {};
}

QString PreviewNotFoundMessage(const QString& fileName, const QStringList& folders)
{
    QStringList shown;
    for (const QString& folder : folders)
        shown << QDir::toNativeSeparators(folder);
    return QStringLiteral("Не найден файл картинки \"%1\".\nИскали в папках:\n%2")
        .arg(fileName, shown.join(QLatin1Char('\n')));
}
