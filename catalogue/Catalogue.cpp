/*
 * Describes the drawings of the start frame, the end frame and ten fragments as constant tables
 * and turns them into FrameLayout objects. Each fragment has one table, for its upper form; the
 * lower twin is a copy of it with captions, and in one case a font, replaced through a list of
 * TwinChange rows. kFragments pairs the two by digit, MakeFragmentLayout applies the changes, and
 * FragmentLayout keeps all twenty results from its first call on. Control names tie the parts
 * together: changes are matched by them, and line numbers are read from them.
 */
#include "catalogue/Catalogue.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Short names that keep one row on one line and the tables easy to read
// side by side with their drawings.
constexpr auto O = ControlKind::Oval;
constexpr auto K = ControlKind::Kvadrat;
constexpr auto R = ControlKind::Romb;
constexpr auto L = ControlKind::Link;

constexpr auto Vert = TLinkKind::VertLine;
constexpr auto Horz = TLinkKind::HorizLine;
constexpr auto Left = TLinkKind::LeftArr;
constexpr auto Rght = TLinkKind::RightArr;
constexpr auto Top = TLinkKind::TopArr;
constexpr auto Down = TLinkKind::DownArr;
constexpr auto Fig = TLinkKind::VertLine; // vertices: shape not read

// Off is -1 and Clk is 0, so a test for a non-zero click value would not find the clickable lines;
// isClickable() compares with kNotClickable instead. Ovals, Kvadrats and Rombs are Off in every
// table, which leaves clicks to the lines.
constexpr int Off = kNotClickable; // no click handler
constexpr int Clk = 0; // clickable, not an answer line
constexpr int Ans = 1; // clickable, answer line

constexpr auto Own = FontRole::None;
constexpr auto Vtx = FontRole::Vertex;
constexpr auto Trm = FontRole::Terminal;
// Each line with "Да" or "Нет" on it uses this role and is the first line out of a Romb. The same
// line carries Branch::Yes or Branch::No in the flow table, so a caption and its branch must be
// changed together.
constexpr auto Cap = FontRole::Caption;

constexpr auto Dflt = ColorRole::Default;
constexpr auto Wnd = ColorRole::Window;

// clang-format off

constexpr ControlLayout kStart[] = {
    { O, "PaintOval1",    112,   0,  75,  25, "Y0", Fig,  Off, Trm, Wnd },
};

// The line spans y = -1 to 17 and the oval starts at 15, so the two overlap by two pixels and no
// gap shows at the joint. Starting at -1 also brings the line up to the frame's top edge. The oval
// ends at 15 + 25 = 40, which is kEndHeight.
constexpr ControlLayout kEnd[] = {
    { O, "PaintOval1",    111,  15,  75,  25, "Yk", Fig,  Off, Trm, Wnd },
    { L, "PaintLink1",    112,  -1,  75,  18, "",   Vert, Clk, Own, Dflt },
};

constexpr ControlLayout kFragment0[] = {
    { K, "PaintKvadrat1", 112,  18,  75,  25, "Y1",  Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  72,  75,  25, "X1",  Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat2",  37, 167,  75,  25, "Y2",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,   0,  75,  20, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink2",    112,  41,  75,  32, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     37,  83,  75,  86, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink5",    170,  84,  69,  30, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink6",    184,  72,  20,  25, "Да",  Horz, Off, Cap, Dflt },
    { L, "PaintLink7",     74,  72,  39,  25, "Нет", Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    38, 190,  73,  56, "",    Vert, Clk, Own, Dflt },
    { R, "PaintRomb2",    167, 112,  75,  25, "X2",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink13",   112, 241,  75,   9, "",    Vert, Off, Own, Dflt },
    { L, "PaintLink15",    73, 241,  76,   9, "",    Rght, Off, Own, Dflt },
    { L, "PaintLink14",   226, 190,  74,  56, "",    Vert, Clk, Cap, Dflt },
    { L, "PaintLink16",   149, 241, 115,   9, "",    Left, Off, Own, Dflt },
    { K, "PaintKvadrat3", 112, 167,  75,  25, "Y3",  Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat4", 225, 167,  76,  25, "Y4",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    113, 123,  75,  47, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink8",    225, 124,  75,  45, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink9",    241, 112,  21,  25, "Да",  Horz, Off, Cap, Dflt },
    { L, "PaintLink10",   150, 111,  23,  26, "Нет", Horz, Off, Cap, Dflt },
    { L, "PaintLink11",   112, 190,  75,  56, "",    Vert, Clk, Own, Dflt },
};
// Entries are matched by control name, not by caption. The upper Y1 to Y4 become Y5 to Y8 and X1,
// X2 become X3, X4, so the two fragments of a scheme do not repeat each other's captions. Rows not
// listed, which include all lines, stay as they are in the twin.
constexpr TwinChange kLower0[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat2", "Y6" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

constexpr ControlLayout kFragment1[] = {
    { K, "PaintKvadrat1", 112,  24,  75,  25, "Y1",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  72,  75,  25, "X1",     Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat2",  32, 112,  75,  25, "Y2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,   0,  75,  26, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink2",    112,  47,  75,  26, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  84,  75,  30, "",       Down, Clk, Own, Dflt },
    { L, "PaintLink5",    167,  84,  73,  30, "",       Down, Clk, Own, Dflt },
    { L, "PaintLink6",    184,  72,  21,  25, "Да",     Horz, Off, Cap, Dflt },
    { L, "PaintLink7",     69,  72,  47,  25, "Нет",    Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    32, 135,  75, 110, "",       Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3", 165, 112,  75,  25, "Y3",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    167, 160,  75,  25, "X2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    167, 135,  75,  26, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink8",    239, 160,  26,  25, "Да  ",   Horz, Off, Cap, Dflt },
    { K, "PaintKvadrat4", 226,  72,  76,  25, "Y4",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink9",    238,  95,  53,  78, "",       Top,  Clk, Own, Dflt },
    { L, "PaintLink10",   228,  59,  73,  16, "",       Vert, Off, Own, Dflt },
    { L, "PaintLink11",   149,  47, 116,  26, "",       Left, Clk, Own, Dflt },
    { L, "PaintLink13",   112, 244,  75,   6, "",       Vert, Off, Own, Dflt },
    { L, "PaintLink15",    68, 244,  82,   1, "",       Horz, Off, Own, Dflt },
    { L, "PaintLink14",   168, 184,  75,  61, "Нет   ", Vert, Clk, Cap, Dflt },
    { L, "PaintLink16",   149, 239,  57,  11, "",       Left, Off, Own, Dflt },
};
// The entries equal those of kLower0, but the table is separate, so the twin of one fragment can
// be edited without touching the other.
constexpr TwinChange kLower1[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat2", "Y6" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

// Line 3 (Y3 into X2) is an answer line, like line 3 of fragment 1: it is the
// only line into the input of X2, which follows the operator vertex Y3.
constexpr ControlLayout kFragment2[] = {
    { K, "PaintKvadrat1", 112,  18,  75,  25, "Y1",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  65,  75,  25, "X1",     Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat2",  32, 106,  75,  25, "Y2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,   0,  75,  20, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink2",    112,  41,  75,  26, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  77,  75,  30, "",       Down, Clk, Own, Dflt },
    { L, "PaintLink5",    171,  76,  73,  31, "",       Down, Clk, Own, Dflt },
    { L, "PaintLink6",    184,  65,  24,  25, "Да ",    Horz, Off, Cap, Dflt },
    { L, "PaintLink7",     69,  65,  47,  25, "Нет",    Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    31, 129,  75, 115, "",       Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3", 171, 105,  75,  25, "Y3",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    172, 144,  75,  25, "X2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    171, 128,  75,  17, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink8",    244, 144,  18,  25, "Да",     Horz, Off, Cap, Dflt },
    { K, "PaintKvadrat4", 224,  73,  75,  25, "Y4",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink9",    224,  97,  75,  60, "",       Vert, Clk, Own, Dflt },
    { L, "PaintLink10",   261,  54,   3,  21, "",       Vert, Off, Own, Dflt },
    { L, "PaintLink11",   150,  41, 113,  26, "",       Left, Clk, Own, Dflt },
    { L, "PaintLink13",   112, 242,  75,   8, "",       Vert, Off, Own, Dflt },
    { L, "PaintLink15",    67, 242,  83,   3, "",       Horz, Off, Own, Dflt },
    { L, "PaintLink14",   172, 168,  75,  16, "Нет   ", Vert, Clk, Cap, Dflt },
    { L, "PaintLink16",   149, 238,  61,  11, "",       Left, Off, Own, Dflt },
    { K, "PaintKvadrat5", 172, 182,  75,  25, "X2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink17",   173, 205,  73,  40, "",       Vert, Clk, Own, Dflt },
};
// PaintKvadrat5 keeps its caption "X2".
constexpr TwinChange kLower2[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat2", "Y6" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

constexpr ControlLayout kFragment3[] = {
    { K, "PaintKvadrat1", 112,  45,  75,  25, "Y1",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  93,  75,  25, "X1",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,  25,  75,  22, "",         Vert, Clk, Own, Dflt },
    { L, "PaintLink2",    112,  68,  75,  26, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  68,  75,  37, "",         Top,  Clk, Own, Dflt },
    { L, "PaintLink7",     68,  93,  48,  25, "Нет",      Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    32, 204,  75,  39, "",         Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3",  32, 181,  75,  25, "Y3",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    112, 141,  75,  25, "X2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    192, 153,  75,  30, "",         Down, Clk, Own, Dflt },
    { L, "PaintLink8",    185, 141,  46,  25, "Да      ", Horz, Off, Cap, Dflt },
    { K, "PaintKvadrat4", 192, 181,  75,  25, "Y4",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink13",   112, 241,  75,   9, "",         Vert, Off, Own, Dflt },
    { L, "PaintLink15",    68, 238,  82,   9, "",         Rght, Off, Own, Dflt },
    { L, "PaintLink14",    68, 140,  47,  28, "Нет",      Horz, Off, Cap, Dflt },
    { L, "PaintLink16",   149, 237,  82,  10, "",         Left, Off, Own, Dflt },
    { L, "PaintLink17",   193, 204,  73,  39, "",         Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat6",  32,  45,  75,  25, "Y2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink18",    32,  23,  75,  25, "",         Vert, Clk, Own, Dflt },
    { L, "PaintLink19",    69,  20,  81,   9, "",         Rght, Off, Own, Dflt },
    { L, "PaintLink20",   112,   0,  75,  25, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink21",   112, 117,  75,  25, "Да    ",   Vert, Clk, Cap, Dflt },
    { L, "PaintLink9",     32, 154,  75,  29, "",         Down, Clk, Own, Dflt },
};
// The second operator here is PaintKvadrat6, as this fragment has no PaintKvadrat2. An entry
// naming a control that the table lacks would match no row and change nothing.
constexpr TwinChange kLower3[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat6", "Y6" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

// Names and captions run in different orders: PaintKvadrat1, on the main column, shows Y2, and
// PaintKvadrat2 on the left branch shows Y1. Code that looks for a vertex has to decide which of
// the two it means. PaintKvadrat4 reaches 227 + 75 = 302, the full kFrameWidth, so nothing can
// move further right.
constexpr ControlLayout kFragment4[] = {
    { K, "PaintKvadrat1", 112,  24,  75,  25, "Y2",  Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  72,  75,  25, "X1",  Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat2",  46, 121,  75,  25, "Y1",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,   0,  75,  26, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink2",    112,  47,  75,  26, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     46,  84,  75,  39, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink6",    184,  72,  21,  25, "Да",  Horz, Off, Cap, Dflt },
    { L, "PaintLink7",     83,  72,  30,  25, "Нет", Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    44, 144,  78,  99, "",    Vert, Clk, Own, Dflt },
    { R, "PaintRomb2",    168, 120,  75,  25, "X2",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    171,  83,  66,  39, "",    Vert, Clk, Own, Dflt },
    { L, "PaintLink8",    242, 120,  23,  25, "Нет", Horz, Off, Cap, Dflt },
    { K, "PaintKvadrat4", 227,  77,  75,  25, "Y3",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink9",    227, 100,  75,  33, "",    Top,  Clk, Own, Dflt },
    { L, "PaintLink10",   262,  60,   5,  19, "",    Vert, Off, Own, Dflt },
    { L, "PaintLink11",   150,  47, 114,  26, "",    Left, Clk, Own, Dflt },
    { L, "PaintLink13",   112, 242,  75,   8, "",    Vert, Off, Own, Dflt },
    { L, "PaintLink15",    82, 238,  67,   9, "",    Rght, Off, Own, Dflt },
    { L, "PaintLink14",   149, 119,  21,  28, "Да",  Horz, Off, Cap, Dflt },
    { L, "PaintLink16",   114, 191,  71,  52, "",    Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat5", 112, 169,  75,  24, "Y4",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink17",   112, 132,  75,  38, "",    Down, Clk, Own, Dflt },
};
// The entries follow the captions, Y1 to Y4, and not the numbers in the names: PaintKvadrat2 comes
// first because it shows Y1 in the upper fragment.
constexpr TwinChange kLower4[] = {
    { "PaintKvadrat2", "Y5" }, { "PaintKvadrat1", "Y6" }, { "PaintKvadrat4", "Y7" },
    { "PaintKvadrat5", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

constexpr ControlLayout kFragment5[] = {
    { K, "PaintKvadrat1", 112,  45,  75,  25, "Y1",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  93,  75,  25, "X1",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,  25,  75,  22, "",         Vert, Clk, Own, Dflt },
    { L, "PaintLink2",    112,  68,  75,  26, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  68,  75,  37, "",         Top,  Clk, Own, Dflt },
    { L, "PaintLink7",     68,  93,  48,  25, "Нет",      Horz, Off, Cap, Dflt },
    { L, "PaintLink12",   112, 238,  75,  12, "",         Vert, Off, Own, Dflt },
    { K, "PaintKvadrat3", 112, 216,  75,  24, "Y4",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    112, 156,  75,  25, "X2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    192, 116,  75,  52, "",         Top,  Clk, Own, Dflt },
    { L, "PaintLink8",    185, 156,  46,  25, "Нет     ", Horz, Off, Cap, Dflt },
    { K, "PaintKvadrat4", 192,  93,  75,  25, "Y3",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink14",   113, 180,  73,  38, "Да ",      Vert, Clk, Cap, Dflt },
    { L, "PaintLink16",   149,  69,  80,  20, "",         Left, Clk, Own, Dflt },
    { L, "PaintLink17",   227,  78,   3,  17, "",         Vert, Off, Own, Dflt },
    { K, "PaintKvadrat6",  32,  45,  75,  25, "Y2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink18",    32,  23,  75,  25, "",         Vert, Clk, Own, Dflt },
    { L, "PaintLink19",    69,  19,  81,  11, "",         Rght, Off, Own, Dflt },
    { L, "PaintLink20",   112,   0,  75,  25, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink21",   112, 117,  75,  40, "Да    ",   Vert, Clk, Cap, Dflt },
};
// PaintKvadrat4 shows Y3 and PaintKvadrat3 shows Y4 in the upper table, which is why the numbers
// in the names cross over here.
constexpr TwinChange kLower5[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat6", "Y6" }, { "PaintKvadrat4", "Y7" },
    { "PaintKvadrat3", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

// Line 3 (Y3 into X2) is an answer line, like line 3 of fragment 1.
// The upper PaintKvadrat4 has no font of its own; its lower twin gets the
// vertex font.
constexpr ControlLayout kFragment6[] = {
    { K, "PaintKvadrat1", 112,  24,  75,  25, "Y1",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  72,  75,  25, "X1",       Fig,  Off, Vtx, Wnd },
    { K, "PaintKvadrat2",  32, 112,  75,  25, "Y2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,   0,  75,  26, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink2",    112,  47,  75,  26, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  84,  75,  30, "",         Down, Clk, Own, Dflt },
    { L, "PaintLink5",    192,  83,  73,  33, "",         Down, Clk, Own, Dflt },
    { L, "PaintLink6",    184,  72,  45,  25, "Да      ", Horz, Off, Cap, Dflt },
    { L, "PaintLink7",     69,  72,  47,  25, "Нет",      Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    32, 135,  75, 109, "",         Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3", 192, 115,  75,  25, "Y3",       Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    192, 161,  75,  25, "X2",       Fig,  Off, Vtx, Wnd },
    { L, "PaintLink3",    192, 138,  75,  24, "",         Vert, Ans, Own, Dflt },
    { L, "PaintLink8",    148, 160,  45,  25, "Нет",      Horz, Off, Cap, Dflt },
    { L, "PaintLink13",   112, 243,  75,   7, "",         Vert, Off, Own, Dflt },
    { L, "PaintLink15",    68, 242,  82,   2, "",         Horz, Off, Own, Dflt },
    { L, "PaintLink14",   192, 186,  75,  18, "Да    ",   Vert, Clk, Cap, Dflt },
    { L, "PaintLink16",   148, 239,  82,   9, "",         Left, Off, Own, Dflt },
    { L, "PaintLink9",    112,  99,  75,  74, "",         Vert, Clk, Own, Dflt },
    { L, "PaintLink10",   149,  95,  79,  10, "",         Rght, Off, Own, Dflt },
    { K, "PaintKvadrat4", 192, 202,  75,  22, "Y2",       Fig,  Off, Own, Wnd },
    { L, "PaintLink11",   192, 222,  75,  22, "",         Vert, Clk, Own, Dflt },
};
// PaintKvadrat4 is the only entry in all ten lists with a font. Its upper row uses Own, and the
// twin starts as a copy, so without the third value the lower control would have no font of its
// own either.
constexpr TwinChange kLower6[] = {
    { "PaintKvadrat1", "Y5" }, { "PaintKvadrat2", "Y8" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y6", FontRole::Vertex }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

constexpr ControlLayout kFragment7[] = {
    { K, "PaintKvadrat1", 112,  45,  75,  25, "Y3",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    112,  84,  75,  25, "X2",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,  24,  75,  23, "",       Vert, Clk, Own, Dflt },
    { L, "PaintLink2",    112,  68,  75,  18, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     32,  68,  75,  29, "",       Top,  Clk, Own, Dflt },
    { L, "PaintLink7",     69,  84,  47,  25, "Нет",    Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    32, 189,  75,  52, "",       Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3",  32, 166,  75,  25, "Y2",     Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    112, 125,  75,  25, "X1",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink8",    109, 149,  82,  20, "Да",     Vert, Clk, Cap, Dflt },
    { K, "PaintKvadrat4", 112, 166,  75,  25, "Y4",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink13",   111, 240,  76,  10, "",       Vert, Off, Own, Dflt },
    { L, "PaintLink15",    68, 236,  81,   9, "",       Rght, Off, Own, Dflt },
    { L, "PaintLink14",    69, 124,  45,  28, "Нет",    Horz, Off, Cap, Dflt },
    { L, "PaintLink17",   112, 189,  75,  53, "",       Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat6",  32,  45,  75,  25, "Y1",     Fig,  Off, Vtx, Wnd },
    { L, "PaintLink18",    32,  23,  75,  24, "",       Vert, Clk, Own, Dflt },
    { L, "PaintLink19",    69,  20,  81,   9, "",       Rght, Off, Own, Dflt },
    { L, "PaintLink20",   112,   0,  75,  25, "",       Vert, Ans, Own, Dflt },
    { L, "PaintLink21",   112, 107,  75,  19, "Да    ", Vert, Clk, Cap, Dflt },
    { L, "PaintLink9",     32, 138,  75,  29, "",       Down, Clk, Own, Dflt },
};
// The Rombs cross over as well: PaintRomb2 shows X1 in the upper table and so becomes X3, and
// PaintRomb1 goes from X2 to X4.
constexpr TwinChange kLower7[] = {
    { "PaintKvadrat6", "Y5" }, { "PaintKvadrat3", "Y6" }, { "PaintKvadrat1", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb2", "X3" }, { "PaintRomb1", "X4" },
};

// Line 21 (Y2 into X2) is an answer line.
constexpr ControlLayout kFragment8[] = {
    { R, "PaintRomb1",    112,  58,  75,  25, "X1",      Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,  15,  75,  45, "",        Vert, Clk, Own, Dflt },
    { L, "PaintLink4",     32,  45,  75,  27, "",        Top,  Off, Own, Dflt },
    { L, "PaintLink7",     69,  59,  48,  25, "Нет",     Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    33, 214,  74,  30, "",        Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3",  32, 191,  75,  25, "Y3",      Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",    112, 150,  75,  25, "X2",      Fig,  Off, Vtx, Wnd },
    { L, "PaintLink8",    113, 174,  73,  20, "Нет   ",  Vert, Clk, Cap, Dflt },
    { K, "PaintKvadrat4", 112, 192,  75,  25, "Y4",      Fig,  Off, Vtx, Wnd },
    { L, "PaintLink15",    69, 238,  81,  10, "",        Rght, Off, Own, Dflt },
    { L, "PaintLink14",    69, 149,  44,  28, "Да",      Horz, Off, Cap, Dflt },
    { L, "PaintLink17",   112, 215,  75,  28, "",        Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat6",  32,  22,  75,  25, "Y1",      Fig,  Off, Vtx, Wnd },
    { L, "PaintLink18",    67,  14,   6,   9, "",        Vert, Off, Own, Dflt },
    { L, "PaintLink19",    69,   3,  81,  23, "",        Rght, Clk, Own, Dflt },
    { L, "PaintLink20",   112,   0,  75,  15, "",        Vert, Ans, Own, Dflt },
    { L, "PaintLink21",   112, 126,  75,  25, "",        Vert, Ans, Cap, Dflt },
    { L, "PaintLink9",     32, 163,  75,  29, "",        Down, Clk, Own, Dflt },
    { K, "PaintKvadrat1", 113, 103,  75,  25, "Y2",      Fig,  Off, Vtx, Wnd },
    { L, "PaintLink2",    113,  82,  75,  23, "Да     ", Vert, Clk, Cap, Dflt },
    { L, "PaintLink3",    112, 243,  75,   7, "",        Vert, Off, Own, Dflt },
};
// PaintKvadrat6 shows Y1 and PaintKvadrat1 shows Y2 in the upper table. This fragment has no
// PaintKvadrat2, so the list has no entry for one.
constexpr TwinChange kLower8[] = {
    { "PaintKvadrat6", "Y5" }, { "PaintKvadrat1", "Y6" }, { "PaintKvadrat3", "Y7" },
    { "PaintKvadrat4", "Y8" }, { "PaintRomb1", "X3" }, { "PaintRomb2", "X4" },
};

// Line 2 (Y3 into X2) is an answer line.
constexpr ControlLayout kFragment9[] = {
    { K, "PaintKvadrat1", 113,  45,  75,  25, "Y3",  Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb1",    113,  93,  75,  25, "X2",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink1",    112,  25,  75,  22, "",    Vert, Clk, Own, Dflt },
    { L, "PaintLink2",    113,  68,  75,  26, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink4",     56, 105,  75,  29, "",    Down, Clk, Own, Wnd },
    { L, "PaintLink7",     93,  93,  23,  25, "Нет", Horz, Off, Cap, Dflt },
    { L, "PaintLink12",    58, 207,  75,  36, "",    Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat3",  58, 184,  75,  25, "Y2",  Fig,  Off, Vtx, Wnd },
    { R, "PaintRomb2",     56, 134,  75,  25, "X1",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink8",     58, 157,  73,  29, "Да",  Vert, Clk, Cap, Dflt },
    { K, "PaintKvadrat4", 175, 133,  75,  25, "Y4",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink13",   112, 243,  75,   7, "",    Vert, Off, Own, Dflt },
    { L, "PaintLink15",    94, 236,  56,  13, "",    Rght, Off, Own, Dflt },
    { L, "PaintLink14",    36, 132,  24,  28, "Нет", Horz, Off, Cap, Dflt },
    { L, "PaintLink17",     0,  68,  75,  79, "",    Vert, Clk, Own, Dflt },
    { K, "PaintKvadrat6",   0,  45,  75,  25, "Y1",  Fig,  Off, Vtx, Wnd },
    { L, "PaintLink18",    32,  23,   9,  25, "",    Vert, Off, Own, Dflt },
    { L, "PaintLink19",    37,  12, 113,  24, "",    Rght, Clk, Own, Dflt },
    { L, "PaintLink20",   112,   0,  75,  25, "",    Vert, Ans, Own, Dflt },
    { L, "PaintLink21",   187,  93,  25,  25, "Да ", Horz, Off, Cap, Dflt },
    { L, "PaintLink9",    175, 105,  75,  30, "",    Down, Clk, Own, Dflt },
    { L, "PaintLink3",    175, 156,  75,  86, "",    Vert, Clk, Own, Dflt },
    { L, "PaintLink5",    149, 238,  64,   9, "",    Left, Off, Own, Dflt },
};
constexpr TwinChange kLower9[] = {
    { "PaintKvadrat6", "Y5" }, { "PaintKvadrat3", "Y6" }, { "PaintKvadrat1", "Y8" },
    { "PaintKvadrat4", "Y7" }, { "PaintRomb2", "X3" }, { "PaintRomb1", "X4" },
};

// clang-format on

const FragmentData kFragments[kFragmentCount] = {
    { kFragment0, kLower0 },
    { kFragment1, kLower1 },
    { kFragment2, kLower2 },
    { kFragment3, kLower3 },
    { kFragment4, kLower4 },
    { kFragment5, kLower5 },
    { kFragment6, kLower6 },
    { kFragment7, kLower7 },
    { kFragment8, kLower8 },
    { kFragment9, kLower9 },
};

// Builds the layout of one fragment from its table. The digit indexes kFragments directly and has
// to be 0 to 9. Digit 3 gives the component name "GSA__3", or "GSA__3L" for the lower twin; the
// rest of the layout differs only through the twin's changes.
FrameLayout MakeFragmentLayout(int digit, bool lower)
{
    const FragmentData& data = kFragments[digit];
    // The rows are copied into the layout's own vector, so the changes below alter this copy and
    // leave the constant tables as they are. The name and caption pointers still refer to string
    // literals, which live as long as the program.
    FrameLayout frameLayout { "GSA__" + std::to_string(digit) + (lower ? "L" : ""), kFrameWidth,
        kFragmentHeight, { data.controls.begin(), data.controls.end() } };
    // The upper fragment is the table itself, so no changes apply.
    if (!lower)
        return frameLayout;
    for (const TwinChange& change : data.lowerChanges) {
        for (ControlLayout& control : frameLayout.controls) {
            // The names are compared by content, since equal string literals need not share an
            // address. The search does not stop at a match, so a name used by two rows would
            // change both; names are unique within each table.
            if (std::strcmp(control.name, change.name) != 0)
                continue;
            control.caption = change.caption;
            // An empty optional means that the row keeps the font copied from the upper fragment.
            // Testing the optional, and not its value, leaves FontRole::None usable as a real
            // change.
            if (change.font)
                control.font = *change.font;
        }
    }
    return frameLayout;
}

} // namespace

// Reads the number out of the object name, so "PaintLink14" gives 14. The result is the number
// used by the flow tables, not the position of the row in its layout.
int ControlLayout::lineNumber() const
{
    static constexpr char prefix[] = "PaintLink";
    // sizeof counts the terminating zero, so 10 - 1 = 9 characters are compared. The kind is
    // tested too, which keeps a figure from getting a line number whatever its name is.
    if (kind != ControlKind::Link || std::strncmp(name, prefix, sizeof prefix - 1) != 0)
        return 0;
    // Skips the nine characters of the prefix and converts the rest. atoi gives 0 when no digits
    // follow, the same answer as for a control that is no line.
    return std::atoi(name + sizeof prefix - 1);
}

// Gives the raw tables of a digit without building a layout. The spans point at static arrays, so
// the reference and what it leads to stay valid for the whole run; the digit is not checked and
// must be 0 to 9.
const FragmentData& FragmentCatalogue(int digit) { return kFragments[digit]; }

// Returns a shared layout that callers can read but not change. The reference stays valid until
// the program ends, so it may be kept.
const FrameLayout& FragmentLayout(int digit, bool lower)
{
    // Filled once, on the first call, and the language guarantees that concurrent first calls wait
    // for it. The array holds 20 layouts: the upper fragments at 0 to 9 and the lower twins at 10
    // to 19.
    static const std::array<FrameLayout, 2 * kFragmentCount> layouts = [] {
        std::array<FrameLayout, 2 * kFragmentCount> all;
        for (int d = 0; d < kFragmentCount; ++d) {
            all[d] = MakeFragmentLayout(d, false);
            all[kFragmentCount + d] = MakeFragmentLayout(d, true);
        }
        return all;
    }();
    // The index must mirror the filling above: digit 3 is found at 3 for the upper fragment and at
    // 10 + 3 = 13 for the lower twin.
    return layouts[(lower ? kFragmentCount : 0) + digit];
}

// The start frame has no twin, so one layout is enough; it is built on the first call and shared
// afterwards.
const FrameLayout& StartLayout()
{
    static const FrameLayout frameLayout { "S__", kFrameWidth, kStartHeight,
        { std::begin(kStart), std::end(kStart) } };
    return frameLayout;
}

// Works like StartLayout, with the rows of kEnd and the height of the end frame.
const FrameLayout& EndLayout()
{
    static const FrameLayout frameLayout { "E", kFrameWidth, kEndHeight,
        { std::begin(kEnd), std::end(kEnd) } };
    return frameLayout;
}

// Counts in the upper table only. That is enough for the twin as well, because a TwinChange can
// replace a caption or a font but never a click flag.
int AnswerLineCount(int digit)
{
    int count = 0;
    for (const ControlLayout& row : FragmentCatalogue(digit).controls)
        count += row.isClickable() && row.click == 1;
    return count;
}
