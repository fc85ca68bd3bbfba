// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <functional>
#include <map>

#include "controls/CuLabel.h"
#include "tests/support/Fonts.h"
#include "tests/support/Pixels.h"

namespace {

// Renders a label into an image and checks pixels: borders against lists of segments, and whole
// pictures against the same text drawn by itself at a computed position. The placement formulas
// behind those positions are also tested alone, with plain numbers. Rendering starts from an image
// filled with a marker colour, so a pixel the label left alone can be recognised. The painting
// fixture puts a white label with black text and no border on a green parent, which makes the
// parent's colour easy to find.
constexpr QRgb kSentinel = 0xFF0A0B0C;
const TColor kBack = RGBColor(10, 20, 30);
const TColor kLine = RGBColor(200, 0, 0);

QImage Render(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(kSentinel);
    // The empty flags replace the defaults that draw the window background and the children; with
    // those, pixels the label did not paint could lose the marker colour.
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// ---- borders ----------------------------------------------------------

struct Seg {
    int x0, x1, y0, y1;  // inclusive pixel span
    TColor color;
};

struct BorderCase {
    const char* name;
    TCuLabel::TCuBorderStyle style;
    std::function<std::vector<Seg>(int W, int H)> pixels;  // applied in order
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

// All four bounds are inclusive, so the full frame of a W x H label ends at W - 1 and H - 1. The
// corners are listed twice, which does no harm in one colour.
std::vector<Seg> Frame(int l, int t, int r, int b, TColor c) {
    return {{l, r, t, t, c}, {l, r, b, b, c}, {l, l, t, b, c}, {r, r, t, b, c}};
}

// The top and left lines stop one pixel short, which gives the top right and bottom left corners
// to the other colour pair. For 12 x 9 the outer top runs from x 0 to 10, and column 11 from y 0
// to 7 above a full bottom row at y 8. The inner ring repeats this one pixel in, with its top at x
// 1 to 9.
std::vector<Seg> ThreeD(int W, int H, TColor outerTL, TColor innerTL, TColor outerBR, TColor innerBR) {
    return {{0, W - 2, 0, 0, outerTL},     {0, 0, 0, H - 2, outerTL},     {0, W - 1, H - 1, H - 1, outerBR},
            {W - 1, W - 1, 0, H - 2, outerBR}, {1, W - 3, 1, 1, innerTL},     {1, 1, 1, H - 3, innerTL},
            {1, W - 2, H - 2, H - 2, innerBR}, {W - 2, W - 2, 1, H - 3, innerBR}};
}

const BorderCase kBorders[] = {
    {"Single", TCuLabel::cbsSingle,
     [](int W, int H) { return ThreeD(W, H, clBtnShadow, cl3DDkShadow, clBtnHighlight, clBtnFace); }},
    {"Raised", TCuLabel::cbsRaised,
     [](int W, int H) { return ThreeD(W, H, clBtnHighlight, clBtnFace, clBtnShadow, cl3DDkShadow); }},
    {"None", TCuLabel::cbsNone, [](int, int) { return std::vector<Seg>{}; }},
    {"Line", TCuLabel::cbsLine, [](int W, int H) { return Frame(0, 0, W - 1, H - 1, kLine); }},
    {"LineBold", TCuLabel::cbsLineBold,
     [](int W, int H) {
         auto v = Frame(0, 0, W - 1, H - 1, kLine);
         auto inner = Frame(1, 1, W - 2, H - 2, kLine);
         v.insert(v.end(), inner.begin(), inner.end());
         return v;
     }},
    {"DoubleLine", TCuLabel::cbsDoubleLine,
     [](int W, int H) {
         auto v = Frame(0, 0, W - 1, H - 1, kLine);
         auto inner = Frame(2, 2, W - 3, H - 3, kLine);
         v.insert(v.end(), inner.begin(), inner.end());
         return v;
     }},
    {"LikeGroupBox", TCuLabel::cbsLikeGroupBox,
     [](int W, int H) {
         // The dark frame leaves out the last column and row, and the light lines run beside it,
         // one pixel down and right. At 20 x 10 the dark frame ends at x 18 and y 8, the light
         // lines at 19 and 9.
         auto v = Frame(0, 0, W - 2, H - 2, clBtnShadow);
         const std::vector<Seg> light = {{1, W - 3, 1, 1, clBtnHighlight},
                                         {1, 1, 1, H - 3, clBtnHighlight},
                                         {1, W - 2, H - 1, H - 1, clBtnHighlight},
                                         {W - 1, W - 1, 1, H - 1, clBtnHighlight}};
         v.insert(v.end(), light.begin(), light.end());
         return v;
     }},
};

class Borders : public ::testing::TestWithParam<BorderCase> {};

TEST_P(Borders, ExactPixelsOnAPlainBackground) {
    const BorderCase& c = GetParam();
    // The expected lists depend on the size, so a line tied to one fixed width or height fails at
    // the other size.
    for (const QSize size : {QSize(12, 9), QSize(65, 20)}) {
        TCuLabel label;
        label.resize(size);
        label.SetColor(kBack);
        label.SetBorderLineColor(kLine);
        label.SetBorderStyle(c.style);
        const QImage image = Render(label);
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Rgb(kBack));
        for (const Seg& s : c.pixels(size.width(), size.height()))
            for (int y = s.y0; y <= s.y1; ++y)
                for (int x = s.x0; x <= s.x1; ++x) expected.setPixel(x, y, Rgb(s.color));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y))
                    << c.name << " " << size.width() << "x" << size.height() << " at " << x << "," << y;
    }
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(CuLabel, Borders, ::testing::ValuesIn(kBorders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BordersGroupBox, CornersKeepTheBackground) {
    TCuLabel label;
    label.resize(20, 10);
    label.SetColor(kBack);
    label.SetBorderStyle(TCuLabel::cbsLikeGroupBox);
    const QImage image = Render(label);
    EXPECT_EQ(image.pixel(19, 0), Rgb(kBack));
    EXPECT_EQ(image.pixel(0, 9), Rgb(kBack));
}

// ---- placement --------------------------------------------------------

TEST(Placement, AlignmentAndLayoutFormulas) {
    EXPECT_EQ(CuTextLeft(TCustomLabel::taLeftJustify, 100, 40), 3);
    EXPECT_EQ(CuTextLeft(TCustomLabel::taRightJustify, 100, 40), 56);
    // Centring halves with truncation towards zero, then adds 1; rounding down would give -2
    // instead of -1 in the second case.
    EXPECT_EQ(CuTextLeft(TCustomLabel::taCenter, 85, 40), 23);   // W - tw = 45: 22 + 1
    EXPECT_EQ(CuTextLeft(TCustomLabel::taCenter, 35, 40), -1);   // W - tw = -5: -2 + 1
    EXPECT_EQ(CuTextTop(TCustomLabel::tlTop, 20, 13), 3);
    EXPECT_EQ(CuTextTop(TCustomLabel::tlCenter, 20, 13), 3);
    EXPECT_EQ(CuTextTop(TCustomLabel::tlCenter, 8, 13), -2);     // -5 div 2
    EXPECT_EQ(CuTextTop(TCustomLabel::tlBottom, 20, 13), 5);
}

// The second argument is the width of the characters plus both margins. In the first case 65 - 44
// = 21 is shared by two gaps, 10 each and 1 left over for the first: 10, then 10 + 8 + 11 = 29,
// then 29 + 8 + 10 = 47. The last character ends at 55, which is 65 - 10.
TEST(Placement, EvenDistribution) {
    // W 65, margins 10, three 8-pixel characters (24 together): tw 44, g 10, r 1
    EXPECT_EQ(KintouPositions({8, 8, 8}, 44, 65, 10), (std::vector<int>{10, 29, 47}));
    // one character is centred whatever the margin
    EXPECT_EQ(KintouPositions({8}, 8 + 20, 65, 10), (std::vector<int>{10 + 18}));
    // 65 - 68 = -3 is halved to -1, so the character starts at 29, left of its margin.
    EXPECT_EQ(KintouPositions({8}, 8 + 60, 65, 30), (std::vector<int>{30 + (-3) / 2}));
    // wider than the room: negative gaps overlap the characters, no extra pixels
    EXPECT_EQ(KintouPositions({30, 30, 30}, 90 + 20, 65, 10), (std::vector<int>{10, 18, 26}));
    // the first r gaps are one pixel wider
    // (W - tw = 5, g 1, r 2), and the last one ends at W - margin
    EXPECT_EQ(KintouPositions({5, 5, 5, 5}, 20 + 20, 45, 10), (std::vector<int>{10, 17, 24, 30}));
}

// ---- painting ---------------------------------------------------------

class Painting : public ::testing::Test {
protected:
    Painting() {
        parent.resize(200, 60);
        QPalette p = parent.palette();
        p.setColor(parent.backgroundRole(), QColor(0, 200, 0));
        parent.setPalette(p);
        label = new TCuLabel(&parent);
        label->SetCaption("Ab");
        label->SetColor(clWhite);
        label->Font()->SetColor(clBlack);
        label->SetBorderStyle(TCuLabel::cbsNone);
    }

    static bool Reddish(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
    static bool Dark(QRgb p) { return qGray(p) < 100; }

    int TextWidth(const QString& s) const { return Measure([&](TCanvas& c) { return c.TextWidth(s); }); }
    int TextHeight() const { return Measure([](TCanvas& c) { return c.TextHeight("A"); }); }
    // Measures on a scratch canvas with the label's font as it is at the time of the call, so a
    // test must set the font first.
    int Measure(const std::function<int(TCanvas&)>& f) const {
        ScratchCanvas c;
        c->Font.Assign(*label->Font());
        return f(*c);
    }
    // The same text drawn alone at (x, y) on white, for comparison.
    QImage TextAlone(const QString& s, int x, int y) const {
        QImage image(label->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        TCanvas c(&p);
        c.Font.Assign(*label->Font());
        c.Brush.SetColor(clWhite);
        c.TextOut(x, y, s);
        return image;
    }

    QWidget parent;
    TCuLabel* label;
};

TEST_F(Painting, PlainTextSitsAtTheAlignedPosition) {
    label->SetAlignment(TCustomLabel::taCenter);
    const int tw = TextWidth("Ab"), th = TextHeight();
    const QImage image = Render(*label);
    EXPECT_EQ(image, TextAlone("Ab", (121 - tw) / 2 + 1, (20 - th) / 2));
    label->SetAlignment(TCustomLabel::taRightJustify);
    label->SetLayout(TCustomLabel::tlBottom);
    EXPECT_EQ(Render(*label), TextAlone("Ab", 121 - tw - 4, 20 - th - 2));
}

TEST_F(Painting, TransparentPlainLooksLikeThePlainLabel) {
    label->SetTransparent(true);
    // Border and shadow are set only to show that they are ignored: transparent with a plain back,
    // the label draws as its base class does.
    label->SetBorderStyle(TCuLabel::cbsLine);
    label->SetBorderLineColor(clRed);
    label->SetShadow(true);
    label->SetShadowColor(clRed);
    const QImage image = Render(*label);
    EXPECT_EQ(FindPixels(image, Reddish).count, 0);          // no border, no shadow
    EXPECT_EQ(image.pixel(0, 0), kSentinel);             // no background
    EXPECT_GT(FindPixels(image, Dark).count, 0);              // the caption
    // The base label puts it at x 0 for taLeftJustify, vertically centred.
    const QRect ink = FindPixels(image, Dark).box;
    // The label's own drawing starts left-aligned text at x 3, so ink left of that shows that the
    // base class placed it.
    EXPECT_LT(ink.left(), 3);
}

TEST_F(Painting, TransparentGradientDrawsTextOnTheParentColourAndTheBorder) {
    label->SetTransparent(true);
    label->SetBackStyle(TCuLabel::cbkGradationHorz);
    label->SetBorderStyle(TCuLabel::cbsLine);
    label->SetBorderLineColor(clRed);
    // Right alignment moves the text cell away from (5, 5), which is probed below for the missing
    // gradient.
    label->SetAlignment(TCustomLabel::taRightJustify);
    const QImage image = Render(*label);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));     // border
    EXPECT_EQ(image.pixel(5, 5), kSentinel);            // no gradient
    const auto green = FindPixels(image, [](QRgb p) { return p == qRgb(0, 200, 0); });
    const int tw = TextWidth("Ab"), th = TextHeight();
    // The cell is filled with the parent's colour, so the box around the exact green gives the
    // cell's position and size.
    EXPECT_EQ(green.box, QRect(121 - tw - 4, (20 - th) / 2, tw, th));  // the opaque text cell
}

TEST_F(Painting, ShadowIsCoveredByTheOpaqueTextCell) {
    label->SetShadow(true);
    label->SetShadowColor(clRed);
    const int tw = TextWidth("Ab"), th = TextHeight();
    // The cell of left-aligned, centred text. It is drawn opaque after the shadow, so the shadow
    // survives only where it sticks out.
    const int a = 3, b = (20 - th) / 2;
    const QRect cell(a, b, tw, th);
    const QImage image = Render(*label);
    int inCell = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Reddish(image.pixel(x, y)) && cell.contains(x, y)) ++inCell;
    EXPECT_EQ(inCell, 0);
    label->SetShadowMargin(5);
    const auto far = FindPixels(Render(*label), Reddish);
    EXPECT_GT(far.count, 0);
    // With a margin of 5 the shadow reaches below the cell, whose last row is b + th - 1.
    EXPECT_GE(far.box.bottom(), b + th);
}

TEST_F(Painting, ShadowShowsWholeOverAGradientAndNegativeMarginGoesUpLeft) {
    REQUIRE_REFERENCE_FONT();
    label->SetBackStyle(TCuLabel::cbkGradationVert);
    // Equal end colours give a flat white picture while still taking the gradient path, where the
    // text is drawn without an opaque cell.
    label->SetColorGrdBegin(clWhite);
    label->SetColorGrdEnd(clWhite);
    label->SetShadow(true);
    label->SetShadowColor(clRed);
    label->SetShadowMargin(2);
    const QImage image = Render(*label);
    const auto red = FindPixels(image, Reddish);
    const auto ink = FindPixels(image, Dark);
    ASSERT_GT(red.count, 0);
    EXPECT_TRUE(red.box.intersects(ink.box));  // shows inside the main text's cell too
    EXPECT_EQ(red.box.topLeft() - ink.box.topLeft(), QPoint(2, 2));

    label->SetShadowMargin(-2);
    const QImage up = Render(*label);
    EXPECT_EQ(FindPixels(up, Reddish).box.topLeft() - FindPixels(up, Dark).box.topLeft(), QPoint(-2, -2));
}

TEST_F(Painting, EvenDistributionCentresOneCharacterAndSkipsAnEmptyCaption) {
    label->SetKintouWari(true);
    label->SetKintouSpacing(25);
    label->SetCaption("W");
    const int cw = TextWidth("W"), th = TextHeight();
    // With cw 15 the total is 65, so the text starts at 25 + 56 / 2 = 53 and has 53 pixels on its
    // right as well: the margin drops out.
    EXPECT_EQ(Render(*label), TextAlone("W", 25 + (121 - (cw + 50)) / 2, (20 - th) / 2));

    label->SetCaption("");
    const QImage empty = Render(*label);
    EXPECT_EQ(InkOn(empty, qRgb(255, 255, 255)).count, 0);
}

TEST_F(Painting, EvenDistributionPutsEachCharacterAtItsPosition) {
    label->SetKintouWari(true);
    label->SetCaption("AbC");
    const int th = TextHeight();
    const std::vector<int> xs =
        KintouPositions({TextWidth("A"), TextWidth("b"), TextWidth("C")}, TextWidth("AbC") + 20, 121, 10);
    QImage expected(label->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the canvas and then the painter before the image is compared.
        QPainter p(&expected);
        TCanvas c(&p);
        c.Font.Assign(*label->Font());
        c.Brush.SetColor(clWhite);
        const QString chars[] = {"A", "b", "C"};
        for (int i = 0; i < 3; ++i) c.TextOut(xs[i], (20 - th) / 2, chars[i]);
    }
    EXPECT_EQ(Render(*label), expected);
    EXPECT_EQ(xs.front(), 10);
}

TEST_F(Painting, EvenDistributionCountsASurrogatePairAsOneCharacter) {
    label->SetKintouWari(true);
    const QString pair = QString::fromUcs4(U"\U00020B9F");  // one character, two UTF-16 units
    // Taken as two units, the caption would be given two positions and the picture would differ.
    label->SetCaption(pair);
    const int cw = TextWidth(pair), th = TextHeight();
    // drawn whole and centred, as a single character is
    EXPECT_EQ(Render(*label), TextAlone(pair, 10 + (121 - (cw + 20)) / 2, (20 - th) / 2));
}

TEST_F(Painting, WrappedTextStartsAtTheTopWhateverTheLayout) {
    label->SetWordWrap(true);
    label->resize(60, 40);
    label->SetCaption("aa bb cc dd");
    label->SetLayout(TCustomLabel::tlTop);
    const QImage top = Render(*label);
    label->SetLayout(TCustomLabel::tlCenter);
    EXPECT_EQ(Render(*label), top);
    label->SetLayout(TCustomLabel::tlBottom);
    EXPECT_EQ(Render(*label), top);
    EXPECT_GE(FindPixels(top, Dark).box.top(), 3);
    EXPECT_GT(FindPixels(top, Dark).box.height(), TextHeight());  // more than one line
}

TEST_F(Painting, AmpersandIsAPrefixOnlyWhenWrapped) {
    REQUIRE_REFERENCE_FONT();
    label->SetLayout(TCustomLabel::tlTop);  // plain text then sits at (3, 3), as wrapped text does
    label->SetCaption("A&B");
    const QImage plain = Render(*label);
    label->SetWordWrap(true);
    label->SetCaption("A&&B");
    EXPECT_EQ(Render(*label), plain);  // "&&" wrapped shows the one "&" that plain text shows
    label->SetCaption("A&B");
    EXPECT_NE(Render(*label), plain);
}

TEST_F(Painting, DisabledLabelLooksEnabledUnlessTransparentPlain) {
    const QImage enabled = Render(*label);
    // Disabling changes the picture only where the base class draws, which is the transparent
    // plain case.
    label->SetEnabled(false);
    EXPECT_EQ(Render(*label), enabled);
    label->SetTransparent(true);
    const QImage disabledTransparent = Render(*label);
    label->SetEnabled(true);
    EXPECT_NE(Render(*label), disabledTransparent);
}

TEST_F(Painting, NoBorderLetsTheBackgroundReachTheEdges) {
    label->SetCaption("");
    const QImage image = Render(*label);
    for (int x = 0; x < 121; ++x) {
        EXPECT_EQ(image.pixel(x, 0), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(x, 19), qRgb(255, 255, 255));
    }
}

TEST_F(Painting, GradientBackgroundsUseTheLabelsColours) {
    label->SetCaption("");
    label->resize(121, 20);
    label->SetBackStyle(TCuLabel::cbkGradationHorz3);
    QImage image = Render(*label);
    // Silver at the left end, white in the two middle columns 59 and 60, grey in the last column,
    // 120.
    EXPECT_EQ(image.pixel(0, 10), qRgb(192, 192, 192));
    EXPECT_EQ(image.pixel(59, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(120, 10), qRgb(128, 128, 128));
    label->SetBackStyle(TCuLabel::cbkGradationVert);
    image = Render(*label);
    EXPECT_EQ(image.pixel(50, 0), qRgb(192, 192, 192));
    // One of 19 steps from 192 to 128: 64 * 1 / 19 is 3 in whole numbers, hence 189. The last row
    // takes off the full 64 and gives 128.
    EXPECT_EQ(image.pixel(50, 1), qRgb(189, 189, 189));
    EXPECT_EQ(image.pixel(50, 19), qRgb(128, 128, 128));
}

// A link holding the focus shows a dotted frame along its edges in its text
// colour; everything inside stays as it was.
TEST_F(Painting, AFocusedLinkShowsADottedFrameInItsTextColour) {
    label->Font()->SetColor(RGBColor(0, 0, 200));
    label->SetTabOrder(0);
    parent.show();
    parent.activateWindow();
    // Focus counts only in the active window, so the test has to wait for it before hasFocus() can
    // hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    // Activation may already have put the focus on the label; the reference picture must be
    // without it.
    label->clearFocus();
    const QImage without = Render(*label);
    label->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(label->hasFocus());
    const QImage with = Render(*label);
    const Ink changed = Difference(without, with);
    EXPECT_EQ(changed.box, QRect(0, 0, 121, 20));  // all four edges
    int onFrame = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 121; ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            const bool edge = x == 0 || y == 0 || x == 120 || y == 19;
            EXPECT_TRUE(edge) << x << "," << y;
            EXPECT_EQ(with.pixel(x, y), qRgb(0, 0, 200)) << x << "," << y;
            ++onFrame;
        }
    }
    // The edges hold 2 * (121 + 20) - 4 = 278 pixels, as each corner lies on two sides. The count
    // must be over 70 and under 278.
    EXPECT_GT(onFrame, 2 * (121 + 20) / 4);   // dotted, not sparse
    EXPECT_LT(onFrame, 2 * (121 + 20) - 4);   // nor solid
    label->clearFocus();
    EXPECT_EQ(Render(*label), without);
}

TEST_F(Painting, BoldBorderDoesNotWidenTheNextGradient) {
    label->SetCaption("");
    label->SetBackStyle(TCuLabel::cbkGradationHorz);
    label->SetBorderStyle(TCuLabel::cbsLineBold);
    // Both pictures come from the same label, so a pen width left over from the bold border would
    // show as a difference in the second.
    const QImage first = Render(*label);
    EXPECT_EQ(Render(*label), first);
    // Column 2 is the first one inside the border, which is two pixels wide. 64 * 2 / 120 is 1 in
    // whole numbers, so the value is 191.
    EXPECT_EQ(first.pixel(2, 10), qRgb(192 - 64 * 2 / 120, 192 - 64 * 2 / 120, 192 - 64 * 2 / 120));
}

}  // namespace
