#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <vector>

#include "answers/CommandLine.h"
#include "answers/SheetPage.h"

class SchemeRaster;

// Called after each variant is drawn or solved: (done, total).
using Progress = std::function<void(int, int)>;

// The PDF of the sheets of the variants on out, on A4 pages, the schemes
// drawn as lines, shapes and text; with raster, as its pictures instead (the
// benchmark's floors). Stops after the page on which failed() turns true.
// With graphs, each sheet is followed by its graph page (GraphPage). A task
// sheet names students[i] where students holds the page's student. Returns
// an empty string or the problem.
QString WriteSheetsPdf(QIODevice& out, const std::vector<int>& variants, SheetPage::Kind kind,
    const Progress& progress = {}, const std::function<bool()>& failed = {}, bool graphs = false,
    SchemeRaster* raster = nullptr, const std::vector<SheetPage::Student>& students = {});

// Writes the sheets (or the JSON, the CSV or the DOT) of the variants into
// file, through an OutputFile: on failure file is left as it was. With
// graphs, a PDF has each sheet's graph page after it and a PNG or an SVG
// shows it below the sheet. Task sheets name students[i] on variants[i]'s
// sheet where students holds one. Returns an empty string or one line naming
// file and the problem.
QString WriteAnswers(const QString& file, OutputFormat format, SheetPage::Kind kind,
    const std::vector<int>& variants, const Progress& progress, bool graphs = false,
    const std::vector<SheetPage::Student>& students = {});
