// The exercise object and the mode seam: the one Mealy judge gives the
// exam's verdicts, and a new exercise leaves the window as a fresh one.
#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "fragments/GSA.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "window/Exercise.h"
#include "window/MealyJudge.h"
#include "window/Practice.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

// The exam's verdict as the fragment classes' counters gave it before the
// one judge: every answer line of both fragments ticked, no other line, and
// the end line ticked once.
bool CounterVerdict(const Exercise& exercise)
{
    const int upper = exercise.ShownUpper;
    const int lower = exercise.ShownLower;
    return RightMarksOf(upper, false) == AnswerLineCount(upper) && WrongMarksOf(upper, false) == 0
        && exercise.EndLinkMarks() == 1 && RightMarksOf(lower, true) == AnswerLineCount(lower)
        && WrongMarksOf(lower, true) == 0;
}

// The window's objects, each by its path of classes and names from the
// window, in sorted order: what the window owns, whatever order the
// toolkit keeps its own children in.
void Describe(const QObject* object, const QString& parent, QStringList* paths)
{
    const QString path = parent + QLatin1Char('/')
        + QLatin1String(object->metaObject()->className()) + QLatin1Char(' ')
        + object->objectName();
    paths->append(path);
    for (const QObject* child : object->children())
        Describe(child, path, paths);
}

QStringList ObjectTree(const TForm1& form)
{
    QStringList paths;
    Describe(&form, QString(), &paths);
    paths.sort();
    return paths;
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void judgeGivesTheExamsVerdicts();
    void newVariantOwnsWhatAFreshWindowOwns_data();
    void newVariantOwnsWhatAFreshWindowOwns();
};

void TestExercise::judgeGivesTheExamsVerdicts()
{
    // Random markings of every variant, with the right marking and its
    // near misses among them, judged both ways; the last one also through
    // "OK", as the student sees it.
    QRandomGenerator random(20240917);
    int right = 0;
    for (int variant = 0; variant < 100; ++variant) {
        const int upper = variant / 10;
        const int lower = variant % 10;
        WindowFixture f;
        ShowVariant(f.form.get(), upper, lower);
        QVERIFY(StartMarking(f.form.get(), true));
        Exercise& exercise = f.form->Exercise();
        std::vector<std::pair<TFrame*, int>> lines; // every clickable line
        for (TFrame* frame : exercise.framesOnDisplay()) {
            for (const TPaintLink* line : frame->ClickableLines())
                lines.emplace_back(frame, line->objectName().mid(9).toInt());
        }
        const auto isAnswer = [&](const TFrame* frame, int n) {
            return std::any_of(exercise.Solution.marks.begin(), exercise.Solution.marks.end(),
                [&](const MealyMark& mark) {
                    return exercise.frameOf(mark.part) == frame && mark.line == n;
                });
        };
        // Clicks every line whose tick is not the answer's.
        const auto tickAnswer = [&] {
            for (const auto& [frame, n] : lines) {
                if (frame->Link(n)->Check() != isAnswer(frame, n))
                    frame->PaintLinkClick(n);
            }
        };
        for (int round = 0; round < 12; ++round) {
            if (round == 3)
                tickAnswer();
            const int clicks = round == 3 ? 0 : int(random.bounded(1, 4));
            for (int c = 0; c < clicks; ++c) {
                const auto& [frame, n] = lines[random.bounded(int(lines.size()))];
                frame->PaintLinkClick(n);
            }
            const bool old = CounterVerdict(exercise);
            if (round == 3)
                QVERIFY(old);
            right += old;
            QVERIFY2(JudgeMealyMarking(exercise).right() == old,
                qPrintable(
                    QStringLiteral("variant %1%2, round %3").arg(upper).arg(lower).arg(round)));
        }
        tickAnswer();
        if (variant % 2)
            lines[random.bounded(int(lines.size()))].first->PaintLinkClick(
                lines[random.bounded(int(lines.size()))].second);
        const bool expected = CounterVerdict(exercise);
        f.messages.clear();
        QTest::mouseClick(f.form->SpeedButton9, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, expected ? kMarkingRight : kMarkingWrong);
    }
    // The right marking came up in every variant, not only wrong ones.
    QVERIFY(right >= 100);
}

void TestExercise::newVariantOwnsWhatAFreshWindowOwns_data()
{
    QTest::addColumn<bool>("mealy");
    QTest::newRow("Mealy") << true;
    QTest::newRow("Moore") << false;
}

void TestExercise::newVariantOwnsWhatAFreshWindowOwns()
{
    QFETCH(bool, mealy);
    QStringList fresh;
    {
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        QVERIFY(f.show());
        fresh = ObjectTree(*f.form);
    }
    WindowFixture f(false);
    f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
    QVERIFY(f.show());
    ShowVariant(f.form.get(), 2, 7);
    QVERIFY(StartMarking(f.form.get(), mealy));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A new marking each time: a check of an unchanged one costs none.
        if (mealy)
            f.form->Exercise().frameOf(SchemePart::Upper)->ClickableLines().front()->Click();
        else
            f.form->Exercise().StateLabels[2]->Click();
        QTest::mouseClick(f.form->SpeedButton9, Qt::LeftButton);
    }
    PracticeMode* practice = PracticeOf(*f.form);
    QVERIFY(practice && practice->isOver());
    QTest::mouseClick(practice->newVariantButton(), Qt::LeftButton);
    QTRY_VERIFY(PracticeOf(*f.form) && !PracticeOf(*f.form)->isOver()
        && f.form->findChildren<TFrame*>().isEmpty());
    // All but the count of the exercises done, which a fresh window lacks.
    QStringList tree = ObjectTree(*f.form);
    tree.removeIf([](const QString& path) { return path.contains(QLatin1String("DoneCount")); });
    QCOMPARE(tree, fresh);
    // And the exercise is as a fresh one: nothing of the old one judges.
    const Exercise& exercise = f.form->Exercise();
    QCOMPARE(exercise.SchemeShown, 0);
    QCOMPARE(exercise.AttemptsLeft, 3);
    QVERIFY(exercise.MarkingLocked());
    QCOMPARE(exercise.Marking, MarkingKind::None);
    QVERIFY(exercise.Solution.marks.empty());
    QCOMPARE(RightMarksOf(2, false) + WrongMarksOf(2, false), 0);
    QCOMPARE(RightMarksOf(7, true) + WrongMarksOf(7, true), 0);
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
