#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/LinkKind.h"

// The fixed drawings of the frames, as data. One builder (TFrame, Frame.cpp)
// makes any frame from its FrameLayout. The layouts name each control's font
// and colour by role; what a role means (face, size, colour) is the
// builder's.

enum class ControlKind : std::uint8_t { Oval, Kvadrat, Romb, Link };

// Which font a control sets for itself.
enum class FontRole : std::uint8_t {
    None, // no font of its own: follows the frame (and so the window)
    Vertex, // "MS Sans Serif", 11 px, bold, clWindowText
    Terminal, // the same at 13 px: the ovals of the start and end frames
    Caption, // "MS Sans Serif", 11 px, bold, clBlue
};

enum class ColorRole : std::uint8_t {
    Default, // the control's own default (lines)
    Window, // clWindow
};

// Click flag of a line: not clickable, or clickable with its answer flag.
inline constexpr int kNotClickable = -1;

// One row of a layout table, in creation (and stacking) order.
struct ControlLayout {
    ControlKind kind;
    const char* name; // objectName: "PaintLink14"
    int left;
    int top;
    int width;
    int height;
    const char* caption; // UTF-8, blanks kept
    TLinkKind shape; // read for lines only
    int click; // kNotClickable, or the answer flag 0 / 1 passed to Clesked
    FontRole font;
    ColorRole color;

    bool isLink() const { return kind == ControlKind::Link; }
    bool isClickable() const { return isLink() && click != kNotClickable; }
    // n of a line named "PaintLink<n>", 0 for every other control.
    int lineNumber() const;
};

// What the lower twin of a fragment changes in the upper fragment's table.
struct TwinChange {
    const char* name;
    const char* caption;
    std::optional<FontRole> font = std::nullopt;
};

// The upper fragment of a digit and its lower twin's changes.
struct FragmentData {
    std::span<const ControlLayout> controls;
    std::span<const TwinChange> lowerChanges;
};

// A frame's complete layout.
struct FrameLayout {
    std::string componentName; // "GSA__3L", "S__", "E"
    int width;
    int height;
    std::vector<ControlLayout> controls;
};

inline constexpr int kFragmentCount = 10;
inline constexpr int kFrameWidth = 302;
inline constexpr int kFragmentHeight = 250;
inline constexpr int kStartHeight = 25;
inline constexpr int kEndHeight = 40;

// The capacity N of the link table of fragment class d (upper and lower).
inline constexpr int kLinkCapacity[kFragmentCount] = { 14, 14, 17, 21, 17, 21, 14, 21, 21, 21 };

const FragmentData& FragmentCatalogue(int digit);
const FrameLayout& FragmentLayout(int digit, bool lower);
const FrameLayout& StartLayout();
const FrameLayout& EndLayout();

// The number of answer lines (flag 1) of fragment <digit>, the same for the
// upper fragment and its lower twin: what the check expects in RightMarks.
int AnswerLineCount(int digit);
