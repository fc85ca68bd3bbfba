// SPDX-License-Identifier: MIT
#include "controls/CuLabel.h"

#include <QStringList>

#include "controls/CuGraphicFunc.h"

// Every field of the label's own starts at its default where it is
// declared; what is left are the base's setters, in their order.
TCuLabel::TCuLabel(QWidget* owner) : TCustomLabel(owner) {
    SetParentColor(false);
    SetColor(clInfoBk);
    SetAutoSize(false);
    SetLayout(tlCenter);
    SetWidth(121);
    SetHeight(20);
}

TCuLabel::~TCuLabel() = default;

// Painting does not read these two, only the mouse handlers do, so they are stored without a
// repaint.
void TCuLabel::SetMouseInHighlight(bool v) { FMouseInHighlight = v; }
void TCuLabel::SetMouseInColor(TColor v) { FMouseInColor = v; }

// Paint and PaintBorder read the values from here on, so a change has to go through
// StoreAndRepaint to show.
void TCuLabel::SetBorderStyle(TCuBorderStyle v) { StoreAndRepaint(FBorderStyle, v); }
void TCuLabel::SetBackStyle(TCuBackStyle v) { StoreAndRepaint(FBackStyle, v); }
void TCuLabel::SetBorderLineColor(TColor v) { StoreAndRepaint(FBorderLineColor, v); }
void TCuLabel::SetColorGrdBegin(TColor v) { StoreAndRepaint(FColorGrdBegin, v); }
void TCuLabel::SetColorGrdCenter(TColor v) { StoreAndRepaint(FColorGrdCenter, v); }
void TCuLabel::SetColorGrdEnd(TColor v) { StoreAndRepaint(FColorGrdEnd, v); }
void TCuLabel::SetShadow(bool v) { StoreAndRepaint(FShadow, v); }
void TCuLabel::SetShadowColor(TColor v) { StoreAndRepaint(FShadowColor, v); }
void TCuLabel::SetShadowMargin(int v) { StoreAndRepaint(FShadowMargin, v); }
void TCuLabel::SetKintouWari(bool v) { StoreAndRepaint(FKintouWari, v); }
void TCuLabel::SetKintouSpacing(int v) { StoreAndRepaint(FKintouSpacing, v); }

void TCuLabel::CMMouseEnter() {
    TCustomLabel::CMMouseEnter();
    if (DesignState() || !FMouseInHighlight) return;
    // The highlight is put into the label's own font, where Paint picks it up, so the normal
    // colour has to be saved before it is overwritten.
    FSavedFontColor = Font()->Color();
    Font()->SetColor(FMouseInColor);
}

void TCuLabel::CMMouseLeave() {
    // Mirrors CMMouseEnter: the saved colour goes back first and the base is told last.
    if (!DesignState() && FMouseInHighlight) Font()->SetColor(FSavedFontColor);
    TCustomLabel::CMMouseLeave();
}

namespace {

// Characters one by one; a surrogate pair counts as one character.
QStringList Characters(const QString& s) {
    QStringList out;
    for (int i = 0; i < s.size(); ++i) {
        // The bound check comes before s[i + 1] is read. A high surrogate at the end, or without a
        // low one after it, goes out as an entry of its own. A letter followed by a pair is three
        // code units but two entries.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out << s.mid(i, 2);
            ++i;
        } else {
            out << QString(s[i]);
        }
    }
    return out;
}

}  // namespace

// Left edge of a text tw wide in a label w wide. For w = 121 and tw = 60 this gives 57 to the
// right, 31 centred and 3 to the left. A centred text wider than the label by a few pixels starts
// left of it and is cut at both sides.
int CuTextLeft(TCustomLabel::TAlignment alignment, int w, int tw) {
    switch (alignment) {
        case TCustomLabel::taRightJustify: return w - tw - 4;
        case TCustomLabel::taCenter: return (w - tw) / 2 + 1;
        case TCustomLabel::taLeftJustify: break;
    }
    return 3;
}

// Top edge of one line th high. For h = 20 and th = 13 this gives 3 centred, 5 at the bottom and 3
// at the top.
int CuTextTop(TCustomLabel::TTextLayout layout, int h, int th) {
    switch (layout) {
        case TCustomLabel::tlCenter: return (h - th) / 2;
        case TCustomLabel::tlBottom: return h - th - 2;
        case TCustomLabel::tlTop: break;
    }
    return 3;
}

// Spreads characters over the width so that the first starts at spacing and the last ends at w -
// spacing. This works out only if tw is the sum of the widths plus spacing twice, as Paint passes
// it.
std::vector<int> KintouPositions(const std::vector<int>& charWidths, int tw, int w, int spacing) {
    const int n = int(charWidths.size());
    if (n <= 1) return {spacing + (w - tw) / 2};  // one character centred; none draws nothing there
    // The pixels left over by the division go one each to the first gaps. Three characters of 10
    // with spacing 3 make tw 36; in w = 121 that leaves 85, so g = 42 and r = 1, the positions are
    // 3, 56 and 108, and the last character ends at 118. Where the text is too wide, g is zero or
    // negative, characters may overlap, and a negative remainder is not shared out.
    const int g = (w - tw) / (n - 1);
    int r = (w - tw) % (n - 1);
    std::vector<int> xs;
    int x = spacing;
    for (int cw : charWidths) {
        xs.push_back(x);
        x += cw + g;
        if (r > 0) {
            ++x;
            --r;
        }
    }
    return xs;
}

// Paints from back to front: background, then shadow and text, then the border, so that the border
// stays visible over the others.
void TCuLabel::Paint() {
    // An opaque plain background covers all that the base paints, so the
    // base's painting would be done in vain.
    if (Transparent() || FBackStyle != cbkPlane) TCustomLabel::Paint();
    // Here the base has painted the label already, and none of the drawing below is done, the
    // border included.
    if (Transparent() && FBackStyle == cbkPlane) return;

    TCanvas& canvas = *Canvas();
    const int w = Width(), h = Height();

    // Only a gradient style is left when transparent. No gradient is drawn, and the text and
    // border go over what the base painted.
    if (Transparent()) {
        const QWidget* parent = parentWidget();
        canvas.Brush.SetColor(parent ? FromQColor(parent->palette().color(parent->backgroundRole()))
                                     : ColorToRGB(clBtnFace));
    } else {
        switch (FBackStyle) {
            case cbkPlane:
                canvas.Brush.SetColor(Color());
                canvas.FillRect(TRect{0, 0, w, h});
                break;
            case cbkGradationHorz: DrawGradationHorz(canvas, w, h, FColorGrdBegin, FColorGrdEnd); break;
            case cbkGradationVert: DrawGradationVert(canvas, w, h, FColorGrdBegin, FColorGrdEnd); break;
            case cbkGradationHorz3:
                DrawGradationHorz3(canvas, w, h, FColorGrdBegin, FColorGrdCenter, FColorGrdEnd);
                break;
            case cbkGradationVert3:
                DrawGradationVert3(canvas, w, h, FColorGrdBegin, FColorGrdCenter, FColorGrdEnd);
                break;
        }
    }

    // Has to come before the measuring below, which depends on the canvas font.
    canvas.Font.Assign(*Font());

    QStringList chars;
    int tw = 0;
    if (FKintouWari) {
        chars = Characters(Caption());
        // The margin counts at both ends, as KintouPositions expects.
        tw = canvas.TextWidth(Caption()) + 2 * FKintouSpacing;
    } else {
        tw = canvas.TextWidth(Caption());
    }
    const int th = canvas.TextHeight(Caption());
    const int a = CuTextLeft(Alignment(), w, tw);
    const int b = CuTextTop(Layout(), h, th);

    // Tested before word wrap, so even spacing wins when both are set. It uses the font colour
    // assigned above and draws no shadow.
    if (FKintouWari) {
        std::vector<int> widths;
        for (const QString& c : chars) widths.push_back(canvas.TextWidth(c));
        const std::vector<int> xs = KintouPositions(widths, tw, w, FKintouSpacing);
        // For an empty or one-character caption KintouPositions returns exactly one position, so
        // front() is valid; otherwise there is one for each character.
        if (chars.size() <= 1) {
            canvas.TextOut(xs.front(), b, Caption());
        } else {
            for (int i = 0; i < chars.size(); ++i) canvas.TextOut(xs[i], b, chars[i]);
        }
    } else if (WordWrap()) {
        // Indexed by the layout's enum value, so the entries must keep the order of that enum.
        static constexpr unsigned Layouts[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
        const unsigned flags = AlignmentFlags(Alignment()) | Layouts[Layout()] | DT_WORDBREAK;
        if (FShadow) {
            canvas.Font.SetColor(FShadowColor);
            // The text rectangle moved by the margin on both axes. Its width is unchanged, so the
            // shadow breaks into the same lines as the text.
            TRect shadow{3 + FShadowMargin, 3 + FShadowMargin, w - 1 + FShadowMargin, h - 1 + FShadowMargin};
            DrawTextEx(canvas, Caption(), shadow, flags);
        }
        canvas.Font.SetColor(Font()->Color());
        TRect text{3, 3, w - 1, h - 1};
        DrawTextEx(canvas, Caption(), text, flags);
    } else {
        // The shadow goes first so that the text lies on top; the colour is then taken again from
        // the label's font, which also carries the mouse highlight.
        if (FShadow) {
            canvas.Font.SetColor(FShadowColor);
            canvas.TextOut(a + FShadowMargin, b + FShadowMargin, Caption());
        }
        canvas.Font.SetColor(Font()->Color());
        canvas.TextOut(a, b, Caption());
    }

    PaintBorder(canvas, w, h);
}

void TCuLabel::PaintBorder(TCanvas& canvas, int w, int h) {
    auto seg = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    switch (FBorderStyle) {
        case cbsSingle:
        case cbsRaised: {
            // Both styles draw the same two nested frames and differ only in colours: dark at the
            // top and left looks sunken, light looks raised. The bottom and right lines of each
            // frame come after the top and left ones and so take the shared corners.
            const bool sunken = FBorderStyle == cbsSingle;
            canvas.Pen.SetWidth(1);
            canvas.Pen.SetColor(sunken ? clBtnShadow : clBtnHighlight);
            seg(0, 0, w - 1, 0);
            seg(0, 0, 0, h - 1);
            canvas.Pen.SetColor(sunken ? cl3DDkShadow : clBtnFace);
            seg(1, 1, w - 2, 1);
            seg(1, 1, 1, h - 2);
            canvas.Pen.SetColor(sunken ? clBtnHighlight : clBtnShadow);
            seg(0, h - 1, w, h - 1);
            seg(w - 1, 0, w - 1, h - 1);
            canvas.Pen.SetColor(sunken ? clBtnFace : cl3DDkShadow);
            seg(1, h - 2, w - 1, h - 2);
            seg(w - 2, 1, w - 2, h - 2);
            break;
        }
        case cbsNone: break;
        case cbsLine:
            canvas.Pen.SetWidth(1);
            canvas.Pen.SetColor(FBorderLineColor);
            seg(0, 0, w - 1, 0);
            seg(0, 0, 0, h - 1);
            seg(0, h - 1, w - 1, h - 1);
            seg(w - 1, 0, w - 1, h);
            break;
        case cbsLineBold:
            // With a pen two pixels wide the top and left lines lie at 1, as at 0 half their
            // thickness would fall outside the label.
            canvas.Pen.SetWidth(2);
            canvas.Pen.SetColor(FBorderLineColor);
            seg(0, 1, w - 1, 1);
            seg(1, 0, 1, h - 1);
            seg(0, h - 1, w - 1, h - 1);
            seg(w - 1, 0, w - 1, h);
            break;
        case cbsDoubleLine:
            canvas.Pen.SetWidth(1);
            canvas.Pen.SetColor(FBorderLineColor);
            seg(0, 0, w - 1, 0);
            seg(0, 0, 0, h - 1);
            seg(0, h - 1, w, h - 1);
            seg(w - 1, 0, w - 1, h - 1);
            // The inner frame is inset by two, which leaves one pixel of background between the
            // lines: for w = 121 the verticals are at 0, 2, 118 and 120.
            seg(2, 2, w - 3, 2);
            seg(2, 2, 2, h - 3);
            seg(2, h - 3, w - 2, h - 3);
            seg(w - 3, 2, w - 3, h - 3);
            break;
        case cbsLikeGroupBox:
            canvas.Pen.SetWidth(1);
            canvas.Pen.SetColor(clBtnShadow);
            seg(0, 0, w - 2, 0);
            seg(0, 0, 0, h - 2);
            seg(0, h - 2, w - 1, h - 2);
            seg(w - 2, 0, w - 2, h - 2);
            // The light frame repeats the dark one a pixel further right and down, which gives an
            // etched groove. For w = 121 the dark verticals are at 0 and 119, the light ones at 1
            // and 120.
            canvas.Pen.SetColor(clBtnHighlight);
            seg(1, 1, w - 2, 1);
            seg(1, 1, 1, h - 2);
            seg(1, h - 1, w - 1, h - 1);
            seg(w - 1, 1, w - 1, h);
            break;
    }
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_CuLabel.cpp"
