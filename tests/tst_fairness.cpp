// A fair exercise: a click ticks the line whose stroke it lies near, or
// nothing; the state labels hide no stroke; "Go" shows the previews of the
// scheme it runs on; and fragment 2 accepts the marking the rules give.

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>

#include "catalogue/Catalogue.h"
#include "catalogue/StateLabelCells.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/GSA.h"
#include "labels/MyLabel.h"
#include "support/AnswerKey.h"
#include "support/Pixels.h"
#include "support/Previews.h"
#include "support/Selector.h"
#include "support/Strokes.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Fonts.h"
#include "widgets/Image.h"
#include "window/Exercise.h"

using namespace testsupport;

namespace {

// A frame of a fragment class (digit 0..9, lower or not) or, for digit -1,
// the end frame, shown on its own so that clicks take the toolkit's way.
std::unique_ptr<TFrame> ShownFrame(int digit, bool lower)
{
    std::unique_ptr<TFrame> frame;
    if (digit < 0)
        frame = std::make_unique<TE>(nullptr);
    else
        frame.reset(CreateFragment(digit, lower, nullptr));
    frame->setFont(DefaultWindowFont());
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    return frame;
}

// The lines of a frame shown on its own with the pixels of their strokes,
// in creation order: the clickable ones and the rest.
struct FrameLines {
    std::unique_ptr<TFrame> frame;
    std::vector<TPaintLink*> clickable;
    std::vector<TPaintLink*> others;
    std::map<TPaintLink*, std::vector<QPoint>> stroke;

    FrameLines(int digit, bool lower)
        : frame(ShownFrame(digit, lower))
    {
        if (!frame)
            return;
        const FrameLayout& layout = digit < 0 ? EndLayout() : FragmentLayout(digit, lower);
        for (const ControlLayout& row : layout.controls) {
            if (!row.isLink())
                continue;
            TPaintLink* line = frame->Link(row.lineNumber());
            (row.isClickable() ? clickable : others).push_back(line);
            stroke[line] = PaintedPixels(line);
        }
    }

    // The squared distance from p to the nearest clickable stroke.
    int ToClickable(QPoint p) const
    {
        int d = INT_MAX;
        for (TPaintLink* line : clickable)
            d = std::min(d, DistanceSquaredTo(stroke.at(line), p));
        return d;
    }

    // The clickable lines whose tick a click changes.
    std::vector<TPaintLink*> Toggled(const std::function<void()>& click) const
    {
        std::map<TPaintLink*, int> before;
        for (TPaintLink* line : clickable)
            before[line] = line->Tag();
        click();
        std::vector<TPaintLink*> toggled;
        for (TPaintLink* line : clickable) {
            if (line->Tag() != before[line])
                toggled.push_back(line);
        }
        return toggled;
    }
};

void FrameRows()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    for (int lower = 0; lower < 2; ++lower) {
        for (int d = 0; d < kFragmentCount; ++d)
            QTest::newRow(FragmentLayout(d, lower).componentName.c_str()) << d << bool(lower);
    }
    QTest::newRow("E") << -1 << false;
}

QString Names(const std::vector<TPaintLink*>& lines)
{
    QStringList names;
    for (const TPaintLink* line : lines)
        names << line->objectName();
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QLatin1String(", "));
}

void Click(QWidget* window, QPoint p, bool doubleClick = false)
{
    if (doubleClick)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, p);
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, p);
}

QColor PictureColor(const TImage* image) { return image->Picture().pixelColor(5, 5); }

} // namespace

class TestFairness : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    void everyStrokePixelTicksItsLine_data();
    void everyStrokePixelTicksItsLine();
    void farFromClickableStrokesTicksNothing_data();
    void farFromClickableStrokesTicksNothing();
    void loopBackTakesNoMark_data();
    void loopBackTakesNoMark();
    void pressBetweenPixels_data();
    void pressBetweenPixels();
    void clickRules_data();
    void clickRules();
    void tieGoesToTheLaterLine();
    void labelsHideNoStroke_data();
    void labelsHideNoStroke();
    void goShowsThePreviewsOfTheScheme_data();
    void goShowsThePreviewsOfTheScheme();
    void fragment2AcceptsTheRulesMarking_data();
    void fragment2AcceptsTheRulesMarking();
};

void TestFairness::everyStrokePixelTicksItsLine_data() { FrameRows(); }

void TestFairness::everyStrokePixelTicksItsLine()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    FrameLines f(digit, lower);
    QVERIFY(f.frame);

    QStringList faults;
    for (TPaintLink* line : f.clickable) {
        int tried = 0;
        int lost = 0;
        for (QPoint p : f.stroke[line]) {
            // Only pixels at least 3 px nearer to this stroke than to any
            // other clickable one.
            bool clear = f.frame->rect().contains(p);
            for (TPaintLink* other : f.clickable)
                clear = clear && (other == line || DistanceSquaredTo(f.stroke[other], p) >= 9);
            if (!clear)
                continue;
            ++tried;
            const auto toggled = f.Toggled([&] { Click(f.frame.get(), p); });
            lost += toggled != std::vector<TPaintLink*> { line };
        }
        if (lost)
            faults << QStringLiteral("%1 of %2 stroke pixels of %3 tick something else")
                          .arg(lost)
                          .arg(tried)
                          .arg(line->objectName());
        QVERIFY2(tried > 0, qPrintable(line->objectName()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestFairness::farFromClickableStrokesTicksNothing_data() { FrameRows(); }

void TestFairness::farFromClickableStrokesTicksNothing()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    FrameLines f(digit, lower);
    QVERIFY(f.frame);
    const QImage before = Render(f.frame.get());

    // Every stroke pixel of a line without a click handler, and a sample of
    // the points inside the lines' rectangles (every second one of every
    // second row), that lies more than 5 px from every clickable stroke.
    std::vector<QPoint> points;
    for (TPaintLink* line : f.others) {
        for (QPoint p : f.stroke[line])
            points.push_back(p);
    }
    std::vector<TPaintLink*> all = f.clickable;
    all.insert(all.end(), f.others.begin(), f.others.end());
    for (TPaintLink* line : all) {
        const QRect r = line->geometry() & f.frame->rect();
        for (int y = r.top(); y <= r.bottom(); y += 2) {
            for (int x = r.left() + y % 4 / 2; x <= r.right(); x += 2)
                points.emplace_back(x, y);
        }
    }
    QStringList faults;
    int tried = 0;
    for (QPoint p : points) {
        // QTest clicks the middle of the window for (0, 0).
        if (!f.frame->rect().contains(p) || p.isNull() || f.ToClickable(p) <= 25)
            continue;
        ++tried;
        const auto toggled = f.Toggled([&] { Click(f.frame.get(), p); });
        if (!toggled.empty() && faults.size() < 10)
            faults << PointText(p) + QStringLiteral(" ticks ") + Names(toggled);
    }
    QVERIFY(tried > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QVERIFY(Render(f.frame.get()) == before);
    if (digit >= 0)
        QCOMPARE(RightMarksOf(digit, lower) + WrongMarksOf(digit, lower), 0);
}

void TestFairness::loopBackTakesNoMark_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    for (int d : { 3, 5, 7 }) {
        QTest::addRow("%d", d) << d << false;
        QTest::addRow("%dL", d) << d << true;
    }
}

void TestFairness::loopBackTakesNoMark()
{
    // Line 19 comes back from the left into the entry junction, under the
    // rectangle of answer line 20; it has no click handler. A click on the
    // last 30 px of its stroke ticks nothing, but near the junction, where
    // it ticks the entry line (20 above or 1 below) nearest the click.
    QFETCH(int, digit);
    QFETCH(bool, lower);
    FrameLines f(digit, lower);
    QVERIFY(f.frame);
    TPaintLink* loop = f.frame->Link(19);
    TPaintLink* entry[] = { f.frame->Link(20), f.frame->Link(1) };
    QVERIFY(std::find(f.others.begin(), f.others.end(), loop) != f.others.end());

    const std::optional<LineEnds> ends = EndsOf(loop);
    QVERIFY(ends && ends->hasHead);
    std::vector<QPoint> last;
    for (QPoint p : f.stroke[loop]) {
        if (p.y() == ends->tip.y() && p.x() > ends->tip.x() - 30) {
            QVERIFY(entry[0]->geometry().contains(p));
            last.push_back(p);
        }
    }
    QCOMPARE(last.size(), std::size_t(30));
    int nothing = 0;
    for (QPoint p : last) {
        const auto toggled = f.Toggled([&] { Click(f.frame.get(), p); });
        const int d20 = DistanceSquaredTo(f.stroke[entry[0]], p);
        const int d1 = DistanceSquaredTo(f.stroke[entry[1]], p);
        std::vector<TPaintLink*> expected;
        if (std::min(d20, d1) <= 25)
            expected.push_back(d1 < d20 ? entry[1] : entry[0]);
        QVERIFY2(toggled == expected,
            qPrintable(PointText(p) + QStringLiteral(" ticks ") + Names(toggled)));
        nothing += toggled.empty();
    }
    QVERIFY(nothing >= 20); // 25 of them lie more than 5 px from both
}

void TestFairness::clickRules_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("gesture"); // click, double, away (released far off)
    QTest::addColumn<int>("ticked"); // the line ticked afterwards, 0 for none

    // More than 5 px from every clickable stroke a press ticks nothing.
    QTest::newRow("0: beside the branch line Нет") << 0 << QPoint(100, 90) << "click" << 0;
    QTest::newRow("0: empty corner of line 4") << 0 << QPoint(40, 100) << "click" << 0;
    QTest::newRow("1: 6 px right of line 1") << 1 << QPoint(155, 20) << "click" << 0;
    QTest::newRow("1: 6 px left of line 1") << 1 << QPoint(143, 20) << "click" << 0;
    // Within 5 px the nearest clickable stroke takes it.
    QTest::newRow("1: 5 px right of line 1") << 1 << QPoint(154, 20) << "click" << 1;
    QTest::newRow("1: 5 px left of line 1") << 1 << QPoint(144, 20) << "click" << 1;
    // On a stroke that a later line's rectangle covers.
    QTest::newRow("1: line 2 under loop line 11") << 1 << QPoint(149, 55) << "click" << 2;
    QTest::newRow("1: 3 px beside line 2") << 1 << QPoint(152, 66) << "click" << 2;
    QTest::newRow("5: line 2 under line 16") << 5 << QPoint(149, 72) << "click" << 2;
    // The click rules hold for a press handed to a line.
    QTest::newRow("1: double-click on line 2") << 1 << QPoint(149, 55) << "double" << 2;
    QTest::newRow("1: released away from line 2") << 1 << QPoint(149, 55) << "away" << 0;
}

void TestFairness::clickRules()
{
    QFETCH(int, digit);
    QFETCH(QPoint, at);
    QFETCH(QString, gesture);
    QFETCH(int, ticked);
    std::unique_ptr<TFrame> frame = ShownFrame(digit, false);
    QVERIFY(frame);
    if (gesture == u"away") {
        QTest::mousePress(frame->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, {}, QPoint(290, 240));
    } else {
        Click(frame.get(), at, gesture == u"double");
    }
    for (const ControlLayout& row : FragmentLayout(digit, false).controls) {
        if (row.isLink())
            QCOMPARE(frame->Link(row.lineNumber())->Tag(), row.lineNumber() == ticked ? 1 : 0);
    }
}

void TestFairness::pressBetweenPixels_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("ticked"); // the line of fragment 1 ticked, 0 for none

    // Line 1's stroke is column 149. A press counts from the pixel it lies
    // in, not from the nearest pixel corner.
    QTest::newRow("on the stroke") << QPointF(149.5, 15.5) << 1;
    QTest::newRow("in the pixel 5 px right") << QPointF(154.6, 20.5) << 1;
    QTest::newRow("in the pixel 6 px left") << QPointF(143.6, 20.5) << 0;
}

void TestFairness::pressBetweenPixels()
{
    QFETCH(QPointF, at);
    QFETCH(int, ticked);
    FrameLines f(1, false);
    QVERIFY(f.frame);
    const auto toggled = f.Toggled([&] { ClickBetweenPixels(f.frame->windowHandle(), at); });
    QCOMPARE(Names(toggled), ticked ? f.frame->Link(ticked)->objectName() : Names({}));
}

void TestFairness::tieGoesToTheLaterLine()
{
    // Fragment 1: line 11 (created after line 2) ends on line 2. A point as
    // near to the one drawn stroke as to the other ticks line 11.
    std::unique_ptr<TFrame> frame = ShownFrame(1, false);
    QVERIFY(frame);
    const std::vector<QPoint> two = PaintedPixels(frame->Link(2));
    const std::vector<QPoint> eleven = PaintedPixels(frame->Link(11));
    QPoint tie(-1, -1);
    for (int y = 52; y <= 68 && tie.x() < 0; ++y) {
        for (int x = 145; x <= 156 && tie.x() < 0; ++x) {
            const int d = DistanceSquaredTo(two, QPoint(x, y));
            if (d > 0 && d <= 9 && d == DistanceSquaredTo(eleven, QPoint(x, y)))
                tie = QPoint(x, y);
        }
    }
    QVERIFY(tie.x() >= 0);
    Click(frame.get(), tie);
    QCOMPARE(frame->Link(11)->Tag(), 1);
    QCOMPARE(frame->Link(2)->Tag(), 0);
}

void TestFairness::labelsHideNoStroke_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    const int uppers[kFragmentCount] = { 0, 2, 4, 8, 1, 3, 5, 6, 7, 9 };
    for (int lower = 0; lower < kFragmentCount; ++lower)
        QTest::addRow("%d%d", uppers[lower], lower) << uppers[lower] << lower;
}

void TestFairness::labelsHideNoStroke()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1* form = f.form.get();
    ShowVariant(form, upper, lower);

    // The frames as drawn without labels, and their black pixels.
    TFrame* frames[] = { testsupport::TheExercise().UpperFrames[upper],
        testsupport::TheExercise().LowerFrames[lower], testsupport::TheExercise().EndFrame };
    std::vector<QImage> bare;
    for (TFrame* frame : frames)
        bare.push_back(Render(frame));

    form->RadioButton2->click();
    form->SpeedButton8Click();
    const auto compare = [&](const char* when) {
        for (int i = 0; i < 3; ++i) {
            const QImage now = Render(frames[i]);
            for (int y = 0; y < now.height(); ++y) {
                for (int x = 0; x < now.width(); ++x) {
                    if (bare[i].pixelColor(x, y) == Qt::black && now.pixelColor(x, y) != Qt::black)
                        QFAIL(qPrintable(QStringLiteral("%1, %2: a label hides (%3, %4)")
                                             .arg(frames[i]->objectName(), QLatin1String(when))
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    };
    compare("covered");

    // A label stands on its cell unless the cell would hide a stroke.
    for (int n = 1; n <= 10; ++n) {
        TMyLabel* label = testsupport::TheExercise().StateLabels[n];
        QVERIFY(label);
        const int digit = n <= 5 ? upper : lower;
        const int column = n <= 5 ? n : (n <= 9 ? n - 4 : 6);
        const QPoint cell(StateLabelLeft[digit][column], StateLabelTop[digit][column]);
        if (label->pos() == cell)
            continue;
        QVERIFY2((label->pos() - cell).manhattanLength() <= 6, qPrintable(QString::number(n)));
        const QImage& image = bare[n <= 5 ? 0 : (n <= 9 ? 1 : 2)];
        bool hid = false;
        for (int y = cell.y(); y < cell.y() + label->height(); ++y) {
            for (int x = cell.x(); x < cell.x() + label->width(); ++x)
                hid = hid || image.pixelColor(x, y) == Qt::black;
        }
        QVERIFY2(hid, qPrintable(QStringLiteral("label %1 left a cell that hides nothing").arg(n)));
    }

    for (int n = 1; n <= 10; ++n)
        ClickThroughWindow(form, testsupport::TheExercise().StateLabels[n],
            QPoint(2, testsupport::TheExercise().StateLabels[n]->height() / 2));
    for (int n = 1; n <= 10; ++n)
        QVERIFY(testsupport::TheExercise().StateLabels[n]->IsUncovered());
    compare("uncovered");
}

void TestFairness::goShowsThePreviewsOfTheScheme_data()
{
    QTest::addColumn<bool>("upperPreviewMissing");
    QTest::newRow("previews load") << false;
    QTest::newRow("upper preview missing") << true;
}

void TestFairness::goShowsThePreviewsOfTheScheme()
{
    QFETCH(bool, upperPreviewMissing);
    WindowFixture f;
    TForm1* form = f.form.get();
    // Variant 01 on display, then the digits stepped to 12 without a new
    // assembly: the previews show 1 and 2.
    form->SpeedButton7Click();
    form->SpeedButton1Click();
    form->SpeedButton3Click();
    QCOMPARE(PictureColor(form->Image4), PreviewColor(1));
    QCOMPARE(PictureColor(form->Image5), PreviewColor(2));
    if (upperPreviewMissing)
        QVERIFY(f.previews.remove(0));
    const qsizetype boxes = f.messages.size();

    form->RadioButton1->click();
    form->SpeedButton8Click();
    QCOMPARE(PictureColor(form->Image5), PreviewColor(1));
    if (upperPreviewMissing) {
        // Reported as everywhere, the old picture kept, and "Go" goes on.
        QCOMPARE(f.messages.size(), boxes + 1);
        QCOMPARE(f.messages[boxes].kind, MessageKind::Error);
        QVERIFY(f.messages[boxes].text.contains(QLatin1String("trigger0.bmp")));
        QCOMPARE(PictureColor(form->Image4), PreviewColor(1));
    } else {
        QCOMPARE(f.messages.size(), boxes);
        QCOMPARE(PictureColor(form->Image4), PreviewColor(0));
    }
    QVERIFY(!form->SpeedButton8->isVisible() && form->SpeedButton9->isVisibleTo(form));
    QVERIFY(!form->Exercise().MarkingLocked());
}

void TestFairness::fragment2AcceptsTheRulesMarking_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::newRow("upper 2") << 2 << 5;
    QTest::newRow("lower 2") << 7 << 2;
}

void TestFairness::fragment2AcceptsTheRulesMarking()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    WindowFixture f;
    QVERIFY(f.show());
    TForm1* form = f.form.get();
    ShowVariant(form, upper, lower);
    QVERIFY(StartMarking(form, true));

    const auto tick = [&](TFrame* frame, int n) {
        TPaintLink* line = frame->Link(n);
        const std::optional<QPoint> p = UncoveredPoint(line);
        QVERIFY2(p, qPrintable(frame->objectName() + line->objectName()));
        ClickThroughWindow(form, line, *p);
    };
    const std::pair<TFrame*, int> digits[]
        = { { testsupport::TheExercise().UpperFrames[upper], upper },
              { testsupport::TheExercise().LowerFrames[lower], lower } };
    TFrame* fragment2 = upper == 2 ? testsupport::TheExercise().UpperFrames[upper]
                                   : testsupport::TheExercise().LowerFrames[lower];
    for (const auto& [frame, digit] : digits) {
        for (int n : AnswerKey(digit).answers)
            tick(frame, n);
    }
    tick(testsupport::TheExercise().EndFrame, 1);
    QCOMPARE(fragment2->Link(3)->Check(), true);

    const auto verdict = [&] {
        form->SpeedButton9Click();
        return f.messages.isEmpty() ? QString() : f.messages[f.messages.size() - 1].text;
    };
    QCOMPARE(verdict(), QStringLiteral("Разметка ГСА произведена верно"));
    tick(fragment2, 3);
    QCOMPARE(fragment2->Link(3)->Check(), false);
    QCOMPARE(verdict(), QStringLiteral("Разметка ГСА произведена неверно"));
}

QTEST_MAIN(TestFairness)
#include "tst_fairness.moc"
