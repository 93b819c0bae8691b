#include "window/Practice.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QShortcut>

#include <algorithm>
#include <optional>

#include "controls/Colors.h"
#include "controls/LayoutFonts.h"
#include "controls/PaintLink.h"
#include "graph/GraphStyle.h"
#include "labels/DecoyLabels.h"
#include "labels/FramePlaces.h"
#include "labels/MyLabel.h"
#include "labels/NameBeside.h"
#include "widgets/LabelText.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Panel.h"
#include "widgets/SpeedButton.h"
#include "window/Exercise.h"
#include "window/KeyboardMarking.h"
#include "window/LayoutButtons.h"
#include "window/MarkExplanations.h"
#include "window/MarkingRulesWindow.h"
#include "window/MealyJudge.h"
#include "window/PracticeSession.h"
#include "window/TransitionTableWindow.h"
#include "window/Unit1.h"

namespace {

// A Mealy state name stands beside its tick as on the answer sheets
// (NameBesideTick), then on the nearest bare ground within reach.
constexpr int kNameReach = 12;

// Where «Новый вариант» stands in Panel5 after the exercise: below EXIT,
// level with "OK". The row below stays free for more buttons of the end.
const QRect kNewVariantBounds { 296, 80, 121, 25 };
// «Повторить», at the end: where "Go" stood, between the attempts and EXIT.
const QRect kRepeatBounds { 184, 44, 105, 25 };
// «Правила разметки», throughout: above EXIT, right of the panel's title.
const QRect kRulesBounds { 296, 8, 121, 25 };
// «Решено верно: R из D»: below «Новый вариант».
const QRect kDoneCountBounds { 296, 106, 140, 14 };
// «Таблица переходов», after a right marking: below the attempts, left of
// "OK".
const QRect kTransitionTableBounds { 16, 94, 150, 22 };

// Lines are PaintLink1 ... PaintLink21.
constexpr int kLastLine = 21;

// «Верхний фрагмент: лишних отметок — N, не хватает — M.», a zero count left
// out; empty when the part has no fault.
QString FragmentFault(const QString& part, const PartMarks& marks)
{
    QStringList counts;
    if (!marks.extra.empty())
        counts << QCoreApplication::translate("Practice", "лишних отметок — %1")
                      .arg(marks.extra.size());
    if (!marks.missed.empty())
        counts
            << QCoreApplication::translate("Practice", "не хватает — %1").arg(marks.missed.size());
    if (counts.isEmpty())
        return {};
    return part + QStringLiteral(": ") + counts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

constexpr SchemePart kMarkedParts[] = { SchemePart::Upper, SchemePart::Lower, SchemePart::End };

// Practice's message boxes speak the student's language; the exam keeps its
// own titles.
const QString kErrorTitle = QStringLiteral("Ошибка");
const QString kResultTitle = QStringLiteral("Результат");
const QString kUnchanged = QStringLiteral("Разметка не изменилась с прошлой проверки.");

// The legend under the attempts, after a failed check: one line across
// Panel5 below "OK".
const QRect kLegendBounds { 16, 106, 275, 14 };

// n of PaintLink<n>.
int LineNumber(const TPaintLink* line)
{
    return line->objectName().mid(int(qstrlen("PaintLink"))).toInt();
}

// The part of the scheme a frame on display shows.
std::optional<SchemePart> PartOf(const Exercise& exercise, const QWidget* frame)
{
    for (SchemePart part : kMarkedParts) {
        if (frame && exercise.frameOf(part) == frame)
            return part;
    }
    return std::nullopt;
}

// The vertex a decoy stands beside: the nearest that gets no state in the
// decoy's frame.
const StatelessVertex* VertexOfDecoy(
    const Exercise& exercise, const VariantSolution& solution, const TMyLabel* decoy)
{
    const std::optional<SchemePart> part = PartOf(exercise, decoy->parentWidget());
    const StatelessVertex* best = nullptr;
    int bestGap = 0;
    for (const StatelessVertex& vertex : solution.stateless) {
        if (!part || vertex.part != *part)
            continue;
        const QRect r = decoy->geometry();
        const int dx
            = std::max({ 0, vertex.rect.left() - r.right(), r.left() - vertex.rect.right() });
        const int dy
            = std::max({ 0, vertex.rect.top() - r.bottom(), r.top() - vertex.rect.bottom() });
        if (!best || dx + dy < bestGap) {
            best = &vertex;
            bestGap = dx + dy;
        }
    }
    return best;
}

} // namespace

PracticeMode::PracticeMode(TForm1* form)
    : m_form(form)
{
}

// The student's rows go with the exercise.
PracticeMode::~PracticeMode() { delete m_table; }

const VariantSolution& PracticeMode::solution() const { return m_form->Exercise().Solution; }

bool PracticeMode::isState(int n) const
{
    const QString name = StateName(n == 10 ? 1 : n);
    const std::vector<MooreState>& states = solution().states;
    return std::any_of(
        states.begin(), states.end(), [&](const MooreState& state) { return state.state == name; });
}

void PracticeMode::contentCreated()
{
    PracticeSession& session = PracticeSession::of(m_form);
    if (session.startOn) {
        m_form->SelectDigits(*session.startOn / 10, *session.startOn % 10);
        session.startOn.reset();
    }
    m_rulesButton = MakeTextButton(m_form->Panel5, QStringLiteral("RulesButton"), kRulesBounds,
        QStringLiteral("Правила разметки"), LayoutFont(QStringLiteral("Arial"), 11, true),
        Colors::clBlue, false);
    m_rulesButton->setToolTip(QStringLiteral("Правила разметки курса с примерами (F1)"));
    m_rulesButton->show();
    QObject::connect(m_rulesButton, &QToolButton::clicked, m_form, [this] { openRules(); });
    // F1 anywhere in the window; the shortcut goes with the content.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), m_form->Panel5);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, m_form, [this] { openRules(); });
    showDoneCount();
}

void PracticeMode::openRules()
{
    PracticeSession& session = PracticeSession::of(m_form);
    // A window of its own, not the main window's child: the main window's
    // Escape presses EXIT, which must not reach a student closing the rules.
    if (!session.rules)
        session.rules = new MarkingRulesWindow();
    session.rules->show();
    session.rules->raise();
    session.rules->activateWindow();
}

void PracticeMode::showDoneCount()
{
    const PracticeSession& session = PracticeSession::of(m_form);
    if (session.done == 0)
        return;
    if (!m_doneCount) {
        m_doneCount = new QLabel(m_form->Panel5);
        m_doneCount->setObjectName(QStringLiteral("DoneCount"));
        m_doneCount->setTextFormat(Qt::PlainText);
        m_doneCount->setGeometry(kDoneCountBounds);
        m_doneCount->setFont(LayoutFont(QStringLiteral("Arial"), 11, true));
    }
    m_doneCount->setText(
        QStringLiteral("Решено верно: %1 из %2").arg(session.right).arg(session.done));
    m_doneCount->show();
}

void PracticeMode::markingStarted()
{
    Exercise& exercise = m_form->Exercise();
    PracticeSession& session = PracticeSession::of(m_form);
    session.lastVariant = exercise.ShownUpper * 10 + exercise.ShownLower;
    session.deck.markHad(session.lastVariant);
    if (exercise.MealyMode()) {
        // A tick clicked again is the student's plain red one: its reason
        // goes with its colour.
        for (SchemePart part : kMarkedParts) {
            if (const TFrame* frame = exercise.frameOf(part)) {
                for (TPaintLink* line : frame->ClickableLines())
                    QObject::connect(line, &TPaintLinkBase::OnClick, line,
                        [line] { ClearMarkExplanation(line); });
            }
        }
        return;
    }
    // The decoys keep clear of the state labels as they are at the end,
    // showing their names.
    for (TMyLabel* decoy : CreateDecoyLabels(exercise.frameOf(SchemePart::Upper),
             exercise.frameOf(SchemePart::Lower), solution().stateless)) {
        m_form->BindLabel(decoy);
        m_decoys.emplace_back(decoy);
    }
    StateLabelSet& labels = exercise.StateLabels;
    // The state labels stand where the exam puts them, placed for their
    // names; until the exercise ends they reveal no more than a decoy does.
    for (int n = 1; n <= 10; ++n) {
        if (!labels[n])
            continue;
        m_stateNames[n] = labels[n]->StateName;
        labels[n]->StateName = kPracticeUncovered;
    }
}

void PracticeMode::labelClick(TMyLabel* label)
{
    if (m_over)
        return;
    // Uncovered, «●» is narrower than the «___» it replaces; the label keeps
    // the rectangle it covered, which is bare ground, so a click where it
    // was covers it again.
    const QSize covered = label->IsUncovered() ? QSize() : label->size();
    ClearMarkExplanation(label);
    label->Toggle();
    if (label->IsUncovered())
        label->resize(label->size().expandedTo(covered));
}

// What the student has marked: every tick of the lines a student marks and
// every uncovered label, decoys included.
QList<bool> PracticeMode::markingNow() const
{
    QList<bool> marks;
    const Exercise& exercise = m_form->Exercise();
    for (SchemePart part : kMarkedParts) {
        if (const TFrame* frame = exercise.frameOf(part)) {
            for (const TPaintLink* line : frame->ClickableLines())
                marks << line->Check();
        }
    }
    for (int n = 1; n <= 10; ++n)
        marks << (exercise.StateLabels[n] && exercise.StateLabels[n]->IsUncovered());
    for (const TMyLabel* decoy : m_decoys)
        marks << (decoy && decoy->IsUncovered());
    return marks;
}

void PracticeMode::check()
{
    if (m_over)
        return;
    // A second look at the same marking costs no attempt.
    const QList<bool> marking = markingNow();
    if (m_checkedMarking && *m_checkedMarking == marking) {
        ShowMessage(MessageKind::Information, kResultTitle, kUnchanged);
        // A tick taken off and put back is red again: the last check's
        // colours come back with its verdict.
        clearFeedback();
        markExtras();
        return;
    }
    m_checkedMarking = marking;
    clearFeedback();
    const bool mealy = m_form->Exercise().MealyMode();
    const Verdict verdict = mealy ? judgeMealy() : judgeMoore();
    if (verdict.right()) {
        ShowMessage(MessageKind::Information, kResultTitle, kMarkingRight);
        showLegend(false);
        if (mealy)
            showNameTags();
        else
            showStateNames();
        endExercise(true);
        return;
    }
    ShowMessage(MessageKind::Error, kErrorTitle,
        kMarkingWrong + QStringLiteral("\n\n") + verdict.faults.join(QLatin1Char('\n')));
    markExtras();
    showLegend(true);
    int& AttemptsLeft = m_form->Exercise().AttemptsLeft;
    --AttemptsLeft;
    m_form->WriteAttemptsLeft();
    if (AttemptsLeft > 0)
        return;
    ShowMessage(MessageKind::Information, kResultTitle, kAttemptsUsedUp);
    showAnswer();
    endExercise(false);
}

PracticeMode::Verdict PracticeMode::judgeMealy() const
{
    Verdict verdict;
    const MealyVerdict marks = JudgeMealyMarking(m_form->Exercise());
    const QString upper
        = FragmentFault(QCoreApplication::translate("Practice", "Верхний фрагмент"), marks.upper);
    const QString lower
        = FragmentFault(QCoreApplication::translate("Practice", "Нижний фрагмент"), marks.lower);
    for (const QString& fault : { upper, lower }) {
        if (!fault.isEmpty())
            verdict.faults << fault;
    }
    // The end frame's one clickable line is its answer line: it can only
    // be missing.
    if (!marks.end.missed.empty())
        verdict.faults << QCoreApplication::translate(
            "Practice", "Конец схемы: не хватает отметки.");
    return verdict;
}

PracticeMode::Verdict PracticeMode::judgeMoore() const
{
    const StateLabelSet& labels = m_form->Exercise().StateLabels;
    int covered = 0;
    int extra = 0;
    for (int n = 1; n <= 10; ++n) {
        const TMyLabel* label = labels[n];
        if (!label)
            continue;
        if (isState(n) && !label->IsUncovered())
            ++covered;
        else if (!isState(n) && label->IsUncovered())
            ++extra;
    }
    for (const TMyLabel* decoy : m_decoys)
        extra += decoy && decoy->IsUncovered();
    Verdict verdict;
    if (covered > 0)
        verdict.faults << QCoreApplication::translate("Practice", "Не открыто меток состояний: %1.")
                              .arg(covered);
    if (extra > 0)
        verdict.faults
            << QCoreApplication::translate("Practice", "Открыто лишних меток: %1.").arg(extra);
    return verdict;
}

void PracticeMode::clearFeedback()
{
    for (SchemePart part : kMarkedParts) {
        const TFrame* frame = m_form->Exercise().frameOf(part);
        for (int n = 1; frame && n <= kLastLine; ++n) {
            if (TPaintLink* line = frame->Link(n)) {
                line->setTickColor(Colors::clRed);
                ClearMarkExplanation(line);
            }
        }
    }
    for (TMyLabel* decoy : m_decoys) {
        ClearMarkExplanation(decoy);
        if (decoy && decoy->IsUncovered())
            decoy->SetFontColor(Colors::clRed);
    }
    for (int n = 1; n <= 10; ++n)
        ClearMarkExplanation(m_form->Exercise().StateLabels[n]);
}

void PracticeMode::showLegend(bool shown)
{
    if (!shown) {
        if (m_legend)
            m_legend->hide();
        return;
    }
    if (!m_legend) {
        m_legend = new QLabel(m_form->Panel5);
        m_legend->setObjectName(QStringLiteral("MarksLegend"));
        m_legend->setTextFormat(Qt::RichText);
        m_legend->setGeometry(kLegendBounds);
        m_legend->setFont(LayoutFont(QStringLiteral("Arial"), 11, false));
        const auto square = [](const QColor& colour, const char* what) {
            return QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                .arg(colour.name(), QString::fromUtf8(what));
        };
        m_legend->setText(square(kExtraMarkColor, "лишняя") + QStringLiteral("&nbsp;&nbsp; ")
            + square(kMissedMarkColor, "пропущенная") + QStringLiteral("&nbsp;&nbsp; ")
            + square(Colors::clRed, "ваша отметка"));
        // The colours said in words, where the squares cannot be seen.
        m_legend->setAccessibleName(kMarksLegend);
        m_legend->setToolTip(kMarksLegend);
    }
    m_legend->show();
}

void PracticeMode::markExtras()
{
    const Exercise& exercise = m_form->Exercise();
    const MealyVerdict marks = JudgeMealyMarking(exercise);
    const std::pair<SchemePart, const PartMarks*> parts[] = { { SchemePart::Upper, &marks.upper },
        { SchemePart::Lower, &marks.lower }, { SchemePart::End, &marks.end } };
    for (const auto& [part, partMarks] : parts) {
        for (TPaintLink* line : partMarks->extra) {
            line->setTickColor(kExtraMarkColor);
            ExplainMark(line, ExplainLine(solution(), part, LineNumber(line)));
        }
    }
    const StateLabelSet& labels = exercise.StateLabels;
    for (int n = 1; n <= 10; ++n) {
        if (labels[n] && !isState(n) && labels[n]->IsUncovered()) {
            labels[n]->SetFontColor(kExtraMarkColor);
            ExplainMark(labels[n], ExplainVertex(solution(), SchemePart::Upper, QString()));
        }
    }
    for (TMyLabel* decoy : m_decoys) {
        if (decoy && decoy->IsUncovered()) {
            decoy->SetFontColor(kExtraMarkColor);
            const StatelessVertex* vertex = VertexOfDecoy(exercise, solution(), decoy);
            ExplainMark(decoy,
                vertex ? ExplainVertex(solution(), vertex->part, vertex->name)
                       : ExplainVertex(solution(), SchemePart::Upper, QString()));
        }
    }
}

void PracticeMode::showAnswer()
{
    if (!m_form->Exercise().MealyMode()) {
        showStateNames();
        return;
    }
    // Shown, not marked: the exercise is over, so nothing judges the
    // marking again.
    const MealyVerdict marks = JudgeMealyMarking(m_form->Exercise());
    const std::pair<SchemePart, const PartMarks*> parts[] = { { SchemePart::Upper, &marks.upper },
        { SchemePart::Lower, &marks.lower }, { SchemePart::End, &marks.end } };
    for (const auto& [part, partMarks] : parts) {
        for (TPaintLink* line : partMarks->missed) {
            line->setCheck(true);
            line->setTickColor(kMissedMarkColor);
            line->setShownAnswer(true);
            ExplainMark(line, ExplainLine(solution(), part, LineNumber(line)), true);
        }
    }
}

void PracticeMode::showStateNames()
{
    const StateLabelSet& labels = m_form->Exercise().StateLabels;
    for (int n = 1; n <= 10; ++n) {
        TMyLabel* label = labels[n];
        if (!label || !isState(n))
            continue;
        label->StateName = m_stateNames[n];
        if (label->IsUncovered()) {
            label->SetFontColor(Colors::clRed);
            label->SetCaption(label->StateName);
        } else {
            label->Toggle();
        }
    }
}

void PracticeMode::showNameTags()
{
    for (const MealyMark& mark : solution().marks) {
        TFrame* frame = m_form->Exercise().frameOf(mark.part);
        TPaintLink* line = frame ? frame->Link(mark.line) : nullptr;
        if (!line)
            continue;
        auto* tag = new QLabel(frame);
        tag->setObjectName(QStringLiteral("StateName_%1").arg(mark.state));
        tag->setTextFormat(Qt::PlainText);
        tag->setMargin(0);
        tag->setIndent(0);
        tag->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = tag->palette();
        pal.setColor(QPalette::WindowText, Colors::clRed);
        tag->setPalette(pal);
        tag->hide(); // no label in its own way while it is placed
        SetCaption(tag, mark.state);
        // Transparent, and on bare ground: it hides nothing of the drawing.
        const FrameGround ground(frame);
        const auto bare = [&ground](const QRect& area) { return ground.isBare(area); };
        const NameSides sides = NameBesideTick(LineCentre(line->geometry()), tag->size());
        const std::optional<QPoint> place = NearestPlaceBeside(
            sides.right.topLeft(), sides.left.topLeft(), tag->size(), kNameReach, bare);
        if (!place) {
            delete tag;
            continue;
        }
        tag->move(*place);
        tag->raise();
        tag->show();
        m_nameTags.emplace_back(tag);
    }
}

void PracticeMode::endExercise(bool right)
{
    m_over = true;
    m_right = right;
    PracticeSession& session = PracticeSession::of(m_form);
    ++session.done;
    session.right += right;
    showDoneCount();
    m_form->Exercise().setMarkingLocked(true);
    showEndButtons();
    // In the focus order where "OK" was, the course's next step first:
    // disabled, "OK" passes the focus on along the order to them, not to
    // EXIT.
    m_form->Keyboard()->joinAfterCheck({ m_tableButton, m_newVariant, m_repeat });
    m_form->SpeedButton9->setEnabled(false);
}

QToolButton* PracticeMode::endButton(
    const QString& name, const QRect& bounds, const QString& text, const QColor& colour)
{
    TSpeedButton* button = MakeTextButton(m_form->Panel5, name, bounds, text,
        LayoutFont(QStringLiteral("Comic Sans MS"), 13, true), colour, false);
    button->show();
    return button;
}

void PracticeMode::showEndButtons()
{
    m_newVariant = endButton(QStringLiteral("NewVariantButton"), kNewVariantBounds,
        QCoreApplication::translate("Practice", "Новый вариант"), Colors::clRed);
    QObject::connect(m_newVariant, &QToolButton::clicked, m_form, [this] { newVariant(); });
    m_repeat = endButton(
        QStringLiteral("RepeatButton"), kRepeatBounds, QStringLiteral("Повторить"), Colors::clRed);
    m_repeat->setToolTip(QStringLiteral("Тот же вариант ещё раз"));
    QObject::connect(m_repeat, &QToolButton::clicked, m_form, [this] { repeat(); });
    // The next step of the course, for a scheme marked right.
    if (m_right) {
        m_tableButton = endButton(QStringLiteral("TransitionTableButton"), kTransitionTableBounds,
            QCoreApplication::translate("Practice", "Таблица переходов"), Colors::clBlue);
        QObject::connect(
            m_tableButton, &QToolButton::clicked, m_form, [this] { openTransitionTable(); });
    }
}

void PracticeMode::openTransitionTable()
{
    if (!m_table) {
        const Automaton automaton
            = m_form->Exercise().MealyMode() ? Automaton::Mealy : Automaton::Moore;
        m_table = new TransitionTableWindow(solution(), automaton, m_form);
        // Beside the scheme, which stays in view with its state names, and
        // below Panel5, whose «Новый вариант» stays in reach.
        const auto global
            = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        m_table->placeBeside(global(m_form->Panel1), global(m_form->Panel5));
        QObject::connect(m_table, &TransitionTableWindow::stateChosen, m_form,
            [this](const QString& state) { showChosenState(state); });
    }
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
}

void PracticeMode::showChosenState(const QString& state)
{
    const auto colourOf = [&](const QString& name) {
        return !state.isEmpty() && name == state ? GraphStyle::kSelected : QColor(Colors::clRed);
    };
    if (m_form->Exercise().MealyMode()) {
        for (const MealyMark& mark : solution().marks) {
            TFrame* frame = m_form->Exercise().frameOf(mark.part);
            if (TPaintLink* line = frame ? frame->Link(mark.line) : nullptr)
                line->setTickColor(colourOf(mark.state));
        }
        for (QLabel* tag : m_nameTags) {
            if (!tag)
                continue;
            QPalette pal = tag->palette();
            pal.setColor(QPalette::WindowText, colourOf(tag->text()));
            tag->setPalette(pal);
        }
        return;
    }
    const StateLabelSet& labels = m_form->Exercise().StateLabels;
    for (int n = 1; n <= 10; ++n) {
        if (TMyLabel* label = labels[n]; label && isState(n) && label->IsUncovered())
            label->SetFontColor(colourOf(label->StateName.trimmed())); // the layout's "a3 "
    }
}

void PracticeMode::newVariant() { startExerciseOn(PracticeSession::of(m_form).deck.next()); }

void PracticeMode::repeat() { startExerciseOn(PracticeSession::of(m_form).lastVariant); }

void PracticeMode::startExerciseOn(int variant)
{
    PracticeSession::of(m_form).startOn = variant;
    // The button that asks for it is part of what goes, and this mode with
    // it.
    TForm1* form = m_form;
    QMetaObject::invokeMethod(
        form, [form] { form->StartNewExercise(); }, Qt::QueuedConnection);
}

bool PracticeMode::mayClose()
{
    const bool marking = m_form->Exercise().Marking != MarkingKind::None && !m_over;
    if (!marking && !(m_table && m_table->hasRows()))
        return true;
    return AskQuestion(kPracticeTitle, kQuitPractice);
}
