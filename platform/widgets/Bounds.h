// SPDX-License-Identifier: MIT
// How far the figures of a layout reach. The X11 protocol carries window
// coordinates in 16 signed bits, and every pixel of a window has to be
// within their reach; the toolkit goes on far beyond that, at a great cost
// in time and memory, for windows that no screen shows. A font far taller
// than any screen only costs as well. The layout reader refuses a figure
// beyond these bounds, naming its line; the setters it calls keep their
// figures within them however else they come (scaling for the display,
// code).
#pragma once

#include <algorithm>

struct TBounds {
    int Low, High;
    constexpr bool Holds(int v) const { return v >= Low && v <= High; }
    constexpr int Clamp(int v) const { return std::clamp(v, Low, High); }
};

// A position, or an offset from one, in pixels.
inline constexpr TBounds CoordinateBounds{-32768, 32767};
// A width or a height in pixels.
inline constexpr TBounds SizeBounds{0, 32767};
// A font's height in pixels; negative for the character height without
// internal leading.
inline constexpr TBounds FontHeightBounds{-1000, 1000};
