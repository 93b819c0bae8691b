// The program's entry: the application, the main window, the event loop.
#include <QApplication>
#include <exception>
#include <memory>

#include "widgets/AppIcon.h"
#include "widgets/DisplayCheck.h"
#include "widgets/FirstPaintQuit.h"
#include "widgets/FontConfigurationPreload.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBoxes.h"
#include "window/Unit1.h"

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
            ShowMessage(MessageKind::Error, kApplicationTitle, QStringLiteral("Unknown error."));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The layout is in pixels of a 96 dpi screen. Qt's high-DPI scaling turns
    // them into device pixels by the screen's scale factor, unrounded, so on
    // a screen of another resolution the layout and its pixel-sized fonts
    // scale in proportion.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Read while the application connects to its display server.
    TFontConfigurationPreload fontConfiguration;
    // Without a display: one line on stderr and status 1.
    DisplayCheck displayCheck;
    TApplication app(argc, argv);
    displayCheck.connected();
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
    auto form = std::make_unique<TForm1>();
    // For measuring start-up as a whole process (the benchmark sets it):
    // the program ends once the window's first paint is done.
    if (qEnvironmentVariableIntValue("GSA_QUIT_AFTER_FIRST_PAINT") == 1)
        QuitAfterFirstPaint(form.get());
    form->show();
    return app.exec();
}
