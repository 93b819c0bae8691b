// The floor of the whole-process figures: the least a Qt Widgets program
// does to show a window of the main window's size with one caption in it,
// ended at the same point as the program (its first paint done).
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "widgets/FirstPaintQuit.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    // The main window fills the work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    auto* label = new QLabel(QStringLiteral("Разметка ГСА"), &window);
    label->move(16, 8);
    QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
