// The floors of the answer sheets' figures: the pages gsa-answers writes (the
// first PAGES of them, all 100 by default), written with QPdfWriter into
// FILE, the schemes as pictures of the controls' drawing at four device
// pixels per scheme pixel:
//   --frame-pictures  each distinct frame's picture made once, kept, and
//                     drawn on every page that shows that frame, so that
//                     the PDF stores it once (the floor);
//   --page-pictures   each scheme's picture drawn for its page and freed
//                     after it, stored again on every page (a reference).
//   gsa-bench-answers-floor --frame-pictures|--page-pictures FILE [PAGES]
#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <numeric>

#include "answers/SchemeRaster.h"
#include "answers/SheetWriter.h"
#include "widgets/Fonts.h"

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return 2;
    const bool frames = std::strcmp(argv[1], "--frame-pictures") == 0;
    if (!frames && std::strcmp(argv[1], "--page-pictures") != 0)
        return 2;
    const int pages = argc == 4 ? std::atoi(argv[3]) : 100;
    if (pages < 1 || pages > 100)
        return 2;
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    std::vector<int> variants(pages);
    std::iota(variants.begin(), variants.end(), 0);
    SchemeRaster raster(4, frames);
    if (!WriteSheetsPdf(out, variants, SheetPage::Kind::Answers, {}, {}, false, &raster).isEmpty())
        return 1;
    return out.flush() ? 0 : 1;
}
