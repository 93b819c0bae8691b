// The program's entry: the application, the main window, the event loop.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "widgets/AppIcon.h"
#include "widgets/DisplayCheck.h"
#include "widgets/FirstPaintQuit.h"
#include "widgets/FontConfigurationPreload.h"
#include "widgets/Fonts.h"
#include "widgets/Languages.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PrintableText.h"
#include "window/Unit1.h"
#include "window/WindowLanguage.h"

namespace {

// Reports what escapes an event handler in an error box and lets the window
// go on running, instead of ending the program.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowMessage(
                MessageKind::Error, kApplicationTitle, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            ShowMessage(MessageKind::Error, kApplicationTitle,
                QCoreApplication::translate("Program", "Unknown error."));
        }
        return false;
    }
};

constexpr int kBadUse = 2;

const char kUsage[] = "Usage: gsa-marking [--practice] [--lang ru|en]\n"
                      "The flowchart marking exercise for Mealy and Moore automata.\n"
                      "\n"
                      "  --practice   practice mode: the check says what is wrong where, and\n"
                      "               the last failed attempt shows the right marking\n"
                      "  --lang L     the interface's language, ru or en (by default the\n"
                      "               locale's where it is English, Russian otherwise)\n"
                      "  -h, --help   show this help and exit\n"
                      "\n"
                      "The toolkit's own options (-platform, -display ...) are taken as well.\n";

bool IsHelpOption(const QString& argument)
{
    return argument == QLatin1String("-h") || argument == QLatin1String("--help");
}

struct CommandLine {
    ExerciseMode mode = ExerciseMode::Exam;
    std::optional<InterfaceLanguage> language; // --lang
    QString error; // one line; empty when the line is good
};

// How many arguments from argument i on the toolkit takes as its own option
// (and its value), 0 for none. The list is the toolkit's and its platform
// plugins' together, so that an option the platform started will take is
// not called unknown before the display is reached; what the platform does
// not take after all is refused once it has started.
int ToolkitOptionLength(const QStringList& arguments, qsizetype i)
{
    QString option = arguments.at(i);
    if (option.startsWith(QLatin1String("--")))
        option.remove(0, 1);
    static const QStringList withValue { QStringLiteral("-platform"),
        QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"), QStringLiteral("-qwindowgeometry"),
        QStringLiteral("-qwindowicon"), QStringLiteral("-qwindowtitle"),
        QStringLiteral("-geometry"), QStringLiteral("-title"), QStringLiteral("-icon"),
        QStringLiteral("-session"), QStringLiteral("-style"), QStringLiteral("-stylesheet"),
        QStringLiteral("-display"), QStringLiteral("-name"), QStringLiteral("-visual") };
    static const QStringList flags { QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
        QStringLiteral("-sync"), QStringLiteral("-nograb"), QStringLiteral("-dograb"),
        QStringLiteral("-testability") };
    static const QStringList withJoinedValue { QStringLiteral("-style="),
        QStringLiteral("-stylesheet="), QStringLiteral("-session="),
        QStringLiteral("-qmljsdebugger=") };
    if (withValue.contains(option))
        return i + 1 < arguments.size() ? 2 : 1;
    if (flags.contains(option))
        return 1;
    for (const QString& prefix : withJoinedValue)
        if (option.startsWith(prefix))
            return 1;
    return 0;
}

// The arguments after the program's name: before the toolkit has started,
// all of them, its own options passed over; after, those it has left.
// Control characters are shown as \xNN, so a message stays one line.
CommandLine ParseCommandLine(const QStringList& arguments, bool passToolkitOptions)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--practice")) {
            line.mode = ExerciseMode::Practice;
        } else if (argument == QLatin1String("--lang")
            || argument.startsWith(QLatin1String("--lang="))) {
            const bool joined = argument != QLatin1String("--lang");
            if (!joined)
                ++i;
            const QString value = joined ? argument.mid(7)
                : i < arguments.size()   ? arguments.at(i)
                                         : QString();
            line.language = LanguageNamed(value);
            if (!line.language)
                return { line.mode, std::nullopt, BadLanguageMessage(value) };
        } else if (const int length = passToolkitOptions ? ToolkitOptionLength(arguments, i) : 0) {
            i += length - 1;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return { line.mode, line.language,
                QStringLiteral("unknown option '%1' (see --help)").arg(Printable(argument)) };
        } else {
            return { line.mode, line.language,
                QStringLiteral("unexpected argument '%1' (see --help)").arg(Printable(argument)) };
        }
    }
    return line;
}

// Whether the line is bad; a bad one is said in one line on stderr.
bool IsBadUse(const CommandLine& line)
{
    if (line.error.isEmpty())
        return false;
    std::fprintf(stderr, "gsa-marking: %s\n", line.error.toLocal8Bit().constData());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The help and a bad command line need no display nor fonts, so they
    // are answered before the toolkit connects to a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    for (const QString& argument : arguments) {
        if (IsHelpOption(argument)) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    if (IsBadUse(ParseCommandLine(arguments, true)))
        return kBadUse;
    // The layout is in pixels of a 96 dpi screen. Qt's high-DPI scaling turns
    // them into device pixels by the screen's scale factor, unrounded, so on
    // a screen of another resolution the layout and its pixel-sized fonts
    // scale in proportion.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Read while the application connects to its display server.
    TFontConfigurationPreload fontConfiguration;
    // Without a display: one line on stderr and status 1. The toolkit takes
    // its own options first, the program the rest.
    DisplayCheck displayCheck;
    TApplication app(argc, argv);
    displayCheck.connected();
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments().mid(1), false);
    if (IsBadUse(line))
        return kBadUse;
    // Before any widget exists, so that every text is made in the language.
    InstallCatalogues(WindowLanguage(line.language, LanguageOfLocale(MessagesLocale())));
    // The window's class and its desktop entry, so a task bar shows the
    // entry's name and icon for it.
    QGuiApplication::setApplicationName(QStringLiteral("gsa-marking"));
    QGuiApplication::setDesktopFileName(QStringLiteral(GSA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    InstallFontSubstitutions();

    // Closing the window (EXIT, Escape, the close button, the last failed
    // check) ends the event loop; destroying it destroys all it owns.
    fontConfiguration.wait();
    ReportMissingFaces();
    auto form = std::make_unique<TForm1>(nullptr, line.mode);
    // For measuring start-up as a whole process (the benchmark sets it):
    // the program ends once the window's first paint is done.
    if (qEnvironmentVariableIntValue("GSA_QUIT_AFTER_FIRST_PAINT") == 1)
        QuitAfterFirstPaint(form.get());
    form->show();
    return app.exec();
}
