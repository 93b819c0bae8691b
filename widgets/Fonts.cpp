#include "widgets/Fonts.h"

#include <QStringList>

namespace {

struct Substitution {
    const char* face;
    const char* installed;
};

// One table for the whole program. The fallbacks after the first installed
// face keep the program readable where the install script has not run.
constexpr Substitution kSubstitutions[] = {
    { "MS Sans Serif", "Liberation Sans" },
    { "Arial", "Liberation Sans" },
    { "MS Serif", "Liberation Serif" },
    { "Comic Sans MS", "Comic Neue" },
    { "PromtImperial", "Liberation Serif" },
};

QStringList FallbacksFor(const char* installed)
{
    const QString first = QString::fromLatin1(installed);
    const bool serif = first.contains(QLatin1String("Serif"));
    return { first, serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans") };
}

} // namespace

void InstallFontSubstitutions()
{
    for (const Substitution& s : kSubstitutions) {
        const QString face = QString::fromLatin1(s.face);
        // Replace rather than append so that a second call leaves one entry.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, FallbacksFor(s.installed));
    }
}

QFont LayoutFont(const QString& face, int pixelHeight, bool bold, bool underline)
{
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont DefaultWindowFont() { return LayoutFont(QStringLiteral("MS Sans Serif"), 11); }
