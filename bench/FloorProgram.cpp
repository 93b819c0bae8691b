// The floor of the whole-process figures: the program's window at start
// built plainly from stock widgets. The same window size, the same captions
// in the same faces, sizes and weights as labels at their places, the same
// buttons with their texts (tool buttons, the push button, the radio
// buttons), the panels as frames of their colours, the two previews read
// with QImage from the same file, in a scroll area, ended at the same point
// as the program (its first paint done) when GSA_QUIT_AFTER_FIRST_PAINT=1.
//   gsa-bench-floor           the floor, as the benchmark runs it
//   gsa-bench-floor --label   the old reference: one label in the window
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <cstring>

#include "controls/LayoutFonts.h"
#include "widgets/FirstPaintQuit.h"
#include "window/LayoutPlaces.h"

namespace {

QFont Face(const char* layoutFace, int pixels, bool bold)
{
    return LayoutFont(QString::fromLatin1(layoutFace), pixels, bold);
}

// The colour in the enabled states; a disabled widget keeps the greyed one.
void Colour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Active, role, colour);
    pal.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(pal);
}

QFrame* Frame(QWidget* parent, const QRect& bounds, QColor colour)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(bounds);
    Colour(frame, QPalette::Window, colour);
    frame->setAutoFillBackground(true);
    return frame;
}

void Label(QWidget* parent, QPoint at, const char* text, const QFont& font, QColor colour)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(font);
    Colour(label, QPalette::WindowText, colour);
    label->move(at);
}

// A caption with its shadow: two labels, the shadow first.
void Shadowed(
    QWidget* parent, QPoint at, QPoint shadowAt, const char* text, const QFont& font, QColor colour)
{
    Label(parent, shadowAt, text, font, colour);
    Label(parent, at, text, font, Qt::white);
}

void ToolButton(QWidget* parent, const QRect& bounds, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setGeometry(bounds);
}

QToolButton* TextButton(
    QWidget* parent, const QRect& bounds, const char* text, const QFont& font, QColor colour)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(text));
    button->setFont(font);
    button->setAutoRaise(true);
    Colour(button, QPalette::ButtonText, colour);
    button->setGeometry(bounds);
    return button;
}

void Radio(QWidget* parent, QPoint at, const char* text)
{
    auto* radio = new QRadioButton(QString::fromUtf8(text), parent);
    radio->setFont(Face("Arial", 13, true));
    radio->setGeometry(QRect(at, QSize(113, 17)));
    radio->setEnabled(false);
}

void Preview(QWidget* parent, const QRect& bounds, const QPixmap& picture)
{
    auto* box = new QLabel(parent);
    box->setPixmap(picture);
    box->setGeometry(bounds);
}

// The window's content at start, at the layout's places.
QWidget* Content(const QPixmap& preview)
{
    const QColor silver(192, 192, 192), face(240, 240, 240), red(255, 0, 0), blue(0, 0, 255);
    auto* client = new QWidget;
    Preview(client, LayoutPlaces::Image5, preview);
    Preview(client, LayoutPlaces::Image4, preview);
    Label(client, LayoutPlaces::Label13, "Верхнее ГСА", Face("MS Sans Serif", 11, true), Qt::black);
    Label(client, LayoutPlaces::Label14, "Нижнее ГСА", Face("MS Sans Serif", 11, true), Qt::black);

    QFrame* choice = Frame(client, LayoutPlaces::Panel5, face);
    QToolButton* go = TextButton(
        choice, LayoutPlaces::SpeedButton8, "Go", Face("Comic Sans MS", 13, true), red);
    go->setEnabled(false);
    Shadowed(choice, LayoutPlaces::Label10, LayoutPlaces::Label9, "Выбор автомата",
        Face("Arial", 19, true), blue);
    Radio(choice, LayoutPlaces::RadioButton1, "Автомат Мили");
    Radio(choice, LayoutPlaces::RadioButton2, "Автомат Мура");
    auto* exit = new QPushButton(QStringLiteral("EXIT"), choice);
    exit->setGeometry(LayoutPlaces::BitBtn1);

    Frame(client, LayoutPlaces::Panel1, QColor(128, 128, 128));
    Frame(client, LayoutPlaces::Panel2, Qt::white);

    QFrame* selector = Frame(client, LayoutPlaces::Panel3, silver);
    ToolButton(selector, LayoutPlaces::SpeedButton1, Qt::RightArrow);
    ToolButton(selector, LayoutPlaces::SpeedButton2, Qt::LeftArrow);
    ToolButton(selector, LayoutPlaces::SpeedButton3, Qt::RightArrow);
    ToolButton(selector, LayoutPlaces::SpeedButton4, Qt::LeftArrow);
    const QFont title = Face("PromtImperial", 19, true), row = Face("PromtImperial", 16, true);
    Shadowed(
        selector, LayoutPlaces::Label2, LayoutPlaces::Label1, "Выбор номера варианта", title, blue);
    Shadowed(selector, LayoutPlaces::Label4, LayoutPlaces::Label3, "Верхнее ГСА", row, red);
    Shadowed(selector, LayoutPlaces::Label6, LayoutPlaces::Label5, "Нижнее  ГСА", row, red);
    TextButton(selector, LayoutPlaces::SpeedButton5, "Показать", Face("MS Serif", 13, true),
        QColor(0, 128, 0));
    ToolButton(selector, LayoutPlaces::SpeedButton6, Qt::LeftArrow);
    ToolButton(selector, LayoutPlaces::SpeedButton7, Qt::RightArrow);
    Label(selector, LayoutPlaces::Edit3, "0", Face("Arial", 19, true), red);
    Label(selector, LayoutPlaces::Edit4, "0", Face("Arial", 19, true), red);

    QFrame* variant = Frame(client, LayoutPlaces::Panel4, face);
    Shadowed(variant, LayoutPlaces::Label8, LayoutPlaces::Label7, "Вариант №00",
        Face("Arial", 21, true), blue);
    // The program's content ends at its lower preview and its scheme panel.
    client->resize(814, 572);
    return client;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool oneLabel = argc == 2 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Разметка ГСА"));
    // The main window fills the work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    if (oneLabel) {
        auto* label = new QLabel(QStringLiteral("Разметка ГСА"), &window);
        label->move(16, 8);
    } else {
        // Both boxes show the first preview at start, as the program's do.
        QImage picture(QStringLiteral("trigger0.bmp"));
        if (picture.isNull())
            return 1;
        const QPixmap preview = QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
        window.setFont(Face("MS Sans Serif", 11, false));
        Colour(&window, QPalette::Window, QColor(192, 192, 192));
        auto* scroll = new QScrollArea(&window);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setGeometry(window.rect());
        scroll->setWidget(Content(preview));
    }
    // As the program: the benchmark sets it; without it the window stays.
    if (qEnvironmentVariableIntValue("GSA_QUIT_AFTER_FIRST_PAINT") == 1)
        QuitAfterFirstPaint(&window);
    window.show();
    // Where the program's view starts, once the scroll ranges are known.
    if (auto* scroll = window.findChild<QScrollArea*>()) {
        scroll->horizontalScrollBar()->setValue(35);
        scroll->verticalScrollBar()->setValue(12);
    }
    return app.exec();
}
