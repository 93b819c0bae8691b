#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the layouts name, each asked for by the installed face that
// replaces it, with its fallback chain. Asking for an absent face by its
// own name would make the toolkit build a fallback list for it first.

// The installed faces that stand for a layout face, in the order they are
// tried; empty for a face the layouts do not name.
QStringList InstalledFacesFor(const QString& layoutFace);

// Every face the layouts name.
QStringList LayoutFaces();

// A font of the layouts: face, character height in pixels (the em height,
// without internal leading), bold and underline.
QFont LayoutFont(const QString& face, int pixelHeight, bool bold = false, bool underline = false);
