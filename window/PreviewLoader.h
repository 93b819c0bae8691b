#pragma once

#include <QImage>
#include <QString>

// Loads the bitmap file fileName (relative names are taken from the current
// working directory). On success returns the picture; on failure returns a
// null image and, when errorMessage is given, a message naming the file.
// Only regular files are opened, so a folder, a named pipe or a device of
// that name fails at once instead of blocking.
QImage LoadPreview(const QString& fileName, QString* errorMessage = nullptr);

// The file name of the preview picture of digit text: "trigger" + digit + ".bmp".
QString PreviewFileName(const QString& digit);
