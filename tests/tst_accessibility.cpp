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

#include "catalogue/Catalogue.h"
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

// A way's end as a line's name speaks of it: a caption, told apart by the
// way into it where its frame repeats it, and a condition's exit.
const QString kSource = QStringLiteral("«[XY][0-9k]»( \\(после [^()]+\\))?( по «(Да|Нет)»)?");
const QRegularExpression kLineName(QStringLiteral("^Линия [0-9]+: из %1((, %1)* или %1)? в "
                                                  "«[XY][0-9k]»( \\(после [^()]+\\))?$")
                                       .arg(kSource));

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
                QVERIFY2(name.startsWith(QStringLiteral("Линия %1: ").arg(n)), qPrintable(name));
                QVERIFY2(kLineName.match(name).hasMatch(), qPrintable(name));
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

    // Every line of every scheme comes from a vertex and leads into one; a
    // way out of a condition vertex names its exit, and no two lines a
    // student may tick in one scheme have the same name.
    void everyLineNamed()
    {
        for (int upper = 0; upper < 10; ++upper) {
            for (int lower = 0; lower < 10; ++lower) {
                const FlowGraph scheme = SchemeFlow(upper, lower);
                const FrameLayout* layouts[] = { &StartLayout(), &FragmentLayout(upper, false),
                    &FragmentLayout(lower, true), &EndLayout() };
                QSet<QString> clickable;
                for (const FlowLine& line : scheme.lines) {
                    const QString name = SpokenLineName(scheme, line.frame, line.line);
                    const QString where
                        = QStringLiteral("%1%2: %3").arg(upper).arg(lower).arg(name);
                    QVERIFY2(kLineName.match(name).hasMatch(), qPrintable(where));
                    const FlowNode& from = scheme.nodes[line.from];
                    if (from.kind == NodeKind::Condition) {
                        const QRegularExpression exit(
                            QStringLiteral(" из «%1»( \\(после [^()]+\\))? по «%2»")
                                .arg(QString::fromStdString(from.caption),
                                    line.branch == Branch::Yes ? QStringLiteral("Да")
                                                               : QStringLiteral("Нет")));
                        QVERIFY2(exit.match(name).hasMatch(), qPrintable(where));
                    }
                    for (const ControlLayout& row : layouts[line.frame]->controls) {
                        if (row.isClickable() && row.lineNumber() == line.line) {
                            const QString way = name.mid(name.indexOf(QLatin1Char(':')));
                            QVERIFY2(!clickable.contains(way), qPrintable(where));
                            clickable.insert(way);
                        }
                    }
                }
                QVERIFY(clickable.size() >= 5);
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
        QTest::newRow("branch") << 1 << 4 << "Линия 4: из «X1» по «Нет» в «Y2»";
        QTest::newRow("the other branch") << 1 << 5 << "Линия 5: из «X1» по «Да» в «X2»";
        QTest::newRow("joins a line") << 2 << 11 << "Линия 11: из «Y8» в «X3»";
        QTest::newRow("below a junction") << 2 << 1 << "Линия 1: из «Y2», «Y3» или «Y4» в «Y5»";
        QTest::newRow("end") << 3 << 1 << "Линия 1: из «X4» по «Нет» или «Y6» в «Yk»";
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
            { testsupport::TheExercise().LowerFrames[0], "PaintKvadrat2",
                QStringLiteral("Операторная вершина Y6") },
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

    // Variant 62 repeats a caption in its upper fragment and has fragment 2's
    // rectangle below: every vertex and line sits in its frame's named group,
    // the repeated «Y2» is told apart by the way in, the rectangle reads as
    // one, and a line without a click that repeats a check box's way is out
    // of the reading order.
    void groupsOfTheScheme()
    {
        WindowFixture f;
        QVERIFY(f.show());
        ShowVariant(f.form.get(), 6, 2);
        QVERIFY(StartMarking(f.form.get(), true));
        const std::pair<TFrame*, QString> groups[] = {
            { TheExercise().StartFrame, QStringLiteral("Начало") },
            { TheExercise().UpperFrames[6], QStringLiteral("Верхний фрагмент 6") },
            { TheExercise().LowerFrames[2], QStringLiteral("Нижний фрагмент 2") },
            { TheExercise().EndFrame, QStringLiteral("Конец") },
        };
        QStringList read;
        for (const auto& [frame, name] : groups) {
            QAccessibleInterface* group = Accessible(frame);
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), name);
            QCOMPARE(group->parent()->object(), frame->parentWidget());
            for (int i = 0; i < group->childCount(); ++i) {
                QAccessibleInterface* child = group->child(i);
                QCOMPARE(group->indexOfChild(child), i);
                QCOMPARE(child->parent()->object(), frame);
                read << name + QStringLiteral(" / ") + child->text(QAccessible::Name);
            }
        }
        const QString kept[] = {
            QStringLiteral("Верхний фрагмент 6 / Операторная вершина Y2 (после «X1» по «Нет»)"),
            QStringLiteral("Верхний фрагмент 6 / Операторная вершина Y2 (после «X2» по «Да»)"),
            QStringLiteral("Верхний фрагмент 6 / Линия 5: из «X1» по «Да» в «Y3»"),
            QStringLiteral("Верхний фрагмент 6 / Линия 12: из «Y2» (после «X1» по «Нет») в «Y5»"),
            QStringLiteral("Верхний фрагмент 6 / Линия 11: из «Y2» (после «X2» по «Да») в «Y5»"),
            QStringLiteral("Нижний фрагмент 2 / Прямоугольник «X2»"),
            QStringLiteral("Нижний фрагмент 2 / Линия 17: из «X2» в «Yk»"),
            QStringLiteral("Конец / Линия 1: из «X2» или «Y6» в «Yk»"),
            QStringLiteral("Конец / Конечная вершина Yk"),
        };
        for (const QString& name : kept)
            QVERIFY2(read.count(name) == 1, qPrintable(name));
        // Line 6 repeats line 5's way, lower line 16 line 17's, lower 13 the
        // end line's, upper 13 the lower fragment's entry: left out.
        const QString left[] = {
            QStringLiteral("Верхний фрагмент 6 / Линия 6: из «X1» по «Да» в «Y3»"),
            QStringLiteral("Нижний фрагмент 2 / Линия 16: из «X2» в «Yk»"),
            QStringLiteral("Нижний фрагмент 2 / Линия 13: из «X2» или «Y6» в «Yk»"),
            QStringLiteral("Верхний фрагмент 6 / Линия 13: из «Y2» (после «X2» по «Да») или «Y2» "
                           "(после «X1» по «Нет») в «Y5»"),
        };
        for (const QString& name : left)
            QVERIFY2(!read.contains(name), qPrintable(name));
        // The line left out is still what it was to a reader who reaches it.
        QCOMPARE(Accessible(TheExercise().UpperFrames[6]->Link(6))->role(), QAccessible::Graphic);
    }

    // After a right practice check each ticked line tells its state, and the
    // red name tags beside the ticks are not read a second time.
    void ticksTellTheirStatesAfterARightCheck()
    {
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        QVERIFY(f.show());
        ShowVariant(f.form.get(), 3, 7);
        QVERIFY(StartMarking(f.form.get(), true));
        const VariantSolution solution = SolveVariant(3, 7);
        TFrame* frames[] = { nullptr, TheExercise().UpperFrames[3], TheExercise().LowerFrames[7],
            TheExercise().EndFrame };
        for (const MealyMark& mark : solution.marks)
            Accessible(frames[int(mark.part)]->Link(mark.line))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::toggleAction());
        const MealyMark& first = solution.marks.front();
        QVERIFY(
            !Name(frames[int(first.part)]->Link(first.line)).contains(QStringLiteral("состояние")));
        QTest::mouseClick(f.form->SpeedButton9, Qt::LeftButton);
        QVERIFY(PracticeOf(*f.form)->isOver() && PracticeOf(*f.form)->markedRight());
        for (const MealyMark& mark : solution.marks) {
            const QString name = Name(frames[int(mark.part)]->Link(mark.line));
            QVERIFY2(
                name.endsWith(QStringLiteral("» — состояние ") + mark.state), qPrintable(name));
        }
        QVERIFY(!PracticeOf(*f.form)->nameTags().empty());
        for (TFrame* frame : { frames[1], frames[2], frames[3] }) {
            QAccessibleInterface* group = Accessible(frame);
            for (int i = 0; i < group->childCount(); ++i)
                QVERIFY(!qobject_cast<QLabel*>(group->child(i)->object()));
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
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния у «Y2»"));
        QVERIFY(!a->state().checked);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(label->IsUncovered());
        QVERIFY(a->state().checked);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Метка состояния a3 у «Y2»"));
        // The end frame's label reads "a1", as it shows, beside "Yk".
        Accessible(testsupport::TheExercise().StateLabels[10])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(Name(testsupport::TheExercise().StateLabels[10]),
            QStringLiteral("Метка состояния a1 у «Yk»"));
    }

    void labelsNamedByTheirVertex_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("practice");
        for (const int variant : { 5, 20, 37, 62 }) {
            QTest::addRow("%02d, exam", variant) << variant << false;
            QTest::addRow("%02d, practice", variant) << variant << true;
        }
    }

    // Every label of the Moore exercise, decoys included, is named by the
    // vertex it stands beside (the state's vertex in the solution for a
    // state label), and no two have the same name, covered or uncovered.
    void labelsNamedByTheirVertex()
    {
        QFETCH(int, variant);
        QFETCH(bool, practice);
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(
            nullptr, practice ? ExerciseMode::Practice : ExerciseMode::Exam);
        QVERIFY(f.show());
        ShowVariant(f.form.get(), variant / 10, variant % 10);
        QVERIFY(StartMarking(f.form.get(), false));
        const VariantSolution solution = SolveVariant(variant / 10, variant % 10);
        QList<TMyLabel*> labels;
        for (int n = 1; n <= 10; ++n) {
            TMyLabel* label = TheExercise().StateLabels[n];
            labels << label;
            for (const MooreState& state : solution.states) {
                if (state.state != StateName(n == 10 ? 1 : n))
                    continue;
                const QString caption = (n == 10 ? state.end : state.vertex).caption;
                QVERIFY2(
                    Name(label).startsWith(QStringLiteral("Метка состояния у «%1»").arg(caption)),
                    qPrintable(Name(label)));
            }
        }
        if (practice) {
            QVERIFY(!PracticeOf(*f.form)->decoys().empty());
            for (TMyLabel* decoy : PracticeOf(*f.form)->decoys())
                labels << decoy;
        }
        const QRegularExpression form(QStringLiteral(
            "^Метка состояния( \\S+)? у (прямоугольника )?«[XY][0-9k]»( \\(после [^()]+\\))?$"));
        for (const bool uncovered : { false, true }) {
            QSet<QString> names;
            for (TMyLabel* label : labels) {
                if (uncovered)
                    Accessible(label)->actionInterface()->doAction(
                        QAccessibleActionInterface::toggleAction());
                const QString name = Name(label);
                QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
            }
        }
    }

    // In practice mode a decoy reads as a state label does, by its vertex,
    // and uncovered labels tell what they show, which gives no state away.
    void practiceLabels()
    {
        WindowFixture f(false);
        f.form = std::make_unique<TForm1>(nullptr, ExerciseMode::Practice);
        QVERIFY(f.show());
        ShowVariant(f.form.get(), 3, 7);
        QVERIFY(StartMarking(f.form.get(), false));
        QVERIFY(!testsupport::PracticeOf(*f.form)->decoys().empty());
        const std::pair<TMyLabel*, QString> labels[] = {
            { testsupport::PracticeOf(*f.form)->decoys().front().data(), QStringLiteral("X1") },
            { testsupport::TheExercise().StateLabels[2].data(), QStringLiteral("Y1") },
        };
        for (const auto& [label, vertex] : labels) {
            QAccessibleInterface* a = Accessible(label);
            QCOMPARE(a->role(), QAccessible::CheckBox);
            QCOMPARE(
                a->text(QAccessible::Name), QStringLiteral("Метка состояния у «%1»").arg(vertex));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(a->state().checked);
            QCOMPARE(
                a->text(QAccessible::Name), QStringLiteral("Метка состояния ● у «%1»").arg(vertex));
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
