// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QImage>
#include <QPainter>

#include <vector>

#include "controls/CuGraphicFunc.h"

namespace {

// Paints gradients into small images and compares them with exact pixel values. Paint fills an
// image with kUntouched, has Run call the chosen routine on it through a TCanvas, and returns the
// image. The parameterized test reduces that image to one red value per line, a column for
// horizontal gradients and a row for vertical ones, and compares the list with its table row.
// Other tests use Paint for unequal channels and 16-bit surfaces, or set up their own canvas when
// they need to read the pen afterwards.
constexpr QRgb kUntouched = 0xFF010203;
constexpr int kCross = 3;  // size across the gradient

enum Routine { Horz, Horz3, Vert, Vert3 };

struct GradientCase {
    const char* name;
    Routine routine;
    int n;
    TColor begin, center, end;
    std::vector<int> red;  // red channel of each line; -1: line not drawn
};

void PrintTo(const GradientCase& c, std::ostream* os) { *os << c.name; }

void Run(TCanvas& canvas, Routine routine, int w, int h, TColor b, TColor c, TColor e) {
    switch (routine) {
        case Horz: DrawGradationHorz(canvas, w, h, b, e); break;
        case Horz3: DrawGradationHorz3(canvas, w, h, b, c, e); break;
        case Vert: DrawGradationVert(canvas, w, h, b, e); break;
        case Vert3: DrawGradationVert3(canvas, w, h, b, c, e); break;
    }
}

bool Horizontal(Routine r) { return r == Horz || r == Horz3; }

// Paints into an image of n lines (at least one) and returns it.
QImage Paint(Routine routine, int n, TColor b, TColor c, TColor e, QImage::Format format = QImage::Format_RGB32) {
    // A count of 0 or -4 still needs a pixel to look at, so the image gets at least one line while
    // the routine is given n itself.
    const int lines = std::max(n, 1);
    QImage image(Horizontal(routine) ? lines : kCross, Horizontal(routine) ? kCross : lines, format);
    // The channels 1, 2 and 3 differ, so no grey painted by a table case can be mistaken for the
    // fill.
    image.fill(kUntouched);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    Run(canvas, routine, Horizontal(routine) ? n : kCross, Horizontal(routine) ? kCross : n, b, c, e);
    return image;
}

class Gradients : public ::testing::TestWithParam<GradientCase> {};

TEST_P(Gradients, ChannelValuesPerLine) {
    const GradientCase& c = GetParam();
    const QImage image = Paint(c.routine, c.n, c.begin, c.center, c.end);
    const int lines = std::max(c.n, 1);
    std::vector<int> red;
    for (int i = 0; i < lines; ++i) {
        // every pixel of a line has the line's colour
        const QRgb first = Horizontal(c.routine) ? image.pixel(i, 0) : image.pixel(0, i);
        for (int j = 0; j < kCross; ++j) {
            const QRgb px = Horizontal(c.routine) ? image.pixel(i, j) : image.pixel(j, i);
            ASSERT_EQ(px, first) << "line " << i;
        }
        if (first == kUntouched) {
            red.push_back(-1);
        } else {
            // The table's colours are all greys, so red can stand for the other channels once the
            // three are found equal.
            EXPECT_EQ(qRed(first), qGreen(first));
            EXPECT_EQ(qRed(first), qBlue(first));
            red.push_back(qRed(first));
        }
    }
    // Lengths are compared too: a row needs max(n, 1) entries, so HorzNegative with n = -4 lists a
    // single -1.
    EXPECT_EQ(red, c.red);
}

// Line i is 192 - 64 * i / 19 with the quotient cut towards zero: for i = 10, 640 / 19 gives 33,
// and 192 - 33 = 159.
const std::vector<int> kSilverToGray20 = {192, 189, 186, 182, 179, 176, 172, 169, 166, 162,
                                          159, 155, 152, 149, 145, 142, 139, 135, 132, 128};

INSTANTIATE_TEST_SUITE_P(
    CuGraphicFunc, Gradients,
    ::testing::Values(
        GradientCase{"HorzBlackToWhite5", Horz, 5, clBlack, 0, clWhite, {0, 63, 127, 191, 255}},
        GradientCase{"HorzWhiteToBlack5", Horz, 5, clWhite, 0, clBlack, {255, 192, 128, 64, 0}},
        GradientCase{"HorzWhiteToBlack3", Horz, 3, clWhite, 0, clBlack, {255, 128, 0}},
        GradientCase{"HorzTwoLines", Horz, 2, clBlack, 0, clWhite, {0, 255}},
        GradientCase{"HorzOneLine", Horz, 1, clGray, 0, clWhite, {128}},
        GradientCase{"HorzZero", Horz, 0, clGray, 0, clWhite, {-1}},
        GradientCase{"HorzNegative", Horz, -4, clGray, 0, clWhite, {-1}},
        GradientCase{"VertBlackToWhite5", Vert, 5, clBlack, 0, clWhite, {0, 63, 127, 191, 255}},
        GradientCase{"VertOneLine", Vert, 1, clGray, 0, clWhite, {128}},
        GradientCase{"VertZero", Vert, 0, clGray, 0, clWhite, {-1}},
        GradientCase{"VertSilverToGray20", Vert, 20, clSilver, 0, clGray, kSilverToGray20},
        GradientCase{"Horz3_4", Horz3, 4, clBlack, clWhite, clBlack, {0, 255, 255, 0}},
        GradientCase{"Horz3_5", Horz3, 5, clBlack, clWhite, clBlack, {0, 255, 255, 128, 0}},
        GradientCase{"Horz3_6", Horz3, 6, clBlack, clWhite, clBlack, {0, 127, 255, 255, 128, 0}},
        GradientCase{"Horz3_7", Horz3, 7, clBlack, clWhite, clBlack, {0, 127, 255, 255, 170, 85, 0}},
        GradientCase{"Horz3_8", Horz3, 8, clBlack, clWhite, clBlack, {0, 85, 170, 255, 255, 170, 85, 0}},
        GradientCase{"Horz3_3", Horz3, 3, clGray, clWhite, clBlack, {128, -1, -1}},
        GradientCase{"Horz3_2", Horz3, 2, clGray, clWhite, clBlack, {128, -1}},
        GradientCase{"Horz3_1", Horz3, 1, clGray, clWhite, clBlack, {-1}},
        GradientCase{"Horz3_0", Horz3, 0, clGray, clWhite, clBlack, {-1}},
        GradientCase{"Vert3_7", Vert3, 7, clBlack, clWhite, clBlack, {0, 127, 255, 255, 170, 85, 0}},
        GradientCase{"Vert3_2", Vert3, 2, clGray, clWhite, clBlack, {128, -1}},
        GradientCase{"Vert3_1", Vert3, 1, clGray, clWhite, clBlack, {-1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradientsLabelSize, HorizontalThreeColoursOver121Columns) {
    // The 121 columns split into 60 and 61, so the centre colour falls on both column 59 and
    // column 60.
    const QImage image = Paint(Horz3, 121, clSilver, clWhite, clGray);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 192);
    EXPECT_EQ(qRed(image.pixel(59, 0)), 255);
    EXPECT_EQ(qRed(image.pixel(60, 0)), 255);
    EXPECT_EQ(qRed(image.pixel(120, 0)), 128);
    // a rising then falling run, never outside its two ends
    for (int x = 1; x <= 59; ++x) EXPECT_GE(qRed(image.pixel(x, 0)), qRed(image.pixel(x - 1, 0)));
    for (int x = 61; x <= 120; ++x) EXPECT_LE(qRed(image.pixel(x, 0)), qRed(image.pixel(x - 1, 0)));
}

TEST(GradientsColours, ChannelsInterpolateSeparately) {
    const QImage image = Paint(Horz, 3, RGBColor(0, 100, 255), 0, RGBColor(255, 100, 0));
    // Red rises from 0 by 255 / 2 = 127, blue falls by the same 127 from 255 to 128, and green has
    // no difference to spread.
    EXPECT_EQ(image.pixel(1, 0), qRgb(127, 100, 128));
}

TEST(GradientsColours, SystemColourBeginIsItsCurrentValue) {
    const QImage image = Paint(Horz, 4, clInfoBk, 0, clBlack);
    EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), ColorToRGB(clInfoBk));
}

TEST(GradientsColours, SixteenBitSurfaceUsesItsStoredColours) {
    const TColor begin = RGBColor(201, 101, 51), end = RGBColor(10, 250, 90);
    const QImage image = Paint(Horz, 2, begin, 0, end, QImage::Format_RGB16);
    EXPECT_EQ(FromQColor(image.pixelColor(0, 0)), GetNearestColor(&image, begin));
    EXPECT_EQ(FromQColor(image.pixelColor(1, 0)), GetNearestColor(&image, end));
}

// The steps run between the two colours as the surface shows them, not as
// they were asked for: on a 16-bit surface a red of 7 shows as 0, so the
// middle of 0 .. 255 is 127, stored as 123; from 7 it would be 131, stored
// as 132.
TEST(GradientsColours, SixteenBitSurfaceInterpolatesBetweenTheColoursItShows) {
    const QImage image = Paint(Horz, 3, RGBColor(7, 0, 0), 0, RGBColor(255, 0, 0), QImage::Format_RGB16);
    EXPECT_EQ(qRed(image.pixel(0, 0)), 0);
    // RGB16 keeps five bits of red: 127 / 8 is 15, which reads back as 15 * 8 + 15 / 4 = 123.
    EXPECT_EQ(qRed(image.pixel(1, 0)), 123);
    EXPECT_EQ(qRed(image.pixel(2, 0)), 255);
}

TEST(GradientsCanvas, ZeroHeightSetsThePenButPaintsNothing) {
    QImage image(5, 2, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    // The image has two rows although the height passed is 0, so a stray stroke would land on a
    // pixel that is checked.
    DrawGradationHorz(canvas, 5, 0, clBlack, clWhite);
    EXPECT_EQ(canvas.Pen.Color(), clWhite);  // the last column's colour
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(image.pixel(x, y), kUntouched);
}

// The widest gradients: where a channel's difference times the last line's
// number first passes 2^31 (255 x 8421505 for two colours, twice as many
// lines for three), the last line still has exactly the end colour. No
// pixel is painted at a height of 0, so only the pen shows it.
TEST(GradientsCanvas, TheWidestStillEndOnTheEndColour) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    // The last line is number 8421505, and 255 * 8421505 = 2147483775 no longer fits a signed
    // 32-bit integer.
    DrawGradationHorz(canvas, 8421506, 0, clBlack, clWhite);
    EXPECT_EQ(canvas.Pen.Color(), clWhite);
    // The halves have 8421506 and 8421507 lines, so the product passes 2^31 in both. The centre is
    // black, so a pen left there would not match.
    DrawGradationHorz3(canvas, 2 * 8421506 + 1, 0, clWhite, clBlack, clWhite);
    EXPECT_EQ(canvas.Pen.Color(), clWhite);
}

TEST(GradientsCanvas, PenWidthIsLeftAlone) {
    QImage image(6, 2, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.Pen.SetWidth(2);
    DrawGradationHorz(canvas, 6, 2, clBlack, clWhite);
    EXPECT_EQ(canvas.Pen.Width(), 2);
}

}  // namespace
