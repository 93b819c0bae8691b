#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <vector>

#include "answers/CommandLine.h"
#include "answers/SheetPage.h"

// Called after each variant is drawn or solved: (done, total).
using Progress = std::function<void(int, int)>;

// The PDF of the sheets of the variants on out. With shareFrames as
// gsa-answers writes it, each frame's picture stored once (SchemeRaster);
// without, each scheme a picture of its own, drawn and freed page by page,
// as the benchmark's floor writes it. Stops after the page on which failed()
// turns true. With graphs, each sheet is followed by its graph page
// (GraphPage). Returns an empty string or the problem.
QString WriteSheetsPdf(QIODevice& out, const std::vector<int>& variants, bool shareFrames,
    SheetPage::Kind kind, const Progress& progress = {}, const std::function<bool()>& failed = {},
    bool graphs = false);

// Writes the sheets (or the JSON, the CSV or the DOT) of the variants into
// file, through an OutputFile: on failure file is left as it was. With
// graphs, a PDF has each sheet's graph page after it and a PNG or an SVG
// shows it below the sheet. Returns an empty string or one line naming file
// and the problem.
QString WriteAnswers(const QString& file, OutputFormat format, SheetPage::Kind kind,
    const std::vector<int>& variants, const Progress& progress, bool graphs = false);
