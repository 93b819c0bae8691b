// «Правила разметки»: the rules with examples drawn by the scheme's own
// controls, read by a screen reader and closed by the keyboard.
#include <QAccessible>
#include <QTextBrowser>
#include <QtTest>

#include "window/MarkingRulesWindow.h"

namespace {

// Red, or red blended into the white ground by a text's edges.
int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    }
    return count;
}

} // namespace

class TestRulesWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examplesShowTheMarking();
    void textIsReadAndEscCloses();
};

// Each picture is the fragment with its marking in red: the Mealy ticks and
// names, the Moore states.
void TestRulesWindow::examplesShowTheMarking()
{
    const QImage mealy = MarkedFragmentPicture(1, false);
    const QImage moore = MarkedFragmentPicture(0, true);
    QVERIFY(!mealy.isNull() && !moore.isNull());
    QVERIFY(RedPixels(mealy) > 60); // three ticks and three names
    QVERIFY(RedPixels(moore) > 40); // four names
}

void TestRulesWindow::textIsReadAndEscCloses()
{
    MarkingRulesWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Правила разметки"));
    QCOMPARE(QApplication::focusWidget(), window.text());
    const QString text = window.text()->toPlainText();
    for (const char* phrase : { "Автомат Мили", "Автомат Мура", "линии возврата", "ниже слияния",
             "одним символом a1", "Прямоугольник «X2»" })
        QVERIFY2(text.contains(QString::fromUtf8(phrase)), phrase);
    // The pictures carry their description, and the text is what a screen
    // reader reads.
    QVERIFY(window.text()->toHtml().contains(QStringLiteral("alt=\"Пример: фрагмент 1.")));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window.text());
    QVERIFY(reader && reader->textInterface());
    QVERIFY(reader->textInterface()->text(0, 40).contains(QStringLiteral("Автомат Мили")));
    QTest::keyClick(window.text(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestRulesWindow)
#include "tst_ruleswindow.moc"
