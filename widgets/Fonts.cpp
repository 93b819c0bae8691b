#include "widgets/Fonts.h"

#include <QStringList>

#include <cstdio>

#include <fontconfig/fontconfig.h>

#include "widgets/ArgumentText.h"
#include "widgets/PrintableText.h"

bool FaceInstalled(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(
        pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // A null configuration means the current one. The object set limits what each result carries,
    // not which fonts match; here only their count matters.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

QString MissingFontConfiguration()
{
    // A fresh, unloaded configuration is enough to resolve the file name; a null name asks for the
    // default file, which FONTCONFIG_FILE overrides. The returned string belongs to the caller.
    FcConfig* config = FcConfigCreate();
    FcChar8* file = FcConfigGetFilename(config, nullptr);
    FcConfigDestroy(config);
    if (file) {
        FcStrFree(file);
        return {};
    }
    const QByteArray named = qgetenv("FONTCONFIG_FILE");
    if (!named.isEmpty()) {
        return QStringLiteral("there is no font configuration: FONTCONFIG_FILE names '%1', "
                              "which is not there")
            .arg(PrintableName(ArgumentText(named)));
    }
    return QStringLiteral("there is no font configuration: the system's fonts.conf is not there");
}

void UseEmptyFontConfiguration() { FcConfigSetCurrent(FcConfigCreate()); }

void InstallFontSubstitutions()
{
    for (const QString& face : LayoutFaces()) {
        // Replace rather than append so that a second call leaves one entry.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, InstalledFacesFor(face));
    }
}

QFont DefaultWindowFont() { return LayoutFont(QStringLiteral("MS Sans Serif"), 11); }

namespace {

// The line naming every installed face the system lacks, where a layout face
// has none of its own; empty otherwise.
QString MissingFacesLine()
{
    QStringList missing;
    bool unusable = false;
    for (const QString& face : LayoutFaces()) {
        bool found = false;
        for (const QString& installed : InstalledFacesFor(face)) {
            if (FaceInstalled(installed))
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

} // namespace

void ReportMissingFaces()
{
    const QString line = MissingFacesLine();
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
