/*
 * Builds a dialog holding one HTML text in which each rule is followed by a picture of a marked
 * fragment. The pictures are drawn while the dialog is constructed: each table entry gives a digit
 * and an automaton, the variant is solved, an unshown frame is rendered into an image, and state
 * names are painted over it. The constructor stores each image in the text's document under a
 * generated name, and the HTML refers to it by that name.
 */
#include "window/MarkingRulesWindow.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

#include "catalogue/StateLabelCells.h"
#include "controls/Colors.h"
#include "controls/PaintLink.h"
#include "fragments/GSA.h"
#include "solution/Solution.h"

namespace {

// The pictures' state names stand as the program's name tags do: 7 px
// beside the line's middle.
constexpr int kNameGap = 7;
constexpr int kNameRoom = 20;

struct Example {
    const char* rule; // HTML of the rule
    int digit;
    bool moore;
    const char* picture; // what the picture shows, for a screen reader
};

// Shown in this order, and each automaton's heading sits inside its first entry, so moving entries
// moves the headings too. The captions name particular vertices and states, so a changed digit
// needs a changed text.
const Example kExamples[] = {
    { "<h3>Автомат Мили</h3>"
      "<p><b>1.</b> Вход вершины, следующей за начальной вершиной «Y0», и вход конечной "
      "вершины «Yk» отмечаются одним символом a1.</p>"
      "<p><b>2.</b> Отмечается вход каждой вершины, следующей за операторной вершиной. "
      "Отметка — галочка на линии, которая ведёт ко входу этой вершины.</p>"
      "<p><b>3.</b> Разные входы получают разные символы a2, a3, … сверху вниз по схеме.</p>",
        0, false,
        "Пример: фрагмент 0. Отмечены линия входа фрагмента (a1, после «Y0») и линия от «Y1» "
        "ко входу «X1» (a2); линии от условных вершин не отмечены." },
    { "<p><b>4.</b> Вход получает одну отметку, сколько бы линий к нему ни сходилось. "
      "Она стоит на линии от предшествующей вершины основного потока, никогда на линии "
      "возврата, которая идёт снизу вверх.</p>",
        1, false,
        "Пример: фрагмент 1. Линия возврата от «Y4» ко входу «X1» не отмечена; отмечены линии "
        "после «Y0», после «Y1» и после «Y3»." },
    { "<p><b>5.</b> Где линии сливаются перед вершиной у входа фрагмента, отметка стоит выше "
      "слияния, на линии входа фрагмента, а не на линии ниже слияния. Операторная вершина, "
      "после которой схема уходит к краю фрагмента, отмечается на линии входа следующего "
      "фрагмента или конца схемы.</p>",
        3, false,
        "Пример: фрагмент 3. Отмечена линия входа фрагмента выше слияния; линия ниже слияния и "
        "линия возврата от «Y2» не отмечены." },
    { "<h3>Автомат Мура</h3>"
      "<p><b>1.</b> Начальная и конечная вершины отмечаются одним состоянием a1.</p>"
      "<p><b>2.</b> Каждая операторная вершина получает своё состояние a2, a3, …, даже если у "
      "двух вершин одна подпись. Условные вершины (ромбы) состояния не получают.</p>",
        0, true,
        "Пример: фрагмент 0. Операторные вершины «Y1» … «Y4» отмечены состояниями a2 … a5; "
        "у ромбов «X1» и «X2» меток нет." },
    { "<p><b>3.</b> Прямоугольник «X2» во фрагменте 2 назван как условие: он проходной, не "
      "выдаёт выхода и состояния не получает.</p>",
        2, true,
        "Пример: фрагмент 2. Операторные вершины отмечены состояниями; у прямоугольника «X2» и "
        "у ромбов меток нет." },
};

} // namespace

QImage MarkedFragmentPicture(int digit, bool moore)
{
    // The digit goes in as the variant's first digit; the zero only completes the pair, since the
    // Mealy branch keeps upper marks alone.
    const VariantSolution solution = SolveVariant(digit, 0);
    // A frame of its own (its lines tickable whatever the exercise on
    // display), never shown and never clicked, so the exercise's frames and
    // their counters stay as they are.
    const std::unique_ptr<TFragmentFrame> frame(CreateFragment(digit, false, nullptr));
    if (!frame)
        return {};
    std::vector<std::pair<QPoint, QString>> names;
    if (!moore) {
        for (const MealyMark& mark : solution.marks) {
            TPaintLink* line = mark.part == SchemePart::Upper ? frame->Link(mark.line) : nullptr;
            if (!line)
                continue;
            // The tick is set on the frame's own control, so render() draws it along with the
            // scheme.
            line->setCheck(true);
            const QRect r = line->geometry();
            names.push_back({ QPoint(r.center().x() + kNameGap, r.center().y()), mark.state });
        }
    } else {
        // Here n is both the state's number and its column in the label cells. Starting at 2
        // leaves out a1, and a number absent from the solution adds no name.
        for (int n = 2; n <= 5; ++n) {
            for (const MooreState& state : solution.states) {
                if (state.state == StateName(n))
                    names.push_back({ QPoint(StateLabelLeft[digit][n], StateLabelTop[digit][n] + 6),
                        state.state });
            }
        }
    }
    // Room on the right for a state name beside the rightmost vertex, which
    // the scheme puts on the next frame's ground.
    QImage image(frame->size() + QSize(kNameRoom, 0), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the strip right of the frame is not covered by
    // render().
    image.fill(Colors::clWindow);
    frame->render(&image);
    // Opened after render(), which paints on the image itself: an image takes one painter at a
    // time, and the names must lie on top.
    QPainter painter(&image);
    painter.setFont(frame->font());
    painter.setPen(Colors::clRed);
    // drawText() takes the baseline, so the name drops by half the ascent to centre on its point:
    // an ascent of 12 lowers it by 6.
    for (const auto& [at, name] : names)
        painter.drawText(at + QPoint(0, painter.fontMetrics().ascent() / 2), name);
    return image;
}

MarkingRulesWindow::MarkingRulesWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MarkingRulesWindow"));
    setWindowTitle(QStringLiteral("Правила разметки"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("MarkingRulesText"));
    m_text->setAccessibleName(QStringLiteral("Правила разметки"));
    // A click on a link must not replace the rules with another document.
    m_text->setOpenLinks(false);
    QString html;
    int index = 0;
    for (const Example& example : kExamples) {
        const QUrl url(QStringLiteral("example%1.png").arg(index++));
        m_text->document()->addResource(
            QTextDocument::ImageResource, url, MarkedFragmentPicture(example.digit, example.moore));
        // The picture's description serves twice, as alt text and as the visible caption. It is
        // escaped because it lands inside a quoted attribute, while the rule is HTML already and
        // goes in as it is.
        html += QString::fromUtf8(example.rule)
            + QStringLiteral("<p><img src=\"%1\" alt=\"%2\"></p><p><i>%2</i></p>")
                  .arg(url.toString(), QString::fromUtf8(example.picture).toHtmlEscaped());
    }
    m_text->setHtml(html);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Закрыть"));
    // Close has the reject role, so the button ends the dialog by the same path as Esc.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(560, 640);
    // The text takes the focus from the start, so the arrow and page keys scroll it at once.
    m_text->setFocus();
}
