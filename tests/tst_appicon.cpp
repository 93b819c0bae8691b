// The window's icon gives, at every size asked for and however often, the
// picture AppIconImage draws at that size.
#include <QPainter>
#include <QtTest>

#include "widgets/AppIcon.h"

class TestAppIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixmapsAreTheDrawnPicture();
    void paintDrawsThePicture();
};

void TestAppIcon::pixmapsAreTheDrawnPicture()
{
    const QIcon icon = AppIcon();
    // The window system's four sizes twice, then more sizes than the icon
    // keeps, then the first ones again.
    const int sides[]
        = { 16, 32, 64, 128, 16, 32, 64, 128, 20, 22, 24, 40, 48, 96, 100, 256, 16, 128, 33 };
    for (int side : sides) {
        const QImage fromIcon = icon.pixmap(QSize(side, side))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(fromIcon.size(), QSize(side, side));
        QVERIFY2(fromIcon == AppIconImage(side), qPrintable(QStringLiteral("side %1").arg(side)));
    }
    // A copy that detaches keeps giving the same pictures.
    QIcon copy = icon;
    copy.detach();
    QVERIFY(
        copy.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == AppIconImage(64));
}

void TestAppIcon::paintDrawsThePicture()
{
    const QIcon icon = AppIcon();
    for (int round = 0; round < 2; ++round) {
        QImage painted(48, 48, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QPainter p(&painted);
        icon.paint(&p, QRect(0, 0, 48, 48));
        p.end();
        QCOMPARE(painted, AppIconImage(48));
    }
}

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
