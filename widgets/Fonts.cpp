#include "widgets/Fonts.h"

#include <QApplication>
#include <QStringList>

void InstallFontSubstitutions()
{
    for (const QString& face : LayoutFaces()) {
        // Replace rather than append so that a second call leaves one entry.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, InstalledFacesFor(face));
    }
}

void InstallApplicationFonts()
{
    InstallFontSubstitutions();
    const QFont messageFont = QApplication::font("QMessageBox");
    // Setting the application's font drops every class font, so the message
    // boxes' own comes after it.
    QApplication::setFont(DefaultWindowFont());
    QApplication::setFont(messageFont, "QMessageBox");
}

QFont DefaultWindowFont() { return LayoutFont(QStringLiteral("MS Sans Serif"), 11); }
