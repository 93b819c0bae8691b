// The scroll bars with the direct-line style look exactly as the
// application's style draws them: at several lengths, with one bar or both,
// at the start, middle and end of the range, with the slider pressed, and at
// fractional and whole scales.
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>
#include <memory>

#include "widgets/ScrollBarStyle.h"

namespace {

// Shows the same scroll area twice, once left to the application's style and once passed through
// UseDirectLineScrollBars, and demands that the two render to identical pixels. The data method
// crosses shapes, positions and scales; the test then builds both areas, waits for each window,
// moves its bars, grabs an image and compares. Positions travel through the test data as int and
// are cast back to this enum. A second test clicks a bar to see that it still scrolls.
enum class Position { Start, Middle, End };

std::unique_ptr<QScrollArea> MakeArea(QSize size, QSize content, bool direct)
{
    auto area = std::make_unique<QScrollArea>();
    area->setFrameShape(QFrame::NoFrame);
    if (direct)
        UseDirectLineScrollBars(area.get());
    // setWidget takes ownership of the inner widget, so deleting the area through the returned
    // pointer frees both.
    auto* inner = new QWidget;
    inner->resize(content);
    area->setWidget(inner);
    area->resize(size);
    area->show();
    return area;
}

void MoveTo(QScrollBar* bar, Position position)
{
    switch (position) {
    case Position::Start:
        bar->setValue(bar->minimum());
        break;
    case Position::Middle:
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        break;
    case Position::End:
        bar->setValue(bar->maximum());
        break;
    }
}

QImage RenderAt(QWidget& widget, qreal scale)
{
    QImage image(int(std::ceil(widget.width() * scale)), int(std::ceil(widget.height() * scale)),
        QImage::Format_RGB32);
    // With the ratio set, render still works in the widget's own coordinates and the painter
    // scales them up. Without it the widget would fill only the top left part of an image made for
    // a larger scale.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels. A fixed fill makes any spot the widget leaves unpainted
    // equal in both images.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

QPoint SliderCentre(QScrollBar* bar)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand. The slider's
    // rectangle follows from range, page step and position, so this must be called after the bar
    // has been moved.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

} // namespace

class TestScrollBarStyle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsApplicationStyle_data();
    void sameAsApplicationStyle();
    void keepsTheBarsWorking();
};

void TestScrollBarStyle::sameAsApplicationStyle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<qreal>("scale");

    // Content larger than the area in one direction calls for that bar: 814 by 580 in 796 by 796
    // overflows only in width, while in 796 by 500 it overflows both ways.
    const struct {
        const char* name;
        QSize size;
        QSize content;
    } shapes[] = {
        { "window, horizontal only", { 796, 796 }, { 814, 580 } },
        { "short, horizontal only", { 120, 300 }, { 814, 200 } },
        { "long, horizontal only", { 1400, 300 }, { 1500, 200 } },
        { "both bars", { 796, 500 }, { 814, 580 } },
        { "tall, vertical only", { 300, 900 }, { 200, 1300 } },
    };
    const struct {
        const char* name;
        Position position;
    } positions[] = { { "start", Position::Start }, { "middle", Position::Middle },
        { "end", Position::End } };
    for (const auto& s : shapes)
        for (const auto& p : positions)
            for (qreal scale : { 1.0, 1.25, 1.5, 2.0 })
                QTest::addRow("%s, %s, at %g", s.name, p.name, scale)
                    << s.size << s.content << int(p.position) << false << scale;
    for (qreal scale : { 1.0, 1.5 })
        QTest::addRow("both bars, slider pressed, at %g", scale)
            << QSize(796, 500) << QSize(814, 580) << int(Position::Middle) << true << scale;
}

void TestScrollBarStyle::sameAsApplicationStyle()
{
    QFETCH(QSize, size);
    QFETCH(QSize, content);
    QFETCH(int, position);
    QFETCH(bool, pressed);
    QFETCH(qreal, scale);

    std::unique_ptr<QScrollArea> areas[]
        = { MakeArea(size, content, false), MakeArea(size, content, true) };
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        QScrollArea& area = *areas[i];
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        for (QScrollBar* bar : { area.horizontalScrollBar(), area.verticalScrollBar() })
            MoveTo(bar, Position(position));
        QScrollBar* bar = area.horizontalScrollBar()->isVisible() ? area.horizontalScrollBar()
                                                                  : area.verticalScrollBar();
        // Two images without a scroll bar would match and prove nothing, so a shape that shows no
        // bar fails here.
        QVERIFY(bar->isVisible());
        if (pressed)
            QTest::mousePress(bar, Qt::LeftButton, {}, SliderCentre(bar));
        // The image is taken between press and release, while the slider is still drawn as held
        // down.
        images[i] = RenderAt(area, scale);
        if (pressed)
            QTest::mouseRelease(bar, Qt::LeftButton, {}, SliderCentre(bar));
    }
    // The loops below take their bounds from the first image and read both, so the sizes must
    // agree first.
    QCOMPARE(images[1].size(), images[0].size());
    for (int y = 0; y < images[0].height(); ++y)
        for (int x = 0; x < images[0].width(); ++x)
            if (images[1].pixel(x, y) != images[0].pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs: %3 against %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(images[1].pixel(x, y), 8, 16)
                                     .arg(images[0].pixel(x, y), 8, 16)));
}

// The style changes only how the bars are drawn: they keep their size and
// still scroll the area.
void TestScrollBarStyle::keepsTheBarsWorking()
{
    const std::unique_ptr<QScrollArea> plain = MakeArea({ 300, 200 }, { 900, 700 }, false);
    const std::unique_ptr<QScrollArea> direct = MakeArea({ 300, 200 }, { 900, 700 }, true);
    QVERIFY(QTest::qWaitForWindowExposed(direct.get()));
    QScrollBar* bar = direct->horizontalScrollBar();
    QCOMPARE(bar->geometry(), plain->horizontalScrollBar()->geometry());
    QCOMPARE(direct->verticalScrollBar()->geometry(), plain->verticalScrollBar()->geometry());
    QCOMPARE(bar->value(), 0);
    // At value 0 the slider sits at the left end, so a click 24 pixels from the right end lands
    // beyond it. The test asks only that the value grows, not by how much, since that is up to the
    // style.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 24, bar->height() / 2));
    QVERIFY(bar->value() > 0);
    QCOMPARE(direct->widget()->x(), -bar->value());
}

// Widgets need an application object, which this macro creates. The moc file is included because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestScrollBarStyle)
#include "tst_scrollbarstyle.moc"
