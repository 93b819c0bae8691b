// The digit box looks exactly as a read-only, frameless QLineEdit of the same
// font, palette and size: every digit, an empty box, a text too wide for the
// box, a right-to-left layout, enabled and disabled, at whole and fractional
// scales. It keeps at most its maximum length of text, as a line edit does.
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

#include "controls/LayoutFonts.h"
#include "widgets/DigitBox.h"

namespace {

// One set of inputs serves both the digit box and the line edit, so a difference between the two
// images can only come from the widget itself.
struct Look {
    QSize size;
    QFont font;
    bool enabled;
    Qt::LayoutDirection direction;
};

// The box on a grey parent, its palette as the window gives its digit boxes.
template <typename Box> std::unique_ptr<QWidget> Place(Box* box, const Look& look, QString text)
{
    // The parent owns the box from setParent on, so a caller passes a plain new and must keep the
    // returned pointer for as long as it uses the box.
    auto parent = std::make_unique<QWidget>();
    // Six extra pixels leave a 3 pixel margin on each side. At scale 1.25 the box then starts at
    // 3.75 device pixels, so the edges are also compared where they fall between pixels.
    parent->resize(look.size + QSize(6, 6));
    QPalette ground = parent->palette();
    ground.setColor(QPalette::Window, QColor(192, 192, 192));
    parent->setPalette(ground);
    parent->setAutoFillBackground(true);
    box->setParent(parent.get());
    box->setGeometry(QRect(QPoint(3, 3), look.size));
    box->setFont(look.font);
    box->setLayoutDirection(look.direction);
    QPalette pal = box->palette();
    // The colours go into all three groups, as a disabled box paints from Disabled and one in a
    // window without focus from Inactive.
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Base, QColor(212, 208, 200));
        pal.setColor(group, QPalette::Window, QColor(212, 208, 200));
        pal.setColor(group, QPalette::Text, Qt::red);
    }
    box->setPalette(pal);
    box->setEnabled(look.enabled);
    box->setText(text);
    return parent;
}

QImage RenderAt(QWidget& widget, qreal scale)
{
    // Rounding up keeps a partly covered last row or column: a 17 by 24 box has a 23 by 30 parent,
    // which at 1.25 is 28.75 by 37.5 and gives a 29 by 38 image.
    QImage image(int(std::ceil(widget.width() * scale)), int(std::ceil(widget.height() * scale)),
        QImage::Format_RGB32);
    // Must be set before rendering, or the widget would be drawn at scale 1 in the top left
    // corner.
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised memory; without the fill, pixels the widget leaves
    // uncovered could differ between two equal renderings.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test, and calls the slot with the _data suffix first to get
// the rows for its namesake.
class TestDigitBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsALineEdit_data();
    void looksAsALineEdit();
    void keepsItsMaximumLength();
};

void TestDigitBox::looksAsALineEdit_data()
{
    // Each row must stream its values in this column order and with these exact types, hence the
    // int casts of the direction below.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("direction");
    QTest::addColumn<qreal>("scale");

    const QFont window = LayoutFont(QStringLiteral("Arial"), 19, true);
    // Each scale gives 15 rows, ten digits and five special cases, so 60 in all.
    for (qreal scale : { 1.0, 1.25, 1.5, 2.0 }) {
        for (int digit = 0; digit <= 9; ++digit)
            QTest::addRow("digit %d at %g", digit, scale)
                << QString::number(digit) << QSize(17, 24) << window << false
                << int(Qt::LeftToRight) << scale;
        QTest::addRow("empty at %g", scale)
            << QString() << QSize(17, 24) << window << false << int(Qt::LeftToRight) << scale;
        QTest::addRow("too wide at %g", scale) << QStringLiteral("1234") << QSize(17, 24) << window
                                               << false << int(Qt::LeftToRight) << scale;
        // The 30 pixel box leaves spare room beside the digit, so the side it is aligned to shows.
        QTest::addRow("right to left at %g", scale)
            << QStringLiteral("7") << QSize(30, 24) << window << false << int(Qt::RightToLeft)
            << scale;
        QTest::addRow("enabled at %g", scale) << QStringLiteral("5") << QSize(17, 24) << window
                                              << true << int(Qt::LeftToRight) << scale;
        QTest::addRow("other font, taller box at %g", scale)
            << QStringLiteral("38") << QSize(40, 31)
            << LayoutFont(QStringLiteral("MS Serif"), 13, true) << false << int(Qt::LeftToRight)
            << scale;
    }
}

void TestDigitBox::looksAsALineEdit()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QFont, font);
    QFETCH(bool, enabled);
    QFETCH(int, direction);
    QFETCH(qreal, scale);
    const Look look { size, font, enabled, Qt::LayoutDirection(direction) };

    auto* edit = new QLineEdit;
    edit->setFrame(false);
    edit->setReadOnly(true);
    const std::unique_ptr<QWidget> withEdit = Place(edit, look, text);
    const std::unique_ptr<QWidget> withBox = Place(new TDigitBox, look, text);
    const QImage expected = RenderAt(*withEdit, scale);
    const QImage actual = RenderAt(*withBox, scale);
    // Ends the test on a mismatch, so the loops below can use the expected image's bounds for
    // both.
    QCOMPARE(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the line edit's %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
}

void TestDigitBox::keepsItsMaximumLength()
{
    TDigitBox box;
    QLineEdit edit;
    QCOMPARE(box.maxLength(), edit.maxLength());
    // The text goes in before the limit, so setMaxLength itself has to cut "42" to "4"; the later
    // setText has to cut "73" to "7".
    box.setText(QStringLiteral("42"));
    box.setMaxLength(1);
    edit.setText(QStringLiteral("42"));
    edit.setMaxLength(1);
    QCOMPARE(box.text(), edit.text());
    box.setText(QStringLiteral("73"));
    edit.setText(QStringLiteral("73"));
    QCOMPARE(box.text(), QStringLiteral("7"));
    QCOMPARE(box.text(), edit.text());
    // For a negative limit the line edit's own behaviour is the only reference.
    box.setMaxLength(-3);
    edit.setMaxLength(-3);
    QCOMPARE(box.maxLength(), edit.maxLength());
    QCOMPARE(box.text(), edit.text());
}

QTEST_MAIN(TestDigitBox)
#include "tst_digitbox.moc"
