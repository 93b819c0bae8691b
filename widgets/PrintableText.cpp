/*
 * Builds the shown text one UTF-16 unit at a time, so a tab becomes \x09 and a backslash stays.
 */
#include "widgets/PrintableText.h"

QString Printable(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
