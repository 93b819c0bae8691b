#include "widgets/PreviewFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList PreviewFolders(const QString& workingFolder, const QString& programFolder)
{
    QStringList folders { QDir::cleanPath(workingFolder) };
    const QString installed
        = QDir::cleanPath(programFolder + QStringLiteral("/../share/gsa-marking"));
    if (!folders.contains(installed))
        folders << installed;
    // Only a program in a build folder (CMake's cache beside it) looks into
    // that build's pictures; nothing of the build's place is compiled in, so
    // an installed copy never looks into the tree it came from.
    const QDir program(programFolder);
    const QString built = QDir::cleanPath(program.filePath(QStringLiteral("previews")));
    if (QFileInfo::exists(program.filePath(QStringLiteral("CMakeCache.txt")))
        && !folders.contains(built))
        folders << built;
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
    return QCoreApplication::translate(
        "Preview", "Не найден файл картинки \"%1\".\nИскали в папках:\n%2")
        .arg(fileName, shown.join(QLatin1Char('\n')));
}
