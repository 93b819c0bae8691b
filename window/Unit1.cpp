// The main window: creation, start-up, a new exercise, the variant selector
// and the window's own small behaviours.
#include "window/Unit1.h"

#include <QCoreApplication>
#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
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
#include "widgets/DigitBox.h"
#include "widgets/FocusMarkStyle.h"
#include "widgets/Fonts.h"
#include "widgets/Image.h"
#include "widgets/LabelText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Panel.h"
#include "widgets/Pictures.h"
#include "widgets/PreviewFolders.h"
#include "widgets/PreviewLoader.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpokenStatus.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/WorkAreaFill.h"
#include "window/Exercise.h"
#include "window/KeyboardMarking.h"
#include "window/SchemeAccessibility.h"

namespace {

// Where the view starts when the window first lays out, reduced to the
// scroll range.
constexpr QPoint kFirstViewOffset { 35, 12 };

// Loads a preview picture from the first folder that holds it, for a screen
// of the given device scale (the @2x file beside it above 1). On failure
// returns a null image and the message of the error box: the loader's, or,
// when no folder holds the file, one that names the folders looked in. A
// refused @2x file gives its message with the 1x picture.
QImage FindAndLoadPreview(const QString& fileName, qreal scale, QString* error)
{
    const QStringList folders = PreviewFolders();
    const QString path = LocatePreview(fileName, folders);
    if (path.isEmpty()) {
        *error = PreviewNotFoundMessage(fileName, folders);
        return {};
    }
    return LoadPreviewForScale(path, scale, error);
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

TForm1::TForm1(QWidget* parent, ExerciseMode mode)
    : QWidget(parent)
    , m_modeKind(mode)
    , m_exercise(std::make_unique<::Exercise>())
    , m_mode(CreateMode(mode, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(m_mode->title());
    setFont(DefaultWindowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::clSilver);
    setPalette(pal);
    // The laid-out place and outer size; replaced by the work area when shown.
    setGeometry(192, 145, 800, 600);
    m_workArea = new WorkAreaFill(this);
    m_keyboard = new KeyboardMarking(this);
    InstallWindowAccessibility();
    UseVisibleFocusMarks();

    CreateLayout();
    FormCreate();
    m_mode->contentCreated();
}

TForm1::~TForm1()
{
    // Before the window part goes: closing it deactivates the window, and
    // the keyboard's filter must not read a form that is no longer one.
    delete m_keyboard;
    m_keyboard = nullptr;
    UnhookContent();
}

void TForm1::UnhookContent()
{
    // Nothing of the content is measured while it goes.
    if (!Client)
        return;
    Client->removeEventFilter(this);
    for (QObject* child : Client->children())
        child->removeEventFilter(this);
}

void TForm1::StartNewExercise()
{
    // The focus leaves the content before it goes, so no focus change
    // reaches a widget of it while it is destroyed; then the content goes
    // whole, with the frames, the labels, the selector and its shortcut,
    // and the old exercise and mode with it.
    setFocus(Qt::OtherFocusReason);
    UnhookContent();
    {
        const SilentAccessibility quiet;
        ScrollBox->hide();
        delete ScrollBox;
    }
    m_mode.reset();
    m_exercise = std::make_unique<::Exercise>();
    m_mode = CreateMode(m_modeKind, this);
    m_mouseMoveFlag = 0;
    CreateLayout();
    FormCreate();
    m_mode->contentCreated();
    ScrollBox->show();
    // The focus the layout gave while its widgets were hidden, now that they show.
    if (QWidget* focus = focusWidget(); !focus || focus == this || !focus->isVisible())
        SpeedButton2->setFocus();
    ScrollBox->horizontalScrollBar()->setValue(kFirstViewOffset.x());
    ScrollBox->verticalScrollBar()->setValue(kFirstViewOffset.y());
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

void TForm1::setVisible(bool visible)
{
    // Before the native window exists: its position is then taken as the
    // frame's, which the window manager places at the work area's corner.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        m_workArea->fit();
    QWidget::setVisible(visible);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_keyboard->watchMouse();
    if (event->spontaneous())
        return;
    m_workArea->fill();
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
    if (!isVisible() || (windowState() & Qt::WindowMinimized))
        return;
    if (change->oldState() & Qt::WindowMinimized)
        m_workArea->fill();
}

bool TForm1::LoadPicture(TImage* image, const QString& fileName)
{
    QString error;
    const QImage picture = FindAndLoadPreview(fileName, devicePixelRatio(), &error);
    return ShowPicture(image, picture, error);
}

bool TForm1::ShowPicture(TImage* image, const QImage& picture, const QString& error)
{
    if (!error.isEmpty())
        ShowMessage(MessageKind::Error, kApplicationTitle, error);
    if (picture.isNull())
        return false;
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
    const QImage firstPreview
        = FindAndLoadPreview(PreviewFileName(QStringLiteral("0")), devicePixelRatio(), &error);
    if (firstPreview.isNull()) {
        // The boxes keep their design picture, drawn only now that it shows.
        const QImage design = DesignPreviewPicture();
        Image4->setPicture(design);
        Image5->setPicture(design);
    }
    ShowPicture(Image4, firstPreview, error);
    ShowPicture(Image5, firstPreview, error);
    SpeedButton9->hide();
    Label11->hide();
    Label12->hide();
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("0"));
    WriteVariantCaption();
}

void TForm1::WriteVariantCaption()
{
    SetShadowCaption(Label7, Label8,
        kVariantCaption + QString::number(m_exercise->UpperIndex)
            + QString::number(m_exercise->LowerIndex));
}

void TForm1::EnableChoiceBeforeFirstScheme()
{
    if (m_exercise->SchemeShown != 0)
        return;
    if (RadioButton1)
        RadioButton1->setEnabled(true);
    if (RadioButton2)
        RadioButton2->setEnabled(true);
}

void TForm1::StepUpperDigit(int delta)
{
    m_exercise->UpperIndex = Wrapped(m_exercise->UpperIndex + delta);
    if (!Edit3)
        return;
    Edit3->setText(QString::number(m_exercise->UpperIndex));
    SpeakStatus(
        Edit3, QCoreApplication::translate("Window", "Верхняя цифра варианта: ") + Edit3->text());
    LoadPicture(Image4, PreviewFileName(Edit3->text()));
}

void TForm1::StepLowerDigit(int delta)
{
    m_exercise->LowerIndex = Wrapped(m_exercise->LowerIndex + delta);
    if (!Edit4)
        return;
    Edit4->setText(QString::number(m_exercise->LowerIndex));
    SpeakStatus(
        Edit4, QCoreApplication::translate("Window", "Нижняя цифра варианта: ") + Edit4->text());
    LoadPicture(Image5, PreviewFileName(Edit4->text()));
}

void TForm1::ShowDigits()
{
    if (Edit3)
        Edit3->setText(QString::number(m_exercise->UpperIndex));
    if (Edit4)
        Edit4->setText(QString::number(m_exercise->LowerIndex));
}

void TForm1::SelectDigits(int upper, int lower)
{
    m_exercise->UpperIndex = std::clamp(upper, 0, 9);
    m_exercise->LowerIndex = std::clamp(lower, 0, 9);
    ShowDigits();
    LoadSelectedPreviews();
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
    ++m_exercise->LowerIndex;
    if (m_exercise->LowerIndex == 10) {
        m_exercise->LowerIndex = 0;
        ++m_exercise->UpperIndex;
    }
    if (m_exercise->UpperIndex == 10)
        m_exercise->UpperIndex = 0;
    ShowDigits();
    LoadSelectedPreviews();
    WriteVariantCaption();
    SpeakStatus(Label7, Label7->text());
    AssembleScheme();
}

void TForm1::SpeedButton6Click()
{
    EnableChoiceBeforeFirstScheme();
    --m_exercise->LowerIndex;
    if (m_exercise->LowerIndex == -1) {
        m_exercise->LowerIndex = 9;
        --m_exercise->UpperIndex;
    }
    if (m_exercise->UpperIndex == -1)
        m_exercise->UpperIndex = 9;
    WriteVariantCaption();
    SpeakStatus(Label7, Label7->text());
    ShowDigits();
    LoadSelectedPreviews();
    AssembleScheme();
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_mode && !m_mode->mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::Image3MouseDown() { Image2->hide(); }

void TForm1::Image3MouseUp()
{
    Image2->show();
    close();
}

void TForm1::FormMouseMove()
{
    // Makes Label13 bold without underline, once: the label has no hover
    // handler that would underline it, so once is enough.
    if (m_mouseMoveFlag == 0) {
        QFont font = Label13->font();
        font.setBold(true);
        font.setUnderline(false);
        Label13->setFont(font);
        m_mouseMoveFlag = 1;
    }
}
