// Saves full-window grabs of the program's main states, and the whole
// scheme panel of each, as PNG files: a change meant to leave every pixel
// as it was is checked by comparing two such folders byte for byte.
//   QT_QPA_PLATFORM=offscreen build/tests/grab_states OUTDIR
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QtTest/QTest>
#include <cstdio>

#include "controls/PaintLink.h"
#include "labels/MyLabel.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Languages.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

// Made absolute in main before the first Save, which builds its file paths on it.
QString outDir;
// Set by a write that fails and not cleared again, so the remaining grabs are still attempted and
// main returns 1 at the end.
bool failed = false;

void Save(TForm1* form, const QString& name)
{
    // Lets pending layout and paint events run first, so that the grab shows the settled window
    // and not a state halfway through a change.
    QTest::qWait(20);
    QCoreApplication::processEvents();
    const auto write = [&](QWidget* w, const QString& file) {
        const QString path = QDir(outDir).filePath(file);
        if (!w->grab().toImage().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            failed = true;
        }
    };
    write(form, name + ".png");
    write(form->Panel2, name + "-scheme.png");
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the argument count is tested, because QApplication takes its own options, such
    // as -platform, out of argc and argv.
    QApplication app(argc, argv);
    // The exam under the Russian interface, the toolkit's catalogue loaded.
    InstallCatalogues(InterfaceLanguage::Russian);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_states OUTDIR\n");
        return 2;
    }
    // Resolved before a fixture exists: WindowFixture changes the working directory to a temporary
    // folder, where a relative OUTDIR would otherwise end up.
    outDir = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(outDir);

    {
        WindowFixture f;
        f.show();
        Save(f.form.get(), "start");
        // Ten pairs show every digit once as the upper and once as the lower fragment, without
        // grabbing all hundred variants. The pair 1, 9 gives variant-19.png and
        // variant-19-scheme.png.
        for (const auto& [upper, lower] : { std::pair { 0, 0 }, { 1, 9 }, { 2, 8 }, { 3, 7 },
                 { 4, 6 }, { 5, 5 }, { 6, 4 }, { 7, 3 }, { 8, 2 }, { 9, 1 } }) {
            ShowVariant(f.form.get(), upper, lower);
            Save(f.form.get(), QStringLiteral("variant-%1%2").arg(upper).arg(lower));
        }
    }
    for (const bool mealy : { true, false }) {
        // A new window for each automaton, so that the marks of the Mealy pass are gone before the
        // Moore pass starts.
        WindowFixture f;
        f.show();
        ShowVariant(f.form.get(), 3, 7);
        StartMarking(f.form.get(), mealy);
        const QString name = mealy ? QStringLiteral("mealy") : QStringLiteral("moore");
        Save(f.form.get(), name + "-go");
        if (mealy) {
            for (const int n : { 1, 2, 4 }) {
                TPaintLink* link = testsupport::TheExercise().UpperFrames[3]
                    ? testsupport::TheExercise().UpperFrames[3]->Link(n)
                    : nullptr;
                // A missing line, or one covered everywhere, gives no point and is left unclicked.
                if (const auto at = link ? UncoveredPoint(link) : std::nullopt)
                    ClickThroughWindow(f.form.get(), link, *at);
            }
        } else {
            for (const int n : { 1, 2, 3 })
                if (testsupport::TheExercise().StateLabels[n])
                    ClickThroughWindow(f.form.get(), testsupport::TheExercise().StateLabels[n],
                        QPoint(2, testsupport::TheExercise().StateLabels[n]->height() / 2));
        }
        Save(f.form.get(), name + "-marked");
    }
    return failed ? 1 : 0;
}
