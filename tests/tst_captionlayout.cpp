// A control's caption drawn from the text layout it keeps between repaints:
// the same pixels as the toolkit's drawText in the same box, at scale 1 and
// above, and laid out again when its text or font changes.
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "controls/LayoutFonts.h"
#include "controls/PaintKvadrat.h"
#include "controls/PaintOval.h"

namespace {

// Compares two renderings of one captioned figure: the control's own paintTo, and a reference that
// paints the figure with an empty caption and adds the text with QPainter::drawText. Both start
// from Blank, so size, format, scale and ground agree and whole images can be compared. The
// reference reads font, colour and client rectangle from the control itself and puts the caption
// back, so the control can be painted again afterwards.
const QColor Ground(255, 255, 255);

QImage Blank(const QSize& size, qreal scale)
{
    // Rounded up so that a fractional scale cuts nothing off: 75 x 33 at 1.5 is 112.5 x 49.5 and
    // gives an image of 113 x 50.
    QImage image(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Ground);
    return image;
}

QImage Painted(TPaintBlock& control, qreal scale)
{
    QImage image = Blank(control.size(), scale);
    QPainter painter(&image);
    control.paintTo(painter);
    return image;
}

// The figure without a caption, then the caption drawn by drawText, centred
// in the client rectangle as every vertex centres it.
QImage DrawnByDrawText(TPaintBlock& control, qreal scale)
{
    const QString caption = control.Caption();
    // The empty caption leaves only the figure in the image; the text is put back before anything
    // else is read.
    control.setCaption(QString());
    QImage image = Painted(control, scale);
    control.setCaption(caption);
    QPainter painter(&image);
    const QRect box = control.ClientRect();
    painter.setClipRect(control.rect());
    // Narrows the clip to the client rectangle, so a caption wider than its box is cut there and
    // not at the control's edge.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(control.FontColor());
    painter.setFont(control.font());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs
        | Qt::TextShowMnemonic | Qt::TextIncludeTrailingSpaces;
    const int width = painter.boundingRect(box, flags, caption).width();
    // Centred by hand, hence AlignLeft above. A text wider than the box starts left of it: a box
    // of 38 at x = 1 and a text of 101 give 1 + (-63) / 2 = -30, the division rounding towards
    // zero.
    const int left = box.left() + (box.width() - width) / 2;
    painter.drawText(QRect(left, box.top(), width, box.height()), flags, caption);
    return image;
}

} // namespace

class TestCaptionLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsDrawText_data()
    {
        QTest::addColumn<bool>("oval");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("scale");
        const QList<qreal> scales { 1.0, 1.5, 2.0 };
        for (qreal scale : scales) {
            const QByteArray at = " at " + QByteArray::number(scale);
            QTest::newRow("operator Y1" + at) << false << QStringLiteral("Y1") << 75 << scale;
            QTest::newRow("operator, Cyrillic" + at)
                << false << QStringLiteral("Нет") << 75 << scale;
            QTest::newRow("terminal" + at) << true << QStringLiteral("Начало") << 90 << scale;
            QTest::newRow("wider than its box" + at)
                << false << QStringLiteral("Очень длинная подпись") << 40 << scale;
            QTest::newRow("mnemonic" + at) << false << QStringLiteral("&Y2") << 75 << scale;
            QTest::newRow("tab" + at) << false << QStringLiteral("Y\t3") << 75 << scale;
            QTest::newRow("trailing space" + at) << false << QStringLiteral("Y4 ") << 75 << scale;
            QTest::newRow("leading space" + at) << true << QStringLiteral(" Y5") << 75 << scale;
        }
    }

    void sameAsDrawText()
    {
        QFETCH(bool, oval);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(qreal, scale);
        // Owns the control created next and deletes it at the end of the row.
        QWidget owner;
        TPaintBlock* control = oval ? static_cast<TPaintBlock*>(new TPaintOval(&owner))
                                    : static_cast<TPaintBlock*>(new TPaintKvadrat(&owner));
        control->setBounds(0, 0, width, 33);
        control->setOwnFont(LayoutFont(QStringLiteral("MS Serif"), 16, true));
        control->setFontColor(Qt::blue);
        control->setCaption(caption);
        const QImage expected = DrawnByDrawText(*control, scale);
        QCOMPARE(Painted(*control, scale), expected);
        // A second paint, from the kept layout, draws the same again.
        QCOMPARE(Painted(*control, scale), expected);
    }

    // A kept layout is not reused for another text or another font.
    void laidOutAgainWhenChanged()
    {
        QWidget owner;
        TPaintKvadrat control(&owner);
        control.setBounds(0, 0, 75, 33);
        control.setOwnFont(LayoutFont(QStringLiteral("Arial"), 13, true));
        control.setCaption(QStringLiteral("Y1"));
        const QImage first = Painted(control, 1.0);

        control.setCaption(QStringLiteral("X2"));
        // Painted before its reference is made: DrawnByDrawText empties and resets the caption,
        // which could itself discard a stale layout and hide its reuse.
        const QImage otherText = Painted(control, 1.0);
        // Without this, two equal pictures would let the test pass with nothing shown.
        QVERIFY(otherText != first);
        QCOMPARE(otherText, DrawnByDrawText(control, 1.0));

        // Only the font changes here, so a layout kept by text alone would be caught.
        control.setOwnFont(LayoutFont(QStringLiteral("Arial"), 19, true));
        const QImage otherFont = Painted(control, 1.0);
        QVERIFY(otherFont != otherText);
        QCOMPARE(otherFont, DrawnByDrawText(control, 1.0));
    }
};

QTEST_MAIN(TestCaptionLayout)
#include "tst_captionlayout.moc"
