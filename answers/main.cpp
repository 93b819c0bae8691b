// gsa-answers: the answer sheets of the exercise, as PDF, PNG, SVG, JSON or
// CSV.
#include <QApplication>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "answers/AnswersLanguage.h"
#include "answers/CommandLine.h"
#include "answers/RuntimeFolder.h"
#include "answers/SheetFaces.h"
#include "answers/SheetWriter.h"
#include "answers/TableFile.h"
#include "widgets/Fonts.h"
#include "widgets/PrintableText.h"

namespace {

constexpr int kBadUse = 2;

void Complain(const QString& problem)
{
    std::fprintf(stderr, "gsa-answers: %s\n", problem.toLocal8Bit().constData());
}

// The toolkit's warnings are no business of a teacher's: the one line a
// failure gives says what went wrong. Only a fatal message is shown.
void KeepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        Complain(message);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The language is known before the line is read, so that what is said
    // of the line is said in it; a bad --lang is refused by the parse.
    const std::optional<QString> languageOption = LanguageOption(arguments);
    const AnswersLanguages languages
        = ChooseAnswersLanguages(languageOption ? LanguageNamed(*languageOption) : std::nullopt,
            LanguageOfLocale(MessagesLocale()));
    // Until the sheets are drawn, a core application is enough to carry the
    // catalogues: the help, a bad line and --check need no platform.
    std::optional<QCoreApplication> core(std::in_place, argc, argv);
    InstallCatalogues(languages.messages);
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
    if (!options.check.isEmpty()) {
        // Judging draws nothing, so it needs no application either.
        const TableFileCheck check = CheckTableFile(options.check);
        if (!check.problem.isEmpty())
            Complain(check.problem);
        std::fputs(check.report.toUtf8().constData(), stdout);
        return check.exitCode;
    }
    if (parsed.showUsage) {
        std::fputs(UsageText().toLocal8Bit().constData(), stderr);
        return kBadUse;
    }

    core.reset();

    // A file size limit makes a write fail with EFBIG, reported as any other
    // failure, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The sheets are drawn offscreen whatever the environment names: the
    // program needs no display, and one that points nowhere (a stale
    // forwarded X display) must not stop it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Run headless (cron, CI), the toolkit would otherwise warn and create a
    // runtime folder of its own.
    const RuntimeFolder runtime;
    qInstallMessageHandler(KeepToolkitQuiet);
    QApplication app(argc, argv);
    InstallCatalogues(languages.messages);
    SetSheetLanguage(languages.sheets);
    InstallFontSubstitutions();
    if (DrawsSheets(options.format)) {
        if (const QString missing = MissingSheetFaces(); !missing.isEmpty()) {
            Complain(QCoreApplication::translate("GsaAnswers", "cannot draw '%1': %2")
                         .arg(Printable(options.output), missing));
            return kBadUse;
        }
    }

    std::vector<int> variants = options.variants;
    if (variants.empty()) {
        for (int v = 0; v < 100; ++v)
            variants.push_back(v);
    }
    // A progress line only for a person watching the terminal.
    Progress progress;
    bool progressLineOpen = false;
    if (variants.size() > 1 && isatty(STDERR_FILENO)) {
        progress = [&](int done, int total) {
            const QString line = QCoreApplication::translate("GsaAnswers", "%1 of %2 variants")
                                     .arg(done)
                                     .arg(total);
            std::fprintf(stderr, "\rgsa-answers: %s", line.toLocal8Bit().constData());
            progressLineOpen = done != total;
            if (!progressLineOpen)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        };
    }
    const QString problem = WriteAnswers(options.output, options.format,
        options.blank ? SheetPage::Kind::Task : SheetPage::Kind::Answers, variants, progress);
    if (!problem.isEmpty()) {
        if (progressLineOpen) // the error on a line of its own
            std::fputc('\n', stderr);
        Complain(problem);
        return kBadUse;
    }
    return 0;
}
