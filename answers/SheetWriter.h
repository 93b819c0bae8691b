#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "answers/CommandLine.h"

// Called after each variant is drawn or solved: (done, total).
using Progress = std::function<void(int, int)>;

// Writes the sheets (or the JSON) of the variants into file, through a
// temporary file in the same folder that is renamed onto file once complete;
// on failure nothing is left under file. Returns an empty string or one line
// naming the problem.
QString WriteAnswers(const QString& file, OutputFormat format, const std::vector<int>& variants,
    const Progress& progress);
