#include "answers/SheetFaces.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "controls/LayoutFonts.h"
#include "widgets/Fonts.h"

QString MissingSheetFaces()
{
    QStringList missing;
    for (const QString& face : LayoutFaces()) {
        const QStringList standIns = InstalledFacesFor(face);
        const bool found = std::any_of(standIns.begin(), standIns.end(), FaceInstalled);
        const QString wanted = standIns.join(QCoreApplication::translate("SheetFaces", " or "));
        if (!found && !missing.contains(wanted))
            missing << wanted;
    }
    if (missing.isEmpty())
        return {};
    return QCoreApplication::translate("SheetFaces", "the sheets' fonts are not installed: %1")
        .arg(missing.join(QStringLiteral(", ")));
}
