#pragma once

#include <QByteArray>
#include <QString>

// A command-line argument as text, and back to the very bytes: a file name
// may hold bytes that are no UTF-8 (a name from another system), and the
// file must be written under that name, not under one with U+FFFD in it.
// Such a byte is kept as the lone surrogate U+DC80 + byte, which no valid
// UTF-8 decodes to, so that the way back is exact.
QString ArgumentText(const QByteArray& bytes);
QByteArray ArgumentBytes(const QString& text);
