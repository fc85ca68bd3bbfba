// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "platform/widgets/Graphics.h"
#include "tools/DarkPalettes.h"

namespace {

// Checks the TColor values, their translation into real colours, and the choice of colours that
// stay legible. A TColor is either plain RGB with red in the lowest byte, or a negative system
// colour whose low byte is an index. GetSysColor looks that index up in a given palette, while
// ColorToRGB uses the application's palette and passes plain values through. The legibility tests
// demand a contrast ratio of 4.5 from the tooltip background, from LegibleOn, and from the link
// and hover colours on the button face.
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
    // Each role gets a grey of its own, so a system colour read from the wrong role shows up as
    // the wrong number.
    QPalette p;
    p.setColor(QPalette::Base, QColor(1, 1, 1));
    p.setColor(QPalette::Text, QColor(250, 250, 250));  // legible on the tooltip colour
    p.setColor(QPalette::Button, QColor(3, 3, 3));
    p.setColor(QPalette::Dark, QColor(4, 4, 4));
    p.setColor(QPalette::Light, QColor(5, 5, 5));
    p.setColor(QPalette::Shadow, QColor(6, 6, 6));
    p.setColor(QPalette::ToolTipBase, QColor(7, 7, 7));
    p.setColor(QPalette::ButtonText, QColor(8, 8, 8));
    p.setColor(QPalette::Link, QColor(200, 200, 200));  // legible on the face
    const struct {
        TColor color;
        int value;
    } cases[] = {{clWindow, 1},      {clWindowText, 250},   {clBtnFace, 3}, {clBtnShadow, 4},
                 {clBtnHighlight, 5}, {cl3DDkShadow, 6}, {clInfoBk, 7}, {clBtnText, 8}, {clHotLight, 200}};
    // The low byte of a system colour is the index GetSysColor expects; the flag in the top byte
    // is masked off.
    for (const auto& c : cases) EXPECT_EQ(GetSysColor(c.color & 0xFF, p), RGBColor(c.value, c.value, c.value)) << c.value;
    // No palette role for the inactive caption: a fixed light blue-grey.
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION, p), RGBColor(191, 205, 219));
}

TEST(Colors, ColorToRgbUsesTheApplicationPalette) {
    // The application palette is shared by the whole process, so it is put back at the end. The
    // check in between is an EXPECT, which lets the test run on to the restore even when it fails.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(p);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGBColor(10, 20, 30));
    QApplication::setPalette(saved);
}

TEST(Colors, ContrastRatio) {
    // The largest ratio there is; equal colours give the smallest, 1, and the order of the two
    // arguments does not matter.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(12, 34, 56), QColor(12, 34, 56)), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), ContrastRatio(Qt::black, Qt::white));
    // The scene description's purple on the inactive caption colour.
    EXPECT_NEAR(ContrastRatio(ToQColor(clPurple), ToQColor(clInactiveCaption)), 5.8, 0.1);
    EXPECT_NEAR(ContrastRatio(ToQColor(clPurple), QColor(128, 128, 128)), 2.4, 0.1);
}

// Captions on the tooltip background are drawn in the window text colour.
TEST(Colors, InfoBackgroundKeepsWindowTextLegible) {
    // The tooltip colour is tried first, then the alternate base, then the base, and the first on
    // which the text is legible wins. Light text on a tooltip left at (255, 255, 220) fails, so
    // (45, 45, 45) is taken; black text fails on both 40 and 20 greys, which leaves the white
    // base.
    const struct {
        const char* name;
        QColor text, tip, alternate, base, expected;
    } cases[] = {
        {"light theme", QColor(0, 0, 0), QColor(255, 255, 220), QColor(245, 245, 245), QColor(255, 255, 255),
         QColor(255, 255, 220)},
        {"dark theme, dark tooltip", QColor(230, 230, 230), QColor(50, 50, 60), QColor(45, 45, 45),
         QColor(30, 30, 30), QColor(50, 50, 60)},
        {"dark theme, tooltip left light", QColor(230, 230, 230), QColor(255, 255, 220), QColor(45, 45, 45),
         QColor(30, 30, 30), QColor(45, 45, 45)},
        {"light theme, dark tooltip", QColor(0, 0, 0), QColor(40, 40, 40), QColor(245, 245, 245),
         QColor(255, 255, 255), QColor(245, 245, 245)},
        {"nothing pairs but the base", QColor(0, 0, 0), QColor(40, 40, 40), QColor(20, 20, 20),
         QColor(255, 255, 255), QColor(255, 255, 255)},
    };
    for (const auto& c : cases) {
        QPalette p;
        p.setColor(QPalette::Text, c.text);
        p.setColor(QPalette::ToolTipBase, c.tip);
        p.setColor(QPalette::AlternateBase, c.alternate);
        p.setColor(QPalette::Base, c.base);
        const QColor back = ToQColor(GetSysColor(COLOR_INFOBK, p));
        EXPECT_EQ(back, c.expected) << c.name;
        EXPECT_GE(ContrastRatio(back, c.text), 4.5) << c.name;
    }
}

// A colour already legible stays; one that is not keeps its hue and moves
// away from the background just far enough.
TEST(Colors, LegibleOnMovesTheLightnessJustFarEnough) {
    const struct {
        const char* name;
        QColor text, background;
        // The second flag gives the direction of the move and is not read where the colour stays
        // unchanged.
        bool unchanged, lighter;
    } cases[] = {
        {"legible blue on light grey", QColor(0, 0, 255), QColor(239, 239, 239), true, false},
        {"faint blue on dark grey", QColor(0x1d, 0x99, 0xf3), QColor(0x31, 0x36, 0x3b), false, true},
        {"dark blue on dark grey", QColor(0, 0, 128), QColor(64, 64, 64), false, true},
        {"light blue-grey on light grey", QColor(191, 205, 219), QColor(239, 239, 239), false, false},
        {"equal colours", QColor(128, 128, 128), QColor(128, 128, 128), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor legible = LegibleOn(c.text, c.background);
        EXPECT_GE(ContrastRatio(legible, c.background), 4.5);
        if (c.unchanged) {
            EXPECT_EQ(legible, c.text);
            continue;
        }
        // The move goes where the ratio can be reached. On a 128 grey, white gives only about 3.9
        // but black about 5.3, so equal greys end up darker.
        EXPECT_EQ(legible.lightness() > c.text.lightness(), c.lighter);
        // A grey has no hue to keep. For the others, 2 degrees allow for rounding to whole colour
        // steps.
        if (c.text.saturation() > 0) {
            EXPECT_NEAR(legible.hslHue(), c.text.hslHue(), 2);
        }
        // One step less would not do.
        QColor before = legible.toHsl();
        // Goes back one lightness step towards the original colour: down where the result was
        // lightened, up where it was darkened.
        before.setHsl(before.hslHue(), before.hslSaturation(), before.lightness() + (c.lighter ? -1 : 1));
        EXPECT_LT(ContrastRatio(before, c.background), 4.5);
    }
    // A ratio no colour reaches ends at white or black.
    EXPECT_EQ(LegibleOn(QColor(0, 0, 255), QColor(0, 0, 0), 30), QColor(Qt::white));
    // No two colours exceed a ratio of 21, so 30 runs to the end of the scale, away from the
    // background.
    EXPECT_EQ(LegibleOn(QColor(0, 0, 255), QColor(255, 255, 255), 30), QColor(Qt::black));
}

// The link's text on the window's face, as it is (the desktop's link
// colour) and under the pointer (the face's own text colour), on the
// default light palette and two dark desktops.
TEST(Colors, TheLinkIsLegibleOnTheFaceInEveryTheme) {
    const struct {
        const char* name;
        QPalette palette;
    } themes[] = {{"light", QPalette()}, {"Breeze Dark", BreezeDarkPalette()}, {"Adwaita dark", AdwaitaDarkPalette()}};
    for (const auto& theme : themes) {
        const QColor face = ToQColor(GetSysColor(COLOR_BTNFACE, theme.palette));
        const QColor link = ToQColor(GetSysColor(COLOR_HOTLIGHT, theme.palette));
        const QColor hover = ToQColor(GetSysColor(COLOR_BTNTEXT, theme.palette));
        EXPECT_GE(ContrastRatio(link, face), 4.5) << theme.name;
        EXPECT_GE(ContrastRatio(hover, face), 4.5) << theme.name;
        EXPECT_NE(link, hover) << theme.name << ": the pointer shows";
        // Where the theme's link colour is legible already, it must come through untouched.
        if (ContrastRatio(theme.palette.color(QPalette::Link), face) >= 4.5) {
            EXPECT_EQ(link, theme.palette.color(QPalette::Link)) << theme.name;
        }
        // Puts the measured ratios into the test report, under the theme's name.
        RecordProperty(std::string(theme.name) + " link", QString::number(ContrastRatio(link, face), 'f', 2).toStdString());
        RecordProperty(std::string(theme.name) + " hover", QString::number(ContrastRatio(hover, face), 'f', 2).toStdString());
    }
    // The dark themes' own link colours are too faint on their faces.
    EXPECT_LT(ContrastRatio(BreezeDarkPalette().color(QPalette::Link), BreezeDarkPalette().color(QPalette::Button)), 4.5);
    // Both checks guard the premise of this test: if these palettes' own links were legible, the
    // loop would never see a link colour being adjusted.
    EXPECT_LT(ContrastRatio(AdwaitaDarkPalette().color(QPalette::Link), AdwaitaDarkPalette().color(QPalette::Button)), 4.5);
}

TEST(Colors, NearestColourIsExactOnTrueColourAndReducedOnSixteenBit) {
    QImage rgb32(4, 4, QImage::Format_RGB32);
    // Sixteen-bit pixels have 5 bits for red, and none of their 32 levels falls on 201; the
    // nearest are about 197 and 206.
    const TColor odd = RGBColor(201, 101, 51);
    EXPECT_EQ(GetNearestColor(&rgb32, odd), odd);
    QImage rgb16(4, 4, QImage::Format_RGB16);
    const TColor stored = GetNearestColor(&rgb16, odd);
    EXPECT_NE(stored, odd);
    // Writes the colour into a real pixel, so the prediction is held against what the image
    // actually stores.
    rgb16.setPixelColor(0, 0, ToQColor(odd));
    EXPECT_EQ(FromQColor(rgb16.pixelColor(0, 0)), stored);
    EXPECT_EQ(GetNearestColor(&rgb16, stored), stored);  // stored colours stay
    // White and black are the ends of each channel and survive any reduction of bits.
    EXPECT_EQ(GetNearestColor(&rgb16, clWhite), clWhite);
    EXPECT_EQ(GetNearestColor(&rgb16, clBlack), clBlack);
}

TEST(Colors, ColourNames) {
    TColor c = 0;
    // An ASSERT, because after a failed lookup the next line would compare a value that was never
    // set.
    ASSERT_TRUE(IdentToColor("clYellow", &c));
    EXPECT_EQ(c, clYellow);
    ASSERT_TRUE(IdentToColor("clInactiveCaption", &c));
    EXPECT_EQ(c, clInactiveCaption);
    ASSERT_TRUE(IdentToColor("clHotLight", &c));
    EXPECT_EQ(c, clHotLight);
    ASSERT_TRUE(IdentToColor("clBtnText", &c));
    EXPECT_EQ(c, clBtnText);
    EXPECT_FALSE(IdentToColor("clYelow", &c));
    // The name counts only with its "cl" prefix.
    EXPECT_FALSE(IdentToColor("yellow", &c));
}

}  // namespace
