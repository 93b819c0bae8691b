#include "answers/SheetFaces.h"

#include <QFontDatabase>
#include <QStringList>

#include "controls/LayoutFonts.h"

QString MissingSheetFaces()
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString& face : LayoutFaces()) {
        const QStringList standIns = InstalledFacesFor(face);
        const bool found
            = std::any_of(standIns.begin(), standIns.end(), [&](const QString& standIn) {
                  return installed.contains(standIn, Qt::CaseInsensitive);
              });
        const QString wanted = standIns.join(QStringLiteral(" or "));
        if (!found && !missing.contains(wanted))
            missing << wanted;
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("the sheets' fonts are not installed: %1")
        .arg(missing.join(QStringLiteral(", ")));
}
