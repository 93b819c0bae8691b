#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "bench/Floors.h"

// Peak memory is measured in fresh child processes (this program run again
// with a child argument), so that nothing one figure allocates stays in
// the other's peak.

// What a child process builds before it reads its peak.
struct MemoryScene {
    // "form": the window after "Go"; "bare": the bare window; "caption":
    // the bare window with one caption
    QString what;
    QSize size; // of the bare window
    std::vector<PanelPlace> panels; // of the bare window
};

// The peak resident set size of this process (VmHWM) in KiB, or -1.
long PeakResidentKiB();

// The arguments that make a child build the scene, and back.
QStringList ChildArguments(const MemoryScene& scene);
bool IsMemoryChild(const QStringList& arguments);
MemoryScene SceneFromArguments(const QStringList& arguments);

// Runs a child for the scene and returns the peak it reports, or -1.
long PeakOfChild(const MemoryScene& scene);

// The child's side: builds the scene, prints its peak, returns the exit code.
int RunMemoryChild(const MemoryScene& scene);
