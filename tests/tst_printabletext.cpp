// Text echoed in a one-line message: what is escaped, and where a long
// field or name is cut; a command-line name kept to its very bytes.
#include <QTest>

#include "widgets/ArgumentText.h"
#include "widgets/PrintableText.h"

// Each function ending in _data fills a table of named rows, and Qt Test runs the slot of the same
// name once per row, which fetches its columns with QFETCH. The rows are written against
// kShownCharacters and kShownNameCharacters, so they follow a change of either limit.
class TestPrintableText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "a1,X1&!X2"
                               << "a1,X1&!X2";
        QTest::newRow("Cyrillic and an emoji stay") << u"Да 😀"_qs << u"Да 😀"_qs;
        // The escape has two fixed digits, so \x0ab reads as \x0a followed by the letter b.
        QTest::newRow("line feed and escape") << "a\nb\x1b[2J"
                                              << "a\\x0ab\\x1b[2J";
        QTest::newRow("delete and a C1 control") << u"a\x7f\x85"_qs << "a\\x7f\\x85";
        QTest::newRow("right-to-left override") << u"X1\u202eY2"_qs << "X1\\u202eY2";
        QTest::newRow("isolates and marks") << u"\u2066\u2067\u2068\u2069\u200e\u200f"_qs
                                            << "\\u2066\\u2067\\u2068\\u2069\\u200e\\u200f";
        QTest::newRow("zero widths and a byte-order mark")
            << u"a\u200bb\u2060c\ufeff"_qs << "a\\u200bb\\u2060c\\ufeff";
        QTest::newRow("line and paragraph separators")
            << u"a\u2028b\u2029"_qs << "a\\u2028b\\u2029";
        // QString stores this character as two surrogates. They must be joined into one escape of
        // eight digits, not shown as two of four.
        QTest::newRow("a format character beyond the first plane")
            << QString::fromUcs4(U"a\U000E0001b") << "a\\U000e0001b";
        // A unit from U+DC80 to U+DCFF standing alone carries a raw byte in its low half: U+DCFF
        // shows as \xff. The lone U+D800 in the next row lies outside that range and keeps its
        // four digits.
        QTest::newRow("a byte that was no UTF-8") << u"bad\xdcff\xdcfe"_qs << "bad\\xff\\xfe";
        QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) << "\\ud800";
    }
    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Printable(text), shown);
        // Texts this short lie within both limits, so the two functions must agree.
        QCOMPARE(PrintableName(text), shown);
    }

    // A field is cut with an ellipsis after kShownCharacters shown
    // characters, never inside an escape or a character.
    void cut_data()
    {
        const qsizetype n = kShownCharacters;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exactly the length") << QString(n, 'x') << QString(n, 'x');
        // The ellipsis counts towards the limit: n - 1 letters and the ellipsis make n.
        QTest::newRow("one more") << QString(n + 1, 'x') << QString(n - 1, 'x') + u'…';
        QTest::newRow("a hundred megabytes' worth")
            << QString(1 << 20, 'x') << QString(n - 1, 'x') + u'…';
        // The first escape would fill places n - 3 to n and leave none for the ellipsis, so it is
        // dropped whole and the result is n - 3 long.
        QTest::newRow("an escape that does not fit goes whole") << QString(n - 4, 'x') + "\n\n"
                                                                << QString(n - 4, 'x') + u'…';
        QTest::newRow("an escape that fits stays") << QString(n - 4, 'x') + '\n'
                                                   << QString(n - 4, 'x') + "\\x0a";
        // Lengths count UTF-16 units, two for an emoji. The first would end at n with more text to
        // come, and half of it may not stay, so the result is n - 1 units.
        QTest::newRow("a pair of surrogates is not split")
            << QString(n - 2, 'x') + u"😀😀"_qs << QString(n - 2, 'x') + u'…';
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Printable(text), shown);
    }

    // A long name keeps its beginning and, since it names the file, its end.
    void longName()
    {
        const QString name = "/home/" + QString(400, 'd') + "/class\n.csv";
        const QString shown = PrintableName(name);
        QVERIFY(shown.size() <= kShownNameCharacters);
        QVERIFY2(shown.startsWith("/home/ddd"), qPrintable(shown));
        // The tail is escaped too, so the line feed in the file name cannot break the line.
        QVERIFY2(shown.endsWith("ddd/class\\x0a.csv"), qPrintable(shown));
        QCOMPARE(shown.count(u'…'), 1);
        const QString fits(kShownNameCharacters, 'n');
        QCOMPARE(PrintableName(fits), fits);
    }

    // Any bytes come back as they were; what is no UTF-8 shows as \xNN.
    void argumentBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("class.csv") << "class.csv";
        QTest::newRow("Cyrillic") << QByteArray("\xd0\x94\xd0\xb0.csv") << u"Да.csv"_qs;
        QTest::newRow("an emoji") << QByteArray("\xf0\x9f\x98\x80") << u"😀"_qs;
        QTest::newRow("Latin-1 bytes") << QByteArray("bad\xff\xfe.csv") << "bad\\xff\\xfe.csv";
        QTest::newRow("a sequence cut short") << QByteArray("a\xd0") << "a\\xd0";
        // A lax decoder would read these two bytes as "/" and lose them; they must stay two bytes.
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "\\xc0\\xaf";
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xed\\xa0\\x80";
        // These four bytes would decode to U+110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << "\\xf4\\x90\\x80\\x80";
        // Decoding picks up again after the bad byte, so the letter behind it is still read whole.
        QTest::newRow("a stray continuation byte between letters")
            << QByteArray("\xd0\x94\x80\xd0\xb0") << u"Д\\x80а"_qs;
    }
    void argumentBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString text = ArgumentText(bytes);
        // The round trip is compared as bytes, so a lossy replacement character would fail here
        // even if the shown text looked right.
        QCOMPARE(ArgumentBytes(text), bytes);
        QCOMPARE(Printable(text), shown);
    }
};

// The tests handle strings only, so no application object is created.
QTEST_APPLESS_MAIN(TestPrintableText)
#include "tst_printabletext.moc"
