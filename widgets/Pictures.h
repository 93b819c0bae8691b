#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// The pictures the window shows, drawn by the program itself.

// The ground of the arrow pictures; drawn transparent on the buttons.
inline const QColor kArrowGround { 204, 204, 204 };

enum class ArrowPicture {
    Right, // 33 x 27, single arrow pointing right
    Left, // 33 x 27, single arrow pointing left
    DoubleLeft, // 40 x 27
    DoubleRight, // 42 x 27
};

// A green arrow with a grey drop shadow on the kArrowGround ground.
QImage DrawArrowPicture(ArrowPicture kind);

// The pixmap of a button picture: the colour of the picture's bottom-left
// pixel becomes transparent.
QPixmap TransparentPixmap(const QImage& picture);

// The "No" picture of the EXIT button: a red circle crossed by a diagonal
// bar on a transparent ground, 18 x 18.
QImage DrawNoPicture();

// A 57 x 57 square split along its rising diagonal, the upper left half
// silver, the lower right half black bearing "Exit" along the diagonal in
// the given colour.
QImage DrawExitPicture(const QColor& textColor);

// The picture the preview boxes are laid out with, shown until a preview
// loads: plain white, 230 x 250.
QImage DesignPreviewPicture();
