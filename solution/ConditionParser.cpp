/*
 * Reads a typed condition by recursive descent and records which signs it was written with. read()
 * unites the terms, parenthesized() takes off one pair of brackets, conjunction() intersects
 * literals and literal() reads a single input. All of them advance the shared position m_at; an
 * empty result means that fail() has already stored the fault, so callers just pass it up. Signs
 * are noted along the way, and finishNotation() fills in those not seen once the whole text has
 * been read.
 */
#include "solution/ConditionParser.h"

#include <algorithm>
#include <optional>

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
// "!", «¬», "~", and "-" or «−» as students write a minus for "not".
bool IsNegation(QChar c)
{
    return c == QLatin1Char('!') || c == QChar(0x00AC) || c == QLatin1Char('~')
        || c == QLatin1Char('-') || c == QChar(0x2212);
}
// "&", «·», «⋅», «∧», "*" and the bullet operator «∙».
bool IsConjunction(QChar c)
{
    return c == QLatin1Char('&') || c == QChar(0x00B7) || c == QChar(0x22C5) || c == QChar(0x2227)
        || c == QLatin1Char('*') || c == QChar(0x2219);
}
// A combining overline, as textbooks negate an input: X̄2 or X2̄.
bool IsOverline(QChar c) { return c == QChar(0x0305); }
bool IsDisjunction(QChar c) { return c == QLatin1Char('|') || c == QChar(0x2228); }
bool IsInput(QChar c) { return c == QLatin1Char('X') || c == QLatin1Char('x'); }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class Reader {
public:
    explicit Reader(const QString& text)
        : m_text(text)
    {
    }

    ParsedCondition read()
    {
        skipBlanks();
        // Blank text and a lone "1" both mean no condition, and return before any notation is set.
        // In "1|X2" the 1 is not alone, so it goes on to literal() and faults at index 0.
        if (atEnd() || (m_text[m_at] == QLatin1Char('1') && restIsBlank(m_at + 1))) {
            m_parsed.set = InputSet::All();
            return m_parsed;
        }
        // Each sign of disjunction must be followed by a term: "X1|" comes round again and faults
        // with UnexpectedEnd.
        for (;;) {
            const std::optional<InputSet> term = parenthesized();
            if (!term)
                return m_parsed;
            m_parsed.set |= *term;
            skipBlanks();
            if (atEnd())
                break;
            if (!IsDisjunction(m_text[m_at])) {
                fail(ConditionFault::UnexpectedCharacter, m_at);
                return m_parsed;
            }
            noteDisjunction(m_text[m_at]);
            ++m_at;
            skipBlanks();
        }
        finishNotation();
        return m_parsed;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && IsBlank(m_text[m_at]))
            ++m_at;
    }
    bool restIsBlank(qsizetype from) const
    {
        for (qsizetype i = from; i < m_text.size(); ++i)
            if (!IsBlank(m_text[i]))
                return false;
        return true;
    }

    // Returns nullopt so that a caller can write "return fail(...)". The set is emptied because
    // earlier terms may already be in it: in "X1|Y" the first term was added before the Y faulted.
    std::nullopt_t fail(ConditionFault fault, qsizetype at)
    {
        m_parsed.fault = fault;
        m_parsed.position = int(at);
        m_parsed.set = InputSet();
        return std::nullopt;
    }

    // A conjunction, or one in parentheses: "(X1&!X2)|X3". Parentheses do not
    // nest, so the depth stays one whatever the text.
    std::optional<InputSet> parenthesized()
    {
        if (atEnd() || m_text[m_at] != QLatin1Char('('))
            return conjunction();
        ++m_at;
        skipBlanks();
        // Only a conjunction may stand inside, so "(X1|X2)" faults at the sign, index 3.
        const std::optional<InputSet> inside = conjunction();
        if (!inside)
            return std::nullopt;
        skipBlanks();
        if (atEnd())
            return fail(ConditionFault::UnexpectedEnd, m_at);
        if (m_text[m_at] != QLatin1Char(')'))
            return fail(ConditionFault::UnexpectedCharacter, m_at);
        ++m_at;
        return inside;
    }

    std::optional<InputSet> conjunction()
    {
        // Everything is the neutral start for intersection: the first literal alone then decides
        // the set.
        InputSet set = InputSet::All();
        for (;;) {
            const std::optional<InputSet> l = literal();
            if (!l)
                return std::nullopt;
            set = set & *l;
            // Remembered so that "X1 X2", joined by a blank, can be told from "X1X2", which shows
            // no sign of conjunction at all.
            const qsizetype before = m_at;
            skipBlanks();
            if (!atEnd() && IsConjunction(m_text[m_at])) {
                noteConjunction(m_text[m_at]);
                ++m_at;
                skipBlanks();
                continue;
            }
            if (!atEnd() && (IsNegation(m_text[m_at]) || IsInput(m_text[m_at]))) {
                // Literals side by side: joined by the blanks between them.
                if (m_at > before)
                    noteConjunction(QLatin1Char(' '));
                continue;
            }
            return set;
        }
    }

    std::optional<InputSet> literal()
    {
        bool yes = true;
        // Takes one sign only, so "!!X1" faults at the second.
        if (!atEnd() && IsNegation(m_text[m_at])) {
            noteNegation(m_text[m_at]);
            yes = false;
            ++m_at;
            skipBlanks();
        }
        if (atEnd())
            return fail(ConditionFault::UnexpectedEnd, m_at);
        if (!IsInput(m_text[m_at]))
            return fail(ConditionFault::UnexpectedCharacter, m_at);
        // Kept so that NoSuchInput points at the X and not past the digits.
        const qsizetype start = m_at++;
        bool overlined = readOverline();
        if (atEnd())
            return fail(ConditionFault::UnexpectedEnd, m_at);
        if (!IsDigit(m_text[m_at]))
            return fail(ConditionFault::UnexpectedCharacter, m_at);
        int variable = 0;
        while (!atEnd() && IsDigit(m_text[m_at])) {
            // The cap stops a long run of digits from overflowing: 9, 99, 100, 100. It must stay
            // above kVariables, or an input too large would pass for a real one. Leading zeros are
            // harmless, "X01" being input 1.
            variable = std::min(variable * 10 + (m_text[m_at].unicode() - '0'), 100);
            ++m_at;
        }
        // The overline may stand after the X or after the digits; one in both places cancels out.
        overlined = readOverline() != overlined;
        if (variable < 1 || variable > InputSet::kVariables)
            return fail(ConditionFault::NoSuchInput, start);
        // A sign and an overline together also cancel: with "!" yes is false, with an overline
        // overlined is true, and the input counts as plain.
        return InputSet::Of({ { variable, yes != overlined } });
    }

    // An overline negates the input it stands on; it prints back as «¬».
    bool readOverline()
    {
        if (atEnd() || !IsOverline(m_text[m_at]))
            return false;
        ++m_at;
        noteNegation(QChar(0x00AC));
        return true;
    }

    // The first sign of each kind decides; a sign of one notation brings that
    // notation's other signs along until they are shown. Blanks belong to no
    // notation.
    void note(std::optional<QString>& sign, const QString& text, std::optional<bool> sheets)
    {
        if (sign)
            return;
        sign = text;
        // Tests whether a family is present, not its value: one holding false, for the other
        // notation, counts as decided. In "X1&X2∨X3" the "&" settles the family, yet the "∨" is
        // still kept as the sign of disjunction.
        if (!m_family && sheets)
            m_family = sheets;
    }
    void noteConjunction(QChar c)
    {
        // A blank passes no family, so a later sign can still decide it.
        const bool json = c == QLatin1Char('&') || c == QLatin1Char('*');
        note(m_conjunction, QString(c),
            c == QLatin1Char(' ') ? std::nullopt : std::optional<bool>(!json));
    }
    void noteNegation(QChar c) { note(m_negation, QString(c), c == QChar(0x00AC)); }
    void noteDisjunction(QChar c)
    {
        const bool sheets = c != QLatin1Char('|');
        note(m_disjunction, sheets ? QStringLiteral(" ∨ ") : QStringLiteral("|"), sheets);
    }
    void finishNotation()
    {
        m_parsed.showsNotation = m_conjunction || m_negation || m_disjunction;
        // Literals joined by blanks alone read as the sheets' notation.
        const bool sheets = m_family.value_or(m_conjunction.has_value());
        const Notation base = sheets ? Notation::Sheet() : Notation::Json();
        // Signs that were seen win over the base. "!X1" keeps its "!" and takes the other two from
        // Json; "X1 X2" keeps the blank and takes them from Sheet.
        m_parsed.notation = { m_conjunction.value_or(base.conjunction),
            m_negation.value_or(base.negation), m_disjunction.value_or(base.disjunction) };
    }

    // A reference, so the text must outlive the reader. The position and the noted signs are never
    // reset, so one reader serves one read().
    const QString& m_text;
    qsizetype m_at = 0;
    ParsedCondition m_parsed;
    std::optional<QString> m_conjunction;
    std::optional<QString> m_negation;
    std::optional<QString> m_disjunction;
    std::optional<bool> m_family; // true for the sheets' signs
};

} // namespace

int CharacterColumn(const QString& text, qsizetype index)
{
    // Counts from 1, with a surrogate pair as one character: index 2, just after such a pair, is
    // column 2. A combining overline counts as a column of its own, and an index past the end
    // stops at the end.
    int column = 1;
    for (qsizetype i = 0; i < index && i < text.size(); ++i)
        column += !text[i].isLowSurrogate();
    return column;
}

int ParsedCondition::column(const QString& text) const { return CharacterColumn(text, position); }

ParsedCondition ParseCondition(const QString& text) { return Reader(text).read(); }
