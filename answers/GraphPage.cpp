/*
 * Paints one page for a variant: a title, then the Mealy graph in the upper half and the Moore
 * graph in the lower, each under its caption. Each graph is built from the solution, laid out,
 * then scaled and centred in its half. The result is empty on success, else it names the first
 * graph that could not be laid out; what was painted before that stays on the page.
 */
#include "answers/GraphPage.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

#include "answers/AnswersLanguage.h"
#include "answers/SheetPage.h"
#include "controls/Colors.h"
#include "controls/LayoutFonts.h"
#include "graph/GraphDrawing.h"
#include "graph/GraphLayout.h"
#include "graph/StateGraph.h"

namespace {

constexpr int kMargin = 28;
constexpr int kTitleHeight = 30;
constexpr int kCaptionHeight = 24;
// Small graphs are drawn larger, up to this, so that they fill their half.
constexpr double kLargestScale = 1.4;

void DrawCentred(QPainter& painter, const QRect& box, const QString& text, int pixels)
{
    painter.setFont(LayoutFont(QStringLiteral("Arial"), pixels, true));
    painter.setPen(Colors::clBlack);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

namespace GraphPage {

QString Draw(QPainter& painter, const VariantSolution& solution)
{
    const QSize page = SheetPage::kSize;
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), page), Colors::clWhite);
    DrawCentred(painter, QRect(0, kMargin, page.width(), kTitleHeight),
        SheetText(QT_TRANSLATE_NOOP("Sheet", "Вариант №%1: графы автоматов"))
            .arg(solution.variantText()),
        22);
    // The title takes 28 + 30 units and a gap of 8, so the halves start at 66 and share what is
    // left above the bottom margin.
    const int top = kMargin + kTitleHeight + 8;
    const int half = (page.height() - kMargin - top) / 2;
    const struct {
        Automaton automaton;
        QString title;
    } parts[] = { { Automaton::Mealy, SheetText(QT_TRANSLATE_NOOP("Sheet", "Автомат Мили")) },
        { Automaton::Moore, SheetText(QT_TRANSLATE_NOOP("Sheet", "Автомат Мура")) } };
    QString problem;
    for (int i = 0; i < 2 && problem.isEmpty(); ++i) {
        const QRect part(kMargin, top + i * half, page.width() - 2 * kMargin, half);
        DrawCentred(painter, QRect(part.left(), part.top(), part.width(), kCaptionHeight),
            parts[i].title, 15);
        const StateGraph graph = SolutionGraph(solution, parts[i].automaton);
        const GraphGeometry geometry = LayOutGraph(graph);
        // Leaving here comes before the inner save(), so the restore() after the loop still
        // matches the outer one.
        if (!geometry.ok()) {
            problem = QCoreApplication::translate(
                "GraphPage", "the %1 graph of variant %2 has no layout: %3")
                          .arg(AutomatonName(parts[i].automaton), solution.variantText(),
                              geometry.error);
            break;
        }
        const QRectF room = QRectF(part).adjusted(0, kCaptionHeight + 4, 0, -8);
        // The tightest limit wins, which keeps the proportions: a 300 by 300 graph in a room of
        // 600 by 300 gets min(1.4, 2, 1) = 1.
        const double scale = std::min({ kLargestScale, room.width() / geometry.bounds.width(),
            room.height() / geometry.bounds.height() });
        const QSizeF drawn = geometry.bounds.size() * scale;
        painter.save();
        // Moved before scaling, so that the offset is in page units and is not itself scaled.
        painter.translate(room.center() - QPointF(drawn.width() / 2, drawn.height() / 2));
        painter.scale(scale, scale);
        DrawGraph(painter, graph, geometry);
        painter.restore();
    }
    painter.restore();
    return problem;
}

} // namespace GraphPage
