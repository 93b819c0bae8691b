#pragma once

// Clicks every clickable line of a variant's scheme twice (tick, untick) and
// checks that each click toggles and repaints the line and repaints no
// control of the scheme outside the line's visible rectangle.
struct RepaintCheckResult {
    int clicks = 0;
    int mostRepainted = 0; // controls repainted by one click, at most
    int violations = 0;
};

// Prints one line per violation. When describeUpperLine names a line of the
// upper fragment, also prints which controls its first click repaints.
RepaintCheckResult CheckClickRepaints(int upper, int lower, int describeUpperLine = 0);
