#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "platform/widgets/Graphics.h"

namespace {

TEST(Colors, NamedColoursHoldRedInTheLowestByte) {
    EXPECT_EQ(clMaroon, 0x000080);
    EXPECT_EQ(clPurple, 0x800080);
    EXPECT_EQ(clYellow, 0x00FFFF);
    EXPECT_EQ(clSilver, 0xC0C0C0);
    EXPECT_LT(clBtnFace, 0);
    EXPECT_EQ(clBtnFace & 0xFF, 15);
    EXPECT_EQ(unsigned(clInfoBk) >> 24, 0x80u);
}

TEST(Colors, RgbValuesPassUnchanged) {
    EXPECT_EQ(ColorToRGB(clPurple), clPurple);
    EXPECT_EQ(ColorToRGB(RGBColor(1, 2, 3)), RGBColor(1, 2, 3));
}

TEST(Colors, SystemColoursFollowThePalette) {
    QPalette p;
    p.setColor(QPalette::Base, QColor(1, 1, 1));
    p.setColor(QPalette::Text, QColor(2, 2, 2));
    p.setColor(QPalette::Button, QColor(3, 3, 3));
    p.setColor(QPalette::Dark, QColor(4, 4, 4));
    p.setColor(QPalette::Light, QColor(5, 5, 5));
    p.setColor(QPalette::Shadow, QColor(6, 6, 6));
    p.setColor(QPalette::ToolTipBase, QColor(7, 7, 7));
    const struct {
        TColor color;
        int value;
    } cases[] = {{clWindow, 1},      {clWindowText, 2},   {clBtnFace, 3}, {clBtnShadow, 4},
                 {clBtnHighlight, 5}, {cl3DDkShadow, 6}, {clInfoBk, 7}};
    for (const auto& c : cases) EXPECT_EQ(GetSysColor(c.color & 0xFF, p), RGBColor(c.value, c.value, c.value)) << c.value;
    // No palette role for the inactive caption: the classic grey.
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION, p), RGBColor(128, 128, 128));
}

TEST(Colors, ColorToRgbUsesTheApplicationPalette) {
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(p);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(10, 20, 30));
    QApplication::setPalette(saved);
}

int Lightness(TColor c) { return ToQColor(c).lightness(); }

TEST(Colors, DarkThemeKeepsWindowTextReadableOnInfoBackground) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));  // left light by the theme
    const int text = Lightness(GetSysColor(COLOR_WINDOWTEXT, dark));
    const int back = Lightness(GetSysColor(COLOR_INFOBK, dark));
    EXPECT_GT(text - back, 120);
    // A theme with a dark tooltip colour keeps it.
    dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 60));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK, dark), RGBColor(50, 50, 60));
}

TEST(Colors, NearestColourIsExactOnTrueColourAndReducedOnSixteenBit) {
    QImage rgb32(4, 4, QImage::Format_RGB32);
    const TColor odd = RGBColor(201, 101, 51);
    EXPECT_EQ(GetNearestColor(&rgb32, odd), odd);
    QImage rgb16(4, 4, QImage::Format_RGB16);
    const TColor stored = GetNearestColor(&rgb16, odd);
    EXPECT_NE(stored, odd);
    rgb16.setPixelColor(0, 0, ToQColor(odd));
    EXPECT_EQ(FromQColor(rgb16.pixelColor(0, 0)), stored);
    EXPECT_EQ(GetNearestColor(&rgb16, stored), stored);  // stored colours stay
    EXPECT_EQ(GetNearestColor(&rgb16, clWhite), clWhite);
    EXPECT_EQ(GetNearestColor(&rgb16, clBlack), clBlack);
}

TEST(Colors, ColourNames) {
    TColor c = 0;
    ASSERT_TRUE(IdentToColor("clYellow", &c));
    EXPECT_EQ(c, clYellow);
    ASSERT_TRUE(IdentToColor("clInactiveCaption", &c));
    EXPECT_EQ(c, clInactiveCaption);
    EXPECT_FALSE(IdentToColor("clYelow", &c));
    EXPECT_FALSE(IdentToColor("yellow", &c));
}

}  // namespace
