// The floor of the answer sheets' figures: the pages gsa-answers writes (the
// first PAGES of them, all 100 by default), written with QPdfWriter into
// FILE, each scheme's picture drawn for its page and freed after it.
//   gsa-bench-answers-floor FILE [PAGES]
#include <QApplication>
#include <QFile>

#include <cstdlib>
#include <numeric>

#include "answers/SheetWriter.h"
#include "widgets/Fonts.h"

int main(int argc, char** argv)
{
    const int pages = argc == 3 ? std::atoi(argv[2]) : 100;
    if (argc < 2 || argc > 3 || pages < 1 || pages > 100)
        return 2;
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    std::vector<int> variants(pages);
    std::iota(variants.begin(), variants.end(), 0);
    if (!WriteSheetsPdf(out, variants, false, SheetPage::Kind::Answers).isEmpty())
        return 1;
    return out.flush() ? 0 : 1;
}
