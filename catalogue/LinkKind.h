#pragma once

#include <cstdint>

// The fourteen line shapes, stored in one byte.
enum class TLinkKind : std::uint8_t {
    VertLine = 0,
    HorizLine,
    LeftArr,
    RightArr,
    TopArr,
    DownArr,
    LeftBottomArr,
    RightBottomArr,
    BottomRightArr,
    BottomLeftArr,
    LeftTopArr,
    RightTopArr,
    TopRightArr,
    TopLeftArr,
};
