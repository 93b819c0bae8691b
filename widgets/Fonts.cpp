#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

void InstallFontSubstitutions()
{
    for (const QString& face : LayoutFaces()) {
        // Replace rather than append so that a second call leaves one entry.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, InstalledFacesFor(face));
    }
}

QFont DefaultWindowFont() { return LayoutFont(QStringLiteral("MS Sans Serif"), 11); }

QString MissingFacesLine()
{
    QStringList missing;
    bool unusable = false;
    for (const QString& face : LayoutFaces()) {
        bool found = false;
        for (const QString& installed : InstalledFacesFor(face)) {
            if (QFontDatabase::hasFamily(installed))
                found = true;
            else if (!missing.contains(installed))
                missing << installed;
        }
        unusable = unusable || !found;
    }
    if (!unusable)
        return {};
    return QStringLiteral("gsa-marking: fonts not found: %1; the captions will show as boxes "
                          "(the packages fonts-liberation2 and fonts-comic-neue hold them)")
        .arg(missing.join(QLatin1String(", ")));
}

void ReportMissingFaces()
{
    const QString line = MissingFacesLine();
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
