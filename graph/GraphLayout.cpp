/*
 * Lays a state graph out with Graphviz and converts the result to drawing units. LayOutGraph sizes
 * the circles, has DotText write the graph, runs dot on it and reads the places back by state name
 * and edge id. While dot runs, it calls MeasureSpan for text sizes and KeepMessage for messages,
 * and both work through globals set for that one layout. LayoutSession undoes this on every
 * return. Labels are then moved clear of obstacles, and FitBounds shifts everything to the origin.
 */
#include "graph/GraphLayout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include <dlfcn.h>

#include "graph/GraphDot.h"
#include "graph/GraphStyle.h"
#include "graph/LabelPlacement.h"

// Graphviz last: its headers define macros of common names.
#include <graphviz/gvc.h>
#include <graphviz/gvplugin_textlayout.h>

namespace {

// The texts are measured in the drawing's own font, so that the labels get
// the room they are drawn in. Set for the time of one layout.
const QFontMetricsF* g_labelMetrics = nullptr;
constexpr double kLabelRoom = 1;
double g_labelPixels = 0;

// Called by Graphviz for a piece of label text. The metrics belong to a font of g_labelPixels, so
// they are scaled to the size asked for: at equal sizes a text 20 wide is reported as 22, with
// kLabelRoom on both sides.
boolean MeasureSpan(textspan_t* span, char** fontpath)
{
    // Static, because Graphviz gets a pointer to it that outlives this call.
    static char kFace[] = "GraphStyle::LabelFont";
    if (!g_labelMetrics || !span->str)
        return FALSE;
    // A little room around the text, so that no curve runs along it.
    const double scale = span->font->size / g_labelPixels;
    span->size.x
        = g_labelMetrics->horizontalAdvance(QString::fromUtf8(span->str)) * scale + 2 * kLabelRoom;
    span->size.y = g_labelMetrics->height() * scale + 2 * kLabelRoom;
    span->yoffset_layout = 0;
    span->yoffset_centerline = 0.1 * span->font->size;
    // Nothing is allocated for the span, so there is nothing for Graphviz to free.
    span->layout = nullptr;
    span->free_layout = nullptr;
    if (fontpath)
        *fontpath = kFace;
    return TRUE;
}

// These tables nest from the engine up to the library that the context is given. The lists carry
// no length: a null entry ends them.
gvtextlayout_engine_t g_textEngine = { MeasureSpan };
gvplugin_installed_t g_textTypes[]
    = { { 0, "textlayout", 10, &g_textEngine, nullptr }, { 0, nullptr, 0, nullptr, nullptr } };
gvplugin_api_t g_textApis[] = { { API_textlayout, g_textTypes }, { api_t(0), nullptr } };
char g_textName[] = "gsa_graph_text";
gvplugin_library_t g_textLibrary = { g_textName, g_textApis };

// The dot layout from its plugin library, opened by its installed path:
// the context is given its plugins itself and never reads Graphviz's plugin
// configuration, whose absence on a fresh install leaves no layout at all.
struct DotPlugin {
    gvplugin_library_t* library = nullptr;
    QString error;
};

// Loaded once per process, and a failure is remembered as well, so later layouts report the same
// error. The handle stays open because the returned library lives inside the loaded module.
const DotPlugin& LoadDotPlugin()
{
    static const DotPlugin plugin = [] {
        DotPlugin loaded;
        // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in the
        // middle of a layout.
        void* handle = dlopen(GSA_GRAPHVIZ_DOT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            loaded.error = QString::fromLocal8Bit(dlerror());
            return loaded;
        }
        loaded.library
            = static_cast<gvplugin_library_t*>(dlsym(handle, "gvplugin_dot_layout_LTX_library"));
        if (!loaded.library)
            loaded.error = QStringLiteral("%1 has no dot layout").arg(GSA_GRAPHVIZ_DOT_PLUGIN);
        return loaded;
    }();
    return plugin;
}

// Graphviz's messages, kept for the error instead of going to stderr.
QString g_messages;
int KeepMessage(char* message)
{
    // Appended, since one failure may produce several messages; LayOutGraph empties the text
    // before each run.
    g_messages += QString::fromUtf8(message);
    return 0;
}

// Frees what one layout made, in Graphviz's order, however it ends.
struct LayoutSession {
    GVC_t* context = nullptr;
    Agraph_t* graph = nullptr;
    bool laidOut = false;
    agusererrf previousErrors = nullptr;
    agerrlevel_t previousLevel = AGWARN;

    ~LayoutSession()
    {
        // The layout data hangs on the graph and is freed through the context, so it goes first
        // and the context last.
        if (laidOut)
            gvFreeLayout(context, graph);
        if (graph)
            agclose(graph);
        if (context)
            gvFreeContext(context);
        agseterrf(previousErrors);
        agseterr(previousLevel);
        g_labelMetrics = nullptr;
    }
};

// One diameter serves all states, set by the widest label: 25.3 wide plus 6 on both sides is 37.3,
// rounded up to 38; a width of 15 gives 27 and is raised to 30.
double StateDiameter(const StateGraph& graph)
{
    const QFontMetricsF metrics(GraphStyle::StateFont());
    double widest = 0;
    for (int s = 0; s < int(graph.states.size()); ++s)
        widest = std::max(widest, metrics.horizontalAdvance(graph.stateLabel(s)));
    return std::ceil(
        std::max(GraphStyle::kSmallestDiameter, widest + 2 * GraphStyle::kStatePadding));
}

// Everything drawn, the initial state's mark included, inside the margin,
// with the bounds' top-left corner at (0, 0).
void FitBounds(GraphGeometry& geometry, int initial)
{
    QRectF used;
    for (std::size_t s = 0; s < geometry.states.size(); ++s) {
        const StatePlace& state = geometry.states[s];
        const QPointF corner(state.radius, state.radius);
        QRectF circle(state.centre - corner, state.centre + corner);
        if (int(s) == initial)
            circle.setLeft(circle.left() - GraphStyle::kInitialArrow);
        used |= circle;
    }
    for (const TransitionPlace& where : geometry.transitions) {
        // A rectangle with no width and height is ignored when rectangles are united, so a bare
        // point gets a tiny size to count.
        for (const QPointF& p : where.spline)
            used |= QRectF(p, QSizeF(0.01, 0.01));
        used |= QRectF(where.arrowTip, QSizeF(0.01, 0.01));
        used |= where.labelBox;
    }
    // If the used area starts at (-18, 3), a margin of 8 gives a shift of (26, 5).
    const QPointF shift = QPointF(GraphStyle::kMargin, GraphStyle::kMargin) - used.topLeft();
    for (StatePlace& state : geometry.states)
        state.centre += shift;
    for (TransitionPlace& where : geometry.transitions) {
        for (QPointF& p : where.spline)
            p += shift;
        where.arrowTip += shift;
        where.labelBox.translate(shift);
    }
    geometry.bounds = QRectF(
        QPointF(0, 0), used.size() + QSizeF(2 * GraphStyle::kMargin, 2 * GraphStyle::kMargin));
}

} // namespace

GraphGeometry LayOutGraph(const StateGraph& graph)
{
    GraphGeometry geometry;
    const DotPlugin& dot = LoadDotPlugin();
    if (!dot.library) {
        geometry.error = dot.error;
        return geometry;
    }
    const QFont labelFont = GraphStyle::LabelFont();
    const QFontMetricsF labelMetrics(labelFont);
    const double diameter = StateDiameter(graph);
    const QByteArray text = DotText(
        graph, QStringLiteral("layout"), DotSizes { diameter, double(labelFont.pixelSize()) });

    const lt_symlist_t builtins[] = { { "gvplugin_dot_layout_LTX_library", dot.library },
        { "gsa_graph_text_LTX_library", &g_textLibrary }, { nullptr, nullptr } };
    // Declared after labelMetrics, so it is destroyed first and clears g_labelMetrics while the
    // metrics still exist.
    LayoutSession session;
    g_messages.clear();
    session.previousErrors = agseterrf(KeepMessage);
    // Warnings too, so that none is kept in a file of Graphviz's own.
    session.previousLevel = agseterr(AGWARN);
    g_labelMetrics = &labelMetrics;
    g_labelPixels = labelFont.pixelSize();
    // The 0 turns demand loading off: the context works with the two libraries listed above.
    session.context = gvContextPlugins(builtins, 0);
    session.graph = agmemread(text.constData());
    if (!session.context || !session.graph) {
        geometry.error = QStringLiteral("the graph could not be read: ") + g_messages;
        return geometry;
    }
    if (gvLayout(session.context, session.graph, "dot") != 0) {
        geometry.error = QStringLiteral("no layout: ") + g_messages;
        return geometry;
    }
    // Set only after success, as the destructor frees a layout only where there is one.
    session.laidOut = true;

    Agraph_t* g = session.graph;
    const boxf box = GD_bb(g);
    // y grows downwards; FitBounds moves it all into place.
    const auto place = [&](pointf p) { return QPointF(p.x - box.LL.x, box.UR.y - p.y); };
    // Sized in advance, so a part Graphviz does not report keeps its defaults, a zero radius or an
    // empty spline, which DrawGraph skips.
    geometry.states.resize(graph.states.size());
    geometry.transitions.resize(graph.transitions.size());
    for (Agnode_t* n = agfstnode(g); n; n = agnxtnode(g, n)) {
        const int s = graph.stateIndex(QString::fromUtf8(agnameof(n)));
        if (s < 0)
            continue;
        // The width comes in inches: 0.5 is 36 points, a radius of 18.
        geometry.states[std::size_t(s)] = { place(ND_coord(n)), ND_width(n) * 72 / 2 };
        for (Agedge_t* e = agfstout(g, n); e; e = agnxtout(g, e)) {
            const char* id = agget(e, const_cast<char*>("id"));
            bool numbered = false;
            // "t12" gives transition 12; an edge with a missing, malformed or out-of-range id is
            // passed over.
            const int t = id && id[0] == 't' ? QByteArray(id + 1).toInt(&numbered) : -1;
            if (!numbered || t < 0 || t >= int(graph.transitions.size()))
                continue;
            TransitionPlace& where = geometry.transitions[std::size_t(t)];
            const splines* spl = ED_spl(e);
            for (int b = 0; spl && b < spl->size; ++b) {
                const bezier& curve = spl->list[b];
                // A following piece starts where the previous one ended, so its first point is
                // dropped to keep three points per segment.
                for (int i = where.spline.empty() ? 0 : 1; i < curve.size; ++i)
                    where.spline.push_back(place(curve.list[i]));
                // Without an end arrow the tip falls on the curve's last point, and DrawArrowHead
                // then draws nothing. The last piece decides.
                if (curve.eflag)
                    where.arrowTip = place(curve.ep);
                else if (curve.size > 0)
                    where.arrowTip = place(curve.list[curve.size - 1]);
            }
            if (const textlabel_t* label = ED_label(e)) {
                const QString labelText = graph.transitionLabel(t);
                // Measured without kLabelRoom, so the box fits the text itself.
                const QSizeF size(labelMetrics.horizontalAdvance(labelText), labelMetrics.height());
                const QPointF centre = place(label->pos);
                where.labelBox
                    = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
            }
        }
    }
    // Before FitBounds, as a moved label may reach outside the area used so far.
    ClearLabels(geometry);
    FitBounds(geometry, graph.stateIndex(StateName(1)));
    return geometry;
}
