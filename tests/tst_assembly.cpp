// Scheme assembly: the four frames stacked in the scheme panel, replaced as a
// whole by "Показать" and the double arrows, and the main column that runs
// through all four of them from "Y0" down to "Yk".
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/Colors.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "fragments/Start.h"
#include "support/Pixels.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/Unit1.h"

using testsupport::ClickThroughWindow;
using testsupport::Render;
using testsupport::WindowFixture;

namespace {

// Tops of the four frames inside the scheme panel, as the assembly stacks
// them below its 1 px bevel.
constexpr int kStartTop = 1;
constexpr int kUpperTop = 26;
constexpr int kLowerTop = 276;
constexpr int kEndTop = 526;
constexpr int kMainColumn = 1 + 149; // x = 149 in the frames, in panel pixels

std::vector<TFrame*> SchemeFrames(const TForm1& form)
{
    const auto list = form.Panel2->findChildren<TFrame*>(Qt::FindDirectChildrenOnly);
    std::vector<TFrame*> frames(list.begin(), list.end());
    std::sort(frames.begin(), frames.end(),
        [](const TFrame* a, const TFrame* b) { return a->y() < b->y(); });
    return frames;
}

// Names of the frames in the panel from top to bottom, "S__ GSA__3 GSA__7L E".
QString SchemeNames(const TForm1& form)
{
    QStringList names;
    for (const TFrame* frame : SchemeFrames(form))
        names << frame->objectName();
    return names.join(u' ');
}

QString ExpectedNames(int upper, int lower)
{
    return QStringLiteral("S__ GSA__%1 GSA__%2L E").arg(upper).arg(lower);
}

bool IsStroke(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == Colors::clBlack;
}

// The longest run of rows in [from, to] whose pixel in column x is no stroke.
int LongestGap(const QImage& image, int x, int from, int to)
{
    int longest = 0, run = 0;
    for (int y = from; y <= to; ++y) {
        run = IsStroke(image, x, y) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// What breaks the main column x = 149 of a rendered scheme panel, or an
// empty text when it runs from "Y0" to "Yk" through all four frames.
QString ColumnFault(const QImage& image)
{
    const int x = kMainColumn;
    auto fault = [](const char* what, int y) {
        return QStringLiteral("%1 at panel row %2").arg(QLatin1String(what)).arg(y);
    };
    // The oval "Y0": its bottom edge on the column.
    if (!IsStroke(image, x, kStartTop + 24))
        return fault("no bottom edge of Y0", kStartTop + 24);
    for (int top : { kUpperTop, kLowerTop }) {
        // Entry line from the fragment's top edge, exactly on x = 149.
        for (int y = top + 1; y <= top + 12; ++y)
            if (!IsStroke(image, x, y))
                return fault("entry line missing", y);
        for (int y = top + 1; y <= top + 8; ++y)
            if (IsStroke(image, x - 1, y) || IsStroke(image, x + 1, y))
                return fault("entry line off the column", y);
        // Exit line down to the fragment's bottom edge.
        for (int y = top + 245; y <= top + 248; ++y)
            if (!IsStroke(image, x, y))
                return fault("exit line missing", y);
    }
    // The end frame's line from its top edge into the oval "Yk", and the
    // oval's bottom edge.
    for (int y = kEndTop; y <= kEndTop + 15; ++y)
        if (!IsStroke(image, x, y))
            return fault("end line missing", y);
    if (!IsStroke(image, x, kEndTop + 39))
        return fault("no bottom edge of Yk", kEndTop + 39);
    // The joints: a line stops one pixel short of its frame's edge, so at
    // most two rows stay unpainted where two frames meet.
    if (LongestGap(image, x, kStartTop + 24, kUpperTop + 10) > 1)
        return fault("gap below Y0", kUpperTop);
    if (LongestGap(image, x, kUpperTop + 245, kLowerTop + 10) > 2)
        return fault("gap between the fragments", kLowerTop);
    if (LongestGap(image, x, kLowerTop + 245, kEndTop + 15) > 1)
        return fault("gap above Yk", kEndTop);
    return {};
}

void ShowVariant(TForm1& form, int upper, int lower)
{
    testsupport::TheExercise().UpperIndex = upper;
    testsupport::TheExercise().LowerIndex = lower;
    form.AssembleScheme();
}

} // namespace

class TestAssembly : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainColumn();

    void showAtStartUp();
    void showSelectedDigits();
    void showTwiceMakesNewFrames();
    void doubleArrowReplacesScheme();
    void anySequenceLeavesFourFrames();
    void framesFillThePanel();
    void framesFollowTheWindowFont();
    void clicksReachTheFrameOnShow();
};

void TestAssembly::mainColumn()
{
    // All hundred variants, assembled one after the other in one window.
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    for (int upper = 0; upper < 10; ++upper) {
        for (int lower = 0; lower < 10; ++lower) {
            ShowVariant(form, upper, lower);
            QCOMPARE(SchemeNames(form), ExpectedNames(upper, lower));
            const QString fault = ColumnFault(Render(form.Panel2));
            QVERIFY2(fault.isEmpty(),
                qPrintable(QStringLiteral("variant %1%2: %3").arg(upper).arg(lower).arg(fault)));
        }
    }
}

void TestAssembly::showAtStartUp()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    QVERIFY(!form.RadioButton1->isEnabled());
    QVERIFY(!form.RadioButton2->isEnabled());
    QVERIFY(SchemeFrames(form).empty());

    QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    QCOMPARE(SchemeNames(form), ExpectedNames(0, 0));
    QVERIFY(form.RadioButton1->isEnabled());
    QVERIFY(form.RadioButton2->isEnabled());
    QCOMPARE(form.Label7->text(), QStringLiteral("Вариант №00"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Вариант №00"));
    QCOMPARE(testsupport::TheExercise().SchemeShown, 1);
    QVERIFY(dynamic_cast<TGSA__0*>(testsupport::TheExercise().UpperFrames[0].data()));
    QVERIFY(dynamic_cast<TGSA__0L*>(testsupport::TheExercise().LowerFrames[0].data()));
    QCOMPARE(testsupport::TheExercise().StartFrame->parentWidget(), form.Panel2);
    QCOMPARE(testsupport::TheExercise().EndFrame->parentWidget(), form.Panel2);
    for (const TFrame* frame : SchemeFrames(form))
        QVERIFY(frame->isVisible());
}

void TestAssembly::showSelectedDigits()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QVERIFY(SchemeFrames(form).empty()); // the single-digit buttons show nothing
    QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    QCOMPARE(SchemeNames(form), ExpectedNames(3, 7));
    QCOMPARE(form.Label7->text(), QStringLiteral("Вариант №37"));
    QCOMPARE(testsupport::TheExercise().ShownUpper, 3);
    QCOMPARE(testsupport::TheExercise().ShownLower, 7);
    QVERIFY(dynamic_cast<TGSA__3*>(testsupport::TheExercise().UpperFrames[3].data()));
    QVERIFY(dynamic_cast<TGSA__7L*>(testsupport::TheExercise().LowerFrames[7].data()));
}

void TestAssembly::showTwiceMakesNewFrames()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    form.SpeedButton5Click();
    const auto shown = SchemeFrames(form);
    const std::vector<QPointer<TFrame>> first(shown.begin(), shown.end());
    QCOMPARE(first.size(), std::size_t(4));
    form.SpeedButton5Click();
    // The old frames are gone at once, not at the next turn of the event loop.
    for (const auto& frame : first)
        QVERIFY(frame.isNull());
    QCOMPARE(SchemeNames(form), ExpectedNames(0, 0));
}

void TestAssembly::doubleArrowReplacesScheme()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    QCOMPARE(SchemeNames(form), ExpectedNames(0, 9));
    const QPointer<TFrame> oldStart = testsupport::TheExercise().StartFrame.data(),
                           oldEnd = testsupport::TheExercise().EndFrame.data(),
                           oldUpper = testsupport::TheExercise().UpperFrames[0].data(),
                           oldLower = testsupport::TheExercise().LowerFrames[9].data();

    QTest::mouseClick(form.SpeedButton7, Qt::LeftButton); // 09 -> 10
    QVERIFY(oldStart.isNull() && oldEnd.isNull() && oldUpper.isNull() && oldLower.isNull());
    QCOMPARE(SchemeNames(form), ExpectedNames(1, 0));
    QVERIFY(dynamic_cast<TGSA__1*>(testsupport::TheExercise().UpperFrames[1].data()));
    QVERIFY(dynamic_cast<TGSA__0L*>(testsupport::TheExercise().LowerFrames[0].data()));
    // Slots of the old digits are stale, never a dangling frame.
    QVERIFY(testsupport::TheExercise().UpperFrames[0].isNull());
    QVERIFY(testsupport::TheExercise().LowerFrames[9].isNull());
}

void TestAssembly::anySequenceLeavesFourFrames()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    QToolButton* const buttons[] = { form.SpeedButton7, form.SpeedButton5, form.SpeedButton6,
        form.SpeedButton1, form.SpeedButton5, form.SpeedButton4, form.SpeedButton6,
        form.SpeedButton7, form.SpeedButton7, form.SpeedButton2, form.SpeedButton3,
        form.SpeedButton5, form.SpeedButton6 };
    for (QToolButton* button : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(int(SchemeFrames(form).size()), 4);
        QCOMPARE(SchemeNames(form),
            ExpectedNames(
                testsupport::TheExercise().ShownUpper, testsupport::TheExercise().ShownLower));
        QCOMPARE(testsupport::TheExercise()
                     .UpperFrames[testsupport::TheExercise().ShownUpper]
                     ->parentWidget(),
            form.Panel2);
        QCOMPARE(testsupport::TheExercise()
                     .LowerFrames[testsupport::TheExercise().ShownLower]
                     ->parentWidget(),
            form.Panel2);
        int live = 0;
        for (int d = 0; d < 10; ++d)
            live += !testsupport::TheExercise().UpperFrames[d].isNull()
                + !testsupport::TheExercise().LowerFrames[d].isNull();
        QCOMPARE(live, 2);
    }
    // The double arrows show the selected variant; "Показать" too.
    QCOMPARE(testsupport::TheExercise().ShownUpper, testsupport::TheExercise().UpperIndex);
    QCOMPARE(testsupport::TheExercise().ShownLower, testsupport::TheExercise().LowerIndex);
}

void TestAssembly::framesFillThePanel()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    ShowVariant(form, 5, 2);
    const auto frames = SchemeFrames(form);
    QCOMPARE(int(frames.size()), 4);
    QCOMPARE(frames[0]->geometry(), QRect(1, kStartTop, 329, 25));
    QCOMPARE(frames[1]->geometry(), QRect(1, kUpperTop, 329, 250));
    QCOMPARE(frames[2]->geometry(), QRect(1, kLowerTop, 329, 250));
    QCOMPARE(frames[3]->geometry(), QRect(1, kEndTop, 329, 40));
    QCOMPARE(frames[3]->geometry().bottom(), form.Panel2->InnerRect().bottom());

    // The frames' white reaches the bevel and leaves it whole: the widened
    // part right of the drawings is frame background.
    const QImage image = Render(form.Panel2);
    for (int y : { kStartTop + 2, kUpperTop + 2, kLowerTop + 100, kEndTop + 2 }) {
        QCOMPARE(image.pixelColor(329, y), Colors::clWindow);
        QCOMPARE(image.pixelColor(330, y), Colors::clGray);
    }
    QCOMPARE(image.pixelColor(150, 566), Colors::clGray);
    QCOMPARE(image.pixelColor(150, 0), Colors::clWhite);
}

void TestAssembly::framesFollowTheWindowFont()
{
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    ShowVariant(form, 6, 6);
    // The second "Y2" of the upper fragment 6 has no font of its own.
    auto* second = testsupport::TheExercise().UpperFrames[6]->findChild<TPaintBlock*>(
        QStringLiteral("PaintKvadrat4"));
    QVERIFY(second);
    QCOMPARE(second->font(), form.Panel2->font());
    QCOMPARE(second->font().pixelSize(), 11);
    QVERIFY(!second->font().bold());
    auto* twin = testsupport::TheExercise().LowerFrames[6]->findChild<TPaintBlock*>(
        QStringLiteral("PaintKvadrat4"));
    QVERIFY(twin->font().bold());
}

void TestAssembly::clicksReachTheFrameOnShow()
{
    // Should marking be open while schemes are still replaced, every click
    // ticks the clicked line of the frame on show.
    WindowFixture fixture;
    QVERIFY(fixture.show());
    TForm1& form = *fixture.form;
    testsupport::TheExercise().setMarkingLocked(false);
    auto clickEntry = [&](TFrame* frame) {
        TPaintLink* line = frame->Link(1);
        ClickThroughWindow(&form, line, QPoint(line->width() / 2, line->height() / 2));
        return line;
    };
    ShowVariant(form, 0, 0);
    QVERIFY(clickEntry(testsupport::TheExercise().UpperFrames[0])->Check());
    QCOMPARE(TGSA__0::RightMarks, 1);
    ShowVariant(form, 0, 0);
    TPaintLink* fresh = testsupport::TheExercise().UpperFrames[0]->Link(1);
    QCOMPARE(fresh->Check(), false); // every assembly shows all lines unticked
    QCOMPARE(clickEntry(testsupport::TheExercise().UpperFrames[0]), fresh);
    QVERIFY(fresh->Check());
    QCOMPARE(TGSA__0::LinkTable[1].data(), fresh);
}

QTEST_MAIN(TestAssembly)
#include "tst_assembly.moc"
