#include "widgets/PrintableText.h"

namespace {

const QChar kEllipsis(0x2026);

bool IsEscapedByte(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// One character as it is shown.
QString Shown(char32_t c)
{
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0))
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (IsEscapedByte(c))
        return QStringLiteral("\\x%1").arg(uint(c - 0xDC00), 2, 16, QLatin1Char('0'));
    const QChar::Category category = QChar::category(c);
    const bool hidden = category == QChar::Other_Format || category == QChar::Other_Surrogate
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    if (hidden) {
        return c > 0xffff ? QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'))
                          : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return QString::fromUcs4(&c, 1);
}

// The characters of text, each as shown, while they fit in limit shown
// characters; sets end to the index after the last one taken.
QString ShownPrefix(const QString& text, qsizetype limit, qsizetype& end)
{
    QString shown;
    qsizetype at = 0;
    while (at < text.size()) {
        char32_t c = text[at].unicode();
        qsizetype width = 1;
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            width = 2;
        }
        const QString piece = Shown(c);
        if (shown.size() + piece.size() > limit)
            break;
        shown += piece;
        at += width;
    }
    end = at;
    return shown;
}

} // namespace

QString Printable(const QString& text)
{
    qsizetype end = 0;
    QString shown = ShownPrefix(text, kShownCharacters, end);
    if (end < text.size()) {
        // Room for the ellipsis: the last whole character or escape goes.
        shown = ShownPrefix(text, kShownCharacters - 1, end) + kEllipsis;
    }
    return shown;
}

QString PrintableName(const QString& name)
{
    qsizetype end = 0;
    const QString whole = ShownPrefix(name, kShownNameCharacters, end);
    if (end == name.size())
        return whole;
    // The beginning, then the end read backwards character by character.
    const qsizetype half = (kShownNameCharacters - 1) / 2;
    QString head = ShownPrefix(name, half, end);
    qsizetype from = name.size();
    QString tail;
    while (from > end) {
        qsizetype start = from - 1;
        if (name[start].isLowSurrogate() && start > end && name[start - 1].isHighSurrogate())
            --start;
        qsizetype unused = 0;
        const QString piece
            = ShownPrefix(name.mid(start, from - start), kShownNameCharacters, unused);
        if (tail.size() + piece.size() > half)
            break;
        tail.prepend(piece);
        from = start;
    }
    return head + kEllipsis + tail;
}
