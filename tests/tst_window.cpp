// The main window: start-up, the variant selector, how a preview picture
// that fails to load leaves the handlers (the files themselves are in
// tst_previewfiles), the layout as the student sees it, and leaving the
// program.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "controls/Colors.h"
#include "controls/PaintLink.h"
#include "support/Pixels.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Fonts.h"
#include "widgets/Image.h"
#include "widgets/Panel.h"
#include "widgets/Pictures.h"
#include "window/Exercise.h"

using namespace testsupport;

namespace {

// The screens of the offscreen platform this test runs on (see main()).
const QString kLargeScreen = QStringLiteral("Large");
const QString kSmallScreen = QStringLiteral("Small");
const QString kShortScreen = QStringLiteral("Short");

// Searches the screens Qt reports by their platform name. The result is null when none matches,
// and the callers turn that into a skip, so the tests that depend on exact screen sizes do not
// fail on another platform.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Finds a descendant of the form by object name, at any depth. The result is null when the name is
// unknown or the widget is not a T. The stepping tests use it unchecked, so the button names in
// their rows must exist in the form.
template <typename T> T* Child(TForm1* form, const QString& name)
{
    return form->findChild<T*>(name);
}

// Samples a single pixel, which is enough to tell which digit's preview a box shows when compared
// with PreviewColor(). The picture must be more than 5 px wide and high.
QColor PictureColor(const TImage* image) { return image->Picture().pixelColor(5, 5); }

// The first arg() fills %1 and the second fills the remaining %2, so the digits stand side by side
// and a leading zero is kept: 0 and 5 give 05, 4 and 6 give 46.
QString Caption(int upper, int lower)
{
    return QStringLiteral("Вариант №%1%2").arg(upper).arg(lower);
}

// The widgets that Tab reaches, in tab order, starting after from.
QList<QWidget*> TabChain(TForm1* form, QWidget* from)
{
    QList<QWidget*> chain;
    QWidget* w = from;
    // The test comes before the step, so from itself heads the list if it qualifies. The focus
    // test relies on this when it compares with a list that begins with SpeedButton2.
    do {
        // TabFocus is one bit of the policy, so strong and wheel focus count too and click-only
        // focus does not. isVisibleTo() asks whether the widget would show along with the form,
        // and isAncestorOf() leaves out the form itself.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form)
            && form->isAncestorOf(w))
            chain << w;
        // Qt keeps the focus chain as a ring, so the walk ends when it comes back to from.
        w = w->nextInFocusChain();
    } while (w && w != from);
    return chain;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of the slot with the same name plus _data. Tests that need a window build a WindowFixture of
// their own, read the form's public controls and compare them with the exercise state from
// TheExercise(). Checks that fail return from the test at once, so later lines may rely on earlier
// ones.
class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUp();
    void stepping_data();
    void stepping();
    void failedPreviewKeepsVariantTogether_data();
    void failedPreviewKeepsVariantTogether();
    void startUpWithoutPicture();
    void clickBesideDigitBox();
    void layout_data();
    void layout();
    void shadowCaptions_data();
    void shadowCaptions();
    void schemePanelEdge();
    void firstView_data();
    void firstView();
    void looks();
    void focus();
    void fonts_data();
    void fonts();
    void pictures_data();
    void pictures();
    void hiddenPicturesDrawnWhenShown();
    void leaving_data();
    void leaving();
    void touchPanScrolls();
};

void TestWindow::startUp()
{
    // The fixture already holds a constructed form. This test never shows it, so the checks below
    // see what construction alone leaves behind.
    WindowFixture f;
    TForm1* form = f.form.get();
    QCOMPARE(form->windowTitle(), QStringLiteral("Разметка ГСА"));
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(form->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("0"));
    QCOMPARE(form->Label7->text(), Caption(0, 0));
    QCOMPARE(form->Label8->text(), Caption(0, 0));
    QCOMPARE(PictureColor(form->Image4), PreviewColor(0));
    QCOMPARE(PictureColor(form->Image5), PreviewColor(0));
    QVERIFY(!form->RadioButton1->isEnabled());
    QVERIFY(!form->RadioButton2->isEnabled());
    QVERIFY(!form->RadioButton1->isChecked());
    QVERIFY(!form->RadioButton2->isChecked());
    QVERIFY(!form->SpeedButton8->isEnabled());
    // isHidden() reports that the control itself was hidden. isVisible() would be false for every
    // control here, because the form is not on screen.
    QVERIFY(form->SpeedButton9->isHidden());
    QVERIFY(form->Label11->isHidden());
    QVERIFY(form->Label12->isHidden());
    QCOMPARE(testsupport::TheExercise().AttemptsLeft, 3);
    QCOMPARE(testsupport::TheExercise().MarkingLocked(), 1);
    QCOMPARE(testsupport::TheExercise().SchemeShown, 0);
    QCOMPARE(testsupport::TheExercise().UpperIndex, 0);
    QCOMPARE(testsupport::TheExercise().LowerIndex, 0);
    QCOMPARE(form->Exercise().Marking, MarkingKind::None);
    QCOMPARE(testsupport::TheExercise().MooreMode(), false);
    // No scheme frame exists yet. They turn up as children of this panel after a variant step, as
    // stepping() checks.
    QVERIFY(form->Panel2->findChildren<QWidget*>().isEmpty());
}

void TestWindow::stepping_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fromUpper");
    QTest::addColumn<int>("fromLower");
    QTest::addColumn<int>("toUpper");
    QTest::addColumn<int>("toLower");

    // The four digit buttons each turn one digit modulo 10 and never carry: upper 9 with lower 4
    // becomes 04, not a change of both digits.
    QTest::newRow("upper up 0 to 1") << "SpeedButton1" << 0 << 0 << 1 << 0;
    QTest::newRow("upper up 9 wraps to 0") << "SpeedButton1" << 9 << 4 << 0 << 4;
    QTest::newRow("upper down 5 to 4") << "SpeedButton2" << 5 << 4 << 4 << 4;
    QTest::newRow("upper down 0 wraps to 9") << "SpeedButton2" << 0 << 4 << 9 << 4;
    QTest::newRow("lower up 2 to 3") << "SpeedButton3" << 3 << 2 << 3 << 3;
    QTest::newRow("lower up 9 wraps to 0") << "SpeedButton3" << 3 << 9 << 3 << 0;
    QTest::newRow("lower down 1 to 0") << "SpeedButton4" << 3 << 1 << 3 << 0;
    QTest::newRow("lower down 0 wraps to 9") << "SpeedButton4" << 3 << 0 << 3 << 9;
    // The variant buttons treat the two digits as one number modulo 100, so 09 goes up to 10, 10
    // goes down to 09, and 99 and 00 are neighbours.
    QTest::newRow("variant up 00 to 01") << "SpeedButton7" << 0 << 0 << 0 << 1;
    QTest::newRow("variant up 45 to 46") << "SpeedButton7" << 4 << 5 << 4 << 6;
    QTest::newRow("variant up 09 carries to 10") << "SpeedButton7" << 0 << 9 << 1 << 0;
    QTest::newRow("variant up 99 wraps to 00") << "SpeedButton7" << 9 << 9 << 0 << 0;
    QTest::newRow("variant down 46 to 45") << "SpeedButton6" << 4 << 6 << 4 << 5;
    QTest::newRow("variant down 10 borrows to 09") << "SpeedButton6" << 1 << 0 << 0 << 9;
    QTest::newRow("variant down 00 wraps to 99") << "SpeedButton6" << 0 << 0 << 9 << 9;
}

void TestWindow::stepping()
{
    QFETCH(QString, button);
    QFETCH(int, fromUpper);
    QFETCH(int, fromLower);
    QFETCH(int, toUpper);
    QFETCH(int, toLower);

    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    // The start digits go straight into the exercise and no control is refreshed. Boxes and
    // previews therefore still show 0 before the click, whatever the row's start digits are.
    testsupport::TheExercise().UpperIndex = fromUpper;
    testsupport::TheExercise().LowerIndex = fromLower;
    const QString upperBox = form->Edit3->text();
    const QString lowerBox = form->Edit4->text();
    const QString caption = form->Label7->text();

    QToolButton* pressed = Child<QToolButton>(form, button);
    ClickThroughWindow(form, pressed, pressed->rect().center());

    QCOMPARE(testsupport::TheExercise().UpperIndex, toUpper);
    QCOMPARE(testsupport::TheExercise().LowerIndex, toLower);
    QVERIFY(f.messages.isEmpty());
    // A variant step counts as both an upper and a lower step, so both boxes and both previews are
    // expected to be refreshed even if only one digit changes, as in 45 to 46.
    const bool variantStep = button == "SpeedButton6" || button == "SpeedButton7";
    const bool upperStep = variantStep || button == "SpeedButton1" || button == "SpeedButton2";
    const bool lowerStep = variantStep || button == "SpeedButton3" || button == "SpeedButton4";

    // A box and its preview follow their digit; the other stays as it was.
    QCOMPARE(form->Edit3->text(), upperStep ? QString::number(toUpper) : upperBox);
    // In the row from 94 to 04 only the upper box is rewritten. The lower box keeps its start-up
    // text 0 although LowerIndex is 4, which shows that a digit button does not touch the other
    // side.
    QCOMPARE(form->Edit4->text(), lowerStep ? QString::number(toLower) : lowerBox);
    QCOMPARE(PictureColor(form->Image4), PreviewColor(upperStep ? toUpper : 0));
    // The fallback is digit 0, not fromLower, because the preview was last loaded at start-up.
    QCOMPARE(PictureColor(form->Image5), PreviewColor(lowerStep ? toLower : 0));

    // Only the variant steps rewrite the caption, show the scheme and make
    // the automaton choice available.
    QCOMPARE(form->Label7->text(), variantStep ? Caption(toUpper, toLower) : caption);
    // Label8 is the white layer over Label7, so the two texts must change together or the shadow
    // would show another variant.
    QCOMPARE(form->Label8->text(), form->Label7->text());
    QCOMPARE(form->RadioButton1->isEnabled(), variantStep);
    QCOMPARE(form->RadioButton2->isEnabled(), variantStep);
    QCOMPARE(testsupport::TheExercise().SchemeShown, variantStep ? 1 : 0);
    if (variantStep) {
        QCOMPARE(testsupport::TheExercise().ShownUpper, toUpper);
        QCOMPARE(testsupport::TheExercise().ShownLower, toLower);
        // These two checks also guard the next line, which dereferences the frame pointer.
        QVERIFY(testsupport::TheExercise().UpperFrames[toUpper]);
        QVERIFY(testsupport::TheExercise().LowerFrames[toLower]);
        QCOMPARE(testsupport::TheExercise().UpperFrames[toUpper]->parentWidget(), form->Panel2);
    }
}

void TestWindow::failedPreviewKeepsVariantTogether_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fromUpper");
    QTest::addColumn<int>("fromLower");
    QTest::addColumn<int>("toUpper");
    QTest::addColumn<int>("toLower");

    // trigger5.bmp is missing in every row.
    QTest::newRow("up, lower picture fails") << "SpeedButton7" << 0 << 4 << 0 << 5;
    // Each row lands on digit 5 in exactly one position, so exactly one load fails. Here 49 goes
    // up to 50: the upper digit becomes 5 and its picture fails, while the lower one becomes 0 and
    // loads.
    QTest::newRow("up, upper picture fails") << "SpeedButton7" << 4 << 9 << 5 << 0;
    QTest::newRow("down, lower picture fails") << "SpeedButton6" << 0 << 6 << 0 << 5;
    QTest::newRow("down, upper picture fails") << "SpeedButton6" << 6 << 0 << 5 << 9;
}

// The handler goes on after the error box: digits, boxes, caption and scheme
// show the same variant, and only the failed picture is stale.
void TestWindow::failedPreviewKeepsVariantTogether()
{
    QFETCH(QString, button);
    QFETCH(int, fromUpper);
    QFETCH(int, fromLower);
    QFETCH(int, toUpper);
    QFETCH(int, toLower);

    WindowFixture f;
    TForm1* form = f.form.get();
    // The file goes after the form is built and before the click. Start-up needs only the preview
    // for 0, so the one message counted below comes from the step.
    QVERIFY(f.previews.remove(5));
    testsupport::TheExercise().UpperIndex = fromUpper;
    testsupport::TheExercise().LowerIndex = fromLower;
    // Previews of the start variant, so that a stale picture shows.
    form->Image4->setPicture(QImage(f.previews.filePath(PreviewName(fromUpper))));
    form->Image5->setPicture(QImage(f.previews.filePath(PreviewName(fromLower))));

    // click() runs the button's handler without a window on screen, so this test does not have to
    // show the form.
    Child<QToolButton>(form, button)->click();

    // The count is checked first because the next lines index the list.
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].kind, MessageKind::Error);
    QVERIFY(f.messages[0].text.contains(PreviewName(5)));
    QCOMPARE(form->Edit3->text(), QString::number(toUpper));
    QCOMPARE(form->Edit4->text(), QString::number(toLower));
    QCOMPARE(form->Label7->text(), Caption(toUpper, toLower));
    QCOMPARE(form->Label8->text(), Caption(toUpper, toLower));
    QCOMPARE(testsupport::TheExercise().SchemeShown, 1);
    QCOMPARE(testsupport::TheExercise().ShownUpper, toUpper);
    QCOMPARE(testsupport::TheExercise().ShownLower, toLower);
    QVERIFY(form->RadioButton1->isEnabled());
    // In the row from 49 to 50 the upper box keeps the colour of 4, since trigger5.bmp could not
    // be loaded, and the lower box shows the colour of 0.
    QCOMPARE(PictureColor(form->Image4), PreviewColor(toUpper == 5 ? fromUpper : toUpper));
    QCOMPARE(PictureColor(form->Image5), PreviewColor(toLower == 5 ? fromLower : toLower));
}

void TestWindow::startUpWithoutPicture()
{
    // The form is left out here and built two lines further down, because the preview for 0 has to
    // be gone before the constructor tries to load it.
    WindowFixture f(false);
    QVERIFY(f.previews.remove(0));
    f.form = std::make_unique<TForm1>();
    TForm1* form = f.form.get();

    // Both boxes reported, and start-up completed all the same.
    QCOMPARE(f.messages.size(), 2);
    for (const Message& m : f.messages) {
        QCOMPARE(m.kind, MessageKind::Error);
        QCOMPARE(m.title, kApplicationTitle);
        QVERIFY(m.text.contains(QStringLiteral("trigger0.bmp")));
    }
    QVERIFY(form->SpeedButton9->isHidden());
    QVERIFY(form->Label11->isHidden());
    QVERIFY(form->Label12->isHidden());
    QCOMPARE(testsupport::TheExercise().AttemptsLeft, 3);
    QCOMPARE(testsupport::TheExercise().MarkingLocked(), 1);
    QCOMPARE(form->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(form->Edit4->text(), QStringLiteral("0"));
    QCOMPARE(form->Label7->text(), Caption(0, 0));
    // The boxes keep the white pictures they are laid out with.
    QCOMPARE(form->Image4->Picture().size(), QSize(230, 250));
    // White tells the laid-out picture apart from a loaded preview of digit 0.
    QCOMPARE(PictureColor(form->Image4), QColor(Qt::white));
}

// Edit3 overlaps SpeedButton1 by one column; the disabled box lets a click
// there reach the button.
void TestWindow::clickBesideDigitBox()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    // The point is given in Panel3's coordinates and mapped to the window, where the click is
    // sent. Column 191 is the first of SpeedButton1, and row 56 lies inside its rows 45 to 66.
    const QPoint overlap = form->Panel3->mapTo(form, QPoint(191, 56));
    // QRect::right() is the last column inside the rectangle, left + width - 1. This check keeps
    // the test honest: if the layout moved, the click would no longer hit the overlap.
    QCOMPARE(form->Edit3->geometry().right(), 191);
    ClickWindowAt(form, overlap);
    QCOMPARE(testsupport::TheExercise().UpperIndex, 1);
    QCOMPARE(form->Edit3->text(), QStringLiteral("1"));
}

void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");

    // Each rectangle is relative to the control's own parent, so the buttons and boxes are
    // measured from their panel and not from the window.
    QTest::newRow("Panel1") << "Panel1" << QRect(10, 5, 327, 567);
    QTest::newRow("Panel2") << "Panel2" << QRect(2, 4, 331, 567);
    QTest::newRow("Panel3") << "Panel3" << QRect(352, 40, 441, 141);
    QTest::newRow("Panel4") << "Panel4" << QRect(352, 0, 441, 33);
    QTest::newRow("Panel5") << "Panel5" << QRect(352, 184, 441, 121);
    QTest::newRow("Image4") << "Image4" << QRect(344, 320, 230, 250);
    QTest::newRow("Image5") << "Image5" << QRect(584, 320, 230, 250);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(191, 45, 23, 22);
    QTest::newRow("SpeedButton6") << "SpeedButton6" << QRect(140, 107, 35, 22);
    QTest::newRow("SpeedButton7") << "SpeedButton7" << QRect(189, 107, 35, 22);
    QTest::newRow("SpeedButton9") << "SpeedButton9" << QRect(184, 80, 73, 25);
    QTest::newRow("Edit4") << "Edit4" << QRect(176, 74, 17, 24);
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(16, 72, 113, 17);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(296, 40, 121, 33);
}

void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    WindowFixture f;
    QWidget* control = Child<QWidget>(f.form.get(), name);
    // An unknown name in a row ends the test here and is not dereferenced below.
    QVERIFY(control);
    QCOMPARE(control->geometry(), bounds);
}

void TestWindow::shadowCaptions_data()
{
    QTest::addColumn<QString>("coloured");
    QTest::addColumn<QString>("white");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("selector") << "Label1"
                              << "Label2" << QPoint(1, 2) << QColor(Qt::blue);
    // This is the one pair whose shadow is shifted straight down, with no step to the right.
    QTest::newRow("upper") << "Label3"
                           << "Label4" << QPoint(0, 2) << QColor(Qt::red);
    QTest::newRow("lower") << "Label5"
                           << "Label6" << QPoint(1, 2) << QColor(Qt::red);
    QTest::newRow("variant") << "Label7"
                             << "Label8" << QPoint(1, 2) << QColor(Qt::blue);
    QTest::newRow("automaton") << "Label9"
                               << "Label10" << QPoint(1, 2) << QColor(Qt::blue);
}

// The coloured layer lies under the white one, offset to the lower right, and
// both show their text in their colours.
void TestWindow::shadowCaptions()
{
    QFETCH(QString, coloured);
    QFETCH(QString, white);
    QFETCH(QPoint, offset);
    QFETCH(QColor, colour);

    WindowFixture f;
    auto* under = Child<QLabel>(f.form.get(), coloured);
    auto* over = Child<QLabel>(f.form.get(), white);
    QVERIFY(under && over);
    QCOMPARE(under->parent(), over->parent());
    QCOMPARE(under->text(), over->text());
    QCOMPARE(under->pos() - over->pos(), offset);
    const QObjectList siblings = under->parent()->children();
    // Qt paints sibling widgets in the order of the parent's child list, so the later one lies on
    // top. Creating the labels in the other order would put the colour over the white.
    QVERIFY(siblings.indexOf(under) < siblings.indexOf(over));
    // The label is exactly as large as its text needs, so the caption is neither cut off nor
    // padded.
    QCOMPARE(under->size(), under->sizeHint());

    // The white text covers the coloured one except for the shadow's edge.
    const QImage panel = Render(under->parentWidget());
    // The search is limited to the area of the two labels, so blue, red or white elsewhere on the
    // panel cannot satisfy the checks.
    const QRect both = under->geometry().united(over->geometry());
    const QImage caption = panel.copy(both);
    // The match is exact, so at least one pixel must carry the full colour. Smoothed edge pixels
    // alone are not enough.
    QVERIFY(HasPixel(caption, [&](QColor c) { return c == colour; }));
    QVERIFY(HasPixel(caption, [](QColor c) { return c == QColor(Qt::white); }));
}

// Panel1 shows only as a 4 px grey strip right of the white scheme panel and a
// 1 px line below it.
void TestWindow::schemePanelEdge()
{
    WindowFixture f;
    // The content is rendered itself, not the scrolled view, so the pixel positions below are
    // content coordinates like those in layout_data().
    const QImage client = Render(f.form->Client);
    const QColor silver = Colors::clSilver;
    const QColor grey = Colors::clGray;
    const QColor black = Colors::clBlack;

    // Below Panel1's top bevel row (y 6) and above Panel2's bottom row.
    for (int y : { 7, 100, 300, 569 }) {
        // Panel2 covers columns 2 to 332 (2 + 331 - 1) and Panel1 columns 10 to 336 (10 + 327 -
        // 1). Panel1 therefore shows only in columns 333 to 336, the last of which is its black
        // outer edge, and column 337 is plain background.
        QCOMPARE(client.pixelColor(332, y), grey); // Panel2's own bevel
        QCOMPARE(client.pixelColor(333, y), grey);
        QCOMPARE(client.pixelColor(334, y), grey);
        QCOMPARE(client.pixelColor(335, y), grey);
        QCOMPARE(client.pixelColor(336, y), black);
        QCOMPARE(client.pixelColor(337, y), silver);
        QCOMPARE(client.pixelColor(1, y), silver);
        QCOMPARE(client.pixelColor(100, y), QColor(Qt::white));
    }
    // Panel1 ends at row 5 + 567 - 1 = 571, one row below Panel2, which ends at 4 + 567 - 1 = 570.
    // The black line starts at Panel1's left column 10, so column 9 beside it is background.
    for (int x : { 10, 100, 336 })
        QCOMPARE(client.pixelColor(x, 571), black);
    QCOMPARE(client.pixelColor(9, 571), silver);
    QCOMPARE(client.pixelColor(100, 570), grey); // Panel2's bottom bevel
    // Row 3 lies above both panels. Panel2 starts at row 4 and Panel1 at row 5, so nothing of
    // Panel1 shows above the scheme panel.
    for (int x : { 2, 100, 335, 336 })
        QCOMPARE(client.pixelColor(x, 3), silver);
    QCOMPARE(client.pixelColor(2, 4), QColor(Qt::white));
}

void TestWindow::firstView_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    QTest::newRow("larger than the content") << kLargeScreen << QPoint(0, 0) << false << false;
    // At 640 by 480 both scroll ranges are larger than 35 and 12, so the start offset is kept in
    // full.
    QTest::newRow("smaller than the content") << kSmallScreen << QPoint(35, 12) << true << true;
    // 566 px high: the vertical range is only 6 px.
    QTest::newRow("a little too short") << kShortScreen << QPoint(0, 6) << false << true;
}

// The window fills the work area; the view starts at 35, 12 of the content,
// reduced to the scroll range.
void TestWindow::firstView()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, view);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    QScreen* target = ScreenNamed(screen);
    if (!target)
        QSKIP("needs the screens of this test's offscreen platform");
    WindowFixture f;
    TForm1* form = f.form.get();
    form->setScreen(target);
    // The window is placed inside the target screen but away from its corner, so the geometry
    // compared below cannot come from this move.
    form->move(target->geometry().topLeft() + QPoint(20, 20));
    QVERIFY(f.show());
    // Geometry changes can arrive through the event loop, so the comparison is retried until it
    // holds or times out. The scroll bars are read only after that, because their ranges depend on
    // the final size.
    QTRY_COMPARE(form->geometry(), target->availableGeometry());

    QScrollBar* h = form->ScrollBox->horizontalScrollBar();
    QScrollBar* v = form->ScrollBox->verticalScrollBar();
    QCOMPARE(h->isVisible(), horizontalBar);
    QCOMPARE(v->isVisible(), verticalBar);
    QCOMPARE(QPoint(h->value(), v->value()), view);
    // The scheme panel lies at 2, 4 of the content.
    QCOMPARE(form->Panel2->mapTo(form, QPoint(0, 0)), QPoint(2, 4) - view);
}

// What the student reads: red digits in disabled boxes, red choice captions
// once enabled, arrow pictures on button-face ground.
void TestWindow::looks()
{
    WindowFixture f;
    TForm1* form = f.form.get();

    const QImage digit = Render(form->Edit3);
    QCOMPARE(digit.pixelColor(0, 0), Colors::clBtnFace);
    QVERIFY(HasPixel(digit, IsRed));

    const QImage arrow = Render(form->SpeedButton1);
    QCOMPARE(arrow.pixelColor(0, 0), Colors::clBtnFace);
    QCOMPARE(arrow.pixelColor(arrow.width() - 1, arrow.height() - 1), Colors::clBtnFace);
    // The limits accept any strong green with little red, so the shade may vary within the arrow.
    QVERIFY(HasPixel(arrow, [](QColor c) { return c.green() > 150 && c.red() < 60; }));
    // The ground colour of the arrow picture is only a mask. If any of it showed, the picture
    // would have been put on the button without being made transparent.
    QVERIFY(!HasPixel(arrow, [](QColor c) { return c == kArrowGround; }));

    // The choice captions are red only once the buttons are enabled, and a variant step is what
    // enables them, so this call has to come before the rendering.
    form->SpeedButton7Click();
    QVERIFY(HasPixel(Render(form->RadioButton1), IsRed));

    const QImage exit = Render(form->BitBtn1);
    QVERIFY(HasPixel(exit, IsRed));
    QCOMPARE(form->BitBtn1->text(), QStringLiteral("EXIT"));
}

void TestWindow::focus()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // checks have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The first stepping button, never EXIT, has the focus from start-up.
    QCOMPARE(QApplication::focusWidget(), form->SpeedButton2.data());
    // The tab order is not the numeric order of the names: the down button comes before the up
    // button for each digit, and SpeedButton5 comes last.
    const QList<QWidget*> selector { form->SpeedButton2, form->SpeedButton1, form->SpeedButton4,
        form->SpeedButton3, form->SpeedButton6, form->SpeedButton7, form->SpeedButton5 };
    // The radio buttons are absent because they are still disabled. The outer parentheses keep the
    // commas inside the braces from being read as further macro arguments.
    QCOMPARE(TabChain(form, form->SpeedButton2), (selector + QList<QWidget*> { form->BitBtn1 }));

    form->SpeedButton7Click();
    QCOMPARE(TabChain(form, form->SpeedButton2),
        (selector + QList<QWidget*> { form->RadioButton1, form->RadioButton2, form->BitBtn1 }));
    // Clicking the flat buttons leaves the focus where it was.
    ClickThroughWindow(form, form->SpeedButton1, form->SpeedButton1->rect().center());
    QCOMPARE(QApplication::focusWidget(), form->SpeedButton2.data());
}

void TestWindow::fonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("MS Serif") << "MS Serif"
                              << "Liberation Serif";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue";
    QTest::newRow("PromtImperial") << "PromtImperial"
                                   << "Liberation Serif";
}

void TestWindow::fonts()
{
    QFETCH(QString, face);
    QFETCH(QString, installed);
    // No window is built in this test, so the substitutions are installed here, before the first
    // font is resolved.
    InstallFontSubstitutions();
    if (!QFontDatabase::hasFamily(installed))
        QSKIP("the font packages of the install script are missing");
    // Qt turns to a substitute only when the requested family is missing, so with the face
    // installed the comparison below would say nothing about the substitution.
    if (QFontDatabase::hasFamily(face))
        QSKIP("the face itself is installed");
    const QFont font = LayoutFont(face, 19, true);
    // QFont returns what was asked for, while QFontInfo returns the font that was actually
    // matched, which is what has to be compared.
    const QFontInfo info(font);
    QCOMPARE(info.family(), installed);
    QCOMPARE(info.pixelSize(), 19);
    QVERIFY(info.bold());
}

void TestWindow::pictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right") << int(ArrowPicture::Right) << QSize(33, 27);
    QTest::newRow("left") << int(ArrowPicture::Left) << QSize(33, 27);
    QTest::newRow("double left") << int(ArrowPicture::DoubleLeft) << QSize(40, 27);
    QTest::newRow("double right") << int(ArrowPicture::DoubleRight) << QSize(42, 27);
}

// Green arrows with their grey shadow to the lower right, on a ground that
// the button pixmap makes transparent.
void TestWindow::pictures()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    const QImage picture = DrawArrowPicture(ArrowPicture(kind));
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixelColor(0, size.height() - 1), kArrowGround);

    // Both rectangles start out null, and uniting a null rectangle with another gives the other.
    // The loop so grows each one into the bounding box of its colour.
    QRect green;
    QRect grey;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Only greens without any red or blue count as arrow, and only the exact mid grey
            // counts as shadow. Blended pixels fall into neither box.
            if (c.green() > 80 && c.red() == 0 && c.blue() == 0)
                green |= QRect(x, y, 1, 1);
            else if (c == QColor(128, 128, 128))
                grey |= QRect(x, y, 1, 1);
        }
    }
    // This also rules out an empty box, for which the comparisons below would mean nothing.
    QVERIFY(green.width() > 10 && green.height() > 10);
    QVERIFY(grey.right() > green.right());
    QVERIFY(grey.bottom() > green.bottom());
    // The left edge is compared too, so the shadow has to be shifted and not just larger than the
    // arrow.
    QVERIFY(grey.left() > green.left());

    const QImage masked = TransparentPixmap(picture).toImage();
    QCOMPARE(masked.pixelColor(0, 0).alpha(), 0);
    // Masking must remove the ground only. The middle of the arrow's bounding box has to stay
    // fully opaque.
    QCOMPARE(masked.pixelColor(green.center()).alpha(), 255);

    // The other pictures of the window.
    const QImage no = DrawNoPicture();
    QCOMPARE(no.pixelColor(0, 0).alpha(), 0);
    QVERIFY(IsRed(no.pixelColor(no.rect().center())));
    QVERIFY(IsRed(no.pixelColor(no.width() / 2, 2)));
    for (const QColor& text : { Colors::clBlue, Colors::clWhite }) {
        const QImage exit = DrawExitPicture(text);
        QCOMPARE(exit.size(), QSize(57, 57));
        QCOMPARE(exit.pixelColor(3, 3), Colors::clSilver);
        QCOMPARE(exit.pixelColor(54, 54), Colors::clBlack);
        // The text colour is the only thing that differs between the two pictures; size, edges and
        // corner pixels are the same.
        QVERIFY(HasPixel(exit, [&](QColor c) { return c == text; }));
    }
}

void TestWindow::hiddenPicturesDrawnWhenShown()
{
    WindowFixture f;
    TForm1* form = f.form.get();
    // A child whose parent is not visible gets no show event, so the window has to be on screen
    // before the boxes are shown one by one.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Nothing is drawn at start for the boxes that start hidden; each gets its
    // picture, at its design size, when it is first shown.
    const struct {
        TImage* box;
        QColor text;
    } boxes[] = { { form->Image2, Colors::clBlue }, { form->Image1, Colors::clWhite } };
    for (const auto& b : boxes) {
        QVERIFY(b.box->isHidden());
        // The box has its full size without a picture, so its size does not come from the drawing.
        QVERIFY(b.box->Picture().isNull());
        QCOMPARE(b.box->size(), QSize(57, 57));
        b.box->show();
        QCOMPARE(b.box->Picture(), DrawExitPicture(b.text));
        QCOMPARE(b.box->size(), QSize(57, 57));
        // The grabbed pixmap may use another pixel format, and images of different formats do not
        // compare equal. Both sides are converted so that only the colours count.
        QCOMPARE(b.box->grab().toImage().convertToFormat(QImage::Format_RGB32),
            DrawExitPicture(b.text).convertToFormat(QImage::Format_RGB32));
    }
}

void TestWindow::leaving_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("EXIT clicked") << "click" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("Enter on EXIT") << "enter" << true;
    QTest::newRow("Space on EXIT") << "space" << true;
    // At start-up the focus is on a stepping button, so Enter must not reach EXIT. The two rows
    // below expect Escape to close the window only without a modifier.
    QTest::newRow("Enter at start-up") << "enter-at-start" << false;
    QTest::newRow("Shift+Escape") << "shift-escape" << false;
    QTest::newRow("Ctrl+Escape") << "ctrl-escape" << false;
    QTest::newRow("window closed") << "close" << true;
}

// Leaving closes the window and so ends the application's event loop.
void TestWindow::leaving()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);

    WindowFixture f;
    TForm1* form = f.form.get();
    QVERIFY(f.show());
    QVERIFY(QTest::qWaitForWindowActive(form));

    // The action is queued so that it runs inside exec(). If the window closed before the loop
    // started, the request to quit would be lost and the loop would go on. Capturing the locals by
    // reference works because exec() returns before they go out of scope.
    QTimer::singleShot(0, form, [&] {
        if (action == "click")
            ClickThroughWindow(form, form->BitBtn1, form->BitBtn1->rect().center());
        else if (action == "escape")
            QTest::keyClick(form, Qt::Key_Escape);
        else if (action == "enter" || action == "space") {
            // EXIT is never focused at start-up, so it gets the focus explicitly and the key then
            // goes to whichever widget really holds it.
            form->BitBtn1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(
                QApplication::focusWidget(), action == "enter" ? Qt::Key_Return : Qt::Key_Space);
        } else if (action == "enter-at-start")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (action == "shift-escape")
            QTest::keyClick(form, Qt::Key_Escape, Qt::ShiftModifier);
        else if (action == "ctrl-escape")
            QTest::keyClick(form, Qt::Key_Escape, Qt::ControlModifier);
        else if (action == "close")
            form->windowHandle()->close();
    });
    // Ends the loop where the action does not.
    QTimer stillOpen;
    stillOpen.setSingleShot(true);
    // Code 2 marks a loop ended by this timer, as opposed to the 0 that follows from closing the
    // last window.
    connect(&stillOpen, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    // Where the window should close, 5 s is only an upper limit, and reaching it fails the test
    // instead of hanging it. Where it should stay open, the row always waits the full 300 ms.
    stillOpen.start(closes ? 5000 : 300);
    const int exitCode = QApplication::exec();
    stillOpen.stop();

    QCOMPARE(exitCode, closes ? 0 : 2);
    QCOMPARE(form->isVisible(), !closes);
    QVERIFY(f.messages.isEmpty());
}

// On a machine with a touch screen, two fingers dragged over the scheme
// scroll the view with them.
void TestWindow::touchPanScrolls()
{
    QScreen* small = ScreenNamed(kSmallScreen);
    if (!small)
        QSKIP("needs the screens of this test's offscreen platform");
    // Registered until it is deleted, after the window.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    WindowFixture f;
    TForm1* form = f.form.get();
    form->setScreen(small);
    form->move(small->geometry().topLeft() + QPoint(20, 20));
    QVERIFY(f.show());
    QTRY_COMPARE(form->geometry(), small->availableGeometry());
    form->SpeedButton5Click();
    QScrollBar* h = form->ScrollBox->horizontalScrollBar();
    QScrollBar* v = form->ScrollBox->verticalScrollBar();
    // The view is still at its start position after the handler, so any change seen later comes
    // from the touch.
    QCOMPARE(QPoint(h->value(), v->value()), QPoint(35, 12));

    QWidget* viewport = form->ScrollBox->viewport();
    QPoint first(200, 200);
    QPoint second(260, 200);
    // The touch sequence is sent when the temporary object is destroyed at the end of the
    // statement, so both fingers arrive in one event. Split into two statements, it would be two
    // events.
    QTest::touchEvent(viewport, touchScreen.get())
        .press(0, first, viewport)
        .press(1, second, viewport);
    // Both fingers move by the same amount and stay 60 px apart, so the gesture is a pan and not a
    // pinch. Six steps add up to 24 px right and 12 px down.
    for (int step = 0; step < 6; ++step) {
        first += QPoint(4, 2);
        second += QPoint(4, 2);
        QTest::touchEvent(viewport, touchScreen.get())
            .move(0, first, viewport)
            .move(1, second, viewport);
    }
    QTest::touchEvent(viewport, touchScreen.get())
        .release(0, first, viewport)
        .release(1, second, viewport);
    // Dragging right and down brings back content from the left and top, so both values must drop.
    // The test asks for a drop only, not for the full 24 and 12, and it retries because scrolling
    // may follow later in the event loop.
    QTRY_VERIFY(h->value() < 35 && v->value() < 12);
}

// Runs on an offscreen platform with three screens: one larger than the
// window's content, one smaller, and one a few pixels too short.
int main(int argc, char** argv)
{
    // The file is declared before the application object and so outlives it. It is removed
    // automatically when main() ends.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/tst_window_screens_XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Any other platform the user has set is respected, including offscreen with a configuration
    // of its own. The tests that look for a screen by name then skip if it is not there.
    if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
        // The screens lie side by side without overlap: 0 to 1279, 1280 to 1919 and from 1920 on.
        // A pixel ratio of 1 keeps widget coordinates and image pixels the same, which the pixel
        // checks depend on.
        screens.write(R"({
  "windowFrameMargins": false,
  "screens": [
    { "name": "Large", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1 },
    { "name": "Small", "x": 1280, "y": 0, "width": 640, "height": 480, "logicalDpi": 96, "dpr": 1 },
    { "name": "Short", "x": 1920, "y": 0, "width": 900, "height": 566, "logicalDpi": 96, "dpr": 1 }
  ]
})");
        // The file stays open while Qt reads it by name, so the buffered text has to be written
        // out first.
        screens.flush();
        // The platform is chosen in the QApplication constructor, so the variable has to be set
        // before that object is created.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    TestWindow test;
    // The arguments are passed on so that Qt Test options, such as the name of a single test, work
    // from the command line. The result is 0 only if no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window.moc"
