/*
 * Builds CSV files of transition tables in memory as input for the table check. One generator
 * derives its tables from solved variants and damages some; the other two write synthetic rows.
 * Fixed seeds make the random files the same on every run.
 */
#include "bench/ClassTables.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <random>

#include "solution/TableCheck.h"

QByteArray ClassTableFile(int rows, bool students)
{
    QByteArray file = students ? "student,variant,automaton,from,to,condition,output\n"
                               : "variant,automaton,from,to,condition,output\n";
    std::mt19937 random(24);
    int written = 0;
    for (int table = 0; written < rows; ++table) {
        // Tables go in pairs, Mealy first: 14 and 15 are both variant 07, and 200 starts again at
        // 00.
        const int variant = (table / 2) % 100;
        const Automaton automaton = table % 2 ? Automaton::Moore : Automaton::Mealy;
        const std::vector<TableRow> sheet
            = SheetTable(SolveVariant(variant / 10, variant % 10), automaton);
        QStringList states;
        for (const TableRow& row : sheet)
            states << row.from << row.to;
        states.removeDuplicates();
        std::map<QString, QString> renamed;
        // The renaming is a cycle, so no two states merge: with four states, index 1 takes the
        // name at 2, 2 that at 3, and 3 wraps by 3 % 3 + 1 to 1.
        for (qsizetype i = 1; i < states.size(); ++i) // a1 keeps its name
            renamed[states[i]] = table % 3 ? states[i] : states[i % (states.size() - 1) + 1];
        renamed[QStringLiteral("a1")] = QStringLiteral("a1");

        std::vector<TableRow> split;
        for (const TableRow& row : sheet) {
            const InputSet set = ParseCondition(row.condition).set;
            for (int k = 0; k < InputSet::kCombinations; ++k) {
                if (!set.contains(k))
                    continue;
                split.push_back({ renamed[row.from], renamed[row.to],
                    InputSet::Combination(k).jsonText(), row.output });
            }
        }
        // Done before the shuffle, while index 3 still means a fixed transition; choosing between
        // two values guarantees a changed output.
        if (table % 5 == 0)
            split[3].output = split[3].output == QLatin1String("Y8") ? "Y7" : "Y8";
        if (table % 7 == 0)
            split[5].to = split[5].to == QLatin1String("a2") ? "a3" : "a2";
        std::shuffle(split.begin(), split.end(), random);
        for (const TableRow& row : split) {
            // The breaking test increments too: with 3 rows it leaves 4, which also ends the outer
            // loop.
            if (written++ == rows)
                break;
            if (students)
                file += "student " + QByteArray::number(table / 2) + ',';
            file += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                        .arg(variant, 2, 10, QLatin1Char('0'))
                        .arg(AutomatonName(automaton), row.from, row.to, row.condition, row.output)
                        .toUtf8();
        }
    }
    return file;
}

QByteArray ChainTableFile(int rows)
{
    QByteArray file = "variant,automaton,from,to,condition,output\n";
    for (int i = 1; i <= rows; ++i)
        file
            += "22,mealy,a" + QByteArray::number(i) + ",a" + QByteArray::number(i + 1) + ",X1,Y1\n";
    return file;
}

QByteArray RandomTablesFile(int rows)
{
    QByteArray file = "student,variant,automaton,from,to,condition,output\n";
    std::mt19937 random(38);
    const auto pick = [&](int n) { return QByteArray::number(int(random() % n) + 1); };
    // The student alone separates the tables: rows 0 to 99 are s0, 100 to 199 s1.
    for (int i = 0; i < rows; ++i)
        file += "s" + QByteArray::number(i / 100) + ",22,mealy,a" + pick(10) + ",a" + pick(10)
            + ",X" + pick(4) + ",Y" + pick(8) + "\n";
    return file;
}
