// gsa-answers: the answer sheets of the exercise, as PDF, PNG, SVG, JSON,
// CSV or DOT.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

#include "answers/AnswersLanguage.h"
#include "answers/Assignment.h"
#include "answers/ClassCheck.h"
#include "answers/CommandLine.h"
#include "answers/RosterSheets.h"
#include "answers/RuntimeFolder.h"
#include "answers/SheetFaces.h"
#include "answers/SheetWriter.h"
#include "widgets/ArgumentText.h"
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

// A standard descriptor the caller closed is taken by a descriptor on which
// every use fails: otherwise the next file opened would get its number, and
// the report or an error line would go into the output or the input.
void HoldClosedStandardDescriptors()
{
    const int flags[] = { O_WRONLY, O_RDONLY, O_RDONLY }; // each the wrong way round
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = open("/dev/null", flags[fd] | O_CLOEXEC);
            if (held >= 0 && held != fd) {
                dup2(held, fd);
                close(held);
            }
        }
    }
}

// Writes text on the standard output and flushes it: a report that is lost
// (a full disk, a closed output) must not look like a success to a grading
// script, so the exit status becomes 2 with the system's reason.
int WriteOut(const QByteArray& text, int status)
{
    errno = 0;
    if (std::fputs(text.constData(), stdout) == EOF || std::fflush(stdout) == EOF
        || std::ferror(stdout)) {
        Complain(QCoreApplication::translate("GsaAnswers", "cannot write the report: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO))));
        return kBadUse;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    HoldClosedStandardDescriptors();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentText(QByteArray(argv[i]));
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
        return WriteOut(UsageText().toLocal8Bit(), 0);
    }
    if (options.version)
        return WriteOut(QByteArrayLiteral("gsa-answers " GSA_VERSION "\n"), 0);
    if (!options.assign.isEmpty()) {
        const QString problem = WriteAssignedRoster(options.assign, options.salt, options.output);
        if (!problem.isEmpty())
            Complain(problem);
        return problem.isEmpty() ? 0 : kBadUse;
    }
    if (!options.check.isEmpty()) {
        // Judging draws nothing, so it needs no application either.
        const ClassCheck check = CheckTables(options.check, options.roster, options.output);
        for (const QString& problem : check.problems)
            Complain(problem);
        return WriteOut(check.report.toUtf8(), check.exitCode);
    }
    if (parsed.showUsage) {
        std::fputs(UsageText().toLocal8Bit().constData(), stderr);
        return kBadUse;
    }

    RosterSheets roster;
    if (!options.roster.isEmpty()) {
        roster = ReadRosterSheets(options.roster);
        if (roster.problem.isEmpty() && !(options.format == OutputFormat::Pdf)
            && roster.variants.size() != 1) {
            roster.problem = QCoreApplication::translate(
                "GsaAnswers", "a .%1 file holds one task sheet: '%2' has %3 students; write a .pdf")
                                 .arg(Printable(QFileInfo(options.output).suffix()),
                                     PrintableName(options.roster))
                                 .arg(roster.variants.size());
        }
        if (!roster.problem.isEmpty()) {
            Complain(roster.problem);
            return kBadUse;
        }
    }

    // A file size limit makes a write fail with EFBIG, reported as any other
    // failure, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The sheets are drawn offscreen whatever the environment names: the
    // program needs no display, and one that points nowhere (a stale
    // forwarded X display) must not stop it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a font configuration the library prints an error of its own:
    // a drawing is refused with the program's line, a CSV or JSON needs no
    // fonts.
    if (const QString missing = MissingFontConfiguration(); !missing.isEmpty()) {
        if (DrawsSheets(options.format)) {
            Complain(QCoreApplication::translate("GsaAnswers", "cannot draw '%1': %2")
                         .arg(PrintableName(options.output), missing));
            return kBadUse;
        }
        UseEmptyFontConfiguration();
    }
    // Run headless (cron, CI), the toolkit would otherwise warn and create a
    // runtime folder of its own.
    RuntimeFolder runtime;
    qInstallMessageHandler(KeepToolkitQuiet);
    core.reset();
    QApplication app(argc, argv);
    runtime.giveBack();
    InstallCatalogues(languages.messages);
    SetSheetLanguage(languages.sheets);
    InstallFontSubstitutions();
    if (DrawsSheets(options.format)) {
        if (const QString missing = MissingSheetFaces(); !missing.isEmpty()) {
            Complain(QCoreApplication::translate("GsaAnswers", "cannot draw '%1': %2")
                         .arg(PrintableName(options.output), missing));
            return kBadUse;
        }
    }

    std::vector<int> variants = options.roster.isEmpty() ? options.variants : roster.variants;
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
        options.blank ? SheetPage::Kind::Task : SheetPage::Kind::Answers, variants, progress,
        options.graphs, roster.students);
    if (!problem.isEmpty()) {
        if (progressLineOpen) // the error on a line of its own
            std::fputc('\n', stderr);
        Complain(problem);
        return kBadUse;
    }
    return 0;
}
