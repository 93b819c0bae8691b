#pragma once

#include <QString>

// Text from the command line as a message shows it: control characters as
// \xNN, so that a message stays one line and cannot steer the terminal.
QString Printable(const QString& text);
