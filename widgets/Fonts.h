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

// Where a face of the layouts has none of its installed faces, its captions
// would show as boxes: the line that names every face the system lacks.
// Empty when each layout face has one of its faces.
QString MissingFacesLine();

// Prints MissingFacesLine() on stderr, where it is not empty.
void ReportMissingFaces();
