/*
 * Lays out one page in fixed sheet units: title, two marked or bare schemes, a table under each,
 * the student line of a task, and footnotes. Draw runs the whole page from top to bottom and
 * leaves the painter's state as it found it. The rows are made as plain lists of strings, filled
 * from the solution for answers and empty for a task, so DrawTable serves both kinds. The
 * positions hang together through the constants: moving kTablesTop or kFootnoteTop changes the
 * room for rows.
 */
#include "answers/SheetPage.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "answers/AnswersLanguage.h"
#include "answers/SchemeRaster.h"
#include "answers/SchemeView.h"
#include "controls/Colors.h"
#include "widgets/Fonts.h"

namespace {

constexpr int kMargin = 28;
// The column widths given to DrawTable must add up to this, as 44 + 44 + 161 + 80 does.
constexpr int kColumnWidth = 329; // a scheme's width; its table has the same
constexpr int kSchemeTitleTop = 66;
// The tables' room ends 8 units above this and the student line's baseline lies 10 above it, so
// both move with it.
constexpr int kFootnoteTop = 1000;
using SheetPage::kRowHeight;
using SheetPage::kTablesTop;

// The sheet's face, named as installed so that an SVG viewer finds it too.
QFont SheetFont(int pixels, bool bold = false)
{
    return ResolvedFont(LayoutFont(QStringLiteral("Arial"), pixels, bold));
}

void DrawCentred(QPainter& painter, const QRect& box, const QString& text, const QFont& font)
{
    painter.setFont(font);
    painter.setPen(Colors::clBlack);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// A table of text cells with a header row, lines between the cells. The rows
// shrink to fit when there are more than the room takes.
void DrawTable(QPainter& painter, QRect room, const QStringList& header,
    const std::vector<int>& widths, const std::vector<QStringList>& rows)
{
    // The header counts as a row. In a room 320 high, 19 rows make 20 lines and 320 / 20 = 16 is
    // capped at 15; 22 rows make 23 lines of 13 units, with the font down from 11 to 10 pixels.
    const int count = int(rows.size()) + 1;
    const int rowHeight = std::min(kRowHeight, room.height() / count);
    const QFont font = SheetFont(std::min(11, rowHeight - 3));
    const QFont bold = SheetFont(std::min(11, rowHeight - 3), true);
    painter.setPen(QPen(Colors::clBlack, 0));
    for (int r = 0; r < count; ++r) {
        const QStringList& cells = r == 0 ? header : rows[r - 1];
        int left = room.left();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRect cell(left, room.top() + r * rowHeight, widths[c], rowHeight);
            painter.setPen(QPen(Colors::clGray, 0));
            painter.drawRect(cell);
            painter.setPen(Colors::clBlack);
            painter.setFont(r == 0 ? bold : font);
            // A row may have fewer cells than there are columns: the frame is drawn and the text
            // left out. The empty lists of EmptyRows become a blank grid this way.
            if (int(c) < cells.size())
                painter.drawText(cell.adjusted(4, 0, -4, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cells[int(c)]);
            left += widths[c];
        }
    }
}

// The order of the cells must follow the header Draw passes: from, to, condition, output. A dash
// shows that a transition has no output, where a blank cell could be taken for an omission.
std::vector<QStringList> MealyRows(const VariantSolution& solution)
{
    std::vector<QStringList> rows;
    for (const MealyTransition& row : solution.mealy) {
        rows.push_back({ row.from, row.to, SheetText(row.condition),
            row.outputs.isEmpty() ? QStringLiteral("—") : row.outputs.join(QLatin1Char(' ')) });
    }
    return rows;
}

// The output is looked up by the state the transition leaves, so it is repeated on every row that
// starts from that state. The columns differ in order from the Mealy table, and so do the widths
// in Draw.
std::vector<QStringList> MooreRows(const VariantSolution& solution)
{
    std::vector<QStringList> rows;
    for (const MooreTransition& row : solution.moore) {
        QString output = solution.mooreOutput(row.from);
        if (output.isEmpty())
            output = QStringLiteral("—");
        rows.push_back({ row.from, output, row.to, SheetText(row.condition) });
    }
    return rows;
}

// A task sheet's grid: as many rows for every variant, room for the
// longest table and a little more.
std::vector<QStringList> EmptyRows(std::size_t solutionRows)
{
    // A solution of up to 17 transitions gives 19 rows; one of 18 would give 20, keeping two
    // spare. Each row is an empty list.
    return std::vector<QStringList>(
        std::max<std::size_t>(SheetPage::kTaskRows, solutionRows + SheetPage::kSpareTaskRows));
}

// «Студент: ____  Группа: ____  Дата: ____» below the tables, the name and
// group filled in where known.
void DrawStudentLine(QPainter& painter, const SheetPage::Student& student)
{
    const QFont font = SheetFont(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int baseline = kFootnoteTop - 10;
    const struct {
        QString label;
        QString value;
        int left;
        int right;
    } fields[] = {
        { QStringLiteral("Студент:"), student.name, kMargin, 420 },
        { QStringLiteral("Группа:"), student.group, 440, 590 },
        { QStringLiteral("Дата:"), QString(), 610, SheetPage::kSize.width() - kMargin },
    };
    for (const auto& field : fields) {
        painter.setPen(Colors::clBlack);
        painter.drawText(QPoint(field.left, baseline), field.label);
        // The rule starts 4 units after the label, so its length depends on the font's metrics,
        // while its right end is fixed.
        const int start = field.left + metrics.horizontalAdvance(field.label) + 4;
        if (!field.value.isEmpty()) {
            // The value starts 2 units into the rule, and the width allowed is 4 less than the
            // rule's, so a long name is cut with an ellipsis 2 units before the end.
            painter.drawText(QPoint(start + 2, baseline - 1),
                metrics.elidedText(field.value, Qt::ElideRight, field.right - start - 4));
        }
        painter.setPen(QPen(Colors::clBlack, 0));
        painter.drawLine(start, baseline + 2, field.right, baseline + 2);
    }
}

void DrawFootnotes(QPainter& painter, const QStringList& notes)
{
    painter.setFont(SheetFont(10));
    painter.setPen(Colors::clBlack);
    int top = kFootnoteTop;
    for (int i = 0; i < notes.size(); ++i) {
        // The number of stars is the note's number: the first gets "*", the third "***".
        const QString text
            = QString(i + 1, QLatin1Char('*')) + QLatin1Char(' ') + SheetText(notes[i]);
        // The room shrinks as top moves down, its lower edge staying at the page's margin: 47
        // units high for the first note.
        const QRect room(kMargin, top, SheetPage::kSize.width() - 2 * kMargin,
            SheetPage::kSize.height() - kMargin - top);
        const QRect used = painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text);
        painter.drawText(room, Qt::AlignLeft | Qt::TextWordWrap, text);
        // The next note starts below the height this one took when wrapped, not at a fixed step.
        top = used.bottom() + 4;
    }
}

} // namespace

namespace SheetPage {

// The caller scales the painter beforehand; everything here is in sheet units. The white ground
// has to come first, as it covers the whole page. student is used for a task only.
void Draw(QPainter& painter, const VariantSolution& solution, Kind kind, SchemeRaster* raster,
    const Student& student)
{
    const bool task = kind == Kind::Task;
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), kSize), Colors::clWhite);
    DrawCentred(painter, QRect(0, kMargin, kSize.width(), 30),
        SheetText(QT_TRANSLATE_NOOP("Sheet", "Вариант №")) + solution.variantText(),
        SheetFont(22, true));

    // The footnotes tell how the sheets treat a vertex: part of the answer,
    // and the convention a task is graded by.
    const QString star = solution.notes.isEmpty() ? QString() : QStringLiteral("*");
    const struct {
        QPoint origin;
        SchemeView::Automaton automaton;
        QString title;
    } columns[] = {
        { kMealyScheme, SchemeView::Automaton::Mealy,
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Автомат Мили")) + star },
        { kMooreScheme, SchemeView::Automaton::Moore,
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Автомат Мура")) + star },
    };
    for (const auto& column : columns) {
        DrawCentred(painter, QRect(column.origin.x(), kSchemeTitleTop, kColumnWidth, 20),
            column.title, SheetFont(15, true));
        // The view lives for one pass of the loop, so each automaton gets its own frames and
        // marks. With Marking::None it holds no state names, and DrawScheme then writes none.
        const SchemeView view(solution, column.automaton,
            task ? SchemeView::Marking::None : SchemeView::Marking::Answer);
        DrawScheme(painter, view, column.origin, raster);
        // A hairline half a unit outside the scheme, so that at no resolution
        // does it cover the scheme's outer pixels.
        painter.setPen(QPen(Colors::clSilver, 0));
        painter.drawRect(QRectF(column.origin, view.size()).adjusted(-0.5, -0.5, 0.5, 0.5));
    }

    // 1000 - 8 - 672 = 320 units, enough for the header and 20 rows at full height.
    const int tableHeight = kFootnoteTop - 8 - kTablesTop;
    DrawTable(painter, QRect(kMealyScheme.x(), kTablesTop, kColumnWidth, tableHeight),
        { SheetText(QT_TRANSLATE_NOOP("Sheet", "Из")), SheetText(QT_TRANSLATE_NOOP("Sheet", "В")),
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Условие")),
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Выход")) },
        { 44, 44, 161, 80 }, task ? EmptyRows(solution.mealy.size()) : MealyRows(solution));
    // The widths follow the Moore order of columns, so the output's 80 comes second and the
    // condition's 161 last.
    DrawTable(painter, QRect(kMooreScheme.x(), kTablesTop, kColumnWidth, tableHeight),
        { SheetText(QT_TRANSLATE_NOOP("Sheet", "Из")),
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Выход")),
            SheetText(QT_TRANSLATE_NOOP("Sheet", "В")),
            SheetText(QT_TRANSLATE_NOOP("Sheet", "Условие")) },
        { 44, 80, 44, 161 }, task ? EmptyRows(solution.moore.size()) : MooreRows(solution));
    if (task)
        DrawStudentLine(painter, student);
    // The notes are drawn on both kinds of sheet, since the star in the titles refers to them on
    // both.
    DrawFootnotes(painter, solution.notes);
    painter.restore();
}

} // namespace SheetPage
