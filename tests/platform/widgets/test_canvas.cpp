// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QImage>
#include <QPainter>

#include <set>

#include "platform/widgets/Canvas.h"
#include "tests/support/Fonts.h"
#include "tests/support/Pixels.h"

namespace {

// Paints into small off-screen images through TCanvas and DrawTextEx and judges the result by its
// pixels. CanvasTest keeps one 40 by 30 image; Draw opens a painter and a canvas on it for a
// single callback, and the assertions read the image once Draw has returned. The image is not
// cleared between drawings, so a test that draws twice fills it with kBack first. The DrawTextEx
// tests build an image per call instead and compare whole images, the place of the opaque cell, or
// the rectangle that DT_CALCRECT fills in.
constexpr QRgb kBack = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : image(40, 30, QImage::Format_RGB32) { image.fill(kBack); }

    // Painter and canvas live only for this call, so painting has ended by the time the image is
    // read, and pen and brush settings do not carry over to the next call. Drawings do add up, as
    // nothing is erased here.
    template <class F>
    void Draw(F&& f) {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.Font.SetName("ＭＳ Ｐゴシック");
        canvas.Font.SetHeight(-12);
        canvas.Font.SetColor(clBlack);
        f(canvas);
    }

    // Pixels of the given colour as a list of "x,y".
    std::set<std::pair<int, int>> PixelsOf(QRgb color) const {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == color) out.insert({x, y});
        return out;
    }

    QRect InkBox() const { return InkOn(image, kBack).box; }

    QImage image;
};

// Gives a filled rectangle in the same form as PixelsOf, so that one comparison catches missing
// pixels and stray ones alike. Span(2, 5, 3, 4) holds 4 x 2 = 8 pixels.
std::set<std::pair<int, int>> Span(int x0, int x1, int y0, int y1) {
    std::set<std::pair<int, int>> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.insert({x, y});
    return out;
}

struct LineCase {
    const char* name;
    int width;
    int x0, y0, x1, y1;
    int px0, px1, py0, py1;  // covered pixel span, inclusive
};

TEST_F(CanvasTest, LinesLeaveOutTheEndPoint) {
    // The pixel at the end point stays blank: from x 2 to 8 the line covers 2 to 7, and from 8
    // back to 2 it covers 3 to 8. A pen two wide adds the row above or the column to the left, so
    // y = 29 covers rows 28 and 29 and still fits the 30 rows of the image.
    const LineCase cases[] = {
        {"right", 1, 2, 5, 8, 5, 2, 7, 5, 5},   {"left", 1, 8, 5, 2, 5, 3, 8, 5, 5},
        {"down", 1, 4, 1, 4, 9, 4, 4, 1, 8},    {"up", 1, 4, 9, 4, 1, 4, 4, 2, 9},
        {"boldRight", 2, 0, 1, 10, 1, 0, 9, 0, 1}, {"boldDown", 2, 1, 0, 1, 10, 0, 1, 0, 9},
        {"boldBottom", 2, 0, 29, 10, 29, 0, 9, 28, 29},
    };
    for (const auto& c : cases) {
        // The cases share the fixture's image, so the previous line has to go first.
        image.fill(kBack);
        Draw([&](TCanvas& canvas) {
            canvas.Pen.SetWidth(c.width);
            canvas.Pen.SetColor(clBlack);
            canvas.MoveTo(c.x0, c.y0);
            canvas.LineTo(c.x1, c.y1);
        });
        EXPECT_EQ(PixelsOf(kInk), Span(c.px0, c.px1, c.py0, c.py1)) << c.name;
    }
}

// Start and end coincide, so leaving out the end point leaves not even a dot.
TEST_F(CanvasTest, ZeroLengthLineDrawsNothing) {
    Draw([](TCanvas& canvas) {
        canvas.MoveTo(5, 5);
        canvas.LineTo(5, 5);
    });
    EXPECT_TRUE(PixelsOf(kInk).empty());
}

TEST_F(CanvasTest, FillRectUsesTheBrushAndSettingAColourMakesItSolid) {
    Draw([](TCanvas& canvas) {
        // The style is cleared first so that the solid style seen below can only come from setting
        // the colour.
        canvas.Brush.SetStyle(bsClear);
        canvas.Brush.SetColor(clRed);
        EXPECT_EQ(canvas.Brush.Style(), bsSolid);
        // Right and bottom are exclusive: 2 to 6 fills columns 2 to 5, and 3 to 5 fills rows 3 and
        // 4.
        canvas.FillRect(TRect{2, 3, 6, 5});
    });
    EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), Span(2, 5, 3, 4));
}

TEST_F(CanvasTest, OpaqueTextFillsItsCellAndClearTextDoesNot) {
    REQUIRE_REFERENCE_FONT();
    int w = 0, h = 0;
    Draw([&](TCanvas& canvas) {
        canvas.Brush.SetColor(clRed);
        w = canvas.TextWidth("Ab");
        h = canvas.TextHeight("Ab");
        canvas.TextOut(3, 2, "Ab");
    });
    ASSERT_GT(w, 0);
    // With a solid brush the red cell counts as ink, so the box must match the measured width and
    // height exactly.
    EXPECT_EQ(InkBox(), QRect(3, 2, w, h));
    EXPECT_EQ(image.pixel(3, 2), qRgb(255, 0, 0));  // the cell corner has no glyph

    // The red cell of the first drawing would otherwise spoil the check that no red appears.
    image.fill(kBack);
    Draw([&](TCanvas& canvas) {
        canvas.Brush.SetStyle(bsClear);
        canvas.TextOut(3, 2, "Ab");
    });
    EXPECT_TRUE(PixelsOf(qRgb(255, 0, 0)).empty());
    EXPECT_TRUE(QRect(3, 2, w, h).contains(InkBox()));
    EXPECT_FALSE(InkBox().isEmpty());
}

// The rectangle is a copy because DrawTextEx may write to the one it is given. The clear brush
// keeps the cell's background out, so two results differ only in glyphs and underlines.
QImage DrawText(const QString& text, unsigned flags, TRect rect = TRect{0, 0, 40, 30}) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kBack);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.Font.SetColor(clBlack);
    canvas.Brush.SetStyle(bsClear);
    DrawTextEx(canvas, text, rect, flags);
    return image;
}

TEST(DrawTextEx, DoubleAmpersandDrawsOneAmpersand) {
    EXPECT_EQ(DrawText("A&&B", DT_LEFT), DrawText("A&B", DT_NOPREFIX));
}

TEST(DrawTextEx, MnemonicPrefixUnderlinesTheNextCharacterOnly) {
    const QImage withPrefix = DrawText("&xy", DT_LEFT);
    const QImage plain = DrawText("xy", DT_NOPREFIX);
    EXPECT_NE(withPrefix, plain);
    EXPECT_NE(DrawText("&xy", DT_NOPREFIX), plain);  // the ampersand shows
    // The difference is a line under the first character, below the glyphs.
    const QRect diff = Difference(withPrefix, plain).box;
    ScratchCanvas c;
    // Ending within the width of "x" shows that "y" has no underline; a height of two pixels at
    // most shows that no glyph moved or changed shape.
    EXPECT_LE(diff.right(), c->TextWidth("x"));
    EXPECT_LE(diff.height(), 2);
}

TEST(DrawTextEx, CalcRectMeasuresLinesAndWordBreak) {
    ScratchCanvas scratch;
    TCanvas& canvas = *scratch;
    const int lh = canvas.TextHeight("A");
    TRect one{0, 0, 200, 0};
    DrawTextEx(canvas, "aaa bbb ccc", one, DT_CALCRECT);
    EXPECT_EQ(one.Height(), lh);
    EXPECT_EQ(one.Width(), canvas.TextWidth("aaa bbb ccc"));
    // This width has room for "aaa" but not for "aaa bbb", so each of the three words takes a line
    // of its own.
    TRect narrow{0, 0, canvas.TextWidth("aaa b"), 0};
    DrawTextEx(canvas, "aaa bbb ccc", narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.Height(), 3 * lh);
    TRect lines{0, 0, 200, 0};
    DrawTextEx(canvas, "a\nb", lines, DT_CALCRECT);
    EXPECT_EQ(lines.Height(), 2 * lh);
    // The rectangle still holds the two-line result, so this also shows that the height is worked
    // out afresh and can shrink.
    DrawTextEx(canvas, "a\nb", lines, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(lines.Height(), lh);
}

TEST(DrawTextEx, AlignmentAndSingleLineVerticalPlacement) {
    ScratchCanvas canvas;
    const int w = canvas->TextWidth("ab"), h = canvas->TextHeight("ab");
    auto cell = [&](unsigned flags) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(kBack);
        QPainter painter(&image);
        TCanvas c(&painter);
        c.Brush.SetColor(clRed);
        TRect r{0, 0, 40, 30};
        DrawTextEx(c, "ab", r, flags);  // opaque: the cell shows exactly where the line sits
        return FindPixels(image, [](QRgb p) { return p == qRgb(255, 0, 0); }).box.topLeft();
    };
    EXPECT_EQ(cell(DT_LEFT), QPoint(0, 0));
    EXPECT_EQ(cell(DT_RIGHT), QPoint(40 - w, 0));
    EXPECT_EQ(cell(DT_CENTER), QPoint((40 - w) / 2, 0));
    EXPECT_EQ(cell(DT_VCENTER | DT_WORDBREAK), QPoint(0, 0));  // needs DT_SINGLELINE
    // Without DT_SINGLELINE the bottom flag has no effect and the line stays at the top.
    EXPECT_EQ(cell(DT_BOTTOM), QPoint(0, 0));
    EXPECT_EQ(cell(DT_VCENTER | DT_SINGLELINE), QPoint(0, (30 - h) / 2));
    EXPECT_EQ(cell(DT_BOTTOM | DT_SINGLELINE), QPoint(0, 30 - h));
}

// A face without a bold style of its own is emboldened by the font engine,
// which on a scaling painter gives much less weight than unscaled. Bold
// must stay as heavy, relative to regular, at every device pixel ratio.
TEST(SynthesisedBold, KeepsItsWeightOnAScaledPainter) {
    REQUIRE_REFERENCE_FONT();
    const QString text = QStringLiteral("EV 14.0 晴れ");
    enum Call { Out, Formatted };
    // Counts the dark pixels of one rendering. The image grows with the ratio while drawing
    // coordinates stay logical, so the same text at ratio 2 covers a 320 by 60 image.
    auto ink = [&](Call call, bool bold, int ratio) {
        QImage image(160 * ratio, 30 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.Font.SetHeight(-16);
        canvas.Font.SetColor(clBlack);
        canvas.Font.SetStyle(bold ? TFont::TFontStyles(TFont::fsBold) : TFont::TFontStyles());
        canvas.Brush.SetStyle(bsClear);
        if (call == Out) {
            canvas.TextOut(2, 2, text);
        } else {
            TRect r{2, 2, 160, 30};
            DrawTextEx(canvas, text, r, DT_LEFT | DT_WORDBREAK);
        }
        // Painting has to end before the pixels are read.
        painter.end();
        return FindPixels(image, [](QRgb p) { return qGray(p) < 128; }).count;
    };
    for (Call call : {Out, Formatted}) {
        SCOPED_TRACE(call == Out ? "TextOut" : "DrawTextEx");
        // The share of ink that bold adds: 1400 dark pixels against 1000 give 0.4. Being relative,
        // it can be compared between ratios although the pixel counts differ.
        const double extraUnscaled = double(ink(call, true, 1)) / ink(call, false, 1) - 1;
        const double extraScaled = double(ink(call, true, 2)) / ink(call, false, 2) - 1;
        // Without this floor, bold that changed nothing at either ratio would pass the next check
        // as 0 against 0.
        EXPECT_GT(extraUnscaled, 0.3);
        EXPECT_GE(extraScaled, 0.9 * extraUnscaled);
    }
}

}  // namespace
