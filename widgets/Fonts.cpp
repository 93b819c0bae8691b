#include "widgets/Fonts.h"

#include <QStringList>

void InstallFontSubstitutions()
{
    for (const QString& face : LayoutFaces()) {
        // Replace rather than append so that a second call leaves one entry.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, InstalledFacesFor(face));
    }
}

QFont DefaultWindowFont() { return LayoutFont(QStringLiteral("MS Sans Serif"), 11); }
