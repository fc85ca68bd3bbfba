// SPDX-License-Identifier: MIT
// Colours as the rest of the program speaks of them: 32-bit values holding
// either red, green and blue (red in the lowest byte) or, with the high byte
// 0x80, the index of a system colour that follows the desktop's palette.
#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

class QPaintDevice;
class QPalette;

using TColor = std::int32_t;

constexpr TColor RGBColor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }

// System colour indexes.
enum : int {
    COLOR_INACTIVECAPTION = 3,
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
};

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);

constexpr TColor clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
// The desktop's colour for a hyperlink, legible on the face (clBtnFace).
constexpr TColor clHotLight = SystemColor(COLOR_HOTLIGHT);

// Current RGB value of a system colour, from the given palette (the
// application's when none is given).
TColor GetSysColor(int index);
TColor GetSysColor(int index, const QPalette& palette);

// System colours become their current RGB value; RGB values stay.
TColor ColorToRGB(TColor color);

// The colour that the device actually stores for an RGB value: the value
// itself on a true-colour device, the reduced one on, say, a 16-bit image.
TColor GetNearestColor(const QPaintDevice* device, TColor rgb);

// Contrast ratio of two colours (WCAG 2): 1 for equal colours, 21 for black
// on white; text wants at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour itself where it reaches the ratio on the background;
// otherwise the same hue made lighter (on a dark background) or darker (on
// a light one), step by step, until it does.
QColor LegibleOn(const QColor& text, const QColor& background, double ratio = 4.5);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The value of a colour name such as "clYellow"; false for an unknown name.
bool IdentToColor(const QString& ident, TColor* color);
