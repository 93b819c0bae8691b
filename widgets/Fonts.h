#pragma once

#include <QFont>
#include <QString>

#include "controls/LayoutFonts.h"

// Maps every face the layouts name onto the faces that stand for it, for
// fonts asked for by a layout face's own name. Call once after the
// application object exists; calling again is harmless.
void InstallFontSubstitutions();

// The substitutions, then the window's font as the application's: a control
// that lays out text before its own font reaches it (a text box does, in its
// constructor) then takes a face the window shows anyway instead of loading
// one that nothing shows. Message boxes keep the font they had. Call once
// after the application object exists; calling again is harmless.
void InstallApplicationFonts();

// The window's default font: "MS Sans Serif", 11 px characters.
QFont DefaultWindowFont();
