// Why practice mode marks a line or a label: the reason comes from the flow
// graph and agrees with the key for every variant.
#include <QTest>

#include "catalogue/Catalogue.h"
#include "solution/MarkReasons.h"

// Checks the explanations that ExplainLine and ExplainVertex give against the solution
// SolveVariant computes. Two table-driven tests pin the kind of reason for chosen lines and
// vertices, while a sweep over the variants compares each clickable line's reason with the marks
// in the solution. The tests share no state, as each solves its own variant. The two enums are
// declared as metatypes so that they can travel through the test data columns.
Q_DECLARE_METATYPE(MarkReasonKind)
Q_DECLARE_METATYPE(SchemePart)

namespace {

bool IsAnswer(const VariantSolution& solution, SchemePart part, int line)
{
    return std::any_of(solution.marks.begin(), solution.marks.end(),
        [&](const MealyMark& mark) { return mark.part == part && mark.line == line; });
}

// These four kinds explain a marked line. Any other kind, including one added later, counts as
// "not marked", so a new reason for marking has to be listed here or the sweep over the variants
// fails.
bool SaysWhyMarked(MarkReasonKind kind)
{
    switch (kind) {
    case MarkReasonKind::AfterStart:
    case MarkReasonKind::AfterOperator:
    case MarkReasonKind::EndInput:
    case MarkReasonKind::MainFlow:
        return true;
    default:
        return false;
    }
}

} // namespace

class TestMarkReasons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test with its table by the _data suffix, so the two names must change
    // together.
    void lineReasons_data();
    void lineReasons();
    void everyLineAgreesWithTheKey();
    void vertexReasons_data();
    void vertexReasons();
};

void TestMarkReasons::lineReasons_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<SchemePart>("part");
    QTest::addColumn<int>("line");
    QTest::addColumn<MarkReasonKind>("kind");
    QTest::addColumn<QString>("names"); // what the sentence must name

    using P = SchemePart;
    using K = MarkReasonKind;
    // Values must follow the order and types of the columns above; a plain literal is accepted for
    // a QString column and read as UTF-8.
    QTest::newRow("entry line after Y0") << 0 << 0 << P::Upper << 1 << K::AfterStart << "«Y0»";
    QTest::newRow("after an operator") << 1 << 1 << P::Upper << 3 << K::AfterOperator << "«Y3»";
    QTest::newRow("next fragment's entry line")
        << 3 << 3 << P::Lower << 20 << K::AfterOperator << "линии входа фрагмента";
    QTest::newRow("end line") << 4 << 7 << P::End << 1 << K::EndInput << "a1";
    QTest::newRow("after a condition") << 0 << 0 << P::Upper << 4 << K::AfterCondition << "«X1»";
    QTest::newRow("loop-back 11") << 1 << 5 << P::Upper << 11 << K::LoopBack << "«Y4»";
    QTest::newRow("loop-back 18") << 5 << 3 << P::Lower << 18 << K::LoopBack << "«Y6»";
    QTest::newRow("below the entry junction")
        << 3 << 0 << P::Upper << 1 << K::BelowJunction << "слияния";
    QTest::newRow("below the entry junction, lower")
        << 0 << 5 << P::Lower << 1 << K::BelowJunction << "«Y5»";
    QTest::newRow("towards the fragment's edge")
        << 0 << 0 << P::Upper << 12 << K::BeforeFrameEdge << "следующего фрагмента";
    QTest::newRow("into rectangle X2")
        << 2 << 2 << P::Upper << 14 << K::AfterCondition << "прямоугольника «X2»";
}

void TestMarkReasons::lineReasons()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(SchemePart, part);
    QFETCH(int, line);
    QFETCH(MarkReasonKind, kind);
    QFETCH(QString, names);
    // The solution is a temporary gone after this statement, so the reason must not refer into it.
    const MarkReason reason = ExplainLine(SolveVariant(upper, lower), part, line);
    QCOMPARE(reason.kind, kind);
    // Only a fragment of the sentence is required, which leaves the rest of the wording free to
    // change.
    QVERIFY2(reason.text.contains(names), qPrintable(reason.text));
}

// An answer line is told why it is marked, every other line why it is not,
// in one sentence.
void TestMarkReasons::everyLineAgreesWithTheKey()
{
    for (int upper = 0; upper < 10; ++upper) {
        for (int lower = 0; lower < 10; ++lower) {
            const VariantSolution solution = SolveVariant(upper, lower);
            // The flag selects the lower layout, since one digit has a layout for each position.
            const std::pair<SchemePart, const FrameLayout*> parts[] = {
                { SchemePart::Upper, &FragmentLayout(upper, false) },
                { SchemePart::Lower, &FragmentLayout(lower, true) },
                { SchemePart::End, &EndLayout() },
            };
            for (const auto& [part, layout] : parts) {
                for (const ControlLayout& row : layout->controls) {
                    if (!row.isClickable())
                        continue;
                    const int line = row.lineNumber();
                    const MarkReason reason = ExplainLine(solution, part, line);
                    // The reason goes in last, so a percent sign in its text cannot be taken for a
                    // placeholder. For upper 3 and lower 7 the message begins with "37".
                    const QString where = QStringLiteral("%1%2 %3 %4: %5")
                                              .arg(upper)
                                              .arg(lower)
                                              .arg(PartName(part))
                                              .arg(line)
                                              .arg(reason.text);
                    // Equality catches both errors: an answer line explained as unmarked, and an
                    // unmarked line explained as an answer.
                    QVERIFY2(SaysWhyMarked(reason.kind) == IsAnswer(solution, part, line),
                        qPrintable(where));
                    // A full stop followed by a space counts as a second sentence, so an
                    // abbreviation written that way inside a reason would fail too.
                    QVERIFY2(reason.text.endsWith(QLatin1Char('.'))
                            && reason.text.count(QLatin1String(". ")) == 0,
                        qPrintable(where));
                }
            }
        }
    }
}

void TestMarkReasons::vertexReasons_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<SchemePart>("part");
    QTest::addColumn<QString>("control");
    QTest::addColumn<MarkReasonKind>("kind");

    QTest::newRow("condition") << 0 << SchemePart::Upper << "PaintRomb1"
                               << MarkReasonKind::ConditionVertex;
    QTest::newRow("rectangle X2, upper")
        << 2 << SchemePart::Upper << "PaintKvadrat5" << MarkReasonKind::PassThroughRectangle;
    QTest::newRow("rectangle X2, lower")
        << 2 << SchemePart::Lower << "PaintKvadrat5" << MarkReasonKind::PassThroughRectangle;
    // Same fragment and same name prefix as PaintKvadrat5 above, yet a different kind: the prefix
    // alone does not settle the reason.
    QTest::newRow("operator") << 2 << SchemePart::Upper << "PaintKvadrat1"
                              << MarkReasonKind::OperatorState;
    QTest::newRow("no such vertex")
        << 2 << SchemePart::Upper << "PaintKvadrat9" << MarkReasonKind::NoVertex;
}

void TestMarkReasons::vertexReasons()
{
    QFETCH(int, upper);
    QFETCH(SchemePart, part);
    QFETCH(QString, control);
    QFETCH(MarkReasonKind, kind);
    // One digit serves both positions, so a row for the lower part needs no column of its own.
    const VariantSolution solution = SolveVariant(upper, upper);
    QCOMPARE(ExplainVertex(solution, part, control).kind, kind);
    // Every decoy stands beside a vertex that the reason says gets no state.
    for (const StatelessVertex& vertex : solution.stateless) {
        // Getting OperatorState or NoVertex here would mean that the list of stateless vertices
        // and the explanation disagree.
        const MarkReasonKind decoy = ExplainVertex(solution, vertex.part, vertex.name).kind;
        QVERIFY(decoy == MarkReasonKind::ConditionVertex
            || decoy == MarkReasonKind::PassThroughRectangle);
    }
}

// No application object is created, so nothing tested here may depend on one, as widgets do.
QTEST_APPLESS_MAIN(TestMarkReasons)
#include "tst_markreasons.moc"
