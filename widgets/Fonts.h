#pragma once

#include <QFont>
#include <QString>

#include "controls/LayoutFonts.h"

// Maps every face the layouts name onto the faces that stand for it, for
// fonts asked for by a layout face's own name. Call once after the
// application object exists; calling again is harmless.
void InstallFontSubstitutions();

// The window's default font: "MS Sans Serif", 11 px characters.
QFont DefaultWindowFont();

// Whether the system's font configuration holds a face of this family. Asked
// of fontconfig itself: the toolkit's own answer lists every family and
// resolves aliases, far more than the window's start can spare.
bool FaceInstalled(const QString& family);

// Where a face of the layouts has none of its installed faces, its captions
// would show as boxes: prints one line on stderr that names every face the
// system lacks. Prints nothing when each layout face has one of its faces.
void ReportMissingFaces();

// Why the library has no font configuration to read (FONTCONFIG_FILE names
// a file that is not there, or the system's is gone), as the start of a
// line; empty when it has one. Asked without loading the configuration,
// which would make the library print its own error.
QString MissingFontConfiguration();

// Makes the library's configuration an empty one, for a run that draws no
// text: it then neither looks for the missing file nor complains.
void UseEmptyFontConfiguration();
