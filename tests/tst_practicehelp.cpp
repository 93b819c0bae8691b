// Practice mode's help for a student: the variants drawn without repeats.
#include <QtTest>

#include <set>

#include "window/VariantDeck.h"

class TestPracticeHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deckRepeatsNoVariantUntilAllAreDone();
};

// Every variant once in the first hundred draws, a variant the student
// picked counts as had, and the next round does not begin with the last.
void TestPracticeHelp::deckRepeatsNoVariantUntilAllAreDone()
{
    for (const quint32 seed : { 1U, 7U, 2027U }) {
        VariantDeck deck(seed);
        deck.markHad(37);
        std::set<int> drawn { 37 };
        int last = -1;
        for (int i = 1; i < VariantDeck::kVariants; ++i) {
            last = deck.next();
            QVERIFY(last >= 0 && last < VariantDeck::kVariants);
            QVERIFY2(drawn.insert(last).second, qPrintable(QString::number(last)));
        }
        QCOMPARE(int(drawn.size()), VariantDeck::kVariants);
        const int first = deck.next();
        QVERIFY(first != last);
        QVERIFY(first >= 0 && first < VariantDeck::kVariants);
    }
}

QTEST_APPLESS_MAIN(TestPracticeHelp)
#include "tst_practicehelp.moc"
