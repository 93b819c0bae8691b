#include "solution/TableCheck.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <tuple>

namespace {

constexpr int kCombinations = InputSet::kCombinations;
constexpr int kNoState = -1; // a state of the table that stands for none of the sheet's
constexpr int kUnassigned = -2;
// The renaming search stops after this many nodes and keeps the best
// renaming found. A sheet's table with its states permuted at random and
// four rows wrong needs at most some 21,000; rows drawn at random over ten
// states run into the limit, at about 6 ms a table.
constexpr long kSearchBudget = 50000;
// And after this many steps of computing bounds and placing states, some
// 10 ms, so that a table of many states stops as soon as one of ten.
constexpr long kSearchWork = 5000000;
// A table of more states than twice the sheet's and four, or than this, is
// taken by its names: only the sheet's dozen can be matched, no student's
// table has so many more, and the search could try none of the rest.
constexpr int kSearchStates = 64;

// The sheet's automaton as a function of state and input combination.
struct SheetAutomaton {
    struct Group { // one transition: the combinations that lead to target with output
        int target = kNoState;
        QString output;
        InputSet combinations;
    };
    QStringList states; // a1 first
    std::vector<std::array<int, kCombinations>> target;
    std::vector<std::array<QString, kCombinations>> output;
    std::vector<InputSet> passThrough;
    std::vector<std::vector<Group>> groups;
    bool anyPassThrough = false;
    int transitionCount = 0;

    int indexOf(const QString& state) const { return int(states.indexOf(state)); }
};

SheetAutomaton BuildSheetAutomaton(const VariantSolution& solution, Automaton automaton)
{
    SheetAutomaton sheet;
    struct Row {
        QString from, to, output;
        InputSet set;
        bool passesThrough;
    };
    std::vector<Row> rows;
    QStringList names;
    if (automaton == Automaton::Mealy) {
        for (const MealyTransition& t : solution.mealy) {
            rows.push_back({ t.from, t.to, t.outputs.join(QLatin1Char(',')),
                InputSet::Of(t.condition), PassesThrough(t.path) });
            names << t.from << t.to;
        }
    } else {
        for (const MooreState& s : solution.states)
            names << s.state;
        for (const MooreTransition& t : solution.moore) {
            rows.push_back({ t.from, t.to, solution.mooreOutput(t.from), InputSet::Of(t.condition),
                PassesThrough(t.path) });
            names << t.from << t.to;
        }
    }
    names.removeDuplicates();
    std::sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return StateNumber(a) < StateNumber(b); });
    sheet.states = names;
    const int n = int(names.size());
    sheet.target.assign(n, {});
    for (auto& t : sheet.target)
        t.fill(kNoState);
    sheet.output.assign(n, {});
    sheet.passThrough.assign(n, {});
    sheet.groups.assign(n, {});
    for (const Row& row : rows) {
        const int from = sheet.indexOf(row.from);
        for (int k = 0; k < kCombinations; ++k) {
            if (!row.set.contains(k))
                continue;
            sheet.target[from][k] = sheet.indexOf(row.to);
            sheet.output[from][k] = row.output;
        }
        if (row.passesThrough) {
            sheet.passThrough[from] |= row.set;
            sheet.anyPassThrough = true;
        }
    }
    for (int s = 0; s < n; ++s) {
        for (int k = 0; k < kCombinations; ++k) {
            auto& groups = sheet.groups[s];
            const auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                return g.target == sheet.target[s][k] && g.output == sheet.output[s][k];
            });
            if (same != groups.end())
                same->combinations |= InputSet::Combination(k);
            else
                groups.push_back(
                    { sheet.target[s][k], sheet.output[s][k], InputSet::Combination(k) });
        }
        sheet.transitionCount += int(sheet.groups[s].size());
    }
    return sheet;
}

// The student's table with its states numbered in order of appearance,
// each name looked up once per row however many states there are.
struct StudentTable {
    struct Row {
        int from = 0;
        int to = 0;
        InputSet set;
        bool judged = false; // readable and holding somewhere
        QString output;
    };
    QStringList states;
    QHash<QString, int> index; // states' inverse
    std::vector<Row> rows;
    std::vector<InputSet> cover; // per state: what its rows cover
    int a1 = kNoState;

    int add(const QString& state)
    {
        const auto known = index.constFind(state);
        if (known != index.constEnd())
            return *known;
        index.insert(state, int(states.size()));
        states << state;
        cover.emplace_back();
        return int(states.size()) - 1;
    }
};

// Rows between one pair of the table's states, for the renaming search: how
// many, and how many are right for each pair of the sheet's states.
struct PairRows {
    int from = 0;
    int to = 0;
    int count = 0;
    std::vector<int> right; // [sheetFrom * n + sheetTo]
};

// The renaming search: a branch and bound over the table's states in the
// order its transitions reach them from a1. For every state not yet placed
// it keeps what each choice would add against the states placed so far, so
// that the choices are tried cheapest first (the sheet's state that the
// rows already placed point to) and the bound is the sum of those cheapest
// choices plus, for the rows between two states not yet placed, the fewest
// of them that any pair of choices leaves faulty. The search keeps its own
// stack, and its budget counts the work of the bounds as well as the nodes,
// so that neither the depth nor the time depends on the file.
class RenamingSearch {
public:
    RenamingSearch(const SheetAutomaton& sheet, const StudentTable& table)
        : m_sheet(sheet)
        , m_table(table)
        , m_n(int(sheet.states.size()))
        , m_m(int(table.states.size()))
    {
        std::map<std::pair<int, int>, int> pairIndex;
        for (const StudentTable::Row& row : table.rows) {
            if (!row.judged)
                continue;
            auto [at, added] = pairIndex.try_emplace({ row.from, row.to }, int(m_pairs.size()));
            if (added)
                m_pairs.push_back({ row.from, row.to, 0, std::vector<int>(m_n * m_n, 0) });
            PairRows& pair = m_pairs[at->second];
            ++pair.count;
            for (int a = 0; a < m_n; ++a) {
                for (const auto& g : sheet.groups[a]) {
                    if (g.output == row.output && g.target >= 0
                        && (row.set - g.combinations).isEmpty())
                        ++pair.right[a * m_n + g.target];
                }
            }
        }
        m_adjacent.assign(m_m, {});
        m_successors.assign(m_m, {});
        m_delta.assign(std::size_t(m_m) * (m_n + 1), 0);
        m_pairFloor.assign(m_pairs.size(), 0);
        for (int p = 0; p < int(m_pairs.size()); ++p) {
            const PairRows& pair = m_pairs[p];
            m_successors[pair.from].push_back(pair.to);
            if (pair.from == pair.to) {
                for (int b = -1; b < m_n; ++b)
                    delta(pair.from, b) += pair.count - rightOf(pair, b, b);
                continue;
            }
            m_adjacent[pair.from].push_back(p);
            m_adjacent[pair.to].push_back(p);
            m_pairFloor[p] = pair.count - *std::max_element(pair.right.begin(), pair.right.end());
            m_openPairFloor += m_pairFloor[p];
        }
        for (int s = 0; s < m_m; ++s)
            for (int a = 0; a < m_n; ++a)
                for (const auto& g : sheet.groups[a])
                    delta(s, a) -= (g.combinations - table.cover[s]).isEmpty();
        orderStates();
    }

    std::vector<int> run()
    {
        std::vector<int> identity(m_m, kNoState);
        for (int s = 0; s < m_m; ++s)
            identity[s] = m_sheet.indexOf(m_table.states[s]);
        m_identity = identity;
        m_assigned.assign(m_m, kUnassigned);
        m_used.assign(m_n, false);
        m_best = identity;
        m_bestCost = cost(identity);
        if (m_bestCost > 0)
            search();
        return m_best;
    }

private:
    // One level of the search: the choices for its state, cheapest first,
    // and the one being tried.
    struct Frame {
        int costSoFar = 0;
        std::vector<std::tuple<int, bool, bool, int>> ranked; // delta, none, renamed, b
        std::size_t next = 0;
    };

    int& delta(int s, int b) { return m_delta[std::size_t(s) * (m_n + 1) + (b + 1)]; }
    int delta(int s, int b) const { return m_delta[std::size_t(s) * (m_n + 1) + (b + 1)]; }

    int rightOf(const PairRows& pair, int a, int b) const
    {
        return a >= 0 && b >= 0 ? pair.right[a * m_n + b] : 0;
    }

    // Faulty rows among the judged ones plus the sheet's transitions that
    // the table does not cover, for a whole renaming; delta holds the
    // contributions of each state and of its rows to itself.
    int cost(const std::vector<int>& to) const
    {
        int total = m_sheet.transitionCount;
        for (int s = 0; s < m_m; ++s)
            total += delta(s, to[s]);
        for (const PairRows& pair : m_pairs)
            if (pair.from != pair.to)
                total += pair.count - rightOf(pair, to[pair.from], to[pair.to]);
        return total;
    }

    bool allowed(int s, int b) const
    {
        if (b == kNoState)
            return true;
        if (s == m_table.a1)
            return b == 0;
        return b != 0 && !m_used[b];
    }

    // Places state s on b, or takes it back (sign -1): the rows between s
    // and each state not placed move into that state's choices.
    void place(int s, int b, int sign)
    {
        for (const int p : m_adjacent[s]) {
            const PairRows& pair = m_pairs[p];
            const int other = pair.from == s ? pair.to : pair.from;
            if (m_assigned[other] != kUnassigned)
                continue;
            m_openPairFloor -= sign * m_pairFloor[p];
            for (int c = -1; c < m_n; ++c) {
                const int right = pair.from == s ? rightOf(pair, b, c) : rightOf(pair, c, b);
                delta(other, c) += sign * (pair.count - right);
            }
        }
        m_work += long(m_adjacent[s].size()) * (m_n + 1);
    }

    void assign(int s, int b)
    {
        m_assigned[s] = b;
        if (b >= 0)
            m_used[b] = true;
        place(s, b, +1);
    }
    void unassign(int s)
    {
        const int b = m_assigned[s];
        place(s, b, -1);
        if (b >= 0)
            m_used[b] = false;
        m_assigned[s] = kUnassigned;
    }

    bool outOfBudget() const { return m_nodes > kSearchBudget || m_work > kSearchWork; }

    // Enters a node at level (its states before level placed): a leaf
    // updates the best renaming; otherwise the node's frame, unless its
    // bound cannot beat the best. False when nothing is pushed.
    bool enter(int level, int costSoFar)
    {
        if (++m_nodes > kSearchBudget || m_work > kSearchWork || m_bestCost == 0)
            return false;
        if (level == m_m) {
            const int total = costSoFar + m_sheet.transitionCount;
            if (total < m_bestCost) {
                m_bestCost = total;
                m_best = m_assigned;
            }
            return false;
        }
        int bound = costSoFar + m_sheet.transitionCount + m_openPairFloor;
        for (int l = level; l < m_m; ++l) { // (a choice may lower the cost)
            const int u = m_order[l];
            int cheapest = delta(u, kNoState);
            for (int b = 0; b < m_n; ++b)
                if (allowed(u, b))
                    cheapest = std::min(cheapest, delta(u, b));
            bound += cheapest;
        }
        m_work += long(m_m - level) * (m_n + 1);
        if (bound >= m_bestCost)
            return false;
        const int s = m_order[level];
        Frame frame;
        frame.costSoFar = costSoFar;
        for (int b = -1; b < m_n; ++b)
            if (allowed(s, b))
                frame.ranked.emplace_back(delta(s, b), b == kNoState, b != m_identity[s], b);
        std::sort(frame.ranked.begin(), frame.ranked.end());
        m_stack.push_back(std::move(frame));
        return true;
    }

    void search()
    {
        enter(0, 0);
        while (!m_stack.empty()) {
            const int level = int(m_stack.size()) - 1;
            const int s = m_order[level];
            Frame& frame = m_stack.back();
            if (m_assigned[s] != kUnassigned)
                unassign(s); // the choice tried last
            if (frame.next == frame.ranked.size() || outOfBudget() || m_bestCost == 0) {
                m_stack.pop_back();
                continue;
            }
            const auto [d, none, renamed, b] = frame.ranked[frame.next++];
            assign(s, b);
            enter(level + 1, frame.costSoFar + d);
        }
    }

    // a1 first, then as the table's transitions reach the states, then the
    // rest in the table's order.
    void orderStates()
    {
        std::vector<bool> placed(m_m, false);
        std::deque<int> queue;
        const auto take = [&](int s) {
            if (!placed[s]) {
                placed[s] = true;
                m_order.push_back(s);
                queue.push_back(s);
            }
        };
        if (m_table.a1 >= 0)
            take(m_table.a1);
        for (int start = 0; start < m_m; ++start) {
            take(start);
            while (!queue.empty()) {
                const int s = queue.front();
                queue.pop_front();
                for (const int to : m_successors[s])
                    take(to);
            }
        }
    }

    const SheetAutomaton& m_sheet;
    const StudentTable& m_table;
    const int m_n; // the sheet's states
    const int m_m; // the table's states
    std::vector<PairRows> m_pairs;
    std::vector<int> m_pairFloor; // per pair: the fewest faulty rows any choice leaves
    int m_openPairFloor = 0; // over the pairs of two states not placed
    std::vector<std::vector<int>> m_adjacent; // the table's state -> its pairs to others
    std::vector<std::vector<int>> m_successors; // the table's state -> the states its rows reach
    // [s * (n + 1) + b + 1]: what placing s on b (kNoState first) adds
    // against the states placed, with s's own transitions covered and its
    // rows to itself.
    std::vector<int> m_delta;
    std::vector<int> m_order;
    std::vector<int> m_identity;
    std::vector<int> m_assigned;
    std::vector<bool> m_used;
    std::vector<int> m_best;
    std::vector<Frame> m_stack;
    int m_bestCost = 0;
    long m_nodes = 0;
    long m_work = 0; // the bounds' and placements' steps
};

RowVerdict JudgeRow(const SheetAutomaton& sheet, const StudentTable& table,
    const StudentTable::Row& row, int a, int b, const std::vector<QString>& nameOfSheetState)
{
    RowVerdict verdict;
    if (a < 0 || b < 0) {
        verdict.fault = RowFault::NoSuchTransition;
        verdict.unknownState = table.states[a < 0 ? row.from : row.to];
        verdict.passThrough = sheet.anyPassThrough;
        return verdict;
    }
    InputSet match;
    InputSet sameTarget;
    for (int k = 0; k < kCombinations; ++k) {
        if (!row.set.contains(k) || sheet.target[a][k] != b)
            continue;
        sameTarget |= InputSet::Combination(k);
        if (sheet.output[a][k] == row.output)
            match |= InputSet::Combination(k);
    }
    if (match == row.set)
        return verdict;
    verdict.wrongTarget = row.set - sameTarget;
    verdict.wrongOutput = sameTarget - match;
    const auto& groups = sheet.groups[a];
    const auto others = [&] {
        for (const auto& g : groups) {
            const InputSet inside = g.combinations & row.set;
            if (!inside.isEmpty() && !(g.target == b && g.output == row.output))
                verdict.others.push_back({ nameOfSheetState[g.target], g.output, inside });
        }
    };
    // The fault is told by what the condition takes in: one transition of
    // another state is a wrong target; the right state throughout with one
    // output a wrong output, with several a condition that joins them;
    // the right state for part of it a condition that covers another
    // transition.
    const auto within = std::find_if(groups.begin(), groups.end(),
        [&](const auto& g) { return (row.set - g.combinations).isEmpty(); });
    if (sameTarget.isEmpty() && within != groups.end() && within->target >= 0) {
        verdict.fault = RowFault::WrongTarget;
        verdict.expectedTarget = nameOfSheetState[within->target];
    } else if (sameTarget == row.set) {
        if (within != groups.end() && match.isEmpty()) {
            verdict.fault = RowFault::WrongOutput;
            verdict.expectedOutput = within->output;
        } else {
            verdict.fault = RowFault::JoinsOutputs;
            others();
        }
    } else {
        const bool exists = std::any_of(
            groups.begin(), groups.end(), [b](const auto& g) { return g.target == b; });
        verdict.fault = sameTarget.isEmpty() && !exists ? RowFault::NoSuchTransition
                                                        : RowFault::CoversOtherTransition;
        if (verdict.fault == RowFault::CoversOtherTransition)
            others();
    }
    verdict.passThrough = !(sheet.passThrough[a] & row.set).isEmpty();
    return verdict;
}

} // namespace

int TableVerdict::score() const
{
    return transitions > 0 ? (200 * rightTransitions + transitions) / (2 * transitions) : 0;
}

QString AutomatonName(Automaton automaton)
{
    return automaton == Automaton::Mealy ? QStringLiteral("mealy") : QStringLiteral("moore");
}

int TableVerdict::faultyRows() const
{
    return int(
        std::count_if(rows.begin(), rows.end(), [](const RowVerdict& r) { return !r.right(); }));
}

TableVerdict CheckTable(const VariantSolution& solution, Automaton automaton,
    const std::vector<TableRow>& rows, const CheckOptions& options)
{
    const SheetAutomaton sheet = BuildSheetAutomaton(solution, automaton);
    TableVerdict verdict;
    verdict.notation = options.notation;
    bool notationSeen = false;

    StudentTable table;
    verdict.rows.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        StudentTable::Row row;
        row.from = table.add(rows[i].from);
        row.to = table.add(rows[i].to);
        row.output = rows[i].output;
        RowVerdict& judged = verdict.rows[i];
        judged.condition = ParseCondition(rows[i].condition);
        if (!judged.condition.ok()) {
            judged.fault = RowFault::UnreadableCondition;
        } else {
            row.set = judged.condition.set;
            table.cover[row.from] |= row.set;
            if (row.set.isEmpty())
                judged.fault = RowFault::NeverHolds;
            row.judged = !row.set.isEmpty();
            if (!notationSeen && judged.condition.showsNotation) {
                verdict.notation = judged.condition.notation;
                notationSeen = true;
            }
        }
        table.rows.push_back(row);
    }
    table.a1 = table.index.value(QStringLiteral("a1"), kNoState);

    std::vector<int> to(table.states.size(), kNoState); // the table's state -> the sheet's
    const int searchable = std::min(kSearchStates, 2 * int(sheet.states.size()) + 4);
    if (options.renameStates && int(table.states.size()) <= searchable) {
        to = RenamingSearch(sheet, table).run();
    } else {
        for (std::size_t s = 0; s < to.size(); ++s)
            to[s] = sheet.indexOf(table.states[s]);
    }
    std::vector<int> from(sheet.states.size(), kNoState); // the sheet's state -> the table's
    for (int s = 0; s < int(to.size()); ++s)
        if (to[s] >= 0)
            from[to[s]] = s;
    std::vector<QString> nameOfSheetState;
    for (int a = 0; a < int(sheet.states.size()); ++a)
        nameOfSheetState.push_back(from[a] >= 0 ? table.states[from[a]] : sheet.states[a]);

    // Each row against the sheet; then, of two right rows of one state that
    // share combinations, the later overlaps the earlier.
    std::vector<std::array<int, kCombinations>> claimedBy(table.states.size());
    for (auto& claims : claimedBy)
        claims.fill(-1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StudentTable::Row& row = table.rows[i];
        if (!row.judged)
            continue;
        RowVerdict& judged = verdict.rows[i];
        const ParsedCondition condition = judged.condition;
        judged = JudgeRow(sheet, table, row, to[row.from], to[row.to], nameOfSheetState);
        judged.condition = condition;
        if (!judged.right())
            continue;
        auto& claims = claimedBy[row.from];
        for (int k = 0; k < kCombinations; ++k) {
            if (row.set.contains(k) && claims[k] >= 0) {
                if (judged.fault == RowFault::None)
                    judged.overlapsRow = claims[k];
                judged.fault = RowFault::Overlaps;
                if (claims[k] == judged.overlapsRow)
                    judged.overlap |= InputSet::Combination(k);
            }
        }
        if (judged.right())
            for (int k = 0; k < kCombinations; ++k)
                if (row.set.contains(k))
                    claims[k] = int(i);
    }

    for (int a = 0; a < int(sheet.states.size()); ++a) {
        const int s = from[a];
        const InputSet cover = s >= 0 ? table.cover[s] : InputSet();
        const InputSet missing = ~cover;
        if (missing.isEmpty())
            continue;
        verdict.missing.push_back(
            { nameOfSheetState[a], s < 0, missing, !(missing & sheet.passThrough[a]).isEmpty() });
        for (const auto& g : sheet.groups[a])
            verdict.missingTransitions += !(g.combinations - cover).isEmpty();
    }

    std::vector<InputSet> rightCover(table.states.size());
    std::vector<InputSet> faultyCover(table.states.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StudentTable::Row& row = table.rows[i];
        (verdict.rows[i].right() ? rightCover : faultyCover)[row.from] |= row.set;
    }
    verdict.transitions = sheet.transitionCount;
    for (int a = 0; a < int(sheet.states.size()); ++a) {
        const int s = from[a];
        if (s < 0)
            continue;
        for (const auto& g : sheet.groups[a])
            verdict.rightTransitions += (g.combinations - rightCover[s]).isEmpty()
                && (g.combinations & faultyCover[s]).isEmpty();
    }

    for (int s = 0; s < int(to.size()); ++s)
        if (to[s] >= 0 && table.states[s] != sheet.states[to[s]])
            verdict.renaming.push_back({ table.states[s], sheet.states[to[s]] });
    std::sort(verdict.renaming.begin(), verdict.renaming.end(),
        [](const auto& x, const auto& y) { return StateNumber(x.first) < StateNumber(y.first); });
    return verdict;
}

std::vector<TableRow> SheetTable(const VariantSolution& solution, Automaton automaton)
{
    std::vector<TableRow> rows;
    if (automaton == Automaton::Mealy) {
        for (const MealyTransition& t : solution.mealy)
            rows.push_back(
                { t.from, t.to, JsonText(t.condition), t.outputs.join(QLatin1Char(',')) });
        return rows;
    }
    for (const MooreTransition& t : solution.moore)
        rows.push_back({ t.from, t.to, JsonText(t.condition), solution.mooreOutput(t.from) });
    return rows;
}
