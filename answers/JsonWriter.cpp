/*
 * Builds the JSON text from the inside out: small helpers make literals, objects and arrays, and
 * VariantObject fits them together for one variant. What passes between the helpers is finished
 * JSON, so text must go through Quoted exactly once, while numbers and nested objects go in as
 * they are. The result stays a QString until the end, where the whole is turned into UTF-8.
 */
#include "answers/JsonWriter.h"

#include <QStringList>

namespace {

// A JSON string literal: quotes, backslashes and control characters escaped.
QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// An object from (key, JSON value) pairs, in the order given.
using Members = std::vector<std::pair<const char*, QString>>;

// Quotes the key alone: a text passed as value without Quoted would give broken JSON.
QString Object(const Members& members)
{
    QStringList parts;
    for (const auto& [key, value] : members)
        parts << Quoted(QString::fromLatin1(key)) + QStringLiteral(": ") + value;
    return QStringLiteral("{ ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" }");
}

// Without an indent the items share one line. With one, each item starts its own line: a and b
// give "[", then the indent and "a,", then the indent and "b ]". An empty list is "[]" in both
// cases.
QString Array(const QStringList& items, const QString& indent = QString())
{
    if (items.isEmpty())
        return QStringLiteral("[]");
    if (indent.isEmpty())
        return QStringLiteral("[ ") + items.join(QStringLiteral(", ")) + QStringLiteral(" ]");
    return QStringLiteral("[\n") + indent + items.join(QStringLiteral(",\n") + indent)
        + QStringLiteral(" ]");
}

QString Strings(const QStringList& strings)
{
    QStringList quoted;
    for (const QString& s : strings)
        quoted << Quoted(s);
    return Array(quoted);
}

QString VertexObject(const VertexName& vertex)
{
    return Object({ { "frame", Quoted(PartName(vertex.part)) },
        { "vertex", Quoted(vertex.control) }, { "caption", Quoted(vertex.caption) } });
}

// "upper/PaintRomb2", ...
QString PathArray(const VertexPath& path)
{
    QStringList steps;
    for (const VertexName& vertex : path)
        steps << PartName(vertex.part) + QLatin1Char('/') + vertex.control;
    return Strings(steps);
}

QString VariantObject(const VariantSolution& s)
{
    const QString rowIndent = QStringLiteral("          ");
    QStringList marks, mealy, states, moore;
    for (const MealyMark& mark : s.marks) {
        marks << Object(
            { { "frame", Quoted(PartName(mark.part)) }, { "line", QString::number(mark.line) },
                { "state", Quoted(mark.state) }, { "enters", VertexObject(mark.enters) } });
    }
    for (const MealyTransition& row : s.mealy) {
        mealy << Object({ { "from", Quoted(row.from) },
            { "condition", Quoted(JsonText(row.condition)) }, { "outputs", Strings(row.outputs) },
            { "to", Quoted(row.to) }, { "path", PathArray(row.path) } });
    }
    for (const MooreState& state : s.states) {
        // Held in a variable rather than passed straight to Object, so that "end" can be added for
        // a state that has one.
        Members members { { "state", Quoted(state.state) }, { "output", Quoted(state.output) },
            { "vertex", VertexObject(state.vertex) } };
        if (!state.end.control.isEmpty()) // a1
            members.push_back({ "end", VertexObject(state.end) });
        states << Object(members);
    }
    for (const MooreTransition& row : s.moore) {
        moore << Object(
            { { "from", Quoted(row.from) }, { "condition", Quoted(JsonText(row.condition)) },
                { "to", Quoted(row.to) }, { "path", PathArray(row.path) } });
    }
    // This indent brings its own line break, unlike rowIndent, to which Array adds one. Object is
    // not used for the variant as a whole, since it would not break the lines between members.
    const QString indent = QStringLiteral("\n      ");
    return QStringLiteral("{ ") + QStringLiteral("\"variant\": ") + Quoted(s.variantText())
        + QStringLiteral(", \"upper\": ") + QString::number(s.upper)
        + QStringLiteral(", \"lower\": ") + QString::number(s.lower) + QStringLiteral(",\n    ")
        + QStringLiteral("\"mealy\": {") + indent + QStringLiteral("\"marks\": ")
        + Array(marks, rowIndent) + QLatin1Char(',') + indent + QStringLiteral("\"transitions\": ")
        + Array(mealy, rowIndent) + QStringLiteral(" },\n    ") + QStringLiteral("\"moore\": {")
        + indent + QStringLiteral("\"states\": ") + Array(states, rowIndent) + QLatin1Char(',')
        + indent + QStringLiteral("\"transitions\": ") + Array(moore, rowIndent)
        + QStringLiteral(" },\n    ") + QStringLiteral("\"notes\": ") + Strings(s.notes)
        + QStringLiteral(" }");
}

} // namespace

QByteArray SolutionsJson(const std::vector<VariantSolution>& solutions)
{
    // With no solutions the join is empty and the brackets hold just white space, which is still a
    // valid empty array.
    QStringList variants;
    for (const VariantSolution& solution : solutions)
        variants << VariantObject(solution);
    const QString text = QStringLiteral("{ \"format\": 2,\n  \"variants\": [\n  ")
        + variants.join(QStringLiteral(",\n  ")) + QStringLiteral(" ] }\n");
    return text.toUtf8();
}
