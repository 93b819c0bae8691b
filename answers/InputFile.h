#pragma once

#include <QByteArray>
#include <QString>

// A file the program reads whole, read so that no input can stall it or
// exhaust its memory: only a regular file is opened, without blocking (a
// named pipe, a device, a folder or a socket is refused at once), its size
// is checked against the cap before reading and the cap is kept while
// reading, so that a file that grows or lies about its size still stops at
// cap + 1 bytes. "-" is the standard input, read with the same cap.
struct InputRead {
    QByteArray bytes;
    // Why the file was not read, without its name: the system's reason
    // ("No such file or directory", "Permission denied") or what the file
    // is ("it is a folder"); empty when bytes hold the whole file.
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

InputRead ReadInputFile(const QString& path, qint64 cap);

// The input as a message names it: "the standard input" for "-", the name
// in quotes, made printable, otherwise.
QString InputName(const QString& path);
