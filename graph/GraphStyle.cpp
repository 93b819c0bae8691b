#include "graph/GraphStyle.h"

namespace GraphStyle {

namespace {

    // The sheets' sans face, which the install script provides, with the face
    // that stands for it where the script has not run.
    QFont SansFont(int pixels)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setFamilies({ QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
        font.setPixelSize(pixels);
        return font;
    }

} // namespace

QFont StateFont() { return SansFont(13); }

QFont LabelFont() { return SansFont(11); }

} // namespace GraphStyle
