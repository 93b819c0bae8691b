#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, a small flowchart with one ticked line, drawn by our
// own code: the window's icon, and the files of the desktop's icon theme.

// The icon as a square picture of size x size pixels, transparent around.
QImage AppIconImage(int size);

// The icon for windows: each size is drawn when the window system first asks
// for it, so a platform that shows no icon pays nothing.
QIcon AppIcon();
