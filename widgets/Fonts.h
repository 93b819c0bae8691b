#pragma once

#include <QFont>
#include <QString>

// Maps every face the layouts name onto a face the install script provides,
// so a machine without the original fonts draws the same shapes and sizes.
// Call once after the application object exists; calling again is harmless.
void InstallFontSubstitutions();

// A font of the layouts: face, character height in pixels (the em height,
// without internal leading), bold and underline.
QFont LayoutFont(const QString& face, int pixelHeight, bool bold = false, bool underline = false);

// The window's default font: "MS Sans Serif", 11 px characters.
QFont DefaultWindowFont();
