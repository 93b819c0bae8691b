// The fragment library: the frames as they are built (controls, captions,
// fonts, background), the answer key as the clicks reveal it, and the tick
// toggling with its class-level counters, driven by real mouse clicks.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "catalogue/Catalogue.h"
#include "controls/Colors.h"
#include "controls/LayoutFonts.h"
#include "controls/PaintLink.h"
#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "fragments/Start.h"
#include "support/AnswerKey.h"
#include "support/HelperChecks.h"
#include "support/Pixels.h"
#include "support/Strokes.h"
#include "support/Uncovered.h"
#include "support/WindowFixture.h"

using namespace testsupport;

namespace {

// Vertex captions of the lower twins ("K1" = PaintKvadrat1, "R2" = PaintRomb2).
const char* const kLowerCaptions[10] = {
    "K1=Y5 K2=Y6 K3=Y7 K4=Y8 R1=X3 R2=X4",
    "K1=Y5 K2=Y6 K3=Y7 K4=Y8 R1=X3 R2=X4",
    "K1=Y5 K2=Y6 K3=Y7 K4=Y8 R1=X3 R2=X4 K5=X2",
    "K1=Y5 K6=Y6 K3=Y7 K4=Y8 R1=X3 R2=X4",
    "K2=Y5 K1=Y6 K4=Y7 K5=Y8 R1=X3 R2=X4",
    "K1=Y5 K6=Y6 K4=Y7 K3=Y8 R1=X3 R2=X4",
    "K1=Y5 K2=Y8 K3=Y7 K4=Y6 R1=X3 R2=X4",
    "K6=Y5 K3=Y6 K1=Y7 K4=Y8 R2=X3 R1=X4",
    "K6=Y5 K1=Y6 K3=Y7 K4=Y8 R1=X3 R2=X4",
    "K6=Y5 K3=Y6 K1=Y8 K4=Y7 R2=X3 R1=X4",
};

// Turns one row of kLowerCaptions into a map from object name to caption. The letter picks the
// class prefix and the rest of the key is the number, so "K5=X2" becomes PaintKvadrat5 with
// caption X2, and "R1=X3" becomes PaintRomb1 with X3.
std::map<QString, QString> ParseCaptions(const char* text)
{
    std::map<QString, QString> captions;
    for (const QString& item : QString::fromLatin1(text).split(u' ')) {
        // Items must be separated by exactly one space: split keeps empty parts, and the test of
        // key[0] below needs a key of at least one character.
        const QString key = item.section(u'=', 0, 0);
        const QString name
            = (key[0] == u'K' ? QStringLiteral("PaintKvadrat") : QStringLiteral("PaintRomb"))
            + key.mid(1);
        // A key that appears twice would overwrite its first entry and leave the map one short,
        // which the vertex count at the end of lowerTwins would then report.
        captions[name] = item.section(u'=', 1);
    }
    return captions;
}

// The size is given in pixels, not points, so it doesn't depend on the screen's resolution and
// fonts() can compare it with 11 exactly.
QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// Returns the vertices and lines in child order. controlCounts checks the first and last of them
// and lowerTwins pairs two frames by index, so the order is part of the result.
std::vector<TPaintBlock*> Controls(const QWidget* frame)
{
    const auto list = frame->findChildren<TPaintBlock*>(Qt::FindDirectChildrenOnly);
    return { list.begin(), list.end() };
}

// Holds the lines that react to clicks and those that don't; callers tell them apart by the Tag a
// click leaves behind.
std::vector<TPaintLink*> Lines(const QWidget* frame)
{
    const auto list = frame->findChildren<TPaintLink*>(Qt::FindDirectChildrenOnly);
    return { list.begin(), list.end() };
}

// A frame shown in a window of its own, as the scheme panel holds it: the
// host has the window's font, so controls without a font follow it. Clicks
// go through the window system, so Qt's hit test picks the control.
struct Shown {
    // The factory gets the host as owner, so the frame is a child of the host and is deleted with
    // it.
    explicit Shown(std::function<TFrame*(QWidget*)> make)
    {
        host.setFont(WindowFont());
        host.resize(340, 260);
        frame = make(&host);
        frame->move(0, 0);
        host.show();
        // Clicks are sent to the host's native window, so it must be on the screen before the
        // constructor returns. A host that never appears aborts the whole run, because no later
        // result would mean anything.
        if (!QTest::qWaitForWindowExposed(&host))
            qFatal("host window not exposed");
    }

    // Takes a point in the frame's coordinates. The click goes to the window and not to a chosen
    // widget, so a control stacked above the intended one receives it.
    void click(QPoint framePos)
    {
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, frame->mapTo(&host, framePos));
    }

    // Clicks line n where nothing covers it, nearest its centre; fails the
    // test if there is no such point.
    [[nodiscard]] bool clickLine(int n)
    {
        // A true result means only that the click was sent. Whether the line reacted is for the
        // caller to check, which lets the locked and handlerless cases use the same helper.
        TPaintLink* line = frame->Link(n);
        GSA_VERIFY2(line, qPrintable(QStringLiteral("no PaintLink%1").arg(n)));
        const std::optional<QPoint> p = UncoveredPoint(line);
        GSA_VERIFY2(p, qPrintable(QStringLiteral("PaintLink%1 is covered everywhere").arg(n)));
        // The point is in the line's own coordinates, while click() expects the frame's. One step
        // up is enough because lines are direct children of the frame.
        click(line->mapToParent(*p));
        return true;
    }

    // Owns the frame through Qt's parent link, so destroying a Shown destroys the frame too. The
    // tests that let a frame disappear halfway depend on this.
    QWidget host;
    TFrame* frame = nullptr;
};

// The lambda runs after this function has returned, so it must capture digit and lower by value.
std::function<TFrame*(QWidget*)> Fragment(int digit, bool lower)
{
    return [=](QWidget* owner) { return CreateFragment(digit, lower, owner); };
}

} // namespace

// Geometry and captions are spelled out for the upper frames and the two end pieces only.
// lowerTwins then compares each lower frame with its upper one, so a change to a layout needs new
// numbers in just one place.
class TestFragments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. The counters
    // and link tables are static members of the fragment classes, so they would otherwise carry
    // over from one row to the next.
    void init() { ResetProgramState(); }

    void frameClasses_data();
    void frameClasses();
    void catalogueSample_data();
    void catalogueSample();
    void controlCounts_data();
    void controlCounts();
    void lowerTwins_data();
    void lowerTwins();
    void fonts();
    void captionColours();
    void ownBackground();

    void answerKey_data();
    void answerKey();
    void answerLineCount();
    void lockedClickChangesNothing();
    void repeatedClicks();
    void mooreModeCountsWithoutTick();
    void clickAtOverlapGoesToLaterLine();
    void clickingAnswerLines_data();
    void clickingAnswerLines();
    void nonClickableLinesIgnoreClicks();
    void countersBelongToOneClass();
    void linkTableFollowsTheClickedFrame();
    void destroyedFrameTakesBackItsTicks();
    void endFrameToggle();
};

// Twenty rows, an upper and a lower one for each digit; the lower twin's name ends in L, as in
// GSA__3L.
void TestFragments::frameClasses_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("name");
    for (int d = 0; d < 10; ++d) {
        QTest::addRow("GSA__%d", d) << d << false << QStringLiteral("GSA__%1").arg(d);
        QTest::addRow("GSA__%dL", d) << d << true << QStringLiteral("GSA__%1L").arg(d);
    }
}

void TestFragments::frameClasses()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    QFETCH(QString, name);
    QWidget owner;
    TFragmentFrame* frame = CreateFragment(digit, lower, &owner);
    QVERIFY(frame);
    QCOMPARE(frame->parent(), &owner);
    QCOMPARE(frame->objectName(), name);
    QCOMPARE(frame->geometry(), QRect(0, 0, 302, 250));
    QCOMPARE(frame->Digit(), digit);
    QCOMPARE(frame->IsLower(), lower);

    // Each (digit, twin) is its own class.
    QCOMPARE(dynamic_cast<TGSA__0L*>(frame) != nullptr, digit == 0 && lower);
    // Together with the next line this shows that neither twin of digit 3 derives from the other:
    // the lower frame must fail the cast to TGSA__3, and the upper one the cast to TGSA__3L.
    QCOMPARE(dynamic_cast<TGSA__3*>(frame) != nullptr, digit == 3 && !lower);
    QCOMPARE(dynamic_cast<TGSA__3L*>(frame) != nullptr, digit == 3 && lower);

    // Declared after owner, so both pieces are destroyed first and take themselves off its child
    // list. In the opposite order owner would try to delete objects that live on the stack.
    TS__ start(&owner);
    QCOMPARE(start.objectName(), QStringLiteral("S__"));
    QCOMPARE(start.size(), QSize(302, 25));
    TE end(&owner);
    QCOMPARE(end.objectName(), QStringLiteral("E"));
    QCOMPARE(end.size(), QSize(302, 40));
    // The member and the child found by name must be one object, since endFrameToggle clicks
    // through the frame's Link and then reads the state through the member.
    QCOMPARE(end.PaintLink1, end.findChild<TPaintLink*>(QStringLiteral("PaintLink1")));
}

void TestFragments::catalogueSample_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("shape"); // -1 for a vertex

    // Captions are converted from UTF-8 because they hold Cyrillic text; the other strings are
    // plain ASCII. Trailing spaces in a caption belong to the expected value and are compared
    // exactly, so don't trim them.
    auto row = [](const char* frame, const char* control, const char* cls, QRect r,
                   const char* caption, int shape) {
        QTest::addRow("%s.%s", frame, control)
            << QString::fromLatin1(frame) << QString::fromLatin1(control)
            << QString::fromLatin1(cls) << r << QString::fromUtf8(caption) << shape;
    };
    const int V = int(TLinkKind::VertLine), H = int(TLinkKind::HorizLine),
              L = int(TLinkKind::LeftArr), R = int(TLinkKind::RightArr), T = int(TLinkKind::TopArr),
              D = int(TLinkKind::DownArr);
    const char* O = "TPaintOval";
    const char* K = "TPaintKvadrat";
    const char* Rb = "TPaintRomb";
    const char* Ln = "TPaintLink";
    row("S__", "PaintOval1", O, QRect(112, 0, 75, 25), "Y0", -1);
    row("E", "PaintOval1", O, QRect(111, 15, 75, 25), "Yk", -1);
    // The line starts one pixel above its frame and covers rows -1 to 16, so it shares rows 15 and
    // 16 with the oval, which begins at 15. The negative coordinate is expected.
    row("E", "PaintLink1", Ln, QRect(112, -1, 75, 18), "", V);
    row("GSA__0", "PaintLink7", Ln, QRect(74, 72, 39, 25), "Нет", H);
    row("GSA__0", "PaintKvadrat4", K, QRect(225, 167, 76, 25), "Y4", -1);
    row("GSA__0", "PaintLink16", Ln, QRect(149, 241, 115, 9), "", L);
    row("GSA__1", "PaintLink8", Ln, QRect(239, 160, 26, 25), "Да  ", H);
    row("GSA__1", "PaintLink14", Ln, QRect(168, 184, 75, 61), "Нет   ", V);
    row("GSA__1", "PaintLink9", Ln, QRect(238, 95, 53, 78), "", T);
    row("GSA__2", "PaintKvadrat5", K, QRect(172, 182, 75, 25), "X2", -1);
    row("GSA__2", "PaintLink6", Ln, QRect(184, 65, 24, 25), "Да ", H);
    row("GSA__2", "PaintLink10", Ln, QRect(261, 54, 3, 21), "", V);
    row("GSA__3", "PaintLink8", Ln, QRect(185, 141, 46, 25), "Да      ", H);
    row("GSA__3", "PaintLink21", Ln, QRect(112, 117, 75, 25), "Да    ", V);
    row("GSA__3", "PaintKvadrat6", K, QRect(32, 45, 75, 25), "Y2", -1);
    row("GSA__3", "PaintLink3", Ln, QRect(192, 153, 75, 30), "", D);
    row("GSA__4", "PaintKvadrat5", K, QRect(112, 169, 75, 24), "Y4", -1);
    row("GSA__4", "PaintLink15", Ln, QRect(82, 238, 67, 9), "", R);
    row("GSA__4", "PaintRomb2", Rb, QRect(168, 120, 75, 25), "X2", -1);
    row("GSA__5", "PaintLink8", Ln, QRect(185, 156, 46, 25), "Нет     ", H);
    row("GSA__5", "PaintLink14", Ln, QRect(113, 180, 73, 38), "Да ", V);
    row("GSA__5", "PaintLink19", Ln, QRect(69, 19, 81, 11), "", R);
    row("GSA__6", "PaintKvadrat4", K, QRect(192, 202, 75, 22), "Y2", -1);
    row("GSA__6", "PaintLink6", Ln, QRect(184, 72, 45, 25), "Да      ", H);
    row("GSA__6", "PaintLink14", Ln, QRect(192, 186, 75, 18), "Да    ", V);
    row("GSA__7", "PaintLink13", Ln, QRect(111, 240, 76, 10), "", V);
    row("GSA__7", "PaintLink8", Ln, QRect(109, 149, 82, 20), "Да", V);
    row("GSA__7", "PaintRomb2", Rb, QRect(112, 125, 75, 25), "X1", -1);
    row("GSA__8", "PaintLink2", Ln, QRect(113, 82, 75, 23), "Да     ", V);
    row("GSA__8", "PaintLink8", Ln, QRect(113, 174, 73, 20), "Нет   ", V);
    row("GSA__8", "PaintLink18", Ln, QRect(67, 14, 6, 9), "", V);
    row("GSA__9", "PaintLink4", Ln, QRect(56, 105, 75, 29), "", D);
    row("GSA__9", "PaintLink21", Ln, QRect(187, 93, 25, 25), "Да ", H);
    row("GSA__9", "PaintKvadrat6", K, QRect(0, 45, 75, 25), "Y1", -1);
    row("GSA__9", "PaintLink5", Ln, QRect(149, 238, 64, 9), "", L);
}

void TestFragments::catalogueSample()
{
    QFETCH(QString, frame);
    QFETCH(QString, control);
    QFETCH(QString, className);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(int, shape);

    QWidget owner;
    // Declared after owner, so the frame is deleted first and leaves its parent's child list;
    // owner then has nothing left to delete.
    std::unique_ptr<TFrame> built;
    // The two end pieces have classes of their own. Any other name is taken as "GSA__" plus a
    // digit: mid(5) skips those five characters, so "GSA__7" builds upper fragment 7.
    if (frame == u"S__")
        built = std::make_unique<TS__>(&owner);
    else if (frame == u"E")
        built = std::make_unique<TE>(&owner);
    else
        built.reset(CreateFragment(frame.mid(5).toInt(), false, &owner));

    auto* block = built->findChild<TPaintBlock*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(block);
    // The meta-object gives the exact class, so a control of a derived class with its own Q_OBJECT
    // would fail here although a qobject_cast would accept it.
    QCOMPARE(QString::fromLatin1(block->metaObject()->className()), className);
    QCOMPARE(block->geometry(), bounds);
    QCOMPARE(block->Caption(), caption);
    if (auto* line = qobject_cast<TPaintLink*>(block)) {
        QCOMPARE(int(line->LinkKind()), shape);
        // A new line starts unticked and with Tag 0, the state from which the first click counts
        // it.
        QCOMPARE(line->Check(), false);
        QCOMPARE(line->Tag(), 0);
        // Lines keep their default colour; one line of fragment 9 has its own.
        const bool own = frame == u"GSA__9" && control == u"PaintLink4";
        QCOMPARE(line->Color(), own ? Colors::clWindow : Colors::clBtnFace);
    } else {
        QCOMPARE(shape, -1);
        QCOMPARE(block->Color(), Colors::clWindow);
    }
}

void TestFragments::controlCounts_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("controls");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Direct children of each fragment, vertices and lines together. Digit 0 has 22: the six
    // vertices named in kLowerCaptions and sixteen lines.
    const int counts[10] = { 22, 22, 24, 23, 22, 20, 22, 21, 21, 23 };
    const char* first[10]
        = { "PaintKvadrat1", "PaintKvadrat1", "PaintKvadrat1", "PaintKvadrat1", "PaintKvadrat1",
              "PaintKvadrat1", "PaintKvadrat1", "PaintKvadrat1", "PaintRomb1", "PaintKvadrat1" };
    const char* last[10] = { "PaintLink11", "PaintLink16", "PaintLink17", "PaintLink9",
        "PaintLink17", "PaintLink21", "PaintLink11", "PaintLink9", "PaintLink3", "PaintLink5" };
    for (int d = 0; d < 10; ++d)
        QTest::addRow("%d", d) << d << counts[d] << QString::fromLatin1(first[d])
                               << QString::fromLatin1(last[d]);
}

void TestFragments::controlCounts()
{
    QFETCH(int, digit);
    QFETCH(int, controls);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QWidget owner;
    // Both twins are held to the same count and the same first and last control. Each frame is
    // deleted at the end of its pass, before owner goes.
    for (bool lower : { false, true }) {
        std::unique_ptr<TFragmentFrame> frame(CreateFragment(digit, lower, &owner));
        const auto all = Controls(frame.get());
        QCOMPARE(int(all.size()), controls);
        // An extra helper object among the children would fail here, even if it were not a
        // TPaintBlock and so missing from the list above.
        QCOMPARE(int(frame->children().size()), controls); // nothing but the controls
        // Creation order is child order, which is also the stacking order.
        QCOMPARE(all.front()->objectName(), first);
        QCOMPARE(all.back()->objectName(), last);
        QCOMPARE(all.back(), frame->children().back());
    }
}

void TestFragments::lowerTwins_data()
{
    QTest::addColumn<int>("digit");
    for (int d = 0; d < 10; ++d)
        QTest::addRow("%d", d) << d;
}

// Walks both twins in step and expects them to be equal except for the vertex captions, which come
// from kLowerCaptions, and the font of one vertex of fragment 6.
void TestFragments::lowerTwins()
{
    QFETCH(int, digit);
    QWidget owner;
    std::unique_ptr<TFragmentFrame> upper(CreateFragment(digit, false, &owner));
    std::unique_ptr<TFragmentFrame> lower(CreateFragment(digit, true, &owner));
    const auto up = Controls(upper.get());
    const auto low = Controls(lower.get());
    QCOMPARE(low.size(), up.size());
    const auto captions = ParseCaptions(kLowerCaptions[digit]);
    int vertices = 0;
    for (std::size_t i = 0; i < up.size(); ++i) {
        TPaintBlock* a = up[i];
        TPaintBlock* b = low[i];
        const QString name = a->objectName();
        // Pairing is by index, so the name is compared before anything else: one control created
        // out of order fails here and not as a puzzling difference in geometry or colour.
        QCOMPARE(b->objectName(), name);
        QCOMPARE(QString::fromLatin1(b->metaObject()->className()),
            QString::fromLatin1(a->metaObject()->className()));
        QCOMPARE(b->geometry(), a->geometry());
        QCOMPARE(b->Color(), a->Color());
        QCOMPARE(b->FontColor(), a->FontColor());
        const bool fontException = digit == 6 && name == u"PaintKvadrat4";
        // WA_SetFont tells whether a control was given a font of its own or follows its parent. In
        // fragment 6 PaintKvadrat4 follows the parent in the upper frame but has its own font in
        // the lower one.
        QCOMPARE(
            b->testAttribute(Qt::WA_SetFont), a->testAttribute(Qt::WA_SetFont) || fontException);
        if (!fontException)
            QCOMPARE(b->font(), a->font());
        if (auto* la = qobject_cast<TPaintLink*>(a)) {
            auto* lb = qobject_cast<TPaintLink*>(b);
            QCOMPARE(lb->LinkKind(), la->LinkKind());
            QCOMPARE(lb->Caption(), la->Caption());
        } else {
            ++vertices;
            // Checked before the lookup because at() throws for a missing name; this way the
            // failure names the vertex.
            QVERIFY2(captions.count(name), qPrintable(name));
            QCOMPARE(b->Caption(), captions.at(name));
        }
    }
    // The loop proves that each vertex has a table entry. The equal count proves the reverse, that
    // no entry names a vertex the frame lacks: fragment 2, for example, needs seven and fragment 0
    // six.
    QCOMPARE(vertices, int(captions.size()));
}

void TestFragments::fonts()
{
    Shown six(Fragment(6, false));
    Shown sixLower(Fragment(6, true));
    Shown start([](QWidget* o) { return new TS__(o); });
    Shown end([](QWidget* o) { return new TE(o); });

    // A failed check returns from the lambda only. The test is marked as failed, but the checks
    // after it still run, so one run can report several wrong fonts.
    auto check = [](const TPaintBlock* c, int pixelSize, const QColor& colour) {
        QVERIFY(c->testAttribute(Qt::WA_SetFont));
        // The layouts' "MS Sans Serif", asked for by the face installed for it.
        QCOMPARE(c->font().family(), InstalledFacesFor(QStringLiteral("MS Sans Serif")).first());
        QCOMPARE(c->font().pixelSize(), pixelSize);
        QVERIFY(c->font().bold());
        QCOMPARE(c->FontColor(), colour);
    };
    // An unknown name gives null, which the callers use without a test, so the names passed here
    // must exist in the frame.
    auto block = [](const Shown& s, const char* name) {
        return s.frame->findChild<TPaintBlock*>(QString::fromLatin1(name));
    };
    check(block(six, "PaintKvadrat1"), 11, Colors::clWindowText);
    check(block(six, "PaintRomb2"), 11, Colors::clWindowText);
    check(block(six, "PaintLink6"), 11, Colors::clBlue); // "Да      "
    check(block(start, "PaintOval1"), 13, Colors::clWindowText);
    check(block(end, "PaintOval1"), 13, Colors::clWindowText);

    // Lines without a caption follow the frame, except the two with the
    // caption font.
    const TPaintBlock* plain = block(six, "PaintLink1");
    QVERIFY(!plain->testAttribute(Qt::WA_SetFont));
    {
        Shown zero(Fragment(0, false));
        check(block(zero, "PaintLink14"), 11, Colors::clBlue);
        Shown eight(Fragment(8, false));
        check(block(eight, "PaintLink21"), 11, Colors::clBlue);
    }

    // The second "Y2" of fragment 6 follows the window's regular font; its
    // lower twin "Y6" has the bold vertex font.
    const TPaintBlock* second = block(six, "PaintKvadrat4");
    QVERIFY(!second->testAttribute(Qt::WA_SetFont));
    // The inherited font is also 11 pixels high, so the size alone could not tell it from the
    // vertex font; the weight does.
    QVERIFY(!second->font().bold());
    QCOMPARE(second->font().pixelSize(), 11);
    QCOMPARE(second->font(), six.host.font());
    check(block(sixLower, "PaintKvadrat4"), 11, Colors::clWindowText);
}

void TestFragments::captionColours()
{
    // What the student sees: "Нет" of fragment 0 in blue at the top right of
    // its line, the vertex captions in the window-text colour.
    Shown zero(Fragment(0, false));
    const QImage image = Render(zero.frame);
    const QRect no = zero.frame->findChild<QWidget*>(QStringLiteral("PaintLink7"))->geometry();
    // PaintLink7 is 39 by 25 pixels at (74, 72), and 25 / 2 is 12, so the search covers rows 72 to
    // 83. A caption drawn in the lower part of the line would not be counted.
    const QRect upperHalf(no.left(), no.top(), no.width(), no.height() / 2);
    QVERIFY(CountPixels(image, upperHalf, IsBlue) > 5);
    const QRect y1 = zero.frame->findChild<QWidget*>(QStringLiteral("PaintKvadrat1"))->geometry();
    // The vertex's outline is dark as well; without the inset it would satisfy the dark-pixel
    // count even if the caption were not drawn.
    const QRect inside = y1.adjusted(3, 3, -3, -3); // inside the frame of the rectangle
    QVERIFY(CountPixels(image, inside, IsDark) > 5);
    QCOMPARE(CountPixels(image, inside, IsBlue), 0);
}

void TestFragments::ownBackground()
{
    // A grey parent does not show through: the frame paints its own white.
    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Colors::clGray);
    // The grey has to be painted by the parent itself, or a frame without its own background could
    // not be told from one that has it.
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    parent.resize(340, 600);
    TFrame* frames[] = { new TS__(&parent), CreateFragment(4, true, &parent), new TE(&parent) };
    int top = 0;
    for (TFrame* frame : frames) {
        // Stacks the frames with ten pixels between them: heights 25, 250 and 40 give tops 0, 35
        // and 295, all inside the 600-pixel parent.
        frame->move(0, top);
        top += frame->height() + 10;
    }
    const QImage image = Render(&parent);
    for (TFrame* frame : frames) {
        QVERIFY(frame->autoFillBackground());
        QCOMPARE(frame->palette().color(QPalette::Window), Colors::clWindow);
        const QPoint corner = frame->geometry().topLeft() + QPoint(3, 3);
        QCOMPARE(image.pixelColor(corner), Colors::clWindow);
        // Probes the parent just outside the frame. For the first frame the corner is (301, 24),
        // so the pixel is (304, 27): inside the gap of rows 25 to 34 and left of the parent's edge
        // at 340.
        QCOMPARE(image.pixelColor(frame->geometry().bottomRight() + QPoint(3, 3)), Colors::clGray);
    }
}

void TestFragments::answerKey_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    for (int d = 0; d < 10; ++d) {
        QTest::addRow("%d", d) << d << false;
        QTest::addRow("%dL", d) << d << true;
    }
}

void TestFragments::answerKey()
{
    // Raises every line's click event in turn and reads off which lines tick
    // and which counter each tick moves.
    QFETCH(int, digit);
    QFETCH(bool, lower);
    QWidget owner;
    std::unique_ptr<TFragmentFrame> frame(CreateFragment(digit, lower, &owner));
    // References to the counters themselves, so after each click below they show the new values
    // without another lookup.
    int& right = RightMarksOf(digit, lower);
    int& wrong = WrongMarksOf(digit, lower);
    std::set<int> answers, others;
    for (TPaintLink* line : Lines(frame.get())) {
        const int right0 = right, wrong0 = wrong;
        // Raising the signal directly leaves out the hit test, so a line that lies under another
        // is tried as well. A line without a handler simply stays as it was.
        Q_EMIT line->OnClick(line);
        if (line->Tag() == 0) {
            QCOMPARE(line->Check(), false);
            QCOMPARE(right, right0);
            QCOMPARE(wrong, wrong0);
            continue;
        }
        QCOMPARE(line->Check(), true);
        // Exactly one of the two counters must move, and by one. Which one it was sorts the line
        // into answers or others.
        QCOMPARE((right - right0) + (wrong - wrong0), 1);
        (right > right0 ? answers : others).insert(LineNumber(line));
    }
    QCOMPARE(answers, AnswerKey(digit).answers);
    QCOMPARE(others, AnswerKey(digit).others);
    const std::size_t clickable = answers.size() + others.size();
    // The number is fixed here as well, apart from the key, so a line dropped from both the layout
    // and the key would still be noticed.
    QCOMPARE(clickable, std::size_t(digit == 2 || digit == 3 || digit == 7 || digit == 9 ? 10 : 9));
}

void TestFragments::answerLineCount()
{
    // The program's own answer count and the key used by the tests are kept separately; this ties
    // them together for each digit.
    for (int d = 0; d < 10; ++d)
        QCOMPARE(AnswerLineCount(d), int(AnswerKey(d).answers.size()));
}

void TestFragments::lockedClickChangesNothing()
{
    Shown zero(Fragment(0, false));
    zero.frame->SetMarkingLocked(true);
    for (int n : { 1, 2, 3 })
        QVERIFY(zero.clickLine(n));
    for (TPaintLink* line : Lines(zero.frame)) {
        QCOMPARE(line->Tag(), 0);
        QCOMPARE(line->Check(), false);
    }
    QCOMPARE(TGSA__0::RightMarks, 0);
    QCOMPARE(TGSA__0::WrongMarks, 0);
    // A locked click must not even fill the link table, which an unlocked first click does, as
    // repeatedClicks shows.
    QCOMPARE(TGSA__0::LinkTableFilled, 0);
    QVERIFY(!TGSA__0::LinkTable[1]);

    Shown end([](QWidget* o) { return new TE(o); });
    end.frame->SetMarkingLocked(true);
    QVERIFY(end.clickLine(1));
    QCOMPARE(static_cast<TE*>(end.frame)->EndLinkMarks, 0);
    QCOMPARE(static_cast<TE*>(end.frame)->PaintLink1->Check(), false);
}

void TestFragments::repeatedClicks()
{
    Shown one(Fragment(1, false));
    TPaintLink* answer = one.frame->Link(3);
    TPaintLink* loopBack = one.frame->Link(11); // into the entry of X1, still not an answer

    QVERIFY(one.clickLine(3));
    QCOMPARE(answer->Tag(), 1);
    QCOMPARE(answer->Check(), true);
    QCOMPARE(TGSA__1::RightMarks, 1);
    QCOMPARE(TGSA__1::LinkTableFilled, 1);
    QCOMPARE(TGSA__1::LinkTable[3].data(), answer);

    QVERIFY(one.clickLine(3));
    QCOMPARE(answer->Tag(), 0);
    QCOMPARE(answer->Check(), false);
    QCOMPARE(TGSA__1::RightMarks, 0);

    QVERIFY(one.clickLine(3));
    QCOMPARE(answer->Tag(), 1);
    QCOMPARE(TGSA__1::RightMarks, 1);
    QCOMPARE(TGSA__1::WrongMarks, 0);

    // An odd number of clicks on one line: tick, untick, tick. The counter ends at 1 and not at 3,
    // because it counts ticked lines and not clicks.
    for (int i = 0; i < 3; ++i)
        QVERIFY(one.clickLine(11));
    QCOMPARE(loopBack->Check(), true);
    QCOMPARE(TGSA__1::WrongMarks, 1);
    QVERIFY(one.clickLine(11));
    QCOMPARE(loopBack->Check(), false);
    QCOMPARE(TGSA__1::WrongMarks, 0);
    QCOMPARE(TGSA__1::RightMarks, 1);

    // The tick shows: red pixels on the ticked line only.
    const QImage image = Render(one.frame);
    auto isRed = [](const QColor& c) { return c == Colors::clRed; };
    QVERIFY(CountPixels(image, answer->geometry(), isRed) >= 10);
    QCOMPARE(CountPixels(image, loopBack->geometry(), isRed), 0);
}

void TestFragments::mooreModeCountsWithoutTick()
{
    Shown three(Fragment(3, true));
    // With ticks switched off a click still moves Tag and the counters, but Check stays false.
    three.frame->SetLinesTickable(false);
    QVERIFY(three.clickLine(20));
    QVERIFY(three.clickLine(1));
    QCOMPARE(three.frame->Link(20)->Tag(), 1);
    QCOMPARE(three.frame->Link(20)->Check(), false);
    QCOMPARE(three.frame->Link(1)->Check(), false);
    QCOMPARE(TGSA__3L::RightMarks, 1);
    QCOMPARE(TGSA__3L::WrongMarks, 1); // line 1, below the entry junction
    // The second click takes the count back although no tick was ever shown, so the toggle goes by
    // Tag and not by Check.
    QVERIFY(three.clickLine(20));
    QCOMPARE(three.frame->Link(20)->Tag(), 0);
    QCOMPARE(TGSA__3L::RightMarks, 0);
}

void TestFragments::clickAtOverlapGoesToLaterLine()
{
    Shown zero(Fragment(0, false));
    // PaintLink7 covers columns 74 to 112 and rows 72 to 96, so it contains (100, 90), and childAt
    // returns the topmost child there. The line has no click handler, so a Tag other than 0
    // afterwards would mean that another line had taken the click.
    const QWidget* hit = zero.frame->childAt(100, 90);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QStringLiteral("PaintLink7"));
    zero.click(QPoint(100, 90));
    for (TPaintLink* line : Lines(zero.frame))
        QCOMPARE(line->Tag(), 0);
    QCOMPARE(TGSA__0::RightMarks, 0);
    QCOMPARE(TGSA__0::WrongMarks, 0);
}

// Qt Test finds a data function by its name, so this test needs one of its own even though the
// twenty rows are the same.
void TestFragments::clickingAnswerLines_data() { answerKey_data(); }

void TestFragments::clickingAnswerLines()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    const FragmentKey& key = AnswerKey(digit);
    Shown shown(Fragment(digit, lower));
    // Every clickable line can be reached by the mouse somewhere.
    for (int n : key.others)
        QVERIFY2(UncoveredPoint(shown.frame->Link(n)),
            qPrintable(QStringLiteral("PaintLink%1 is covered everywhere").arg(n)));
    for (int n : key.answers)
        QVERIFY(shown.clickLine(n));
    QCOMPARE(RightMarksOf(digit, lower), int(key.answers.size()));
    QCOMPARE(WrongMarksOf(digit, lower), 0);
    for (int n : key.answers)
        QCOMPARE(shown.frame->Link(n)->Check(), true);

    // The set is ordered, so this is the lowest-numbered clickable line that is not an answer; the
    // key must list at least one.
    QVERIFY(shown.clickLine(*key.others.begin()));
    QCOMPARE(WrongMarksOf(digit, lower), 1);
    QCOMPARE(RightMarksOf(digit, lower), int(key.answers.size()));
    // The twin's counters never move.
    QCOMPARE(RightMarksOf(digit, !lower), 0);
    QCOMPARE(WrongMarksOf(digit, !lower), 0);
}

void TestFragments::nonClickableLinesIgnoreClicks()
{
    // "Да" and "Нет" branch lines have no handler: a click on their stroke,
    // where it lies farthest from every clickable stroke, ticks nothing. (A
    // stub that lies within 5 px of a clickable stroke everywhere gives its
    // clicks to that line.)
    Shown zero(Fragment(0, false));
    std::vector<QPoint> clickable;
    for (const ControlLayout& row : FragmentLayout(0, false).controls) {
        if (row.isClickable()) {
            // Positions are collected in the frame's coordinates, so strokes of different lines
            // can be compared and a chosen pixel can be passed straight to click().
            const std::vector<QPoint> stroke = PaintedPixels(zero.frame->Link(row.lineNumber()));
            clickable.insert(clickable.end(), stroke.begin(), stroke.end());
        }
    }
    int clicked = 0;
    // These seven and the nine clickable lines make up all sixteen lines of fragment 0.
    for (int n : { 6, 7, 9, 10, 13, 15, 16 }) {
        TPaintLink* line = zero.frame->Link(n);
        QPoint farthest;
        // Starts below any real distance, so the first pixel is accepted even when it lies on a
        // clickable stroke at distance 0. A line with no painted pixels keeps -1 and is not
        // clicked.
        int distance = -1;
        for (QPoint p : PaintedPixels(line)) {
            const int d = DistanceSquaredTo(clickable, p);
            if (d > distance) {
                farthest = p;
                distance = d;
            }
        }
        // Distances are squared, so 25 stands for 5 pixels, and a pixel at exactly that distance
        // is still too near.
        if (distance > 25) {
            zero.click(farthest);
            ++clicked;
        }
    }
    // One of the seven lines is too close to a clickable stroke throughout. The fixed number also
    // keeps the test from passing because nothing was clicked.
    QCOMPARE(clicked, 6);
    for (TPaintLink* line : Lines(zero.frame))
        QCOMPARE(line->Tag(), 0);
    QCOMPARE(TGSA__0::RightMarks + TGSA__0::WrongMarks, 0);
    // Vertices take the press and do nothing either.
    zero.click(zero.frame->findChild<QWidget*>(QStringLiteral("PaintRomb1"))->geometry().center());
    QCOMPARE(TGSA__0::RightMarks + TGSA__0::WrongMarks, 0);
}

void TestFragments::countersBelongToOneClass()
{
    for (int d = 0; d < 10; ++d) {
        // Compares addresses, not values: after the reset all counters could be 0, and equal
        // values would say nothing about shared storage.
        QCOMPARE(&RightMarksOf(d, false) == &RightMarksOf(d, true), false);
        for (int e = d + 1; e < 10; ++e)
            QVERIFY(&RightMarksOf(d, false) != &RightMarksOf(e, false));
    }
    QCOMPARE(&RightMarksOf(0, true), &TGSA__0L::RightMarks);
    QCOMPARE(&WrongMarksOf(9, false), &TGSA__9::WrongMarks);

    Shown lower(Fragment(0, true));
    QVERIFY(lower.clickLine(1));
    QVERIFY(lower.clickLine(2));
    QCOMPARE(TGSA__0L::RightMarks, 2);
    QCOMPARE(TGSA__0::RightMarks, 0);

    // Written by hand, so the value no longer matches the two ticks in the frame; the reset must
    // set it to zero, not subtract the ticks.
    TGSA__0L::RightMarks = 5;
    TGSA__0L::LinkTableFilled = 1;
    ResetFragmentState();
    QCOMPARE(TGSA__0L::RightMarks, 0);
    QCOMPARE(TGSA__0L::LinkTableFilled, 0);
    // The frame and its line still exist here, so the null entry comes from the reset and not from
    // the line's destruction.
    QVERIFY(!TGSA__0L::LinkTable[1]);
}

void TestFragments::linkTableFollowsTheClickedFrame()
{
    // Marking open while frames of one class come and go: every click ticks
    // the line that was clicked, in the frame that was clicked.
    auto first = std::make_unique<Shown>(Fragment(2, false));
    QVERIFY(first->clickLine(1));
    QCOMPARE(first->frame->Link(1)->Check(), true);
    QCOMPARE(TGSA__2::RightMarks, 1);

    Shown second(Fragment(2, false));
    QVERIFY(second.clickLine(2));
    QCOMPARE(second.frame->Link(2)->Check(), true);
    QCOMPARE(first->frame->Link(2)->Check(), false);
    // The first click in another frame of the class points the table at that frame's lines.
    QCOMPARE(TGSA__2::LinkTable[2].data(), second.frame->Link(2));

    QVERIFY(first->clickLine(1)); // back in the first frame: unticks its own line
    QCOMPARE(first->frame->Link(1)->Check(), false);
    QCOMPARE(second.frame->Link(1)->Check(), false);

    first.reset();
    // The last click was in the first frame, so the table pointed at its lines when it was
    // destroyed.
    QVERIFY(!TGSA__2::LinkTable[1]); // guarded: the destroyed frame's lines read as null
    QVERIFY(second.clickLine(1));
    QCOMPARE(second.frame->Link(1)->Check(), true);
    QCOMPARE(TGSA__2::LinkTable[1].data(), second.frame->Link(1));
    QCOMPARE(TGSA__2::RightMarks, 2);
}

void TestFragments::destroyedFrameTakesBackItsTicks()
{
    // The class counters count the ticks of the frames that exist: a frame
    // that goes with ticks takes them back, so the next exercise's frame of
    // the class starts from nothing without a reset.
    auto first = std::make_unique<Shown>(Fragment(4, true));
    QVERIFY(first->clickLine(*AnswerKey(4).answers.begin()));
    QVERIFY(first->clickLine(*AnswerKey(4).others.begin()));
    Shown second(Fragment(4, true));
    QVERIFY(second.clickLine(*AnswerKey(4).answers.begin()));
    QCOMPARE(TGSA__4L::RightMarks, 2);
    QCOMPARE(TGSA__4L::WrongMarks, 1);
    // The first frame held one right and one wrong tick, so the counters drop from 2 and 1 to 1
    // and 0; what remains is the second frame's answer.
    first.reset();
    QCOMPARE(TGSA__4L::RightMarks, 1);
    QCOMPARE(TGSA__4L::WrongMarks, 0);
}

void TestFragments::endFrameToggle()
{
    Shown end([](QWidget* o) { return new TE(o); });
    // Shown keeps the frame as a TFrame, while PaintLink1 and EndLinkMarks are reached through TE.
    // The cast is valid because the factory above builds a TE.
    TPaintLink* line = static_cast<TE*>(end.frame)->PaintLink1;
    QVERIFY(end.clickLine(1));
    QCOMPARE(static_cast<TE*>(end.frame)->EndLinkMarks, 1);
    QCOMPARE(line->Check(), true);
    QCOMPARE(line->Tag(), 1);
    QVERIFY(end.clickLine(1));
    QCOMPARE(static_cast<TE*>(end.frame)->EndLinkMarks, 0);
    QCOMPARE(line->Check(), false);

    line->setTag(7); // no operation stores such a value; a click then does nothing
    QVERIFY(end.clickLine(1));
    QCOMPARE(static_cast<TE*>(end.frame)->EndLinkMarks, 0);
    QCOMPARE(line->Tag(), 7);
}

QTEST_MAIN(TestFragments)
#include "tst_fragments.moc"
