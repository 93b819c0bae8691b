#pragma once

class QAbstractScrollArea;

// Gives the scroll bars of an area a style that draws them exactly as the
// application's style does, but under a clip of the bar's own rectangle. A
// widget's painter otherwise has only the window's system clip, and then the
// raster engine hands every one-pixel line to its span blender, which splits
// a long line's spans among the threads of a pool it starts on first use:
// the bars' long edge lines would start that pool during the window's first
// paint. With a clip rectangle of the painter's own, a solid line is written
// straight into the backing store; the pixels are the same, since the clip
// covers the whole bar and so leaves the system clip as it is. The area owns
// the style. Where the application's style cannot be made again by its name,
// the bars keep the application's style.
void UseDirectLineScrollBars(QAbstractScrollArea* area);
