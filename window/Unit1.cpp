// The main window: its layout, start-up, the variant selector and the
// window's own small behaviours.
#include "window/Unit1.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include "controls/Colors.h"
#include "window/ExerciseState.h"
#include "window/Fonts.h"
#include "window/Image.h"
#include "window/LabelText.h"
#include "window/MessageBoxes.h"
#include "window/Panel.h"
#include "window/Pictures.h"
#include "window/PreviewLoader.h"
#include "window/SpeedButton.h"

TForm1* Form1 = nullptr;

namespace {

// Where the view starts when the window first lays out, reduced to the
// scroll range.
constexpr QPoint kFirstViewOffset { 35, 12 };

const QString kVariantCaption = QStringLiteral("Вариант №");

QFont PromtImperial(int pixels)
{
    return LayoutFont(QStringLiteral("PromtImperial"), pixels, true);
}
QFont ArialBold(int pixels) { return LayoutFont(QStringLiteral("Arial"), pixels, true); }

// The colour of a control's text in its enabled states; a disabled control
// keeps the style's greyed text.
void SetEnabledTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
    widget->setPalette(pal);
}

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

TSpeedButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& bounds, bool opaque)
{
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->setOpaque(opaque);
    return button;
}

TSpeedButton* MakePictureButton(
    QWidget* parent, const char* name, const QRect& bounds, ArrowPicture picture)
{
    TSpeedButton* button = MakeSpeedButton(parent, name, bounds, true);
    button->setPicture(TransparentPixmap(DrawArrowPicture(picture)));
    return button;
}

TSpeedButton* MakeTextButton(QWidget* parent, const char* name, const QRect& bounds,
    const QString& caption, const QFont& font, const QColor& color, bool opaque)
{
    TSpeedButton* button = MakeSpeedButton(parent, name, bounds, opaque);
    button->setText(caption);
    button->setFont(font);
    SetEnabledTextColor(button, QPalette::ButtonText, color);
    return button;
}

// A digit box: disabled, read-only and borderless, its red text readable
// although disabled.
QLineEdit* MakeDigitBox(QWidget* parent, const char* name, QPoint at)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(QRect(at, QSize(17, 24)));
    edit->setFrame(false);
    edit->setReadOnly(true);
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

int Wrapped(int digit)
{
    if (digit == 10)
        return 0;
    if (digit == -1)
        return 9;
    return digit;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Разметка ГСА"));
    setFont(DefaultWindowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::clSilver);
    setPalette(pal);
    // The design place and outer size; replaced by the work area when shown.
    setGeometry(192, 145, 800, 600);

    CreateLayout();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Client)
        Client->removeEventFilter(this);
    if (Form1 == this)
        Form1 = nullptr;
}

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
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox->viewport()->setAutoFillBackground(true);
    ScrollBox->setGeometry(rect());

    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setMouseTracking(true);

    // Direct children, in creation order: later siblings lie above earlier
    // ones, so the labels and images lie beneath the panels.
    Image5 = MakeImage(Client, "Image5", { 584, 320, 230, 250 }, DesignPreviewPicture());
    Label13 = MakeLabel(Client, "Label13", { 424, 304 }, QStringLiteral("Верхнее ГСА"),
        LayoutFont(QStringLiteral("MS Sans Serif"), 11, true), Colors::clWindowText,
        Colors::clSilver);
    Label14 = MakeLabel(Client, "Label14", { 656, 304 }, QStringLiteral("Нижнее ГСА"),
        LayoutFont(QStringLiteral("MS Sans Serif"), 11, true), Colors::clBlack, Colors::clSilver);
    Image4 = MakeImage(Client, "Image4", { 344, 320, 230, 250 }, DesignPreviewPicture());
    Image3 = MakeImage(Client, "Image3", { 832, 344, 57, 57 }, QImage());
    Image3->hide();
    Image2 = MakeImage(Client, "Image2", { 816, 440, 57, 57 }, DrawExitPicture(Colors::clBlue));
    Image2->hide();
    Image1 = MakeImage(Client, "Image1", { 832, 503, 57, 57 }, DrawExitPicture(Colors::clWhite));
    Image1->hide();
    connect(Image3, &TImage::mousePressed, this, &TForm1::Image3MouseDown);
    connect(Image3, &TImage::mouseReleased, this, &TForm1::Image3MouseUp);

    // The automaton choice, later the check.
    Panel5 = MakePanel(Client, "Panel5", { 352, 184, 441, 121 }, Colors::clBtnFace);
    SpeedButton8 = MakeTextButton(Panel5, "SpeedButton8", { 185, 44, 72, 22 }, QStringLiteral("Go"),
        LayoutFont(QStringLiteral("Comic Sans MS"), 13, true), Colors::clRed, true);
    SpeedButton8->setEnabled(false);
    Label9 = MakeLabel(Panel5, "Label9", { 17, 8 }, QStringLiteral("Выбор автомата"), ArialBold(19),
        Colors::clBlue);
    Label10 = MakeLabel(Panel5, "Label10", { 16, 6 }, QStringLiteral("Выбор автомата"),
        ArialBold(19), Colors::clWhite);
    Label11 = MakeLabel(Panel5, "Label11", { 16, 40 }, QStringLiteral("Количество попыток:"),
        ArialBold(13), Colors::clRed, Colors::clBtnFace);
    Label12 = MakeLabel(Panel5, "Label12", { 16, 72 }, QStringLiteral("Осталось"), ArialBold(13),
        Colors::clRed, Colors::clBtnFace);
    SpeedButton9 = MakeTextButton(Panel5, "SpeedButton9", { 184, 80, 73, 25 }, QStringLiteral("OK"),
        LayoutFont(QStringLiteral("Comic Sans MS"), 13, true), Colors::clRed, false);
    RadioButton1
        = MakeRadioButton(Panel5, "RadioButton1", { 16, 40 }, QStringLiteral("Автомат Мили"));
    RadioButton2
        = MakeRadioButton(Panel5, "RadioButton2", { 16, 72 }, QStringLiteral("Автомат Мура"));
    BitBtn1 = new QPushButton(QStringLiteral("EXIT"), Panel5);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(296, 40, 121, 33);
    const QImage no = DrawNoPicture();
    BitBtn1->setIcon(QIcon(QPixmap::fromImage(no)));
    BitBtn1->setIconSize(no.size());
    BitBtn1->setAutoDefault(true);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    // Panel2 lies above Panel1, which shows only as a thin edge right of it
    // and below it.
    Panel1 = MakePanel(Client, "Panel1", { 10, 5, 327, 567 }, Colors::clGray, true);
    Panel2 = MakePanel(Client, "Panel2", { 2, 4, 331, 567 }, Colors::clWhite);

    // The variant selector.
    Panel3 = MakePanel(Client, "Panel3", { 352, 40, 441, 141 }, Colors::clSilver);
    SpeedButton1
        = MakePictureButton(Panel3, "SpeedButton1", { 191, 45, 23, 22 }, ArrowPicture::Right);
    SpeedButton2
        = MakePictureButton(Panel3, "SpeedButton2", { 148, 44, 23, 22 }, ArrowPicture::Left);
    SpeedButton3
        = MakePictureButton(Panel3, "SpeedButton3", { 190, 75, 23, 22 }, ArrowPicture::Right);
    SpeedButton4
        = MakePictureButton(Panel3, "SpeedButton4", { 148, 75, 23, 22 }, ArrowPicture::Left);
    Label1 = MakeLabel(Panel3, "Label1", { 17, 8 }, QStringLiteral("Выбор номера варианта"),
        PromtImperial(19), Colors::clBlue);
    Label2 = MakeLabel(Panel3, "Label2", { 16, 6 }, QStringLiteral("Выбор номера варианта"),
        PromtImperial(19), Colors::clWhite);
    Label3 = MakeLabel(Panel3, "Label3", { 32, 46 }, QStringLiteral("Верхнее ГСА"),
        PromtImperial(16), Colors::clRed);
    Label4 = MakeLabel(Panel3, "Label4", { 32, 44 }, QStringLiteral("Верхнее ГСА"),
        PromtImperial(16), Colors::clWhite);
    Label5 = MakeLabel(Panel3, "Label5", { 34, 78 }, QStringLiteral("Нижнее  ГСА"),
        PromtImperial(16), Colors::clRed, Colors::clSilver);
    Label6 = MakeLabel(Panel3, "Label6", { 33, 76 }, QStringLiteral("Нижнее  ГСА"),
        PromtImperial(16), Colors::clWhite);
    SpeedButton5
        = MakeTextButton(Panel3, "SpeedButton5", { 229, 62, 94, 22 }, QStringLiteral("Показать"),
            LayoutFont(QStringLiteral("MS Serif"), 13, true), Colors::clGreen, false);
    SpeedButton6
        = MakePictureButton(Panel3, "SpeedButton6", { 140, 107, 35, 22 }, ArrowPicture::DoubleLeft);
    SpeedButton7 = MakePictureButton(
        Panel3, "SpeedButton7", { 189, 107, 35, 22 }, ArrowPicture::DoubleRight);
    Edit3 = MakeDigitBox(Panel3, "Edit3", { 175, 45 });
    Edit4 = MakeDigitBox(Panel3, "Edit4", { 176, 74 });
    Edit4->setMaxLength(1);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);

    // The variant caption.
    Panel4 = MakePanel(Client, "Panel4", { 352, 0, 441, 33 }, Colors::clBtnFace);
    Label7 = MakeLabel(Panel4, "Label7", { 16, 8 }, kVariantCaption, ArialBold(21), Colors::clBlue);
    Label8
        = MakeLabel(Panel4, "Label8", { 15, 6 }, kVariantCaption, ArialBold(21), Colors::clWhite);

    // Only the radio buttons (once enabled) and EXIT take the focus.
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, BitBtn1);
    BitBtn1->setFocus();

    // EXIT is the cancel button: a bare Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, BitBtn1, &QPushButton::click);

    UpdateContentSize();
    ScrollBox->setWidget(Client);
    // Keep the content's size following its children from now on.
    Client->installEventFilter(this);
    for (QObject* child : Client->children())
        child->installEventFilter(this);
}

void TForm1::UpdateContentSize()
{
    if (!Client)
        return;
    int right = 0;
    int bottom = 0;
    for (QObject* object : Client->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden())
            continue;
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    const QSize content(right, bottom);
    if (Client->size() != content)
        Client->resize(content);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            break;
        case QEvent::ChildRemoved:
            UpdateContentSize();
            break;
        case QEvent::MouseMove:
            FormMouseMove();
            break;
        default:
            break;
        }
    } else if (Client && watched->parent() == Client) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            UpdateContentSize();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (ScrollBox)
        ScrollBox->setGeometry(rect());
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    FillWorkArea();
    if (!m_firstLayoutDone) {
        m_firstLayoutDone = true;
        // The scroll ranges follow the size just given; a larger range later
        // keeps these values, a smaller one reduces them.
        ScrollBox->horizontalScrollBar()->setValue(kFirstViewOffset.x());
        ScrollBox->verticalScrollBar()->setValue(kFirstViewOffset.y());
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)
        && isVisible())
        FillWorkArea();
}

void TForm1::FillWorkArea()
{
    if (windowState() & Qt::WindowMinimized)
        return;
    QScreen* workScreen = screen();
    if (!workScreen)
        return;
    // The geometry fills the work area where no window manager runs; the
    // maximised state lets a window manager fit the frame in as well.
    setGeometry(workScreen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool TForm1::LoadPicture(TImage* image, const QString& fileName)
{
    QString error;
    const QImage picture = LoadPreview(fileName, &error);
    return ShowPicture(image, picture, error);
}

bool TForm1::ShowPicture(TImage* image, const QImage& picture, const QString& error)
{
    if (picture.isNull()) {
        ShowMessage(MessageKind::Error, kApplicationTitle, error);
        return false;
    }
    image->setPicture(picture);
    UpdateContentSize();
    return true;
}

void TForm1::FormCreate()
{
    // A picture that fails to load is reported and start-up goes on, so the
    // exercise always starts in its proper state. Both previews start with
    // the same picture: it is decoded once, and a failure is still reported
    // for each box.
    QString error;
    const QImage firstPreview = LoadPreview(QStringLiteral("trigger0.bmp"), &error);
    ShowPicture(Image4, firstPreview, error);
    ShowPicture(Image5, firstPreview, error);
    SpeedButton9->hide();
    AttemptsLeft = 3;
    Label11->hide();
    Label12->hide();
    MarkingLocked = 1;
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("0"));
    LowerIndex = 0;
    UpperIndex = 0;
    SchemeShown = 0;
    WriteVariantCaption();
}

void TForm1::WriteVariantCaption()
{
    SetShadowCaption(Label7, Label8,
        kVariantCaption + QString::number(UpperIndex) + QString::number(LowerIndex));
}

void TForm1::EnableChoiceBeforeFirstScheme()
{
    if (SchemeShown != 0)
        return;
    if (RadioButton1)
        RadioButton1->setEnabled(true);
    if (RadioButton2)
        RadioButton2->setEnabled(true);
}

void TForm1::StepUpperDigit(int delta)
{
    UpperIndex = Wrapped(UpperIndex + delta);
    if (!Edit3)
        return;
    Edit3->setText(QString::number(UpperIndex));
    LoadPicture(Image4, PreviewFileName(Edit3->text()));
}

void TForm1::StepLowerDigit(int delta)
{
    LowerIndex = Wrapped(LowerIndex + delta);
    if (!Edit4)
        return;
    Edit4->setText(QString::number(LowerIndex));
    LoadPicture(Image5, PreviewFileName(Edit4->text()));
}

void TForm1::ShowDigits()
{
    if (Edit3)
        Edit3->setText(QString::number(UpperIndex));
    if (Edit4)
        Edit4->setText(QString::number(LowerIndex));
}

void TForm1::LoadSelectedPreviews()
{
    // A failed load is reported and the other picture still follows, so the
    // boxes, the previews, the caption and the scheme keep to one variant.
    if (Edit4)
        LoadPicture(Image5, PreviewFileName(Edit4->text()));
    if (Edit3)
        LoadPicture(Image4, PreviewFileName(Edit3->text()));
}

void TForm1::SpeedButton1Click() { StepUpperDigit(+1); }
void TForm1::SpeedButton2Click() { StepUpperDigit(-1); }
void TForm1::SpeedButton3Click() { StepLowerDigit(+1); }
void TForm1::SpeedButton4Click() { StepLowerDigit(-1); }

void TForm1::SpeedButton7Click()
{
    EnableChoiceBeforeFirstScheme();
    ++LowerIndex;
    if (LowerIndex == 10) {
        LowerIndex = 0;
        ++UpperIndex;
    }
    if (UpperIndex == 10)
        UpperIndex = 0;
    ShowDigits();
    LoadSelectedPreviews();
    WriteVariantCaption();
    AssembleScheme();
}

void TForm1::SpeedButton6Click()
{
    EnableChoiceBeforeFirstScheme();
    --LowerIndex;
    if (LowerIndex == -1) {
        LowerIndex = 9;
        --UpperIndex;
    }
    if (UpperIndex == -1)
        UpperIndex = 9;
    WriteVariantCaption();
    ShowDigits();
    LoadSelectedPreviews();
    AssembleScheme();
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::Image3MouseDown() { Image2->hide(); }

void TForm1::Image3MouseUp()
{
    Image2->show();
    close();
}

void TForm1::FormMouseMove()
{
    // Label13 stays bold without underline: the underline-on-hover handler
    // of the design is bound to nothing, and so is left out.
    if (m_mouseMoveFlag == 0) {
        QFont font = Label13->font();
        font.setBold(true);
        font.setUnderline(false);
        Label13->setFont(font);
        m_mouseMoveFlag = 1;
    }
}
