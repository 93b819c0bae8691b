// What assistive technology reads of the window, through Qt's accessibility
// interfaces (the platform's bridge reads the same): the scheme's lines as
// check boxes with their names, checked state and toggle action, the
// vertices as named graphics, the state labels, the selector's controls,
// each shadow caption once. The events that tell of a change need the
// platform's bridge, which the offscreen platform lacks: the real-window
// test reads them through AT-SPI.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "catalogue/FlowGraph.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"
#include "fragments/GSA.h"
#include "fragments/SchemeNames.h"
#include "labels/MyLabel.h"
#include "support/Selector.h"
#include "support/WindowFixture.h"
#include "widgets/DigitBox.h"
#include "widgets/Panel.h"
#include "window/Exercise.h"
#include "window/Practice.h"
#include "window/SchemeControls.h"

using namespace testsupport;

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

// Every interface below `root`, depth first.
void Collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& all)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            all << child;
            Collect(child, all);
        }
    }
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAreCheckBoxes_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("00") << 0 << 0;
        QTest::newRow("19") << 1 << 9;
        QTest::newRow("37") << 3 << 7;
        QTest::newRow("62") << 6 << 2;
    }

    // Every clickable line: a check box named by what it leaves and enters,
    // unchecked, whose toggle action ticks and unticks it by the click's
    // way (the counters follow).
    void linesAreCheckBoxes()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        WindowFixture f;
        QVERIFY(f.show());
        ShowVariant(f.form.get(), upper, lower);
        QVERIFY(StartMarking(f.form.get(), true));
        int lines = 0;
        for (TFrame* frame :
            std::initializer_list<TFrame*> { testsupport::TheExercise().UpperFrames[upper],
                testsupport::TheExercise().LowerFrames[lower],
                testsupport::TheExercise().EndFrame }) {
            for (TPaintLink* line : frame->findChildren<TPaintLink*>()) {
                QAccessibleInterface* a = Accessible(line);
                const QString n = line->objectName().mid(9);
                const QString name = a->text(QAccessible::Name);
                if (!IsClickableLine(*line)) {
                    QCOMPARE(a->role(), QAccessible::Graphic);
                    QVERIFY(a->actionInterface()->actionNames().isEmpty());
                    continue;
                }
                ++lines;
                QCOMPARE(a->role(), QAccessible::CheckBox);
                const QRegularExpression form(
                    QStringLiteral("^Линия %1: из «[XY][0-9k]»((, «[XY][0-9k]»)* или "
                                   "«[XY][0-9k]»)? в «[XY][0-9k]»$")
                        .arg(n));
                QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
                QVERIFY(a->state().checkable);
                QVERIFY(!a->state().checked);
                QVERIFY(a->state().focusable);
                const QStringList actions = a->actionInterface()->actionNames();
                QCOMPARE(actions, QStringList { QAccessibleActionInterface::toggleAction() });

                const int right = RightMarksOf(upper, false) + RightMarksOf(lower, true);
                const int wrong = WrongMarksOf(upper, false) + WrongMarksOf(lower, true);
                const int ends = testsupport::TheExercise().EndLinkMarks();
                a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QVERIFY(line->Check());
                QVERIFY(a->state().checked);
                QCOMPARE(RightMarksOf(upper, false) + RightMarksOf(lower, true)
                        + WrongMarksOf(upper, false) + WrongMarksOf(lower, true)
                        + testsupport::TheExercise().EndLinkMarks(),
                    right + wrong + ends + 1);
                a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QVERIFY(!line->Check());
                QVERIFY(!a->state().checked);
            }
        }
        QVERIFY(lines >= 5);
    }

    // Every line of every scheme comes from a vertex and leads into one.
    void everyLineNamed()
    {
        const QRegularExpression form(QStringLiteral(
            "^Линия [0-9]+: из «[XY][0-9k]»((, «[XY][0-9k]»)* или «[XY][0-9k]»)? в «[XY][0-9k]»$"));
        for (int upper = 0; upper < 10; ++upper) {
            for (int lower = 0; lower < 10; ++lower) {
                const FlowGraph scheme = SchemeFlow(upper, lower);
                for (const FlowLine& line : scheme.lines) {
                    const QString name = SpokenLineName(scheme, line.frame, line.line);
                    QVERIFY2(form.match(name).hasMatch(),
                        qPrintable(QStringLiteral("%1%2: %3").arg(upper).arg(lower).arg(name)));
                }
            }
        }
    }

    // Names that the drawing fixes: the entry line from "Y0", a branch into
    // an operator, a line that joins another line's middle, the lower
    // fragment's entry below several ways, the end line.
    void lineNames_data()
    {
        QTest::addColumn<int>("frame"); // 1 upper, 2 lower, 3 end
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry") << 1 << 1 << "Линия 1: из «Y0» в «Y1»";
        QTest::newRow("branch") << 1 << 4 << "Линия 4: из «X1» в «Y2»";
        QTest::newRow("joins a line") << 2 << 11 << "Линия 11: из «Y8» в «X3»";
        QTest::newRow("below a junction") << 2 << 1 << "Линия 1: из «Y2», «Y3» или «Y4» в «Y5»";
        QTest::newRow("end") << 3 << 1 << "Линия 1: из «X4» или «Y6» в «Yk»";
    }

    void lineNames()
    {
        QFETCH(int, frame);
        QFETCH(int, line);
        QFETCH(QString, name);
        WindowFixture f;
        ShowVariant(f.form.get(), 0, 1);
        TFrame* frames[] = { nullptr, testsupport::TheExercise().UpperFrames[0],
            testsupport::TheExercise().LowerFrames[1], testsupport::TheExercise().EndFrame };
        QCOMPARE(Name(frames[frame]->Link(line)), name);
    }

    void vertices()
    {
        WindowFixture f;
        ShowVariant(f.form.get(), 0, 0);
        const struct {
            QWidget* frame;
            const char* control;
            QString name;
        } cases[] = {
            { testsupport::TheExercise().StartFrame, "PaintOval1",
                QStringLiteral("Начальная вершина Y0") },
            { testsupport::TheExercise().UpperFrames[0], "PaintKvadrat1",
                QStringLiteral("Операторная вершина Y1") },
            { testsupport::TheExercise().UpperFrames[0], "PaintRomb2",
                QStringLiteral("Условная вершина X2") },
            { testsupport::TheExercise().EndFrame, "PaintOval1",
                QStringLiteral("Конечная вершина Yk") },
        };
        for (const auto& c : cases) {
            auto* control = c.frame->findChild<QWidget*>(QLatin1String(c.control));
            QVERIFY(control);
            QCOMPARE(Accessible(control)->role(), QAccessible::Graphic);
            QCOMPARE(Name(control), c.name);
        }
    }

    // In the Moore exercise a line is a named graphic, no check box; a state
    // label is one, named after its state once uncovered.
    void stateLabels()
    {
        WindowFixture f;
        QVERIFY(f.show());
        ShowVariant(f.form.get(), 3, 7);
        QVERIFY(StartMarking(f.form.get(), false));
        QAccessibleInterface* line = Accessible(testsupport::TheExercise().UpperFrames[3]->Link(1));
        QCOMPARE(line->role(), QAccessible::Graphic);
        QVERIFY(line->actionInterface()->actionNames().isEmpty());

        TMyLabel* label = testsupport::TheExercise().StateLabels[3];
        QAccessibleInterface* a = Accessible(label);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния"));
        QVERIFY(!a->state().checked);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(label->IsUncovered());
        QVERIFY(a->state().checked);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния a3"));
        // The end frame's label reads "a1", as it shows.
        Accessible(testsupport::TheExercise().StateLabels[10])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(
            Name(testsupport::TheExercise().StateLabels[10]), QStringLiteral("Метка состояния a1"));
    }

    // In practice mode a decoy reads as a state label does, and uncovered
    // labels tell what they show, which gives no state away.
    void practiceLabels()
    {
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        QVERIFY(f.show());
        ShowVariant(f.form.get(), 3, 7);
        QVERIFY(StartMarking(f.form.get(), false));
        QVERIFY(!testsupport::PracticeOf(*f.form)->Decoys().empty());
        for (TMyLabel* label : { testsupport::PracticeOf(*f.form)->Decoys().front().data(),
                 testsupport::TheExercise().StateLabels[2].data() }) {
            QAccessibleInterface* a = Accessible(label);
            QCOMPARE(a->role(), QAccessible::CheckBox);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния"));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(a->state().checked);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния ●"));
        }
    }

    // The automaton chosen by its radio button's toggle action, which
    // clicks nothing, enables "Go" as a click does.
    void automatonChosenByItsAction()
    {
        WindowFixture f;
        TForm1* form = f.form.get();
        form->SpeedButton5Click();
        QAccessibleInterface* moore = Accessible(form->RadioButton2);
        QVERIFY(moore->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        moore->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form->RadioButton2->isChecked());
        QVERIFY(form->SpeedButton8->isEnabled());
    }

    // The selector: the arrows named after what they do, the digit boxes by
    // their digit, each shadow caption once.
    void selector()
    {
        WindowFixture f;
        TForm1* form = f.form.get();
        QCOMPARE(Name(form->SpeedButton1), QStringLiteral("Верхний фрагмент: следующий"));
        QCOMPARE(Name(form->SpeedButton4), QStringLiteral("Нижний фрагмент: предыдущий"));
        QCOMPARE(Name(form->SpeedButton7), QStringLiteral("Вариант: следующий"));
        QCOMPARE(Name(form->SpeedButton5), QStringLiteral("Показать"));
        QCOMPARE(Accessible(form->SpeedButton6)->role(), QAccessible::Button);

        form->SpeedButton3Click();
        QAccessibleInterface* lower = Accessible(form->Edit4);
        QCOMPARE(lower->text(QAccessible::Name), QStringLiteral("Нижняя цифра варианта"));
        QCOMPARE(lower->text(QAccessible::Value), QStringLiteral("1"));
        QCOMPARE(lower->valueInterface()->currentValue(), QVariant(1));
        QCOMPARE(Name(form->Edit3), QStringLiteral("Верхняя цифра варианта"));
        QCOMPARE(Accessible(form->Edit3)->text(QAccessible::Value), QStringLiteral("0"));

        QList<QAccessibleInterface*> all;
        Collect(Accessible(form), all);
        QList<QObject*> read;
        for (QAccessibleInterface* a : all)
            read << a->object();
        const std::pair<QLabel*, QLabel*> shadowCaptions[] = { { form->Label1, form->Label2 },
            { form->Label3, form->Label4 }, { form->Label5, form->Label6 },
            { form->Label7, form->Label8 }, { form->Label9, form->Label10 } };
        for (const auto& [coloured, white] : shadowCaptions) {
            QVERIFY2(read.count(coloured) == 1, qPrintable(coloured->objectName()));
            QVERIFY2(!read.contains(white), qPrintable(white->objectName()));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
