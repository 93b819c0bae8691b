#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "answers/CommandLine.h"

// Called after each variant is drawn or solved: (done, total).
using Progress = std::function<void(int, int)>;

// Writes the sheets (or the JSON or the CSV) of the variants into file,
// through an OutputFile: on failure file is left as it was. Returns an empty
// string or one line naming file and the problem.
QString WriteAnswers(const QString& file, OutputFormat format, const std::vector<int>& variants,
    const Progress& progress);
