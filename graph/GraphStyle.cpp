#include "graph/GraphStyle.h"

#include "controls/LayoutFonts.h"

namespace GraphStyle {

QFont StateFont() { return LayoutFont(QStringLiteral("Arial"), 13); }

QFont LabelFont() { return LayoutFont(QStringLiteral("Arial"), 11); }

} // namespace GraphStyle
