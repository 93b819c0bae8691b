// gsa-answers: the answer sheets of the exercise, as PDF, PNG, SVG or JSON.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "answers/CommandLine.h"
#include "answers/RuntimeFolder.h"
#include "answers/SheetWriter.h"
#include "answers/TableFile.h"
#include "widgets/Fonts.h"

namespace {

constexpr int kBadUse = 2;

void Complain(const QString& problem)
{
    std::fprintf(stderr, "gsa-answers: %s\n", problem.toLocal8Bit().constData());
}

// Without a display, and without a platform chosen, the sheets are drawn
// offscreen: the program needs no screen. Returns whether it chose so.
bool ChooseOffscreenWithoutDisplay()
{
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    if (!unset("QT_QPA_PLATFORM") || !unset("DISPLAY") || !unset("WAYLAND_DISPLAY"))
        return false;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        Complain(parsed.error);
        return kBadUse;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("gsa-answers %s\n", GSA_VERSION);
        return 0;
    }
    if (options.check) {
        // Judging needs no drawing, so no application either.
        const TableFileCheck check = CheckTableFile(*options.check);
        if (!check.problem.isEmpty())
            Complain(check.problem);
        std::fputs(check.report.toUtf8().constData(), stdout);
        return check.exitCode;
    }

    // Run headless (cron, CI), the toolkit would otherwise warn and create a
    // runtime folder of its own; a desktop session has its own.
    std::optional<RuntimeFolder> runtime;
    if (ChooseOffscreenWithoutDisplay())
        runtime.emplace();
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    std::vector<int> variants;
    if (options.variant) {
        variants.push_back(*options.variant);
    } else {
        for (int v = 0; v < 100; ++v)
            variants.push_back(v);
    }
    // A progress line only for a person watching the terminal.
    Progress progress;
    if (variants.size() > 1 && isatty(STDERR_FILENO)) {
        progress = [](int done, int total) {
            std::fprintf(stderr, "\rgsa-answers: %d of %d variants", done, total);
            if (done == total)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        };
    }
    const QString problem = WriteAnswers(options.output, options.format, variants, progress);
    if (!problem.isEmpty()) {
        Complain(problem);
        return kBadUse;
    }
    return 0;
}
