// SPDX-License-Identifier: MIT
// The program's caption control: a label with seven border styles, plain or
// gradient backgrounds, a drop shadow, evenly distributed characters and a
// font colour that changes while the mouse pointer is over it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/CustomLabel.h"

// Where the caption goes: x by alignment from the label width w and text
// width tw, y by layout from the label height h and text height th.
int CuTextLeft(TCustomLabel::TAlignment alignment, int w, int tw);
int CuTextTop(TCustomLabel::TTextLayout layout, int h, int th);

// Start of each character when the characters are spread over width w:
// charWidths are the single characters' widths, tw the whole text's width
// plus both margins. Gaps take the remainder one pixel at a time from the
// left; a text wider than the room gives negative gaps.
std::vector<int> KintouPositions(const std::vector<int>& charWidths, int tw, int w, int spacing);

class TCuLabel : public TCustomLabel {
    Q_OBJECT
    Q_CLASSINFO("LayoutColors", "MouseInColor BorderLineColor ColorGrdBegin ColorGrdCenter ColorGrdEnd ShadowColor")
    // Offsets from the text's place, which the painting adds to it.
    Q_CLASSINFO("LayoutCoordinates", "ShadowMargin KintouSpacing")
public:
    enum TCuBorderStyle : std::uint8_t {
        cbsSingle,
        cbsNone,
        cbsLine,
        cbsLineBold,
        cbsRaised,
        cbsDoubleLine,
        cbsLikeGroupBox,
    };
    Q_ENUM(TCuBorderStyle)

    enum TCuBackStyle : std::uint8_t {
        cbkPlane,
        cbkGradationHorz,
        cbkGradationVert,
        cbkGradationHorz3,
        cbkGradationVert3,
    };
    Q_ENUM(TCuBackStyle)

    Q_PROPERTY(bool MouseInHighlight READ MouseInHighlight WRITE SetMouseInHighlight)
    Q_PROPERTY(TColor MouseInColor READ MouseInColor WRITE SetMouseInColor)
    Q_PROPERTY(TCuBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TCuBackStyle BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(TColor BorderLineColor READ BorderLineColor WRITE SetBorderLineColor)
    Q_PROPERTY(TColor ColorGrdBegin READ ColorGrdBegin WRITE SetColorGrdBegin)
    Q_PROPERTY(TColor ColorGrdCenter READ ColorGrdCenter WRITE SetColorGrdCenter)
    Q_PROPERTY(TColor ColorGrdEnd READ ColorGrdEnd WRITE SetColorGrdEnd)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowMargin READ ShadowMargin WRITE SetShadowMargin)
    Q_PROPERTY(bool KintouWari READ KintouWari WRITE SetKintouWari)
    Q_PROPERTY(int KintouSpacing READ KintouSpacing WRITE SetKintouSpacing)

    Q_INVOKABLE explicit TCuLabel(QWidget* owner = nullptr);
    ~TCuLabel() override;

    bool MouseInHighlight() const { return FMouseInHighlight; }
    TColor MouseInColor() const { return FMouseInColor; }
    TCuBorderStyle BorderStyle() const { return FBorderStyle; }
    TCuBackStyle BackStyle() const { return FBackStyle; }
    TColor BorderLineColor() const { return FBorderLineColor; }
    TColor ColorGrdBegin() const { return FColorGrdBegin; }
    TColor ColorGrdCenter() const { return FColorGrdCenter; }
    TColor ColorGrdEnd() const { return FColorGrdEnd; }
    bool Shadow() const { return FShadow; }
    TColor ShadowColor() const { return FShadowColor; }
    int ShadowMargin() const { return FShadowMargin; }
    bool KintouWari() const { return FKintouWari; }
    int KintouSpacing() const { return FKintouSpacing; }

    // These two store only.
    void SetMouseInHighlight(bool v);
    void SetMouseInColor(TColor v);
    // These store and ask for a repaint every time.
    void SetBorderStyle(TCuBorderStyle v);
    void SetBackStyle(TCuBackStyle v);
    void SetBorderLineColor(TColor v);
    void SetColorGrdBegin(TColor v);
    void SetColorGrdCenter(TColor v);
    void SetColorGrdEnd(TColor v);
    void SetShadow(bool v);
    void SetShadowColor(TColor v);
    void SetShadowMargin(int v);
    void SetKintouWari(bool v);
    void SetKintouSpacing(int v);

protected:
    void Paint() override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;

private:
    void PaintBorder(TCanvas& canvas, int w, int h);
    // Writes a drawing property and asks for a repaint, every time.
    template <class T>
    void StoreAndRepaint(T& field, T value) {
        field = value;
        update();
    }

    bool FMouseInHighlight = false;
    TColor FMouseInColor = clYellow;
    TColor FSavedFontColor = clBlack;  // until the first highlighted enter
    TCuBorderStyle FBorderStyle = cbsSingle;
    TColor FBorderLineColor = clBlack;
    TColor FColorGrdBegin = clSilver;
    TColor FColorGrdEnd = clGray;
    TCuBackStyle FBackStyle = cbkPlane;
    TColor FColorGrdCenter = clWhite;
    bool FShadow = false;
    int FShadowMargin = 1;
    TColor FShadowColor = clSilver;
    bool FKintouWari = false;
    int FKintouSpacing = 10;
};
