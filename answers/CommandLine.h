#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "widgets/Languages.h"

// gsa-answers -o FILE [--variant LIST] [--blank] [--graphs]
//           | --blank --roster ROSTER.csv -o FILE
//           | --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]
//           | --assign STUDENTS.csv --salt WORD -o ROSTER.csv | --help | --version

enum class OutputFormat { Pdf, Png, Svg, Json, Csv, Dot };

// Whether the format is drawn (answer or task sheets), not written as data.
bool DrawsSheets(OutputFormat format);

struct Options {
    QString output; // empty when no -o was given
    OutputFormat format = OutputFormat::Pdf;
    std::vector<int> variants; // 0 ... 99 in the order given; all when empty
    bool blank = false; // task sheets, not answer sheets
    bool graphs = false; // each answer sheet followed by its automata's graphs
    // The files and folders of tables to judge instead of writing; empty
    // when not asked.
    QStringList check;
    // The class list with variants, for --check or --blank; empty when not
    // given.
    QString roster;
    QString assign; // the class list to give variants; empty when not asked
    QString salt; // what decides --assign's variants
    std::optional<InterfaceLanguage> language; // --lang; the locale's when not given
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    Options options;
    // One line naming the problem, ending with a pointer to --help; empty
    // when the line is good.
    QString error;
    // Nothing to do was asked for: the caller shows the usage and fails.
    bool showUsage = false;
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
