// The test-support library's own promises, where a slip would make other
// tests weaker without failing them: the uncovered point is the nearest one
// there is, and "none" only when the control is covered everywhere.
#include <QtTest>

#include <memory>
#include <optional>

#include "controls/PaintLink.h"
#include "fragments/GSA.h"
#include "support/AnswerKey.h"
#include "support/Uncovered.h"

using namespace testsupport;

namespace {

// The uncovered point nearest to near, by looking at every point: the
// nearest, then the topmost, then the leftmost.
std::optional<QPoint> NearestByScan(const QWidget* control, QPointF near)
{
    std::optional<QPoint> best;
    double bestDistance = 0;
    for (int y = 0; y < control->height(); ++y) {
        for (int x = 0; x < control->width(); ++x) {
            if (!IsUncovered(control, { x, y }))
                continue;
            const double distance = QLineF(near, QPointF(x, y)).length();
            if (!best || distance < bestDistance - 1e-9) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

class TestSupport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uncoveredPointOfEveryLine_data();
    void uncoveredPointOfEveryLine();
    void coveredEverywhereAndClipped();
};

void TestSupport::uncoveredPointOfEveryLine_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("lower");
    for (int d = 0; d < 10; ++d) {
        QTest::addRow("%d", d) << d << false;
        QTest::addRow("%dL", d) << d << true;
    }
}

// Every line of a real frame, aimed at its centre and at its corners.
void TestSupport::uncoveredPointOfEveryLine()
{
    QFETCH(int, digit);
    QFETCH(bool, lower);
    QWidget owner;
    std::unique_ptr<TFragmentFrame> frame(CreateFragment(digit, lower, &owner));
    for (const TPaintLink* line : frame->findChildren<TPaintLink*>()) {
        const QRectF r = QRectF(line->rect()).adjusted(0, 0, -1, -1);
        for (const QPointF near : { r.center(), r.topLeft(), r.bottomRight() }) {
            const std::optional<QPoint> found = UncoveredPoint(line, near, {});
            const std::optional<QPoint> expected = NearestByScan(line, near);
            QVERIFY2(found == expected, qPrintable(line->objectName()));
            if (found)
                QVERIFY(IsUncovered(line, *found));
        }
    }
    // Not "none" throughout: the answer lines can all be clicked.
    for (int n : AnswerKey(digit).answers)
        QVERIFY(UncoveredPoint(frame->Link(n)));
}

void TestSupport::coveredEverywhereAndClipped()
{
    QWidget parent;
    parent.resize(100, 50);
    auto* under = new QWidget(&parent);
    under->setGeometry(10, 10, 20, 10);
    auto* partly = new QWidget(&parent);
    partly->setGeometry(80, -5, 40, 20); // sticks out of the parent
    auto* over = new QWidget(&parent);
    over->setGeometry(5, 5, 30, 20); // in front of under, all of it

    QCOMPARE(UncoveredPoint(under), std::nullopt);
    QVERIFY(!IsUncovered(under, { 10, 5 }));

    // Only the part inside the parent can be clicked: x 0..19, y 5..19.
    const std::optional<QPoint> p = UncoveredPoint(partly);
    QCOMPARE(p, std::optional<QPoint>(QPoint(19, 9)));
    QVERIFY(!IsUncovered(partly, { 20, 9 }));
    QVERIFY(!IsUncovered(partly, { 5, 4 }));
    QCOMPARE(UncoveredPoint(partly, { 0, 0 }, {}), std::optional<QPoint>(QPoint(0, 5)));

    // The filter decides which points count.
    const auto rightHalf = [](QPoint q) { return q.x() >= 15; };
    QCOMPARE(UncoveredPoint(over, { 0, 0 }, rightHalf), std::optional<QPoint>(QPoint(15, 0)));
    QCOMPARE(UncoveredPoint(over, { 0, 0 }, [](QPoint) { return false; }), std::nullopt);
}

QTEST_MAIN(TestSupport)
#include "tst_support.moc"
