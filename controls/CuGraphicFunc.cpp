// SPDX-License-Identifier: MIT
#include "controls/CuGraphicFunc.h"

#include <cstdint>

namespace {

// Paints a linear colour ramp on a canvas, one pen line per column or row, so no area is filled at
// once. The public functions only choose a direction and pass on to the two-colour or three-colour
// routine. Each end colour is first resolved to what the device can show and split into channels,
// and every line's colour is then worked out from those fixed ends, so rounding does not build up
// from line to line. The canvas pen is shared state: its colour is changed and not put back, and
// its width is used as it stands.
struct Rgb {
    std::int64_t r, g, b;
};

// System colour to its current value, then to what the device can show.
Rgb Prepare(const TCanvas& canvas, TColor color) {
    const TColor nearest = GetNearestColor(canvas.Device(), ColorToRGB(color));
    return {GetRValue(nearest), GetGValue(nearest), GetBValue(nearest)};
}

// s + ((e - s) * k) / d, truncating toward zero. The product of a channel's
// difference (up to 255) and a line's number would overflow 32 bits beyond
// about 8.4 million lines: 64 bits hold it for every int width.
TColor Interpolate(const Rgb& s, const Rgb& e, std::int64_t k, std::int64_t d) {
    // Both ends come out exact: k = 0 gives s and k = d gives e. Halfway, with k = 1 and d = 2, 0
    // to 255 gives 127 but 255 to 0 gives 128. The caller must keep d above zero.
    const std::int64_t r = s.r + ((e.r - s.r) * k) / d;
    const std::int64_t g = s.g + ((e.g - s.g) * k) / d;
    const std::int64_t b = s.b + ((e.b - s.b) * k) / d;
    return RGBColor(int(r), int(g), int(b));
}

enum class Direction { Horz, Vert };

void Line(TCanvas& canvas, Direction dir, int pos, int width, int height, TColor color) {
    canvas.Pen.SetColor(color);
    if (dir == Direction::Horz) {
        canvas.MoveTo(pos, 0);
        // Ending at height, one past the last row, covers the whole column whether or not the end
        // pixel is drawn.
        canvas.LineTo(pos, height);
    } else {
        canvas.MoveTo(0, pos);
        canvas.LineTo(width, pos);
    }
}

void Gradation2(TCanvas& canvas, Direction dir, int width, int height, TColor begin, TColor end) {
    const Rgb b = Prepare(canvas, begin);
    const Rgb e = Prepare(canvas, end);
    const int n = dir == Direction::Horz ? width : height;
    // A single line would make the divisor n - 1 zero, so it takes the begin colour directly. A
    // size of zero or less falls through to a loop that draws nothing.
    if (n == 1) {
        Line(canvas, dir, 0, width, height, RGBColor(b.r, b.g, b.b));
        return;
    }
    for (int i = 0; i < n; ++i) Line(canvas, dir, i, width, height, Interpolate(b, e, i, n - 1));
}

void Gradation3(TCanvas& canvas, Direction dir, int width, int height, TColor begin, TColor center,
                TColor end) {
    const Rgb b = Prepare(canvas, begin);
    const Rgb c = Prepare(canvas, center);
    const Rgb e = Prepare(canvas, end);
    const int n = dir == Direction::Horz ? width : height;
    const int h = n / 2;
    if (h == 1) {
        Line(canvas, dir, 0, width, height, RGBColor(b.r, b.g, b.b));
        return;
    }
    if (h <= 0) return;
    for (int i = 0; i < h; ++i) Line(canvas, dir, i, width, height, Interpolate(b, c, i, h - 1));
    for (int i = h; i < n; ++i) Line(canvas, dir, i, width, height, Interpolate(c, e, i - h, n - h - 1));
}

}  // namespace

void DrawGradationHorz(TCanvas& canvas, int width, int height, TColor begin, TColor end) {
    Gradation2(canvas, Direction::Horz, width, height, begin, end);
}

void DrawGradationHorz3(TCanvas& canvas, int width, int height, TColor begin, TColor center, TColor end) {
    Gradation3(canvas, Direction::Horz, width, height, begin, center, end);
}

void DrawGradationVert(TCanvas& canvas, int width, int height, TColor begin, TColor end) {
    Gradation2(canvas, Direction::Vert, width, height, begin, end);
}

void DrawGradationVert3(TCanvas& canvas, int width, int height, TColor begin, TColor center, TColor end) {
    Gradation3(canvas, Direction::Vert, width, height, begin, center, end);
}
