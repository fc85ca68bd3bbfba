// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QFontInfo>
#include <QTest>

#include <QToolButton>

#include "platform/widgets/CaptionBar.h"
#include "platform/widgets/CustomLabel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListBox.h"
#include "tests/support/Fonts.h"

namespace {

// Checks where a window is placed, how it scales with the display, and which frame, caption and
// buttons it gets, by setting TForm properties and reading back Qt geometry and window flags. The
// placement test calls a plain function on sizes. The ScaledForm tests share a fixture that lays
// out a fixed window with a label and a list box, and each scales it once and compares with worked
// figures. The FormWindow tests build their own forms, and those with an own caption set size and
// style before DrawOwnCaption adds the bar and moves the contents down.
TEST(Placement, QuarterOfTheFreeHeightAndCentredWidth) {
    const struct {
        int sw, sh, ow, oh;
        TPoint expected;
    } cases[] = {
        {1024, 768, 246, 381, {389, 96}},  // (768 - 381) div 4 = 96 remainder dropped
        {1024, 768, 1029, 771, {-2, 0}},   // (-5) div 2 = -2, (-3) div 4 = 0
        {1920, 1080, 246, 381, {837, 174}},
        {240, 355, 240, 355, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarterTopCentredPosition(c.sw, c.sh, c.ow, c.oh), c.expected) << c.sw << "x" << c.sh;
}

TEST(Scaling, ReferenceFontIsTwelvePixelsHigh) {
    REQUIRE_REFERENCE_FONT();
    TFont font;
    font.SetName(QStringLiteral("ＭＳ Ｐゴシック"));
    font.SetHeight(-12);
    // The family asked for and the one in use differ: the font lookup answers this name with
    // IPAPGothic, and the height of 12 holds for that face.
    EXPECT_EQ(QFontInfo(font.ToQFont()).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(TForm::MeasureTextHeight(font), 12);
}

class ScaledForm : public ::testing::Test {
protected:
    ScaledForm() {
        form.SetBorderStyle(TForm::bsSingle);
        form.SetClientWidth(240);
        form.SetClientHeight(355);
        form.Font()->SetHeight(-12);
        label = new TCustomLabel(&form);
        // Keeps the rectangle set next in force, so that only scaling can change it.
        label->SetAutoSize(false);
        label->setGeometry(16, 276, 209, 25);
        // Differs from the form's own -12, so the tests can tell that the label's font is scaled
        // from its own height.
        label->Font()->SetHeight(-16);
        list = new TListBox(&form);
        list->setGeometry(88, 32, 65, 237);
        list->SetItemHeight(12);
    }
    TForm form;
    // Both controls are created with the form as parent, which deletes them; the fixture only
    // borrows the pointers.
    TCustomLabel* label;
    TListBox* list;
};

TEST_F(ScaledForm, NothingChangesAtTheDesignedDpi) {
    form.ScaleForDisplay(96);
    EXPECT_EQ(form.size(), QSize(240, 355));
    EXPECT_EQ(label->geometry(), QRect(16, 276, 209, 25));
    EXPECT_EQ(label->Font()->Height(), -16);
    EXPECT_EQ(form.Font()->Height(), -12);
    EXPECT_EQ(list->ItemHeight(), 12);
}

TEST_F(ScaledForm, OtherDpiScalesFontThenControlsByTheTextHeight) {
    // 144 / 96 gives a factor of 1.5, so the font goes from -12 to -18 and the height from 355 to
    // 532.5, rounded to 533.
    form.ScaleForDisplay(144);  // edges scale, rounding halves away from zero
    EXPECT_EQ(form.Font()->Height(), -18);
    EXPECT_EQ(form.size(), QSize(360, 533));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // The right edge 16 + 209 = 225 becomes 337.5, rounded to 338, and the left edge becomes 24,
    // so the width is 314. Top 276 and bottom 301 become 414 and 452, a height of 38.
    EXPECT_EQ(label->geometry(), QRect(24, 414, 314, 38));
    EXPECT_EQ(label->Font()->Height(), -24);
    EXPECT_EQ(list->geometry(), QRect(132, 48, 98, 356));
    EXPECT_EQ(list->ItemHeight(), 18);  // rows grow with the text
}

// Scaled however far, the window, its controls and their fonts stay within
// what a window can hold: coordinates and sizes up to 32767, fonts up to
// 1000 pixels high.
TEST_F(ScaledForm, ScalingStaysWithinTheBounds) {
    // Multiplier, then divisor. Even the smallest figure, the item height of 12, reaches 60000 and
    // so passes the limit; the label's font would be -80000 and stops at -1000 with its sign kept.
    form.ScaleBy(5000, 1);
    EXPECT_EQ(form.ClientWidth(), 32767);
    EXPECT_EQ(form.ClientHeight(), 32767);
    EXPECT_EQ(form.size(), QSize(32767, 32767));
    EXPECT_EQ(label->geometry(), QRect(32767, 32767, 32767, 32767));
    EXPECT_EQ(label->Font()->Height(), -1000);
    EXPECT_EQ(list->geometry(), QRect(32767, 32767, 32767, 32767));
    EXPECT_EQ(list->ItemHeight(), 32767);
}

TEST(FormWindow, FixedSingleFrameHasNoMaximiseAndCanStayOnTop) {
    TForm form;
    form.SetClientWidth(240);
    form.SetClientHeight(355);
    form.SetBorderStyle(TForm::bsSingle);
    // Maximise is asked for on purpose, to see the fixed frame overrule it.
    form.SetBorderIcons(TForm::TBorderIcons(TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize));
    form.SetFormStyle(TForm::fsStayOnTop);
    const Qt::WindowFlags f = form.windowFlags();
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);  // a fixed frame cannot be maximised
    EXPECT_EQ(form.minimumSize(), QSize(240, 355));
    EXPECT_EQ(form.maximumSize(), QSize(240, 355));
}

// Where the compositor leaves title bars to the window: the window's own
// bar, above the client area, shows the whole title and only the buttons
// its style allows.
TEST(FormWindow, OwnCaptionShowsTheWholeTitleAndOnlyTheAllowedButtons) {
    const struct {
        const char* name;
        TForm::TFormBorderStyle style;
        TForm::TBorderIcons icons;
        bool minimise, maximise;
    } cases[] = {
        {"fixed", TForm::bsSingle, TForm::TBorderIcons(TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize),
         true, false},
        {"fixed without minimise", TForm::bsSingle, TForm::TBorderIcons(TForm::biSystemMenu), false, false},
        {"sizeable", TForm::bsSizeable,
         TForm::TBorderIcons(TForm::biSystemMenu | TForm::biMinimize | TForm::biMaximize), true, true},
        {"dialog", TForm::bsDialog, TForm::TBorderIcons(TForm::biSystemMenu | TForm::biMinimize), false, false},
    };
    for (const auto& c : cases) {
        TForm form;
        form.SetCaption(QStringLiteral("Lumeno  Ver1.00"));
        form.SetClientWidth(240);
        form.SetClientHeight(355);
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        form.SetFormStyle(TForm::fsStayOnTop);
        // Placed before the bar exists, so that the shift by the bar's height can be seen.
        auto* label = new TCustomLabel(&form);
        label->setGeometry(16, 276, 209, 25);
        form.DrawOwnCaption();
        const TCaptionBar* bar = form.CaptionBar();
        ASSERT_NE(bar, nullptr) << c.name;
        const int h = bar->height();
        EXPECT_GT(h, bar->fontMetrics().height()) << c.name;
        EXPECT_EQ(bar->geometry(), QRect(0, 0, 240, h)) << c.name;
        EXPECT_EQ(label->geometry(), QRect(16, 276 + h, 209, 25)) << c.name;  // the client area is below the bar
        // The bar is added to the window's height; the client area keeps its 355 pixels.
        EXPECT_EQ(form.size(), QSize(240, 355 + h)) << c.name;
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(form.Caption()), bar->TitleRect().width()) << c.name;
        // A button that is not allowed is absent, not merely disabled, so its accessor gives null.
        // The dialog case asks for minimise and still gets none.
        EXPECT_EQ(bar->MinimiseButton() != nullptr, c.minimise) << c.name;
        EXPECT_EQ(bar->MaximiseButton() != nullptr, c.maximise) << c.name;
        ASSERT_NE(bar->CloseButton(), nullptr) << c.name;
        const Qt::WindowFlags f = form.windowFlags();
        EXPECT_TRUE(f & Qt::FramelessWindowHint) << c.name;  // no second title bar from the toolkit
        EXPECT_TRUE(f & Qt::WindowStaysOnTopHint) << c.name;
    }
}

TEST(FormWindow, OwnCaptionCloseButtonClosesTheWindow) {
    TForm form;
    form.SetCaption(QStringLiteral("Lumeno  Ver1.00"));
    form.SetClientWidth(240);
    form.SetClientHeight(355);
    form.SetBorderStyle(TForm::bsSingle);
    form.DrawOwnCaption();
    form.show();
    // The window must really be on screen first, or the check that it is hidden after the click
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int closes = 0;
    QObject::connect(&form, &TForm::OnClose, [&] { ++closes; });
    form.CaptionBar()->CloseButton()->click();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormWindow, ColorIsTheBackground) {
    TForm form;
    form.SetColor(clTeal);
    // Teal has no red and equal green and blue, so swapped channels would show up as (128, 128,
    // 0).
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_TRUE(form.autoFillBackground());
}

}  // namespace
