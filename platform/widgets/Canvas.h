// SPDX-License-Identifier: MIT
// A drawing surface over QPainter with pen, brush and font, pixel-exact
// lines that leave out their end point, opaque or clear text output and
// formatted text (alignment, word wrap, mnemonic ampersand).
#pragma once

#include <QString>

#include "platform/widgets/Font.h"
#include "platform/widgets/Graphics.h"

class QPainter;
class QPaintDevice;

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

enum TBrushStyle { bsSolid, bsClear };

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    int Width() const { return FWidth; }
    void SetWidth(int w) { FWidth = w; }

private:
    TColor FColor = clBlack;
    int FWidth = 1;
};

class TBrush {
public:
    TColor Color() const { return FColor; }
    // A colour makes the brush solid.
    void SetColor(TColor c) {
        FColor = c;
        FStyle = bsSolid;
    }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle s) { FStyle = s; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// DrawTextEx format flags.
inline constexpr unsigned DT_TOP = 0;
inline constexpr unsigned DT_LEFT = 0;
inline constexpr unsigned DT_CENTER = 1;
inline constexpr unsigned DT_RIGHT = 2;
inline constexpr unsigned DT_VCENTER = 4;
inline constexpr unsigned DT_BOTTOM = 8;
inline constexpr unsigned DT_WORDBREAK = 16;
inline constexpr unsigned DT_SINGLELINE = 32;
inline constexpr unsigned DT_CALCRECT = 1024;
inline constexpr unsigned DT_NOPREFIX = 2048;

class TCanvas {
public:
    explicit TCanvas(QPainter* painter);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPainter* Handle() const { return FPainter; }
    const QPaintDevice* Device() const;

    void MoveTo(int x, int y);
    // Draws from the current position to (x, y) without the end point.
    void LineTo(int x, int y);
    void FillRect(const TRect& r);
    int TextWidth(const QString& s) const;
    int TextHeight(const QString& s) const;
    // Draws s with the top-left corner of its text cell at (x, y).
    void TextOut(int x, int y, const QString& s);

private:
    QPainter* FPainter;
    int FPenX = 0, FPenY = 0;
};

// Formats text into rect by the DT_ flags; with DT_CALCRECT measures only and
// sets rect's right and bottom. Returns the height of the text. There is no
// DT_EXPANDTABS: tabs are left to the toolkit's text layout.
int DrawTextEx(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags);
