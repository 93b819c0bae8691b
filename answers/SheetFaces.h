#pragma once

#include <QString>

// The faces the sheets are drawn in must be installed: without them a PDF
// would hold no text and a picture boxes. Empty when every face the layouts
// name has an installed face to stand for it; otherwise one line naming the
// faces that are missing.
QString MissingSheetFaces();
