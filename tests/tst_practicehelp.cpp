// Practice mode's help for a student: why each mark is coloured, read where
// a screen reader reads it; the rules window by F1 and by keys; the
// uncovered label's hit area; the variants drawn without repeats.
#include <QAccessible>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include <set>

#include "controls/PaintLink.h"
#include "support/AnswerKey.h"
#include "support/Selector.h"
#include "support/Uncovered.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "window/MarkExplanations.h"
#include "window/MarkingRulesWindow.h"
#include "window/Practice.h"
#include "window/VariantDeck.h"

using namespace testsupport;

namespace {

QString DescriptionOf(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

struct Practice : WindowFixture {
    Practice()
        : WindowFixture(false)
    {
        form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        show();
    }
    PracticeMode& mode() { return *PracticeOf(*form); }
    void open(int upper, int lower, bool mealy)
    {
        ShowVariant(form.get(), upper, lower);
        QVERIFY(StartMarking(form.get(), mealy));
    }
    void click(QWidget* target, std::optional<QPoint> at = std::nullopt)
    {
        const std::optional<QPoint> p = at ? at : UncoveredPoint(target);
        QVERIFY(p);
        ClickThroughWindow(form.get(), target, *p);
    }
    void check() { QTest::mouseClick(form->SpeedButton9, Qt::LeftButton); }
};

} // namespace

Q_DECLARE_METATYPE(SchemePart)

class TestPracticeHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }
    void extraTickSaysWhy_data();
    void extraTickSaysWhy();
    void decoySaysWhy_data();
    void decoySaysWhy();
    void shownAnswerIsNotTheStudentsTick();
    void rulesByF1AndByKeys();
    void uncoveredLabelKeepsItsHitArea();
    void deckRepeatsNoVariantUntilAllAreDone();
};

// An extra tick turns orange and says the rule for that very line.
void TestPracticeHelp::extraTickSaysWhy_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<SchemePart>("part");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    QTest::newRow("loop-back") << 1 << 0 << SchemePart::Upper << 11 << "линии возврата";
    QTest::newRow("below the entry junction") << 3 << 0 << SchemePart::Upper << 1 << "ниже слияния";
    QTest::newRow("after a condition") << 0 << 4 << SchemePart::Lower << 4 << "от условной вершины";
    QTest::newRow("towards the edge") << 6 << 6 << SchemePart::Upper << 12 << "краю фрагмента";
}

void TestPracticeHelp::extraTickSaysWhy()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(SchemePart, part);
    QFETCH(int, line);
    QFETCH(QString, says);
    Practice p;
    p.open(upper, lower, true);
    TPaintLink* tick = p.form->Exercise().frameOf(part)->Link(line);
    p.click(tick);
    QCOMPARE(DescriptionOf(tick), QString());
    p.check();
    QVERIFY2(DescriptionOf(tick).contains(says), qPrintable(DescriptionOf(tick)));
    QCOMPARE(tick->toolTip(), DescriptionOf(tick));
    // The legend under the attempts says what the colours mean.
    QVERIFY(p.mode().legend() && p.mode().legend()->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(p.mode().legend())->text(QAccessible::Name),
        kMarksLegend);
    // Ticked again it is the student's plain red tick, and says nothing.
    p.click(tick);
    p.click(tick);
    QCOMPARE(DescriptionOf(tick), QString());
}

// An open decoy says why its vertex gets no state.
void TestPracticeHelp::decoySaysWhy_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("vertex");
    QTest::addColumn<QString>("says");
    QTest::newRow("condition") << 0 << "PaintRomb1"
                               << "Условная вершина";
    QTest::newRow("rectangle X2") << 2 << "PaintKvadrat5"
                                  << "Прямоугольник «X2»";
}

void TestPracticeHelp::decoySaysWhy()
{
    QFETCH(int, digit);
    QFETCH(QString, vertex);
    QFETCH(QString, says);
    Practice p;
    p.open(digit, 0, false);
    const QWidget* frame = p.form->Exercise().frameOf(SchemePart::Upper);
    const QWidget* beside = frame->findChild<QWidget*>(vertex);
    QVERIFY(beside);
    // The decoy nearest that vertex.
    TMyLabel* decoy = nullptr;
    int gap = 0;
    for (TMyLabel* d : p.mode().decoys()) {
        const QPoint v = d->geometry().center() - beside->geometry().center();
        if (d->parentWidget() == frame && (!decoy || v.manhattanLength() < gap)) {
            decoy = d;
            gap = v.manhattanLength();
        }
    }
    QVERIFY(decoy);
    p.click(decoy);
    p.check();
    QVERIFY2(DescriptionOf(decoy).contains(says), qPrintable(DescriptionOf(decoy)));
}

// At 0 attempts a missed answer line shows green: read as the key's mark,
// not as the student's tick.
void TestPracticeHelp::shownAnswerIsNotTheStudentsTick()
{
    Practice p;
    p.open(0, 0, true);
    TFrame* upper = p.form->Exercise().frameOf(SchemePart::Upper);
    TPaintLink* own = upper->Link(*AnswerKey(0).answers.begin());
    p.click(own);
    TPaintLink* spare = upper->Link(*AnswerKey(0).others.begin());
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            p.click(spare);
        p.check();
    }
    QVERIFY(p.mode().isOver());
    TPaintLink* shown = upper->Link(*std::next(AnswerKey(0).answers.begin()));
    QVERIFY(shown->Check());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(!face->state().checked);
    QVERIFY2(face->text(QAccessible::Description).startsWith(kShownAnswer),
        qPrintable(face->text(QAccessible::Description)));
    QVERIFY(face->text(QAccessible::Description).contains(QStringLiteral("операторной")));
    QVERIFY(QAccessible::queryAccessibleInterface(own)->state().checked);
}

void TestPracticeHelp::rulesByF1AndByKeys()
{
    Practice p;
    QVERIFY(p.mode().rulesButton() && p.mode().rulesButton()->isVisible());
    QTest::keyClick(p.form.get(), Qt::Key_F1);
    MarkingRulesWindow* rules = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        rules = rules ? rules : qobject_cast<MarkingRulesWindow*>(w);
    QVERIFY(rules && rules->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(rules));
    // Esc closes the rules, not the program.
    QTest::keyClick(rules->text(), Qt::Key_Escape);
    QVERIFY(!rules->isVisible());
    QVERIFY(p.form->isVisible());
    // Tab reaches the button; Space opens the window again.
    QApplication::setActiveWindow(p.form.get());
    QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
    QWidget* focus = nullptr;
    for (int i = 0; i < 40 && focus != p.mode().rulesButton(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    QCOMPARE(focus, p.mode().rulesButton());
    QTest::keyClick(focus, Qt::Key_Space);
    QTRY_VERIFY(rules->isVisible());
}

// Uncovered, a label still takes the clicks over the rectangle it covered.
void TestPracticeHelp::uncoveredLabelKeepsItsHitArea()
{
    Practice p;
    p.open(3, 7, false);
    TMyLabel* label = p.form->Exercise().StateLabels[3];
    const QRect covered = label->geometry();
    const QPoint farRight(covered.width() - 2, covered.height() / 2);
    p.click(label, farRight);
    QVERIFY(label->IsUncovered());
    QVERIFY(label->geometry().contains(covered));
    p.click(label, farRight);
    QVERIFY(!label->IsUncovered());
}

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

QTEST_MAIN(TestPracticeHelp)
#include "tst_practicehelp.moc"
