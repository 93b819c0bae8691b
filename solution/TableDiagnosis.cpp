#include "solution/TableDiagnosis.h"

#include <QStringList>

#include <algorithm>

Condition Counterexample(InputSet wrong)
{
    const std::vector<Condition> cubes = wrong.conjunctions();
    if (cubes.empty())
        return {};
    // The fewest literals say the least about the right table; on a tie the
    // first in the printed order, so the same table always gets the same one.
    return *std::min_element(cubes.begin(), cubes.end(),
        [](const Condition& a, const Condition& b) { return a.size() < b.size(); });
}

QString CounterexampleText(InputSet wrong)
{
    const Condition cube = Counterexample(wrong);
    if (cube.empty())
        return QStringLiteral("при любых входах");
    QStringList values;
    for (const Literal& literal : cube)
        values << QStringLiteral("X%1 = %2").arg(literal.variable).arg(literal.yes ? 1 : 0);
    return QStringLiteral("при ") + values.join(QStringLiteral(", "));
}
