/*
 * Gives the benchmark plain Qt counterparts of the scheme's controls: a bare window with panels, a
 * tree of empty widgets and a recorded drawing. WidgetTreeShape::of and SchemeDrawing::of each
 * walk a real panel, taking its frames that are not hidden and their direct children. After that
 * rebuild() and paint() work from the record and do not ask the controls again. The tree keeps a
 * child's place relative to its container, while the drawing moves it to the panel's coordinates.
 */
#include "bench/Floors.h"

#include <QFrame>
#include <QPainter>
#include <QPalette>

#include "controls/PaintKvadrat.h"
#include "controls/PaintLink.h"
#include "controls/PaintOval.h"
#include "controls/PaintRomb.h"

std::unique_ptr<QWidget> CreateBareWindow(QSize size, const std::vector<PanelPlace>& panels)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    for (const PanelPlace& place : panels) {
        auto* panel = new QFrame(window.get());
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, place.color);
        panel->setPalette(pal);
        // A child widget does not fill its own background by default, so without this the panel's
        // colour would not be painted.
        panel->setAutoFillBackground(true);
        panel->setGeometry(place.geometry);
    }
    return window;
}

// The panel itself is not counted: two containers with 3 and 0 children give 1 + 3 + 1 + 0 = 5.
int WidgetTreeShape::widgetCount() const
{
    int count = 0;
    for (const Container& c : containers)
        count += 1 + int(c.children.size());
    return count;
}

WidgetTreeShape WidgetTreeShape::of(const QWidget* panel)
{
    WidgetTreeShape shape;
    for (const QWidget* frame : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() rather than isVisible(), so a panel that is not on screen yet still yields
        // its frames.
        if (frame->isHidden())
            continue;
        Container c { frame->geometry(), {} };
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            c.children.push_back(child->geometry());
        shape.containers.push_back(std::move(c));
    }
    return shape;
}

// Only records the panel and the shape; the widgets come with the first rebuild().
PlainWidgetTree::PlainWidgetTree(QWidget* panel, WidgetTreeShape shape)
    : m_panel(panel)
    , m_shape(std::move(shape))
{
}

PlainWidgetTree::~PlainWidgetTree()
{
    for (QWidget* c : m_containers)
        delete c;
}

void PlainWidgetTree::rebuild()
{
    // Deleting a container takes its children along and removes it from the panel, so a rebuild
    // starts from none of the old widgets.
    for (QWidget* c : m_containers)
        delete c;
    m_containers.clear();
    for (const WidgetTreeShape::Container& place : m_shape.containers) {
        auto* container = new QWidget(m_panel);
        container->setGeometry(place.geometry);
        for (const QRect& r : place.children)
            (new QWidget(container))->setGeometry(r);
        // A widget added to a panel already on screen stays hidden until shown. Its children exist
        // by now, so this one call shows them as well.
        container->show();
        m_containers.push_back(container);
    }
}

namespace {

// The strokes of a line shape: the run and, for an arrow, two barbs 10 px
// back from the tip and 5 px to the side. The layouts use the six straight
// shapes; every bent shape is drawn as an elbow with a head, which has the
// same number of strokes.
std::vector<QLine> LinkLines(TLinkKind kind, int w, int h)
{
    const int cx = w / 2;
    const int cy = h / 2;
    const auto arrow = [](QPoint from, QPoint tip, bool head) {
        std::vector<QLine> lines { QLine(from, tip) };
        if (!head)
            return lines;
        // back points from the tip against the run, and side lies across it. RightArr in a 40 x 20
        // box runs from (1,10) to (39,10); back is (-10,0) and side (0,5), so the barbs end at
        // (29,15) and (29,5).
        const QPoint back = from.x() == tip.x() ? QPoint(0, from.y() < tip.y() ? -10 : 10)
                                                : QPoint(from.x() < tip.x() ? -10 : 10, 0);
        const QPoint side = back.x() == 0 ? QPoint(5, 0) : QPoint(0, 5);
        lines.emplace_back(tip, tip + back + side);
        lines.emplace_back(tip, tip + back - side);
        return lines;
    };
    switch (kind) {
    case TLinkKind::VertLine:
        return arrow({ cx, 1 }, { cx, h - 1 }, false);
    case TLinkKind::HorizLine:
        return arrow({ 1, cy }, { w - 1, cy }, false);
    case TLinkKind::LeftArr:
        return arrow({ w - 1, cy }, { 1, cy }, true);
    case TLinkKind::RightArr:
        return arrow({ 1, cy }, { w - 1, cy }, true);
    case TLinkKind::TopArr:
        return arrow({ cx, h - 1 }, { cx, 1 }, true);
    case TLinkKind::DownArr:
        return arrow({ cx, 1 }, { cx, h - 1 }, true);
    default: {
        // Along the top, then down the right side, 5 px in so that the outer barb stays within the
        // width. A 40 x 30 box gives (0,0) to (35,0), then (35,0) to (35,30), with barbs ending at
        // (40,20) and (30,20).
        std::vector<QLine> lines { QLine(0, 0, w - 5, 0) };
        const std::vector<QLine> run = arrow({ w - 5, 0 }, { w - 5, h }, true);
        lines.insert(lines.end(), run.begin(), run.end());
        return lines;
    }
    }
}

Qt::Alignment CaptionAlignment(const TPaintBlock* control)
{
    const auto* line = qobject_cast<const TPaintLink*>(control);
    if (!line)
        return Qt::AlignCenter;
    // A straight run passes through the middle of its box, where a centred caption would lie on
    // it. The elbow LinkLines draws for other shapes keeps to the top and right, so the centre
    // suits those.
    switch (line->LinkKind()) {
    case TLinkKind::VertLine:
    case TLinkKind::HorizLine:
    case TLinkKind::TopArr:
    case TLinkKind::DownArr:
        return Qt::AlignTop | Qt::AlignRight;
    case TLinkKind::LeftArr:
    case TLinkKind::RightArr:
        return Qt::AlignTop | Qt::AlignHCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

SchemeDrawing SchemeDrawing::of(const QWidget* panel)
{
    // The order of the items is the order of painting: the panel's ground and bevel, then each
    // frame's ground, followed by its controls, each caption right after its figure. Another order
    // would let a fill cover what belongs on top of it.
    SchemeDrawing d;
    const QRect all = panel->rect();
    d.m_items.push_back({ Item::Fill, all, panel->palette().color(QPalette::Window) });
    // The bevel: light top and left edges, shadow bottom and right edges.
    Item light { Item::Lines, all, {}, Qt::white };
    light.lines = { QLine(all.topLeft(), all.topRight()), QLine(all.topLeft(), all.bottomLeft()) };
    Item shadow { Item::Lines, all, {}, Qt::gray };
    shadow.lines
        = { QLine(all.topRight(), all.bottomRight()), QLine(all.bottomLeft(), all.bottomRight()) };
    d.m_items.push_back(light);
    d.m_items.push_back(shadow);

    for (const QWidget* frame : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (frame->isHidden())
            continue;
        const QPoint at = frame->pos();
        d.m_items.push_back(
            { Item::Fill, frame->geometry(), frame->palette().color(QPalette::Window) });
        for (const auto* control : frame->findChildren<TPaintBlock*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden())
                continue;
            // A control's geometry is relative to its frame: at (5,6) in a frame at (10,20) it
            // lands at (15,26) on the panel.
            const QRect box = control->geometry().translated(at);
            // Starts as a box, and the casts below change what differs. A control that is no link,
            // romb or oval stays a box, drawn 1 px smaller on each side.
            Item figure { Item::Box, box, control->Color(), control->BorderColor() };
            if (const auto* line = qobject_cast<const TPaintLink*>(control)) {
                figure.kind = Item::Lines;
                figure.lines = LinkLines(line->LinkKind(), box.width(), box.height());
                for (QLine& l : figure.lines)
                    l.translate(box.topLeft());
            } else if (qobject_cast<const TPaintRomb*>(control)) {
                figure.kind = Item::Diamond;
                figure.corners = QPolygon({ QPoint(box.left(), box.center().y()),
                    QPoint(box.center().x(), box.top()), QPoint(box.right(), box.center().y()),
                    QPoint(box.center().x(), box.bottom()) });
            } else if (qobject_cast<const TPaintOval*>(control)) {
                figure.kind = Item::Rounded;
            } else {
                figure.rect = box.adjusted(1, 1, -1, -1);
            }
            d.m_items.push_back(figure);
            // Without a caption no Text item is added, so captionCount() counts just the texts
            // that get drawn.
            if (control->Caption().isEmpty())
                continue;
            Item text { Item::Text, control->ClientRect().translated(box.topLeft()) };
            text.pen = control->FontColor();
            text.text = control->Caption();
            text.font = control->Font();
            // The text stays on one line, and an ampersand underlines the next character instead
            // of being drawn.
            text.flags = int(CaptionAlignment(control)) | Qt::TextSingleLine | Qt::TextExpandTabs
                | Qt::TextShowMnemonic | Qt::TextIncludeTrailingSpaces;
            d.m_items.push_back(text);
        }
    }
    return d;
}

void SchemeDrawing::paint(QPainter& painter) const
{
    // The pen changes only when the colour does, as a hand-written drawing
    // routine would have it.
    QPen pen(Qt::black, 1);
    // A cosmetic pen stays 1 px wide even when the painter is scaled.
    pen.setCosmetic(true);
    painter.setPen(pen);
    const auto usePen = [&](const QColor& color) {
        if (pen.color() != color) {
            pen.setColor(color);
            painter.setPen(pen);
        }
    };
    for (const Item& item : m_items) {
        switch (item.kind) {
        case Item::Fill:
            painter.fillRect(item.rect, item.fill);
            break;
        case Item::Box:
            painter.fillRect(item.rect, item.fill);
            usePen(item.pen);
            // Without this drawRect() would fill the box again with the brush a diamond or rounded
            // item left behind.
            painter.setBrush(Qt::NoBrush);
            // A 1 px outline covers one pixel more than the rectangle's width and height, so a 20
            // x 10 box is drawn as 19 x 9 to stay within its bounds.
            painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
            break;
        case Item::Diamond:
            usePen(item.pen);
            painter.setBrush(item.fill);
            painter.drawPolygon(item.corners);
            break;
        case Item::Rounded:
            usePen(item.pen);
            painter.setBrush(item.fill);
            painter.drawRoundedRect(item.rect.adjusted(0, 0, -1, -1), 15, 15);
            break;
        case Item::Lines:
            usePen(item.pen);
            painter.drawLines(item.lines.data(), int(item.lines.size()));
            break;
        case Item::Text:
            usePen(item.pen);
            painter.setFont(item.font);
            painter.drawText(item.rect, item.flags, item.text);
            break;
        }
    }
}

// Counts single lines, the bevel's four included; items of other kinds have none. A panel with one
// straight arrow and one bent link gives 4 + 3 + 4 = 11.
int SchemeDrawing::strokeCount() const
{
    int count = 0;
    for (const Item& item : m_items)
        count += int(item.lines.size());
    return count;
}

int SchemeDrawing::captionCount() const
{
    int count = 0;
    for (const Item& item : m_items)
        count += item.kind == Item::Text;
    return count;
}
