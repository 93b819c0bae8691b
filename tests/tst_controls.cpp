// Mouse events go through the window system, so Qt's own hit testing picks
// the control under the point, as it does for a student's click.
#define QTEST_QPA_MOUSE_HANDLING

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

#include "controls/Colors.h"
#include "controls/PaintKvadrat.h"
#include "controls/PaintLink.h"
#include "controls/PaintOval.h"
#include "controls/PaintRomb.h"

namespace {

// A background that no control paints, so every painted pixel shows.
const QColor Ground(0, 160, 80);
// Distinct colours for the properties, so each pixel tells where it came from.
const QColor Fill(255, 255, 0);
// Differs from the default border colour, clBlack, so a pixel in this blue proves that
// setBorderColor took effect.
const QColor Border(0, 0, 255);
// The colour expected of a tick, whatever the border colour. screenShowsParentThrough also borrows
// it as a border colour, to tell a line from the vertex beneath.
const QColor Red(255, 0, 0);

// Renders a control at device pixel ratio 1 into an image `margin` pixels
// larger on every side than the control, filled with Ground.
QImage render(TPaintBlock& control, int margin = 0)
{
    // The margin counts on both sides: a 75x25 control with margin 12 gives a 99x49 image, with
    // the control's pixel (0, 0) at (12, 12). Even a 0x0 control then has an image to inspect.
    QImage image(control.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // A new QImage has undefined contents, so it must be filled before painting; pixels the
    // control leaves alone then keep Ground.
    image.fill(Ground);
    QPainter painter(&image);
    // The painter is moved but not clipped here, so whatever a control paints beyond its own edge
    // lands in the margin and can be detected.
    painter.translate(margin, margin);
    control.paintTo(painter);
    return image;
}

QImage groundImage(QSize size)
{
    // Same format as in render(), so that samePixels can compare raw pixel values.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// One character per pixel and one text line per row. Black has no character of its own, so a
// control with the default border colour shows its lines as '?'.
QString picture(const QImage& image)
{
    QString text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            text += c == Ground ? u'.'
                : c == Border   ? u'#'
                : c == Red      ? u'x'
                : c == Fill     ? u' '
                                : u'?';
        }
        text += u'\n';
    }
    return text;
}

// Compares pixel by pixel; on a difference prints both pictures
// ('.' background, '#' border colour, 'x' red, ' ' fill, '?' anything else).
bool samePixels(const QImage& actual, const QImage& expected)
{
    // Must come before the loops: they run over the size of `actual` and read `expected` at the
    // same coordinates.
    if (actual.size() != expected.size()) {
        qWarning("size %dx%d, expected %dx%d", actual.width(), actual.height(), expected.width(),
            expected.height());
        return false;
    }
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                // Rows are scanned from the top and each from the left, so the reported point is
                // the topmost difference and the leftmost one in its row.
                qWarning("first difference at (%d, %d)\nexpected:\n%s\nactual:\n%s", x, y,
                    qPrintable(picture(expected)), qPrintable(picture(actual)));
                return false;
            }
    return true;
}

// --- Reference rasteriser of the stroke table -------------------------------
// Strokes are written as in the table: "W-1,cy > 1,cy > 11,cy-5; 1,cy > 11,cy+5"
// (">" a line-to, ";" a new move-to). Terms: W, H, cx = W/2, cy = H/2 or a
// number, each with an optional +n or -n.

int term(const QString& text, int w, int h)
{
    // Group 1 is the base and group 2 the offset with its sign. At 75x25, "W-10" gives 65 and
    // "cy+5" gives 12 + 5 = 17. Static, so the pattern is built once.
    static const QRegularExpression re(QStringLiteral("^(W|H|cx|cy|\\d+)([+-]\\d+)?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        qFatal("bad term '%s'", qPrintable(text));
    const QString base = m.captured(1);
    // Halves are integer divisions: cx is 37 for width 75 and also for width 74.
    int value = base == u"W" ? w
        : base == u"H"       ? h
        : base == u"cx"      ? w / 2
        : base == u"cy"      ? h / 2
                             : base.toInt();
    // The captured text still has its sign, so adding covers both "+n" and "-n".
    if (m.hasCaptured(2))
        value += m.captured(2).toInt();
    return value;
}

// Turns the notation into one point list per polyline. "1,cy > W-1,cy" at 75x25 becomes (1, 12),
// (74, 12). The blanks around '>' and ';' stay in the parts and are trimmed in term().
QList<QList<QPoint>> parseStrokes(const QString& table, int w, int h)
{
    QList<QList<QPoint>> strokes;
    // Empty parts are skipped, so an empty table or a trailing ';' adds no stroke; term() would
    // abort on an empty one.
    for (const QString& stroke : table.split(u';', Qt::SkipEmptyParts)) {
        QList<QPoint> points;
        for (const QString& point : stroke.split(u'>')) {
            const QStringList xy = point.split(u',');
            points << QPoint(term(xy.at(0), w, h), term(xy.at(1), w, h));
        }
        strokes << points;
    }
    return strokes;
}

// Nearest integer to v, a tie going to `from` (the start of the stroke).
int nearestTowards(int from, double v)
{
    const double offset = v - from;
    // From 10, a target of 12.5 is 2.5 away: ceil(2.0 - 1e-9) = 2 steps, giving 12, while 12.6
    // takes 3 steps to 13. The tiny term keeps a tie that floating point has pushed slightly above
    // one half from rounding away from the start.
    const int steps = int(std::ceil(std::abs(offset) - 0.5 - 1e-9));
    // The distance was taken without its sign, so ties behave alike in both directions: from 10, a
    // target of 7.5 gives 8.
    return offset < 0 ? from - steps : from + steps;
}

// Paints the stroke a -> b without b, clipped to `clip` (control pixels),
// into an image whose origin is `origin` in control pixels.
void referenceStroke(
    QImage& image, QPoint origin, const QRect& clip, QPoint a, QPoint b, const QColor& color)
{
    // One step per pixel along the longer axis, so the stroke has no gaps. Equal end points give n
    // = 0: the loop does not run, and the division by n is never reached.
    const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    // Stopping before n leaves out b. From (37, 1) to (37, 24), n is 23 and the rows 1 to 23 are
    // painted.
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const QPoint p(nearestTowards(a.x(), a.x() + t * (b.x() - a.x())),
            nearestTowards(a.y(), a.y() + t * (b.y() - a.y())));
        // Clipped to the control and not to the image, so the expected margin stays empty.
        // Subtracting an origin of (-12, -12) shifts the point into the image.
        if (clip.contains(p))
            image.setPixelColor(p - origin, color);
    }
}

void referenceStrokes(
    QImage& image, int margin, QSize size, const QString& table, const QColor& color)
{
    // Strokes may name points at W or H, one past the last pixel, or further out; the clip drops
    // those.
    const QRect clip(QPoint(0, 0), size);
    // A joint left out as the end of one segment is painted as the start of the next, so a
    // polyline lacks just its very last point. A list with a single point paints nothing.
    for (const QList<QPoint>& stroke : parseStrokes(table, size.width(), size.height()))
        for (qsizetype i = 0; i + 1 < stroke.size(); ++i)
            referenceStroke(image, QPoint(-margin, -margin), clip, stroke[i], stroke[i + 1], color);
}

// The text pixels of a caption: where the rendering with the caption differs
// from the one without it.
QRect textBox(TPaintBlock& control, const QString& caption)
{
    // The control keeps the caption afterwards, which callers may use to render it again. Other
    // properties must be set before the call, since both renderings depend on them.
    control.setCaption(QString());
    const QImage bare = render(control);
    control.setCaption(caption);
    const QImage captioned = render(control);
    // Starts as a null rectangle, which a union ignores, and stays null when the caption changes
    // no pixel. An underline counts as text here, and so does anything else the caption alters.
    QRect box;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (bare.pixel(x, y) != captioned.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QFont captionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels does not depend on the screen's resolution. Tests that need glyph sizes
    // take them from QFontMetrics of this same font, so they also hold when the system substitutes
    // another family.
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The filter sees the events before the widget does. The counter does not own the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the widget still paints.
        return false;
    }
};

using LinkAction = std::function<void(TPaintLink&)>;

}

// Lets QTest carry the function objects in a data column. The macro has to stand at global scope,
// hence outside the unnamed namespace, and ahead of the first use in invalidation_data().
Q_DECLARE_METATYPE(LinkAction)

class TestControls : public QObject {
    Q_OBJECT

private Q_SLOTS:

    // Qt Test finds the private slots through the meta-object and runs them one by one; a slot
    // with the suffix _data supplies the rows for the slot of the same name without it.
    void creationDefaults();
    void newLineIsBlackVertLine();
    void fontFollowsParentUntilSet();

    void lineShapes_data();
    void lineShapes();
    void lineSpotPixels_data();
    void lineSpotPixels();

    void kvadratGeometry_data();
    void kvadratGeometry();
    void rombGeometry_data();
    void rombGeometry();
    void ovalGeometry_data();
    void ovalGeometry();
    void tinyControlsStayInside();
    void screenShowsParentThrough();

    void captionPlacement_data();
    void captionPlacement();
    void trailingBlanksMoveRightAlignedText();
    void repaintFollowsCaptionAndFont_data();
    void repaintFollowsCaptionAndFont();
    void captionTextProcessing();
    void kvadratCaptionNeverCoversRing();

    void invalidation_data();
    void invalidation();

    void checkUnderMooreMode_data();
    void checkUnderMooreMode();

    void strokeDistance_data();
    void strokeDistance();
    void strokesFollowAResizeBeforeShow();

    void clickHitTest_data();
    void clickHitTest();
    void doubleClickGivesOneClick();
    void pressAndReleaseMustBothBeInside();
};

void TestControls::creationDefaults()
{
    QWidget parent;
    TPaintOval oval(&parent);
    TPaintRomb romb(&parent);
    TPaintKvadrat kvadrat(&parent);
    TPaintLink link(&parent);
    // The casts give the braced list a single element type, without which it could not be deduced.
    for (TPaintBlock* control :
        { static_cast<TPaintBlock*>(&oval), static_cast<TPaintBlock*>(&romb),
            static_cast<TPaintBlock*>(&kvadrat), static_cast<TPaintBlock*>(&link) }) {
        QCOMPARE(control->parentWidget(), &parent);
        QCOMPARE(control->Color(), Colors::clBtnFace);
        QCOMPARE(control->BorderColor(), Colors::clBlack);
        QCOMPARE(control->size(), QSize(75, 25));
        QCOMPARE(control->Tag(), 0);
        QVERIFY(control->Caption().isEmpty());
        // The three attributes let the parent's picture remain beneath unpainted pixels: no
        // automatic background, no promise to cover the whole area, and no native window of its
        // own.
        QVERIFY(!control->autoFillBackground());
        QVERIFY(!control->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(!control->testAttribute(Qt::WA_NativeWindow));
        // Asks whether the control would show once the parent does, as the parent is still hidden
        // here.
        QVERIFY(control->isVisibleTo(&parent));
    }
    QCOMPARE(link.LinkKind(), TLinkKind::VertLine);
    QVERIFY(!link.Check());
    // The vertex gives up a one-pixel ring on each side: 75 - 2 = 73 and 25 - 2 = 23. The oval has
    // no such ring, so its client rectangle is the whole control.
    QCOMPARE(kvadrat.ClientRect(), QRect(1, 1, 73, 23));
    QCOMPARE(oval.ClientRect(), QRect(0, 0, 75, 25));

    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // Repeated after the window is exposed, because native handles are created no earlier than
    // needed; the attribute alone would not show this.
    QVERIFY(!link.internalWinId());
}

void TestControls::newLineIsBlackVertLine()
{
    QWidget parent;
    TPaintLink link(&parent);
    QImage expected = groundImage(link.size());
    // The table's stroke is "cx,1 > cx,H-1" with its end left out: column 75 / 2 = 37, rows 1 to
    // 23. Rows 0 and 24 stay background.
    for (int y = 1; y <= 23; ++y)
        expected.setPixelColor(37, y, Colors::clBlack);
    QVERIFY(samePixels(render(link), expected));

    // Colour is accepted but shows nowhere on a line.
    link.setColor(Fill);
    // The same expected image serves again, so a single pixel in the Fill colour would fail.
    QVERIFY(samePixels(render(link), expected));
}

void TestControls::fontFollowsParentUntilSet()
{
    QWidget parent;
    QFont small = parent.font();
    small.setPixelSize(11);
    parent.setFont(small);
    TPaintKvadrat follower(&parent);
    TPaintKvadrat owner(&parent);
    follower.setBounds(0, 0, 120, 60);
    owner.setBounds(0, 60, 120, 60);
    // Equal to the parent's font at this point, so both controls start with the same text height
    // and differ just in having an own font.
    owner.setOwnFont(small);
    const int smallHeight = textBox(follower, QStringLiteral("Y1")).height();
    QCOMPARE(textBox(owner, QStringLiteral("Y1")).height(), smallHeight);

    QFont large = small;
    large.setPixelSize(30);
    // The parent's new font reaches the follower, while the owner keeps 11 pixels.
    parent.setFont(large);
    QCOMPARE(follower.Font().pixelSize(), 30);
    QCOMPARE(owner.Font().pixelSize(), 11);
    // Measures the painted text, not just the property: a control that reported the new font but
    // drew with the old one would fail. The 60-pixel height leaves room for the larger glyphs.
    QVERIFY(textBox(follower, QStringLiteral("Y1")).height() > smallHeight + 8);
    QCOMPARE(textBox(owner, QStringLiteral("Y1")).height(), smallHeight);
}

void TestControls::lineShapes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<QString>("tick");

    // The usual tick, an X around the middle. At 75x25 its strokes run (42, 7) to (32, 17) and
    // (32, 7) to (42, 17), both without their last point.
    const QString cross = QStringLiteral("cx+5,cy-5 > cx-5,cy+5; cx-5,cy-5 > cx+5,cy+5");
    // Bent lines carry the tick on a straight run beside an edge instead: around x = W-5, x = 5 or
    // y = 5, where the strokes of those kinds pass.
    const QString rightRun = QStringLiteral("W-10,cy-5 > W,cy+5; W-10,cy+5 > W,cy-5");
    const QString leftRun = QStringLiteral("0,cy-5 > 10,cy+5; 10,cy-5 > 0,cy+5");
    const QString topRun = QStringLiteral("cx-5,0 > cx+5,10; cx+5,0 > cx-5,10");
    struct Row {
        const char* name;
        TLinkKind kind;
        QString strokes;
        QString tick;
    };
    // Two rows below pick strokes by position, rows[3] for RightArr and rows[0] for VertLine, so
    // inserting or reordering entries here would silently give them another shape's strokes.
    const Row rows[] = {
        { "VertLine", TLinkKind::VertLine, "cx,1 > cx,H-1", cross },
        { "HorizLine", TLinkKind::HorizLine, "1,cy > W-1,cy", cross },
        { "LeftArr", TLinkKind::LeftArr, "W-1,cy > 1,cy > 11,cy-5; 1,cy > 11,cy+5", cross },
        { "RightArr", TLinkKind::RightArr, "1,cy > W-1,cy > W-10,cy-5; W-1,cy > W-10,cy+5", cross },
        { "TopArr", TLinkKind::TopArr, "cx,H-1 > cx,1 > cx-5,11; cx,1 > cx+5,11", cross },
        { "DownArr", TLinkKind::DownArr, "cx,1 > cx,H-1 > cx+5,H-10; cx,H-1 > cx-5,H-10", cross },
        { "LeftBottomArr", TLinkKind::LeftBottomArr,
            "0,0 > W-5,0 > W-5,H > W,H-10; W-5,H > W-10,H-10", rightRun },
        { "RightBottomArr", TLinkKind::RightBottomArr, "W,0 > 5,0 > 5,H > 0,H-10; 5,H > 10,H-10",
            leftRun },
        { "BottomRightArr", TLinkKind::BottomRightArr, "0,H > 0,5 > W,5 > W-10,0; W,5 > W-10,10",
            topRun },
        { "BottomLeftArr", TLinkKind::BottomLeftArr, "W-1,H > W-1,5 > 0,5 > 10,0; 0,5 > 10,10",
            topRun },
        { "LeftTopArr", TLinkKind::LeftTopArr, "0,H-1 > W-5,H-1 > W-5,0 > W,10; W-5,0 > W-10,10",
            rightRun },
        { "RightTopArr", TLinkKind::RightTopArr, "W,H-1 > 5,H-1 > 5,0 > 0,10; 5,0 > 10,10",
            leftRun },
        { "TopRightArr", TLinkKind::TopRightArr, "0,0 > 0,H-5 > W,H-5 > W-10,H-10; W,H-5 > W-10,H",
            "cx-5,H-10 > cx+5,H; cx+5,H-10 > cx,H" },
        { "TopLeftArr", TLinkKind::TopLeftArr, "W-1,0 > W-1,H-5 > 0,H-5 > 10,H-10; 0,H-5 > 10,H",
            "cx-5,H-9 > cx+5,H-1; cx+5,H-9 > cx,H-1" },
    };
    // The enum travels as int; lineShapes() casts it back.
    for (const Row& row : rows)
        QTest::newRow(row.name) << int(row.kind) << QSize(75, 25) << row.strokes << row.tick;
    // A height of the layout data: both barbs are cut at the edges.
    QTest::newRow("RightArr 76x9")
        << int(TLinkKind::RightArr) << QSize(76, 9) << rows[3].strokes << cross;
    // An even width and a tall control: cx is still 37, but cy moves to 28, and the tick moves
    // with it.
    QTest::newRow("VertLine 74x56")
        << int(TLinkKind::VertLine) << QSize(74, 56) << rows[0].strokes << cross;
}

void TestControls::lineShapes()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QString, strokes);
    QFETCH(QString, tick);

    // The margin shows that nothing is painted beyond the control's edge.
    const int margin = 12;
    QWidget parent;
    TPaintLink link(&parent);
    // Ticked and drawn first in another shape and size, which the tick
    // drawn below must not keep.
    link.setBounds(0, 0, size.width() + 9, size.height() + 5);
    // Wraps within the enum, which relies on TopLeftArr being its last value. A step of 7 leads to
    // another shape unless the number of kinds divides 7.
    link.setLinkKind(TLinkKind((kind + 7) % (int(TLinkKind::TopLeftArr) + 1)));
    link.setCheck(true);
    // The result is dropped; the call is there so that anything the control keeps from painting is
    // filled with the old shape and size.
    render(link, margin);
    link.setCheck(false);
    link.setBounds(0, 0, size.width(), size.height());
    link.setLinkKind(TLinkKind(kind));
    link.setBorderColor(Border);

    QImage expected = groundImage(size + QSize(2 * margin, 2 * margin));
    referenceStrokes(expected, margin, size, strokes, Border);
    // Compared without the tick first, which also shows that the tick drawn earlier is gone.
    QVERIFY(samePixels(render(link, margin), expected));

    link.setCheck(true);
    // Drawn into the same expected image, over the strokes: where tick and line cross, the tick's
    // colour must win. It stays Red although the border colour is Border.
    referenceStrokes(expected, margin, size, tick, Red);
    QVERIFY(samePixels(render(link, margin), expected));
}

void TestControls::lineSpotPixels_data()
{
    // Hand-read points of the geometry: (x, y) and the colour it must have.
    QTest::addColumn<int>("kind");
    // These points are literal numbers, so they do not depend on the reference rasteriser and
    // would expose a mistake shared by it and the stroke table.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("red");
    QTest::addColumn<QList<QPoint>>("empty");

    // Row 12 of the horizontal line, columns 1 to 73. Columns 32 to 42, the span of the tick, are
    // left out, since the tick covers the line at x = 37.
    QList<QPoint> row12;
    for (int x = 1; x <= 73; ++x)
        if (x < 37 - 5 || x > 37 + 5)
            row12 << QPoint(x, 12);
    QTest::newRow("ticked HorizLine")
        << int(TLinkKind::HorizLine) << QSize(75, 25) << true << row12
        << QList<QPoint> { { 42, 7 }, { 32, 7 }, { 37, 12 }, { 33, 16 }, { 41, 16 } }
        << QList<QPoint> { { 0, 12 }, { 74, 12 }, { 32, 17 }, { 42, 17 } };
    // Tip at (75, 4); the barbs run to (66, -1) and (66, 9) and are cut.
    QTest::newRow("RightArr 76x9")
        << int(TLinkKind::RightArr) << QSize(76, 9) << false
        << QList<QPoint> { { 1, 4 }, { 75, 4 }, { 67, 0 }, { 67, 8 } } << QList<QPoint> {}
        << QList<QPoint> { { 0, 4 }, { 65, 0 }, { 65, 8 } };
    // Tips beyond the edge: only the run up to the edge and the barbs show.
    QTest::newRow("LeftBottomArr")
        << int(TLinkKind::LeftBottomArr) << QSize(75, 25) << false
        << QList<QPoint> { { 0, 0 }, { 69, 0 }, { 70, 0 }, { 70, 24 }, { 66, 17 } }
        << QList<QPoint> {} << QList<QPoint> { { 71, 0 }, { 74, 0 } };
    // The barb from (75, 20) to (65, 15) is at y = 17.5 after five steps; the tie goes towards its
    // start, hence (70, 18). The tick's strokes begin in row H-10 = 15.
    QTest::newRow("TopRightArr") << int(TLinkKind::TopRightArr) << QSize(75, 25) << true
                                 << QList<QPoint> { { 0, 0 }, { 0, 20 }, { 74, 20 }, { 70, 18 } }
                                 << QList<QPoint> { { 32, 15 }, { 42, 15 } }
                                 << QList<QPoint> { { 1, 0 } };
    // This tick sits one row lower than that of TopRightArr: it begins in row H-9 = 16, so the
    // same columns in row 15 must be empty.
    QTest::newRow("ticked TopLeftArr")
        << int(TLinkKind::TopLeftArr) << QSize(75, 25) << true
        << QList<QPoint> { { 74, 0 }, { 74, 20 }, { 0, 20 } }
        << QList<QPoint> { { 32, 16 }, { 42, 16 } } << QList<QPoint> { { 32, 15 }, { 42, 15 } };
}

void TestControls::lineSpotPixels()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(bool, ticked);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, red);
    QFETCH(QList<QPoint>, empty);

    QWidget parent;
    TPaintLink link(&parent);
    link.setBounds(0, 0, size.width(), size.height());
    link.setLinkKind(TLinkKind(kind));
    link.setCheck(ticked);
    // The border colour is left at its default, so the strokes are black here and appear as '?' in
    // the pictures of the failure messages.
    const QImage image = render(link);
    for (QPoint p : black)
        QVERIFY2(image.pixelColor(p) == Colors::clBlack,
            qPrintable(QString("(%1, %2)\n%3").arg(p.x()).arg(p.y()).arg(picture(image))));
    for (QPoint p : red)
        QVERIFY2(image.pixelColor(p) == Red,
            qPrintable(QString("(%1, %2)\n%3").arg(p.x()).arg(p.y()).arg(picture(image))));
    // Background is expected next to the strokes as well, so a line that is too long or too thick
    // fails, not just one that is too short.
    for (QPoint p : empty)
        QVERIFY2(image.pixelColor(p) == Ground,
            qPrintable(QString("(%1, %2)\n%3").arg(p.x()).arg(p.y()).arg(picture(image))));
}

void TestControls::kvadratGeometry_data()
{
    QTest::addColumn<QSize>("size");
    // Odd and even values of both sides, since a frame computed from halves could be one pixel off
    // for one of them.
    for (QSize size : { QSize(75, 25), QSize(75, 22), QSize(75, 24), QSize(76, 25) })
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestControls::kvadratGeometry()
{
    QFETCH(QSize, size);
    const int w = size.width();
    const int h = size.height();
    QWidget parent;
    TPaintKvadrat kvadrat(&parent);
    kvadrat.setBounds(0, 0, w, h);
    kvadrat.setColor(Fill);
    kvadrat.setBorderColor(Border);

    // Built from the rule itself: an untouched ring, a frame one pixel inside the edge, fill
    // within. At 75x25 the frame lies in columns 1 and 73 and rows 1 and 23, and the fill spans
    // columns 2 to 72.
    QImage expected = groundImage(size);
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            expected.setPixelColor(
                x, y, x == 1 || x == w - 2 || y == 1 || y == h - 2 ? Border : Fill);
    QVERIFY(samePixels(render(kvadrat), expected));
    // The client rectangle includes the frame but not the ring.
    QCOMPARE(kvadrat.ClientRect(), QRect(1, 1, w - 2, h - 2));
}

void TestControls::rombGeometry_data()
{
    QTest::addColumn<QSize>("size");
    for (QSize size : { QSize(75, 25), QSize(76, 25), QSize(75, 22) })
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestControls::rombGeometry()
{
    QFETCH(QSize, size);
    const int w = size.width();
    const int h = size.height();
    // For height 22 the middle row is 11, with 11 rows above it but 10 below, so the two halves
    // are not mirror images.
    const int cx = w / 2;
    const int cy = h / 2;
    QWidget parent;
    TPaintRomb romb(&parent);
    romb.setBounds(0, 0, w, h);
    romb.setColor(Fill);
    romb.setBorderColor(Border);
    const QImage image = render(romb);
    const QString pic = picture(image);

    // Corners (W/2, 0), (W, H/2) cut at the edge, (W/2, H-1), (0, H/2).
    QCOMPARE(image.pixelColor(cx, 0), Border);
    // The right corner lies at x = W, one past the last column, so the last column shows its cut
    // edge.
    QCOMPARE(image.pixelColor(w - 1, cy), Border);
    QCOMPARE(image.pixelColor(cx, h - 1), Border);
    QCOMPARE(image.pixelColor(0, cy), Border);
    QCOMPARE(image.pixelColor(cx, cy), Fill);
    for (QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
        QCOMPARE(image.pixelColor(corner), Ground);

    // Every row is one run: border at both ends, fill between. Its ends lie
    // on the ideal edges through the corners, give or take a pixel and half
    // the run an edge makes in one row.
    for (int y = 0; y < h; ++y) {
        // -1 means that no painted pixel has been found yet in this row; a row that stays empty
        // fails the check after the scan.
        int left = -1;
        int right = -1;
        for (int x = 0; x < w; ++x)
            if (image.pixelColor(x, y) != Ground) {
                if (left < 0)
                    left = x;
                right = x;
            }
        QVERIFY2(left >= 0, qPrintable(pic));
        QCOMPARE(image.pixelColor(left, y), Border);
        QCOMPARE(image.pixelColor(right, y), Border);
        // No background may appear between the ends, so a gap in the row fails.
        for (int x = left; x <= right; ++x)
            QVERIFY2(image.pixelColor(x, y) != Ground, qPrintable(pic));
        // The number of rows from the middle to the top or bottom corner: 12 and 12 for height 25,
        // 11 and 10 for height 22.
        const int rows = y <= cy ? cy : h - 1 - cy;
        // 0 in the middle row, 1 at the top and bottom corners; the ideal ends are interpolated
        // with it.
        const double along = double(std::abs(y - cy)) / rows;
        const double idealLeft = cx * along;
        // At 75x25 the middle row gives min(74, 75) = 74 and the top row 75 - 38 = 37, which meets
        // idealLeft in the corner.
        const double idealRight = std::min(double(w - 1), w - (w - cx) * along);
        // A flat edge covers several pixels per row. With cx = 37 over 12 rows that is about 3.1,
        // so the allowance is 1 + 1.54 = 2.54 pixels.
        const double leftSlack = 1.0 + 0.5 * cx / rows;
        const double rightSlack = 1.0 + 0.5 * (w - cx) / rows;
        QVERIFY2(std::abs(left - idealLeft) <= leftSlack,
            qPrintable(QString("row %1\n%2").arg(y).arg(pic)));
        QVERIFY2(std::abs(right - idealRight) <= rightSlack,
            qPrintable(QString("row %1\n%2").arg(y).arg(pic)));
    }
}

void TestControls::ovalGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("ellipse"); // the corner ellipse after clamping
    // The corners fit a 30x30 ellipse, with each side limited by the control: height 25 gives
    // 30x25, and width 20 gives 20x30.
    QTest::newRow("75x25") << QSize(75, 25) << QSize(30, 25);
    QTest::newRow("75x40") << QSize(75, 40) << QSize(30, 30);
    QTest::newRow("20x50") << QSize(20, 50) << QSize(20, 30);
}

void TestControls::ovalGeometry()
{
    QFETCH(QSize, size);
    QFETCH(QSize, ellipse);
    const int w = size.width();
    const int h = size.height();
    QWidget parent;
    TPaintOval oval(&parent);
    oval.setBounds(0, 0, w, h);
    oval.setColor(Fill);
    oval.setBorderColor(Border);
    const QImage image = render(oval);
    const QString pic = picture(image);

    // Straight edges between the corner ellipses, on all four sides.
    const int ex = ellipse.width() / 2;
    const int ey = ellipse.height() / 2;
    // At 75x25 ex is 15, so columns 15 to 59 of the first and last rows must be border; ey is 12,
    // which leaves row 12 alone for the sides.
    for (int x = ex; x <= w - 1 - ex; ++x) {
        QVERIFY2(image.pixelColor(x, 0) == Border, qPrintable(pic));
        QVERIFY2(image.pixelColor(x, h - 1) == Border, qPrintable(pic));
    }
    for (int y = ey; y <= h - 1 - ey; ++y) {
        QVERIFY2(image.pixelColor(0, y) == Border, qPrintable(pic));
        QVERIFY2(image.pixelColor(w - 1, y) == Border, qPrintable(pic));
    }
    for (QPoint corner : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1) })
        QCOMPARE(image.pixelColor(corner), Ground);

    // The row ends follow the corner ellipse (between where it enters and
    // leaves the row, give or take a pixel), and the figure is symmetric.
    const double a = (ellipse.width() - 1) / 2.0;
    // Half-axes between pixel centres: a 30x25 ellipse gives a = 14.5 and b = 12.
    const double b = (ellipse.height() - 1) / 2.0;
    // How far the ellipse lies from the left edge at a vertical distance dy from its centre: 0 at
    // dy = 0 and a at dy = b. The clamp keeps the root's argument from going negative for rows
    // half a pixel outside.
    const auto ellipseLeft = [&](double dy) {
        const double t = std::clamp(dy / b, 0.0, 1.0);
        return a - a * std::sqrt(1.0 - t * t);
    };
    for (int y = 0; y < h; ++y) {
        int left = 0;
        // The bound on w ends the scan in a row without a painted pixel; left is then w, which
        // fails the check below.
        while (left < w && image.pixelColor(left, y) == Ground)
            ++left;
        // Distance from the row to the centre line of the nearer corner ellipses. It is 0 in the
        // straight part: at height 40, b is 14.5 and row 20 gives 14.5 - 19, raised to 0.
        const double dy = std::max(0.0, b - std::min(y, h - 1 - y));
        QVERIFY2(left >= ellipseLeft(dy - 0.5) - 1.0 && left <= ellipseLeft(dy + 0.5) + 1.0,
            qPrintable(QString("row %1\n%2").arg(y).arg(pic)));
        for (int x = 0; x < w; ++x) {
            // Symmetry carries the left-hand measurement over to the right ends, which are not
            // measured themselves.
            QCOMPARE(image.pixel(x, y), image.pixel(w - 1 - x, y));
            QCOMPARE(image.pixel(x, y), image.pixel(x, h - 1 - y));
        }
    }

    // A closed one-pixel outline: no fill pixel touches the background or
    // the control's edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Border and background pixels place no demand on their neighbours, so just the fill
            // is examined. Diagonal neighbours are not tested, as an outline may be joined at its
            // corners.
            if (image.pixelColor(x, y) != Fill)
                continue;
            for (QPoint n :
                { QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1) })
                QVERIFY2(image.rect().contains(n) && image.pixelColor(n) != Ground,
                    qPrintable(QString("(%1, %2)\n%3").arg(x).arg(y).arg(pic)));
        }
}

void TestControls::tinyControlsStayInside()
{
    // Degenerate sizes draw whatever fits, never outside the control.
    const int margin = 12;
    // Owns the controls created below, though each is deleted as soon as it has been examined.
    QWidget parent;
    for (QSize size : { QSize(0, 0), QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 5) }) {
        QList<TPaintBlock*> controls { new TPaintOval(&parent), new TPaintRomb(&parent),
            new TPaintKvadrat(&parent) };
        for (int kind = 0; kind <= int(TLinkKind::TopLeftArr); ++kind) {
            auto* link = new TPaintLink(&parent);
            link->setLinkKind(TLinkKind(kind));
            // Ticked, and captioned further down, so strokes, tick and text are all tried at sizes
            // far smaller than they need.
            link->setCheck(true);
            controls << link;
        }
        for (TPaintBlock* control : controls) {
            control->setBounds(0, 0, size.width(), size.height());
            control->setCaption(QStringLiteral("Y1"));
            const QImage image = render(*control, margin);
            // Empty for 0x0, so nothing counts as inside and the whole image must remain
            // background.
            const QRect inside(margin, margin, size.width(), size.height());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!inside.contains(x, y))
                        QVERIFY2(image.pixelColor(x, y) == Ground,
                            qPrintable(QString("%1 %2x%3\n%4")
                                           .arg(control->metaObject()->className())
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(picture(image))));
            // Deleting a child also takes it off its parent's list, so the parent will not delete
            // it again.
            delete control;
        }
    }
}

void TestControls::screenShowsParentThrough()
{
    // On screen the controls paint on their parent, later siblings over
    // earlier ones, and the parent shows wherever they paint nothing.
    QWidget parent;
    parent.resize(120, 50);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Ground);
    parent.setPalette(palette);
    // With this the parent paints its Window colour, Ground, so the tests below can recognise it
    // through the controls.
    parent.setAutoFillBackground(true);
    TPaintKvadrat kvadrat(&parent);
    kvadrat.setBounds(10, 10, 75, 25);
    kvadrat.setColor(Fill);
    kvadrat.setBorderColor(Border);
    // Created after the vertex and given the same bounds, so it lies in front and its unpainted
    // pixels reveal the vertex.
    TPaintLink link(&parent);
    link.setBounds(10, 10, 75, 25);
    link.setBorderColor(Red);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    const QImage screen = parent.grab().toImage();
    // With any other ratio the positions below would not be image pixels.
    QCOMPARE(screen.devicePixelRatio(), 1.0);
    QCOMPARE(screen.pixelColor(10, 20), Ground); // the vertex's outer ring
    QCOMPARE(screen.pixelColor(11, 20), Border); // its frame
    QCOMPARE(screen.pixelColor(30, 20), Fill); // the line's empty part over the vertex
    // The line is a VertLine by default: its column 37 plus the offset 10 is 47.
    QCOMPARE(screen.pixelColor(47, 20), Red); // the line's stroke in front
    QCOMPARE(screen.pixelColor(47, 10), Ground); // the line's first row, over the ring
    QCOMPARE(screen.pixelColor(100, 20), Ground);
}

void TestControls::captionPlacement_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("placement");

    // The kind matters for lines alone; the vertices pass 0 as a filler.
    QTest::newRow("oval") << "oval" << 0 << QSize(75, 25) << "Y0"
                          << "centre";
    QTest::newRow("romb") << "romb" << 0 << QSize(75, 25) << "X1"
                          << "centre";
    QTest::newRow("kvadrat") << "kvadrat" << 0 << QSize(75, 25) << "Y1"
                             << "centre";
    QTest::newRow("kvadrat 75x22") << "kvadrat" << 0 << QSize(75, 22) << "Y2"
                                   << "centre";
    QTest::newRow("VertLine") << "link" << int(TLinkKind::VertLine) << QSize(74, 56) << "Да"
                              << "topRight";
    QTest::newRow("HorizLine") << "link" << int(TLinkKind::HorizLine) << QSize(75, 25) << "Нет"
                               << "topRight";
    QTest::newRow("TopArr") << "link" << int(TLinkKind::TopArr) << QSize(75, 25) << "Да"
                            << "topRight";
    QTest::newRow("DownArr") << "link" << int(TLinkKind::DownArr) << QSize(75, 25) << "Да"
                             << "topRight";
    QTest::newRow("LeftArr") << "link" << int(TLinkKind::LeftArr) << QSize(75, 25) << "Нет"
                             << "topCentre";
    QTest::newRow("RightArr") << "link" << int(TLinkKind::RightArr) << QSize(76, 30) << "Нет"
                              << "topCentre";
    // Relies on the bent kinds forming one unbroken range of the enum, from LeftBottomArr to
    // TopLeftArr.
    for (int kind = int(TLinkKind::LeftBottomArr); kind <= int(TLinkKind::TopLeftArr); ++kind)
        QTest::addRow("bent %d", kind) << "link" << kind << QSize(75, 40) << "Да"
                                       << "centre";
}

void TestControls::captionPlacement()
{
    QFETCH(QString, shape);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QString, placement);

    QWidget parent;
    TPaintBlock* control = nullptr;
    if (shape == u"oval")
        control = new TPaintOval(&parent);
    else if (shape == u"romb")
        control = new TPaintRomb(&parent);
    else if (shape == u"kvadrat")
        control = new TPaintKvadrat(&parent);
    else {
        auto* link = new TPaintLink(&parent);
        link->setLinkKind(TLinkKind(kind));
        control = link;
    }
    control->setBounds(0, 0, size.width(), size.height());
    // Text is found by comparing renderings, so its colour must differ from what lies beneath:
    // blue stands out from the window colour and from the black strokes.
    control->setColor(Colors::clWindow);
    control->setOwnFont(captionFont());
    control->setFontColor(Colors::clBlue);

    const QRect text = textBox(*control, caption);
    // Without any text pixel the box would be null and its coordinates meaningless.
    QVERIFY(!text.isEmpty());
    const QFontMetrics metrics(captionFont());
    // QRect::right() is the last column itself, hence the 1: columns 30 to 44 have their centre at
    // 37.5, the middle of a control 75 wide.
    const double centreX = (text.left() + text.right() + 1) / 2.0;
    const double centreY = (text.top() + text.bottom() + 1) / 2.0;
    const QString where = QString("text at x %1..%2, y %3..%4")
                              .arg(text.left())
                              .arg(text.right())
                              .arg(text.top())
                              .arg(text.bottom());
    if (placement == u"centre") {
        QVERIFY2(std::abs(centreX - size.width() / 2.0) <= 1.5, qPrintable(where));
        // Looser than the horizontal limit because the box encloses the glyphs, not the font's
        // line height, which also has room for descenders.
        QVERIFY2(std::abs(centreY - size.height() / 2.0) <= 2.5, qPrintable(where));
    } else {
        // At the top edge: the glyphs start below the line's top by at most
        // the gap above capitals.
        QVERIFY2(text.top() <= metrics.ascent() - metrics.capHeight() + 1, qPrintable(where));
        QVERIFY2(text.bottom() < metrics.height() + 1, qPrintable(where));
        // The last column is W-1, so up to two empty columns are accepted to the right of the last
        // glyph.
        if (placement == u"topRight")
            QVERIFY2(text.right() >= size.width() - 3, qPrintable(where));
        else
            QVERIFY2(std::abs(centreX - size.width() / 2.0) <= 1.5, qPrintable(where));
    }
    delete control;
}

void TestControls::trailingBlanksMoveRightAlignedText()
{
    QWidget parent;
    TPaintLink link(&parent);
    link.setBounds(0, 0, 74, 56);
    link.setOwnFont(captionFont());
    link.setFontColor(Colors::clBlue);
    const QFontMetrics metrics(captionFont());
    const QRect plain = textBox(link, QStringLiteral("Да"));
    const QRect blanks = textBox(link, QStringLiteral("Да  "));
    // Blanks paint nothing, so the box keeps its width and merely shifts.
    QCOMPARE(blanks.width(), plain.width());
    // Trailing blanks count in the measured width: the glyphs end two blank widths further left.
    // One pixel is allowed for rounding.
    QVERIFY2(std::abs(plain.right() - blanks.right() - 2 * metrics.horizontalAdvance(u' ')) <= 1,
        qPrintable(QString("right edge %1 vs %2").arg(plain.right()).arg(blanks.right())));
}

void TestControls::repaintFollowsCaptionAndFont_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    // The rows change just the caption, just the font, or both; the value that stays is written
    // again unchanged.
    QTest::newRow("longer caption") << QStringLiteral("Нет") << 11;
    QTest::newRow("larger font") << QStringLiteral("Да") << 13;
    QTest::newRow("both") << QStringLiteral("Нет") << 13;
}

// A line painted once, then given another caption or font, paints as a line
// that had them from the start: its right-aligned caption is measured anew.
void TestControls::repaintFollowsCaptionAndFont()
{
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFont font = captionFont();
    font.setPixelSize(pixelSize);
    QWidget parent;
    // Builds a line with its final properties and no earlier painting. The parent owns the lines.
    const auto makeLine = [&](const QString& text, const QFont& f) {
        auto* link = new TPaintLink(&parent);
        link->setBounds(0, 0, 74, 56);
        link->setOwnFont(f);
        link->setFontColor(Colors::clBlue);
        link->setCaption(text);
        return link;
    };
    TPaintLink* changed = makeLine(QStringLiteral("Да"), captionFont());
    // The painting with the old values has to come first, or a measurement kept from it could not
    // show up in the comparison.
    render(*changed);
    changed->setCaption(caption);
    changed->setOwnFont(font);
    // The reference line gets the new values before its first painting, so any difference comes
    // from the history of the changed one.
    QVERIFY(samePixels(render(*changed), render(*makeLine(caption, font))));
}

void TestControls::captionTextProcessing()
{
    QWidget parent;
    TPaintKvadrat kvadrat(&parent);
    // Wide enough for the captions below to fit uncut, so their widths can be compared.
    kvadrat.setBounds(0, 0, 150, 40);
    kvadrat.setColor(Colors::clWindow);
    kvadrat.setOwnFont(captionFont());
    const QFontMetrics metrics(captionFont());

    // Single line: a line break does not start a second line.
    QVERIFY(textBox(kvadrat, QStringLiteral("Y1\nY2")).height() <= metrics.height());

    // Tabs are expanded, also in centred text.
    const QRect spaced = textBox(kvadrat, QStringLiteral("A B"));
    const QRect tabbed = textBox(kvadrat, QStringLiteral("A\tB"));
    // The second row of letters stands further apart than with one blank, by at least two more
    // blank widths.
    QVERIFY2(tabbed.width() >= spaced.width() + 2 * metrics.horizontalAdvance(u' '),
        qPrintable(QString("%1 vs %2").arg(tabbed.width()).arg(spaced.width())));
    // 75 is the middle of the 150-pixel control, so centring has to use the width after the tab's
    // expansion.
    QVERIFY(std::abs((tabbed.left() + tabbed.right() + 1) / 2.0 - 75) <= 1.5);

    // "&" underlines the next character and is not drawn: the same glyphs,
    // plus an underline below them.
    const QRect plain = textBox(kvadrat, QStringLiteral("Y1"));
    kvadrat.setCaption(QStringLiteral("Y1"));
    const QImage plainImage = render(kvadrat);
    kvadrat.setCaption(QStringLiteral("&Y1"));
    const QImage underlined = render(kvadrat);
    int underlinePixels = 0;
    for (int y = 0; y < plainImage.height(); ++y)
        for (int x = 0; x < plainImage.width(); ++x)
            if (plainImage.pixel(x, y) != underlined.pixel(x, y)) {
                // A difference at or above the lowest glyph row would mean that the letters moved,
                // or that the ampersand itself was drawn.
                QVERIFY2(y > plain.bottom(), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                ++underlinePixels;
            }
    // Without this the loop would also pass when no underline is drawn.
    QVERIFY(underlinePixels > 0);

    // "&&" draws one "&" and underlines nothing.
    const QRect doubled = textBox(kvadrat, QStringLiteral("A&&B"));
    const QRect ab = textBox(kvadrat, QStringLiteral("AB"));
    // The width has to match "A&B" measured as plain text, with one ampersand; two pixels are
    // allowed for the space around the glyphs.
    QVERIFY2(std::abs(doubled.width() - metrics.boundingRect(QStringLiteral("A&B")).width()) <= 2,
        qPrintable(QString::number(doubled.width())));
    // Wider than "AB", so the ampersand is really drawn; the next check, on the lowest row, rules
    // out an underline.
    QVERIFY(doubled.width() > ab.width() + 3);
    QVERIFY(doubled.bottom() <= ab.bottom() + 1);
}

void TestControls::kvadratCaptionNeverCoversRing()
{
    QWidget parent;
    TPaintKvadrat kvadrat(&parent);
    // Fill and Border both differ from Ground, so frame or text that spilled onto the ring would
    // be noticed.
    kvadrat.setColor(Fill);
    kvadrat.setBorderColor(Border);
    kvadrat.setOwnFont(captionFont());
    // Twenty wide letters are far broader than the 73-pixel client rectangle, so the caption has
    // to be cut on both sides.
    const QRect text = textBox(kvadrat, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    // Cut at both sides of the client rectangle, centred.
    QVERIFY2(text.left() <= 2 && text.right() >= 72,
        qPrintable(QString("%1..%2").arg(text.left()).arg(text.right())));
    // The long caption is still set, as textBox() leaves it in place.
    const QImage image = render(kvadrat);
    for (int x = 0; x < 75; ++x) {
        QCOMPARE(image.pixelColor(x, 0), Ground);
        QCOMPARE(image.pixelColor(x, 24), Ground);
    }
    for (int y = 0; y < 25; ++y) {
        QCOMPARE(image.pixelColor(0, y), Ground);
        QCOMPARE(image.pixelColor(74, y), Ground);
    }
}

void TestControls::invalidation_data()
{
    // Each action gets the line after its first painting; the second column says whether a paint
    // event must follow.
    QTest::addColumn<LinkAction>("action");
    QTest::addColumn<bool>("repaints");

    // Reads the current value and writes it back. Of the properties tried this way, the caption
    // alone skips the repaint; colour, border, font, kind and check repaint even when unchanged.
    QTest::newRow("same caption") << LinkAction([](TPaintLink& l) { l.setCaption(l.Caption()); })
                                  << false;
    QTest::newRow("new caption") << LinkAction([](TPaintLink& l) {
        l.setCaption(QStringLiteral("Нет"));
    }) << true;
    QTest::newRow("same colour") << LinkAction([](TPaintLink& l) { l.setColor(l.Color()); })
                                 << true;
    QTest::newRow("same border") << LinkAction([](TPaintLink& l) {
        l.setBorderColor(l.BorderColor());
    }) << true;
    QTest::newRow("same font") << LinkAction([](TPaintLink& l) { l.setOwnFont(l.Font()); }) << true;
    QTest::newRow("same kind") << LinkAction([](TPaintLink& l) { l.setLinkKind(l.LinkKind()); })
                               << true;
    QTest::newRow("same check") << LinkAction([](TPaintLink& l) { l.setCheck(l.Check()); }) << true;
    // The tick is not stored in this mode, as checkUnderMooreMode shows, yet the two calls
    // together still have to repaint.
    QTest::newRow("check in Moore mode") << LinkAction([](TPaintLink& l) {
        l.setTickable(false);
        l.setCheck(true);
    }) << true;
    // The tag has no effect on the picture, so even a new value must not cause painting.
    QTest::newRow("tag") << LinkAction([](TPaintLink& l) { l.setTag(1); }) << false;
}

void TestControls::invalidation()
{
    QFETCH(LinkAction, action);
    QFETCH(bool, repaints);

    QWidget parent;
    parent.resize(200, 100);
    TPaintLink link(&parent);
    link.setBounds(20, 20, 75, 25);
    link.setCaption(QStringLiteral("Да"));
    // Installed before the window is shown, so that the first painting can be waited for.
    PaintCounter counter(&link);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The initial painting must be over before the count is reset; the short wait after it lets
    // stragglers arrive, which would otherwise be put down to the action.
    QTRY_VERIFY(counter.count > 0);
    QTest::qWait(20);
    counter.count = 0;

    action(link);
    if (repaints) {
        // An update is delivered later through the event loop, so the count is polled, not read at
        // once.
        QTRY_VERIFY(counter.count > 0);
    } else {
        // An absence cannot be polled for: this gives an unwanted repaint time to arrive before
        // the count is read.
        QTest::qWait(100);
        QCOMPARE(counter.count, 0);
    }
}

namespace {

// The squared distance from p to the nearest opaque pixel of the mask, when
// at most radius away; -1 otherwise. What StrokeDistanceSquared means.
int nearestStrokeSquared(const QImage& mask, QPoint p, int radius)
{
    // -1 doubles as "none found yet" and as the result when no stroke pixel is within reach.
    int best = -1;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int d = (x - p.x()) * (x - p.x()) + (y - p.y()) * (y - p.y());
            // Squares keep the comparison in whole numbers. For radius 3 the limit is 9: a pixel 2
            // right and 2 down counts with 8, one 3 right and 1 down does not with 10. Non-zero
            // alpha marks a stroke.
            if (qAlpha(mask.pixel(x, y)) != 0 && d <= radius * radius && (best < 0 || d < best))
                best = d;
        }
    return best;
}

} // namespace

void TestControls::strokeDistance_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    for (int k = 0; k <= int(TLinkKind::TopLeftArr); ++k)
        QTest::addRow("kind %d, reach 3", k) << k << QSize(41, 29) << 3;
    // With radius 0 a point on a stroke gives 0 and any other point -1.
    QTest::newRow("reach 0") << int(TLinkKind::LeftBottomArr) << QSize(30, 24) << 0;
    QTest::newRow("reach 1") << int(TLinkKind::TopArr) << QSize(30, 24) << 1;
    QTest::newRow("reach 15") << int(TLinkKind::BottomLeftArr) << QSize(30, 24) << 15;
    QTest::newRow("reach 16") << int(TLinkKind::RightTopArr) << QSize(30, 24) << 16;
    QTest::newRow("one pixel") << int(TLinkKind::VertLine) << QSize(1, 1) << 3;
}

// Every point of the control and around it, for a line, after its shape and
// size change, and for a vertex.
void TestControls::strokeDistance()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, radius);

    QWidget parent;
    TPaintLink link(&parent);
    TPaintRomb romb(&parent);
    // Compares the control's answer with an exhaustive search of its own mask. It returns a bool
    // so that a mismatch fails through QVERIFY in the test itself, with the point already printed.
    const auto agrees = [radius](const TPaintBlock& control) {
        const QImage mask = control.StrokeMask();
        // Reaches two pixels further than the radius on each side, so points that are out of
        // range, where -1 is due, are tried as well.
        const int margin = radius + 2;
        for (int y = -margin; y < control.height() + margin; ++y)
            for (int x = -margin; x < control.width() + margin; ++x) {
                const int expected = nearestStrokeSquared(mask, QPoint(x, y), radius);
                const int actual = control.StrokeDistanceSquared(QPoint(x, y), radius);
                if (actual != expected) {
                    qWarning("at %d,%d of %s: %d, expected %d", x, y,
                        control.metaObject()->className(), actual, expected);
                    return false;
                }
            }
        return true;
    };
    // The first pass uses another kind and a larger size. Distances asked for here must not
    // survive the change of shape that follows.
    link.setLinkKind(TLinkKind((kind + 1) % (int(TLinkKind::TopLeftArr) + 1)));
    link.setBounds(0, 0, size.width() + 7, size.height() + 3);
    QVERIFY(agrees(link));
    link.setLinkKind(TLinkKind(kind));
    link.setBounds(0, 0, size.width(), size.height());
    // The same line object is asked again, now with the row's own kind and size.
    QVERIFY(agrees(link));
    // The tick is no stroke.
    link.setCheck(true);
    QVERIFY(agrees(link));
    romb.setBounds(0, 0, size.width(), size.height());
    QVERIFY(agrees(romb));
}

void TestControls::strokesFollowAResizeBeforeShow()
{
    // Resized before it was ever shown, so without a resize event.
    QWidget parent;
    TPaintLink link(&parent);
    link.setLinkKind(TLinkKind::RightTopArr);
    link.setBounds(0, 0, 40, 20);
    QCOMPARE(link.StrokeMask().size(), QSize(40, 20));
    // The shape runs down column 5, so (5, 10) lies on a stroke. Asking now also gives the control
    // a chance to store results for 40x20 before it is resized.
    QCOMPARE(link.StrokeDistanceSquared(QPoint(5, 10), 3), 0);
    link.setBounds(0, 0, 60, 30);

    // Given its final size before it is first asked, so it serves as the reference for the resized
    // line.
    TPaintLink fresh(&parent);
    fresh.setLinkKind(TLinkKind::RightTopArr);
    fresh.setBounds(0, 0, 60, 30);
    QCOMPARE(link.StrokeMask(), fresh.StrokeMask());
    // (5, 25) lies below the old height of 20. (62, 29) is outside the control, 3 columns past the
    // last one, 59, so it is exactly at the reach of 3.
    for (const QPoint p : { QPoint(5, 10), QPoint(5, 25), QPoint(58, 29), QPoint(62, 29) })
        QCOMPARE(link.StrokeDistanceSquared(p, 3), fresh.StrokeDistanceSquared(p, 3));
}

void TestControls::checkUnderMooreMode_data()
{
    QTest::addColumn<bool>("moore");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("stored");
    // The rows combine mode and written value; a tick is kept in one of them alone, Mealy with
    // true.
    QTest::newRow("Mealy, tick") << false << true << true;
    QTest::newRow("Mealy, untick") << false << false << false;
    QTest::newRow("Moore, tick") << true << true << false;
    QTest::newRow("Moore, untick") << true << false << false;
}

void TestControls::checkUnderMooreMode()
{
    QFETCH(bool, moore);
    QFETCH(bool, written);
    QFETCH(bool, stored);

    QWidget parent;
    TPaintLink link(&parent);
    link.setLinkKind(TLinkKind::HorizLine);
    link.setCheck(!written); // written before the mode, so it holds
    // Moore mode is the one in which a line cannot be ticked.
    link.setTickable(!moore);
    link.setCheck(written);
    // In "Moore, tick" the line starts unticked and the later true is not taken; in "Moore,
    // untick" it starts ticked and must end unticked.
    QCOMPARE(link.Check(), stored);
    const QImage image = render(link);
    // (42, 7) is the first pixel of the tick at 75x25, (cx+5, cy-5). The line itself runs in row
    // 12, so red can come from the tick alone.
    QCOMPARE(image.pixelColor(42, 7) == Red, stored);
}

void TestControls::clickHitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("clicked"); // the line that gets the click, or empty

    QTest::newRow("first line alone") << QPoint(30, 20) << "A";
    QTest::newRow("overlap: the later line is in front") << QPoint(60, 20) << "B";
    // B spans columns 50 to 124 and its stroke is in column 87; the whole rectangle takes clicks,
    // not just the painted pixels.
    QTest::newRow("far from the stroke, still the line") << QPoint(51, 11) << "B";
    QTest::newRow("last pixel of the line") << QPoint(124, 34) << "B";
    // The ring is not part of the vertex's clickable area: a click there reaches line C, which has
    // the same bounds behind it. From the frame inwards the vertex keeps the click.
    QTest::newRow("operator vertex, left ring") << QPoint(150, 20) << "C";
    QTest::newRow("operator vertex, bottom-right ring") << QPoint(224, 34) << "C";
    QTest::newRow("operator vertex, frame pixel") << QPoint(151, 11) << "";
    QTest::newRow("operator vertex, inside") << QPoint(187, 22) << "";
    // Unlike the ring above, the unpainted corners of the oval and the rhombus still belong to
    // them, so line D behind gets nothing.
    QTest::newRow("terminal vertex, empty corner") << QPoint(10, 100) << "";
    QTest::newRow("condition vertex, empty corner") << QPoint(150, 100) << "";
    // Column 149 is one to the left of the rhombus and still inside E, which begins at column 140.
    QTest::newRow("line beside the condition vertex") << QPoint(149, 100) << "E";
    QTest::newRow("nothing") << QPoint(290, 190) << "";
}

void TestControls::clickHitTest()
{
    QFETCH(QPoint, point);
    QFETCH(QString, clicked);

    QWidget parent;
    parent.resize(300, 200);
    auto line = [&](const char* name, QRect bounds) {
        auto* link = new TPaintLink(&parent);
        link->setObjectName(QString::fromLatin1(name));
        link->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        return link;
    };
    // Elements of a braced list are evaluated in order, so B is created after A and lies in front
    // where they overlap, in columns 50 to 84.
    QList<TPaintLink*> links { line("A", QRect(10, 10, 75, 25)), line("B", QRect(50, 10, 75, 25)),
        line("C", QRect(150, 10, 75, 25)), line("D", QRect(10, 100, 75, 25)),
        line("E", QRect(140, 100, 75, 25)) };
    // Vertices created after the lines lie in front of them.
    TPaintKvadrat kvadrat(&parent);
    kvadrat.setBounds(150, 10, 75, 25);
    TPaintOval oval(&parent);
    oval.setBounds(10, 100, 75, 25);
    TPaintRomb romb(&parent);
    romb.setBounds(150, 100, 75, 25);

    // One spy per line, in the same order as `links`, so a shared index pairs them.
    QList<QSignalSpy*> spies;
    for (TPaintLink* link : links)
        spies << new QSignalSpy(link, &TPaintLinkBase::OnClick);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // Sent to the window, not to a widget, so Qt itself decides which control lies under the
    // point.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, point);
    for (qsizetype i = 0; i < links.size(); ++i) {
        // The names are "A" to "E", so an empty expectation matches no line and demands zero
        // clicks from each of them.
        const bool expected = links[i]->objectName() == clicked;
        QCOMPARE(spies[i]->count(), expected ? 1 : 0);
        if (expected)
            QCOMPARE(spies[i]->at(0).at(0).value<TPaintLinkBase*>(), links[i]);
    }
    // The spies have no parent and belong to this list.
    qDeleteAll(spies);
}

void TestControls::doubleClickGivesOneClick()
{
    QWidget parent;
    parent.resize(200, 100);
    TPaintLink link(&parent);
    link.setBounds(10, 10, 75, 25);
    QSignalSpy spy(&link, &TPaintLinkBase::OnClick);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTest::mouseDClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(40, 20));
    // A double click is made of two presses and two releases; the pair must still give a single
    // OnClick.
    QCOMPARE(spy.count(), 1);
    // The next separate click counts again.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(40, 20));
    // The spy counts on from the double click: 1 + 1 = 2.
    QCOMPARE(spy.count(), 2);
}

void TestControls::pressAndReleaseMustBothBeInside()
{
    QWidget parent;
    parent.resize(300, 100);
    TPaintLink first(&parent);
    // The lines cover columns 10 to 84 and 100 to 174 in rows 10 to 34, so (40, 20) is on the
    // first, (130, 20) on the second and (40, 60) below both.
    first.setBounds(10, 10, 75, 25);
    TPaintLink second(&parent);
    second.setBounds(100, 10, 75, 25);
    QSignalSpy firstSpy(&first, &TPaintLinkBase::OnClick);
    QSignalSpy secondSpy(&second, &TPaintLinkBase::OnClick);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWindow* window = parent.windowHandle();

    // Release outside the control.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 20));
    // The move comes before the release, as with a real mouse, so the line sees the pointer leave
    // while the button is held.
    QTest::mouseMove(window, QPoint(40, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 60));
    // Press outside, release inside.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 60));
    QTest::mouseMove(window, QPoint(40, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 20));
    // Press on one line, release on another.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseMove(window, QPoint(130, 20));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(130, 20));
    // Other buttons do not click.
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(40, 20));
    // Checked once for the four gestures above, none of which may have clicked either line.
    QCOMPARE(firstSpy.count(), 0);
    QCOMPARE(secondSpy.count(), 0);

    // Moving out and back in while held still clicks on release inside.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseMove(window, QPoint(40, 60));
    QTest::mouseMove(window, QPoint(41, 21));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(41, 21));
    // Both counts were zero before, so the 1 belongs to this gesture. Just the places of the press
    // and the release matter, not the way between them.
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 0);
}

// Supplies main() with the application object that widgets need. The generated moc file is
// included after it because the class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
