#pragma once

#include <QString>

// Text from the command line or an input file as a one-line message shows
// it: control characters as \xNN, format characters (the bidi controls, zero
// widths, line and paragraph separators) as \uNNNN, so that a message stays
// one line, reads in its own order and cannot steer the terminal; a byte
// that was no UTF-8 (kept as U+DC80 + byte where a name is taken from the
// command line) as \xNN.

// A field as written, cut after kShownCharacters shown characters with an
// ellipsis: a line of a hundred megabytes helps no one.
constexpr qsizetype kShownCharacters = 80;
QString Printable(const QString& text);

// A file name: whole where it is of a readable length, otherwise its
// beginning and its end around an ellipsis, since the end names the file.
constexpr qsizetype kShownNameCharacters = 240;
QString PrintableName(const QString& name);
