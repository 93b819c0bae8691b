// The main window's layout: every control of the window, its place, font
// and colours, in creation order.
#include "window/Unit1.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include "controls/Colors.h"
#include "widgets/DigitBox.h"
#include "widgets/Fonts.h"
#include "widgets/Image.h"
#include "widgets/LabelText.h"
#include "widgets/Panel.h"
#include "widgets/Pictures.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/SpeedButton.h"
#include "widgets/WidgetAccessibility.h"
#include "window/KeyboardMarking.h"
#include "window/LayoutButtons.h"
#include "window/LayoutPlaces.h"

#include <algorithm>

namespace {

// Whether the platform knows a touch screen or touch pad: the only devices
// whose touch events can start a pan gesture.
bool TouchInputPresent()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen
            || device->type() == QInputDevice::DeviceType::TouchPad;
    });
}

QFont PromtImperial(int pixels)
{
    return LayoutFont(QStringLiteral("PromtImperial"), pixels, true);
}
QFont ArialBold(int pixels) { return LayoutFont(QStringLiteral("Arial"), pixels, true); }

// A label sized to its text. Without a background colour it is transparent
// and draws only its text.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
    const QFont& font, const QColor& color, const QColor& background = QColor())
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    if (background.isValid())
        pal.setColor(QPalette::Window, background);
    label->setPalette(pal);
    label->setAutoFillBackground(background.isValid());
    label->move(at);
    SetCaption(label, text);
    return label;
}

TSpeedButton* MakePictureButton(
    QWidget* parent, const char* name, const QRect& bounds, ArrowPicture picture)
{
    TSpeedButton* button = MakeSpeedButton(parent, QLatin1String(name), bounds, true);
    button->setPicture(TransparentPixmap(DrawArrowPicture(picture)));
    return button;
}

// A digit box: disabled, read-only and borderless, its red text readable
// although disabled.
TDigitBox* MakeDigitBox(QWidget* parent, const char* name, QPoint at)
{
    auto* edit = new TDigitBox(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(QRect(at, QSize(17, 24)));
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);
    // A disabled box passes clicks on to what lies beneath it (Edit3 overlaps
    // SpeedButton1 by one column).
    edit->setAttribute(Qt::WA_TransparentForMouseEvents);
    edit->setFont(ArialBold(19));
    QPalette pal = edit->palette();
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Base, Colors::clBtnFace);
        pal.setColor(group, QPalette::Window, Colors::clBtnFace);
        pal.setColor(group, QPalette::Text, Colors::clRed);
    }
    edit->setPalette(pal);
    return edit;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, QPoint at, const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(QRect(at, QSize(113, 17)));
    radio->setFont(ArialBold(13));
    SetEnabledTextColor(radio, QPalette::WindowText, Colors::clRed);
    radio->setEnabled(false);
    return radio;
}

TImage* MakeImage(QWidget* parent, const char* name, const QRect& bounds, const QImage& picture)
{
    auto* image = new TImage(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(bounds);
    image->setPicture(picture);
    return image;
}

TPanel* MakePanel(QWidget* parent, const char* name, const QRect& bounds, const QColor& color,
    bool singleBorder = false)
{
    auto* panel = new TPanel(parent, color, singleBorder);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(bounds);
    return panel;
}

} // namespace

void TForm1::CreateLayout()
{
    // The scrolling client area: scroll bars only when the content does not
    // fit. The scroll bars keep the style's own arrow size and colours.
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    ScrollBox->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    UseDirectLineScrollBars(ScrollBox);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox->viewport()->setAutoFillBackground(true);
    // The scroll area grabs the pan gesture on its viewport for touch
    // scrolling. While it is grabbed, every event to every control of the
    // content makes the gesture manager gather the grabs of the receiver's
    // ancestors, about a quarter of the work of an assembly. Without touch
    // input nothing can start the gesture, so it is kept only where there is.
    if (!TouchInputPresent())
        ScrollBox->viewport()->ungrabGesture(Qt::PanGesture);
    ScrollBox->setGeometry(rect());

    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setMouseTracking(true);

    // Direct children, in creation order: later siblings lie above earlier
    // ones, so the labels and images lie beneath the panels.
    // The preview boxes get their design picture only where start-up cannot
    // load a preview (FormCreate).
    Image5 = MakeImage(Client, "Image5", LayoutPlaces::Image5, QImage());
    Label13 = MakeLabel(Client, "Label13", LayoutPlaces::Label13,
        QCoreApplication::translate("Window", "Верхнее ГСА"),
        LayoutFont(QStringLiteral("MS Sans Serif"), 11, true), Colors::clWindowText,
        Colors::clSilver);
    Label14 = MakeLabel(Client, "Label14", LayoutPlaces::Label14,
        QCoreApplication::translate("Window", "Нижнее ГСА"),
        LayoutFont(QStringLiteral("MS Sans Serif"), 11, true), Colors::clBlack, Colors::clSilver);
    Image4 = MakeImage(Client, "Image4", LayoutPlaces::Image4, QImage());
    Image3 = MakeImage(Client, "Image3", LayoutPlaces::Image3, QImage());
    Image3->hide();
    // Hidden at start: their pictures are drawn when they are first shown.
    Image2 = MakeImage(Client, "Image2", LayoutPlaces::Image2, QImage());
    Image2->setPictureOnFirstShow([] { return DrawExitPicture(Colors::clBlue); });
    Image2->hide();
    Image1 = MakeImage(Client, "Image1", LayoutPlaces::Image1, QImage());
    Image1->setPictureOnFirstShow([] { return DrawExitPicture(Colors::clWhite); });
    Image1->hide();
    connect(Image3, &TImage::mousePressed, this, &TForm1::Image3MouseDown);
    connect(Image3, &TImage::mouseReleased, this, &TForm1::Image3MouseUp);

    // The automaton choice, later the check.
    Panel5 = MakePanel(Client, "Panel5", LayoutPlaces::Panel5, Colors::clBtnFace);
    SpeedButton8 = MakeTextButton(Panel5, QStringLiteral("SpeedButton8"),
        LayoutPlaces::SpeedButton8, QStringLiteral("Go"),
        LayoutFont(QStringLiteral("Comic Sans MS"), 13, true), Colors::clRed, true);
    SpeedButton8->setEnabled(false);
    Label9 = MakeLabel(Panel5, "Label9", LayoutPlaces::Label9,
        QCoreApplication::translate("Window", "Выбор автомата"), ArialBold(19), Colors::clBlue);
    Label10 = MakeLabel(Panel5, "Label10", LayoutPlaces::Label10,
        QCoreApplication::translate("Window", "Выбор автомата"), ArialBold(19), Colors::clWhite);
    Label11 = MakeLabel(Panel5, "Label11", LayoutPlaces::Label11,
        QCoreApplication::translate("Window", "Количество попыток:"), ArialBold(13), Colors::clRed,
        Colors::clBtnFace);
    Label12 = MakeLabel(Panel5, "Label12", LayoutPlaces::Label12,
        QCoreApplication::translate("Window", "Осталось"), ArialBold(13), Colors::clRed,
        Colors::clBtnFace);
    SpeedButton9 = MakeTextButton(Panel5, QStringLiteral("SpeedButton9"),
        LayoutPlaces::SpeedButton9, QStringLiteral("OK"),
        LayoutFont(QStringLiteral("Comic Sans MS"), 13, true), Colors::clRed, false);
    RadioButton1 = MakeRadioButton(Panel5, "RadioButton1", LayoutPlaces::RadioButton1,
        QCoreApplication::translate("Window", "Автомат Мили", "radio button"));
    RadioButton2 = MakeRadioButton(Panel5, "RadioButton2", LayoutPlaces::RadioButton2,
        QCoreApplication::translate("Window", "Автомат Мура", "radio button"));
    BitBtn1 = new QPushButton(QStringLiteral("EXIT"), Panel5);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(LayoutPlaces::BitBtn1);
    const QImage no = DrawNoPicture();
    BitBtn1->setIcon(QIcon(QPixmap::fromImage(no)));
    BitBtn1->setIconSize(no.size());
    BitBtn1->setAutoDefault(true);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    // On being checked, however that comes: a click, an arrow key, or the
    // toggle action of assistive technology, which clicks nothing.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    // Panel2 lies above Panel1, which shows only as a thin edge right of it
    // and below it.
    Panel1 = MakePanel(Client, "Panel1", LayoutPlaces::Panel1, Colors::clGray, true);
    Panel2 = MakePanel(Client, "Panel2", LayoutPlaces::Panel2, Colors::clWhite);

    // The variant selector.
    Panel3 = MakePanel(Client, "Panel3", LayoutPlaces::Panel3, Colors::clSilver);
    SpeedButton1 = MakePictureButton(
        Panel3, "SpeedButton1", LayoutPlaces::SpeedButton1, ArrowPicture::Right);
    SpeedButton2
        = MakePictureButton(Panel3, "SpeedButton2", LayoutPlaces::SpeedButton2, ArrowPicture::Left);
    SpeedButton3 = MakePictureButton(
        Panel3, "SpeedButton3", LayoutPlaces::SpeedButton3, ArrowPicture::Right);
    SpeedButton4
        = MakePictureButton(Panel3, "SpeedButton4", LayoutPlaces::SpeedButton4, ArrowPicture::Left);
    Label1 = MakeLabel(Panel3, "Label1", LayoutPlaces::Label1,
        QCoreApplication::translate("Window", "Выбор номера варианта"), PromtImperial(19),
        Colors::clBlue);
    Label2 = MakeLabel(Panel3, "Label2", LayoutPlaces::Label2,
        QCoreApplication::translate("Window", "Выбор номера варианта"), PromtImperial(19),
        Colors::clWhite);
    Label3 = MakeLabel(Panel3, "Label3", LayoutPlaces::Label3,
        QCoreApplication::translate("Window", "Верхнее ГСА"), PromtImperial(16), Colors::clRed);
    Label4 = MakeLabel(Panel3, "Label4", LayoutPlaces::Label4,
        QCoreApplication::translate("Window", "Верхнее ГСА"), PromtImperial(16), Colors::clWhite);
    Label5 = MakeLabel(Panel3, "Label5", LayoutPlaces::Label5,
        QCoreApplication::translate("Window", "Нижнее  ГСА"), PromtImperial(16), Colors::clRed,
        Colors::clSilver);
    Label6 = MakeLabel(Panel3, "Label6", LayoutPlaces::Label6,
        QCoreApplication::translate("Window", "Нижнее  ГСА"), PromtImperial(16), Colors::clWhite);
    SpeedButton5 = MakeTextButton(Panel3, QStringLiteral("SpeedButton5"),
        LayoutPlaces::SpeedButton5, QCoreApplication::translate("Window", "Показать"),
        LayoutFont(QStringLiteral("MS Serif"), 13, true), Colors::clGreen, false);
    SpeedButton6 = MakePictureButton(
        Panel3, "SpeedButton6", LayoutPlaces::SpeedButton6, ArrowPicture::DoubleLeft);
    SpeedButton7 = MakePictureButton(
        Panel3, "SpeedButton7", LayoutPlaces::SpeedButton7, ArrowPicture::DoubleRight);
    Edit3 = MakeDigitBox(Panel3, "Edit3", LayoutPlaces::Edit3);
    Edit4 = MakeDigitBox(Panel3, "Edit4", LayoutPlaces::Edit4);
    Edit4->setMaxLength(1);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);

    // The variant caption.
    Panel4 = MakePanel(Client, "Panel4", LayoutPlaces::Panel4, Colors::clBtnFace);
    Label7 = MakeLabel(
        Panel4, "Label7", LayoutPlaces::Label7, kVariantCaption, ArialBold(21), Colors::clBlue);
    Label8 = MakeLabel(
        Panel4, "Label8", LayoutPlaces::Label8, kVariantCaption, ArialBold(21), Colors::clWhite);

    // What a screen reader says of the controls that show only a picture or
    // a digit; the white layer of each shadow caption stays unread.
    SpeedButton1->setAccessibleName(
        QCoreApplication::translate("Window", "Верхний фрагмент: следующий"));
    SpeedButton2->setAccessibleName(
        QCoreApplication::translate("Window", "Верхний фрагмент: предыдущий"));
    SpeedButton3->setAccessibleName(
        QCoreApplication::translate("Window", "Нижний фрагмент: следующий"));
    SpeedButton4->setAccessibleName(
        QCoreApplication::translate("Window", "Нижний фрагмент: предыдущий"));
    SpeedButton6->setAccessibleName(QCoreApplication::translate("Window", "Вариант: предыдущий"));
    SpeedButton7->setAccessibleName(QCoreApplication::translate("Window", "Вариант: следующий"));
    Edit3->setAccessibleName(QCoreApplication::translate("Window", "Верхняя цифра варианта"));
    Edit4->setAccessibleName(QCoreApplication::translate("Window", "Нижняя цифра варианта"));
    for (QLabel* white :
        { Label2.data(), Label4.data(), Label6.data(), Label8.data(), Label10.data() })
        MarkShadowLayer(white);

    // EXIT is the cancel button: a bare Escape presses it. The shortcut is
    // the content's, so it goes with the content.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), ScrollBox);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, BitBtn1, &QPushButton::click);

    UpdateContentSize();
    ScrollBox->setWidget(Client);
    // In the window now, where the focus order and the focus belong.
    m_keyboard->orderSelector();
    // Keep the content's size following its children from now on.
    Client->installEventFilter(this);
    for (QObject* child : Client->children())
        child->installEventFilter(this);
}
