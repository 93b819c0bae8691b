/*
 * Maps the font faces named by the layouts to replacement faces through one constant table, and
 * builds fonts from the first replacement.
 */
#include "controls/LayoutFonts.h"

namespace {

struct FaceChain {
    const char* layoutFace;
    const char* installed; // provided by the install script
    const char* fallback; // readable where the install script has not run
};

// One table for the whole program.
constexpr FaceChain kFaces[] = {
    { "MS Sans Serif", "Liberation Sans", "DejaVu Sans" },
    { "Arial", "Liberation Sans", "DejaVu Sans" },
    { "MS Serif", "Liberation Serif", "DejaVu Serif" },
    { "Comic Sans MS", "Comic Neue", "DejaVu Sans" },
    { "PromtImperial", "Liberation Serif", "DejaVu Serif" },
};

} // namespace

QStringList InstalledFacesFor(const QString& layoutFace)
{
    // The match is exact and case-sensitive: "Arial" gives Liberation Sans, then DejaVu Sans,
    // while "arial" gives an empty list.
    for (const FaceChain& f : kFaces)
        if (layoutFace == QLatin1String(f.layoutFace))
            return { QString::fromLatin1(f.installed), QString::fromLatin1(f.fallback) };
    return {};
}

QStringList LayoutFaces()
{
    QStringList faces;
    for (const FaceChain& f : kFaces)
        faces << QString::fromLatin1(f.layoutFace);
    return faces;
}

QFont LayoutFont(const QString& face, int pixelHeight, bool bold, bool underline)
{
    const QStringList installed = InstalledFacesFor(face);
    // A face outside the table is requested under its own name; the empty check also keeps first()
    // from being called on an empty list.
    QFont font(installed.isEmpty() ? face : installed.first());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
