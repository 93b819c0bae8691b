#pragma once

#include <QString>
#include <QStringList>

// Where the preview pictures trigger0.bmp ... trigger9.bmp are looked for, in
// this order:
//   1. the working folder, so a folder of one's own pictures still wins;
//   2. the installed data folder, found from the program's own folder
//      (bin/): ../share/gsa-marking, so any install prefix works;
//   3. for the program of a build tree (a folder that holds CMake's cache),
//      the pictures that build draws into its previews/ folder.
QStringList PreviewFolders(const QString& workingFolder, const QString& programFolder);

// The folders of this process: its working folder and its program's folder.
QStringList PreviewFolders();

// The name to open a preview by: the file name itself when the first folder
// (the working folder) holds an entry of that name, as the picture has always
// been opened; else the full path in the first other folder that holds one;
// else an empty string. An entry that is no picture (a folder, a link to
// nothing) still counts, so that the loader reports what is wrong with it.
QString LocatePreview(const QString& fileName, const QStringList& folders);

// The error box's text for a picture that none of the folders holds: the
// file and the folders looked in, in Russian.
QString PreviewNotFoundMessage(const QString& fileName, const QStringList& folders);
