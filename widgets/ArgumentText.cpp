/*
 * Carries a byte string into text and back without loss. On the way in, valid UTF-8 sequences are
 * decoded one at a time, and a byte that starts none becomes a lone low surrogate; on the way
 * back, the runs between such surrogates are encoded as UTF-8 and each marked byte is put back.
 * Both directions share one base value, so they must change together.
 */
#include "widgets/ArgumentText.h"

namespace {

constexpr char16_t kEscapedByte = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at at, or 0.
int SequenceLength(const QByteArray& bytes, qsizetype at, char32_t& code)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return code = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(next))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 gives code 0, below 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString ArgumentText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = SequenceLength(bytes, at, code);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes at the very next: E2 82 41 gives
            // U+DCE2, U+DC82 and "A".
            text += QChar(char16_t(kEscapedByte + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        at += length;
    }
    return text;
}

QByteArray ArgumentBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plain = 0; // the start of the run not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A low surrogate after a high one belongs to a real character, as in U+1F480 (D83D DC80),
        // and stays in the run.
        const bool escaped = c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF
            && !(i > 0 && text[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(text).mid(plain, i - plain).toUtf8();
        bytes += char(c - kEscapedByte);
        plain = i + 1;
    }
    bytes += QStringView(text).mid(plain).toUtf8();
    return bytes;
}
