// The keyboard focus mark as a student sees it: on every kind of control
// it stands out from its ground by at least 3:1 (measured on the rendered
// control, the mark's pixels against the same pixels without it), and a
// state label that shrinks as it is uncovered leaves no piece of its old
// mark on the screen.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "labels/MyLabel.h"
#include "support/Selector.h"
#include "support/WindowClick.h"
#include "support/WindowFixture.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/KeyboardMarking.h"
#include "window/Mode.h"
#include "window/Unit1.h"

using namespace testsupport;

namespace {

double Luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void Press(TForm1* form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
}

bool TabTo(TForm1* form, QWidget* target, int limit = 40)
{
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
        Press(form, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// What the window shows on the screen now: its backing store, where a
// part that was not repainted keeps its old pixels.
QImage OnScreen(TForm1* form)
{
    QCoreApplication::processEvents();
    return form->screen()
        ->grabWindow(form->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window drawn afresh, every widget painted now.
QImage Rendered(TForm1* form)
{
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class TestFocusMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contrast_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("stepping button") << "SpeedButton1";
        QTest::newRow("variant button") << "SpeedButton7";
        QTest::newRow("Показать") << "SpeedButton5";
        QTest::newRow("radio button") << "RadioButton1";
        QTest::newRow("Go") << "SpeedButton8";
        QTest::newRow("OK") << "SpeedButton9";
        QTest::newRow("EXIT") << "BitBtn1";
    }

    // The control reached by Tab, rendered with its mark and without the
    // focus: the mark's pixels that keep 3:1 against what lies there
    // without it are enough to make a box round the control's text (the
    // half-transparent box of the stock style had none). EXIT's mark is
    // its outline as the default button, which it also keeps without the
    // focus at times: it is measured against the plain button.
    void contrast()
    {
        QFETCH(QString, control);
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Exam);
        QVERIFY(f.show());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        TForm1* form = f.form.get();
        ShowVariant(form, 3, 7);
        form->RadioButton1->click();
        if (control == QLatin1String("SpeedButton9")) {
            QVERIFY(StartMarking(form, true));
        }
        auto* target = form->findChild<QWidget*>(control);
        QVERIFY(target && target->isVisible() && target->isEnabled());
        QVERIFY(TabTo(form, target));
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage marked = target->grab().toImage().convertToFormat(QImage::Format_RGB32);
        target->clearFocus();
        if (auto* button = qobject_cast<QPushButton*>(target))
            button->setDefault(false);
        const QImage plain = target->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(marked.size(), plain.size());
        int changed = 0;
        int strong = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++changed;
                if (Contrast(marked.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0)
                    ++strong;
            }
        }
        QVERIFY2(strong >= 40,
            qPrintable(QStringLiteral("%1 of %2 changed pixels at 3:1").arg(strong).arg(changed)));
    }

    // The dotted mark round a scheme's line or label, on the frame's white.
    void schemeMarkContrast()
    {
        WindowFixture f;
        const QColor mark = f.form->palette().color(QPalette::Highlight);
        QVERIFY(Contrast(mark, Qt::white) >= 3.0);
    }

    // A focused label uncovered by Space shrinks to its state's name: what
    // the screen shows then is what the window drawn afresh shows, no
    // dotted piece of the wider label's mark beside it.
    void noMarkLeftBehind()
    {
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Exam);
        QVERIFY(f.show());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        TForm1* form = f.form.get();
        ShowVariant(form, 3, 7);
        QVERIFY(StartMarking(form, false));
        // The keyboard's state, for the label that has the focus already.
        Press(form, Qt::Key_Tab);
        Press(form, Qt::Key_Backtab, Qt::ShiftModifier);
        int shrunk = 0;
        for (int n = 1; n <= 10; ++n) {
            TMyLabel* label = TheExercise().StateLabels[n];
            if (!label || !label->isVisible())
                continue;
            QVERIFY(TabTo(form, label));
            const QRect before = label->geometry();
            Press(form, Qt::Key_Space);
            QVERIFY(label->IsUncovered());
            if (label->width() < before.width())
                ++shrunk;
            QCOMPARE(Differences(OnScreen(form), Rendered(form)), 0);
        }
        QVERIFY(shrunk > 0);
    }
};

QTEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
