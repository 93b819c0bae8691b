#pragma once

// Where the Moore state labels stand in their frames, by fragment digit (row)
// and column 1..6; index 0 of a row is unused. Columns 1..5 are the labels of
// an upper fragment (labels 1..5), 2..5 those of a lower one (labels 6..9),
// and column 6 places the end frame's label by the lower digit's row. They
// are data of the drawing: the window places its labels there and the
// solution finds the vertex beside each cell.
extern const int StateLabelTop[10][7];
extern const int StateLabelLeft[10][7];
