/*
 * Fixes the start positions as compile-time constants that CreateLayout hands to its Make helpers.
 * A QRect gives place and size; a QPoint is for controls sized elsewhere, by their text or by a
 * constant in the helper. Places in a panel count from its corner, so BitBtn1 starts at (352 +
 * 296, 184 + 40) = (648, 224) in Client.
 */
#pragma once

#include <QPoint>
#include <QRect>

// Where the layout puts the window's controls at start, in their parents'
// pixels, by the layout's names: the window is built from it, and so is the
// benchmark's floor, the same window of stock widgets.
namespace LayoutPlaces {
inline constexpr QRect Image5 { 584, 320, 230, 250 };
inline constexpr QPoint Label13 { 424, 304 };
inline constexpr QPoint Label14 { 656, 304 };
inline constexpr QRect Image4 { 344, 320, 230, 250 };
inline constexpr QRect Image3 { 832, 344, 57, 57 };
inline constexpr QRect Image2 { 816, 440, 57, 57 };
inline constexpr QRect Image1 { 832, 503, 57, 57 };
inline constexpr QRect Panel5 { 352, 184, 441, 121 };
inline constexpr QRect SpeedButton8 { 185, 44, 72, 22 };
inline constexpr QPoint Label9 { 17, 8 };
inline constexpr QPoint Label10 { 16, 6 };
inline constexpr QPoint Label11 { 16, 40 };
inline constexpr QPoint Label12 { 16, 72 };
inline constexpr QRect SpeedButton9 { 184, 80, 73, 25 };
// The radio buttons share their spots with Label11 and Label12, which are shown there once the
// buttons are gone.
inline constexpr QPoint RadioButton1 { 16, 40 };
inline constexpr QPoint RadioButton2 { 16, 72 };
inline constexpr QRect Panel1 { 10, 5, 327, 567 };
// Panel1 ends at x 337 and y 572, Panel2 at 333 and 571, which leaves edges of four pixels and
// one.
inline constexpr QRect Panel2 { 2, 4, 331, 567 };
inline constexpr QRect Panel3 { 352, 40, 441, 141 };
inline constexpr QRect SpeedButton1 { 191, 45, 23, 22 };
inline constexpr QRect SpeedButton2 { 148, 44, 23, 22 };
inline constexpr QRect SpeedButton3 { 190, 75, 23, 22 };
inline constexpr QRect SpeedButton4 { 148, 75, 23, 22 };
inline constexpr QPoint Label1 { 17, 8 };
// One left and two up from Label1: the white layer of the pair.
inline constexpr QPoint Label2 { 16, 6 };
inline constexpr QPoint Label3 { 32, 46 };
inline constexpr QPoint Label4 { 32, 44 };
inline constexpr QPoint Label5 { 34, 78 };
inline constexpr QPoint Label6 { 33, 76 };
inline constexpr QRect SpeedButton5 { 229, 62, 94, 22 };
inline constexpr QRect SpeedButton6 { 140, 107, 35, 22 };
inline constexpr QRect SpeedButton7 { 189, 107, 35, 22 };
inline constexpr QPoint Edit3 { 175, 45 };
inline constexpr QPoint Edit4 { 176, 74 };
inline constexpr QRect Panel4 { 352, 0, 441, 33 };
inline constexpr QPoint Label7 { 16, 8 };
inline constexpr QPoint Label8 { 15, 6 };
inline constexpr QRect BitBtn1 { 296, 40, 121, 33 };
} // namespace LayoutPlaces
