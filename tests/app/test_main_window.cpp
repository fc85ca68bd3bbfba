// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QDesktopServices>
#include <QLocale>
#include <QTest>
#include <QUrl>

#include "tests/support/Events.h"
#include "tests/support/Heard.h"
#include "tools/DarkPalettes.h"
#include "tests/support/UrlCatcher.h"
#include "app/Translations.h"
#include "app/untMain.h"
#include "calc/Exposure.h"

namespace {

// These tests build the main window from its layout text, drive it with synthetic keys, clicks and
// pointer events, and check what it shows, copies, opens and tells a screen reader. A choice in
// one of the three lists runs a shared handler that recomputes the exposure value and the scene
// from all three selections. Tests of fixed properties only create the window, while those needing
// focus or a position use the ShownWindow fixture, which shows and activates it first. The global
// frmMain, the default locale, the translations and the palette are shared by the whole process,
// so tests that switch locale or palette restore them, and those that install translations finish
// with the C locale's.
std::unique_ptr<TfrmMain> Create() {
    QString error;
    auto form = CreateMainForm(MainLayoutText(), &error);
    EXPECT_TRUE(form) << error.toStdString();
    return form;
}

// Creating the window must already give a full result, with no event sent. Row 27 is 1/500, row 14
// is F5.6 and row 36 is ISO 100, which together make 9 + 5 - 0 = EV 14.0.
TEST(MainWindow, StartUpStateWithoutAClick) {
    auto form = Create();
    ASSERT_TRUE(form);
    EXPECT_EQ(frmMain, form.get());
    ASSERT_EQ(form->LstTV->Count(), 44);
    ASSERT_EQ(form->LstAV->Count(), 30);
    ASSERT_EQ(form->LstISO->Count(), 38);
    EXPECT_EQ(form->LstTV->item(0)->text(), "1/1");
    EXPECT_EQ(form->LstTV->item(43)->text(), "1/8000");
    EXPECT_EQ(form->LstAV->item(0)->text(), "F1.4");
    EXPECT_EQ(form->LstAV->item(29)->text(), "F22.0");
    EXPECT_EQ(form->LstISO->item(0)->text(), "51200");
    EXPECT_EQ(form->LstISO->item(37)->text(), "80");
    EXPECT_EQ(form->LstTV->ItemIndex(), 27);
    EXPECT_EQ(form->LstAV->ItemIndex(), 14);
    EXPECT_EQ(form->LstISO->ItemIndex(), 36);
    EXPECT_EQ(form->LstTV->selectedItems().value(0)->text(), "1/500");
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
    // The global pointer must follow the window's lifetime: it names the window while it exists
    // and is null once it is destroyed. BadLayoutGivesNoWindow relies on the same null.
    form.reset();
    EXPECT_EQ(frmMain, nullptr);
}

// Size, minimum and maximum are all equal, which is what stops the user from resizing the window.
// The missing maximize button agrees with that.
TEST(MainWindow, WindowProperties) {
    auto form = Create();
    EXPECT_EQ(form->windowTitle(), "Lumeno  Ver1.00");
    EXPECT_EQ(form->size(), QSize(240, 355));
    EXPECT_EQ(form->minimumSize(), QSize(240, 355));
    EXPECT_EQ(form->maximumSize(), QSize(240, 355));
    const Qt::WindowFlags f = form->windowFlags();
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font()->Name(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(form->Font()->Height(), -12);
    EXPECT_EQ(form->Font()->Color(), clWindowText);
    EXPECT_EQ(form->Font()->Charset(), TFont::SHIFTJIS_CHARSET);
    EXPECT_EQ(form->Font()->Style(), TFont::TFontStyles());
    // The settings component is checked only for its configuration; nothing is saved or loaded
    // here.
    EXPECT_EQ(form->ini->SaveTo(), TSetting::stIniFile);
    EXPECT_EQ(form->ini->FormPosition(), TSetting::fpLoadSave);
    EXPECT_TRUE(form->ini->SaveEachMode());
    EXPECT_EQ(form->ini->IniFileKind(), TSetting::fnComputerName);
    EXPECT_EQ(form->ini->IniPath(), TSetting::ipAppPath);
}

// The columns run right to left in the order TV, AV, ISO. Each is 65 wide, and the outer edges
// line up with the wide labels below: the ISO column starts at 16, and the TV column ends at 160 +
// 65 = 225, the same as 16 + 209.
TEST(MainWindow, ComponentsSitWhereTheLayoutPutsThem) {
    auto form = Create();
    const struct {
        QWidget* w;
        QRect r;
    } cases[] = {
        {form->CuLabel1, {160, 8, 65, 20}},  {form->CuLabel2, {88, 8, 65, 20}},  {form->CuLabel3, {16, 8, 65, 20}},
        {form->lblEV, {16, 276, 209, 25}},   {form->lblCom, {16, 304, 209, 25}}, {form->lblUrl, {16, 332, 209, 17}},
        {form->LstTV, {160, 32, 65, 237}},   {form->LstAV, {88, 32, 65, 237}},   {form->LstISO, {16, 32, 65, 237}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.w->geometry(), c.r) << c.w->objectName().toStdString();
        // Whatever the expected rectangle says, a component must also lie wholly inside the 240 x
        // 355 client area. The lowest one, the link, ends at 332 + 17 = 349.
        EXPECT_TRUE(QRect(0, 0, 240, 355).contains(c.w->geometry()));
    }
    // With rows 12 high, a list 237 high cannot show a whole number of rows, which matters to the
    // test that clicks below the last row.
    for (TListBox* l : {form->LstTV, form->LstAV, form->LstISO}) EXPECT_EQ(l->ItemHeight(), 12);
}

TEST(MainWindow, LabelProperties) {
    auto form = Create();
    // The table holds only what differs between the labels; what they have in common is checked
    // once in the loop. A new label needs a row here and must also meet those common values.
    const struct {
        TCuLabel* l;
        const char* caption;
        bool highlight;
        TColor mouseIn;
        TCuLabel::TCuBorderStyle border;
        TColor color, fontColor;
        int height;
    } cases[] = {
        {form->CuLabel1, "TV", false, clYellow, TCuLabel::cbsLine, clInfoBk, clWindowText, -12},
        {form->CuLabel2, "AV", false, clYellow, TCuLabel::cbsLine, clInfoBk, clWindowText, -12},
        {form->CuLabel3, "ISO", false, clYellow, TCuLabel::cbsLine, clInfoBk, clWindowText, -12},
        {form->lblEV, "EV 14.0", false, clYellow, TCuLabel::cbsSingle, clInfoBk, clWindowText, -16},
        {form->lblCom, "晴れ", false, clYellow, TCuLabel::cbsSingle, clInactiveCaption, clPurple, -15},
        {form->lblUrl, LUMENO_MAKERS_URL, true, clBtnText, TCuLabel::cbsNone, clBtnFace, clHotLight, -12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l->objectName().toStdString());
        // The captions are UTF-8 bytes in the source and include Japanese, so they are converted
        // explicitly before the comparison.
        EXPECT_EQ(c.l->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.l->MouseInHighlight(), c.highlight);
        EXPECT_EQ(c.l->MouseInColor(), c.mouseIn);
        EXPECT_EQ(c.l->BorderStyle(), c.border);
        EXPECT_EQ(c.l->Color(), c.color);
        EXPECT_EQ(c.l->Font()->Color(), c.fontColor);
        EXPECT_EQ(c.l->Font()->Height(), c.height);
        EXPECT_EQ(c.l->Font()->Style(), TFont::TFontStyles(TFont::fsBold));
        EXPECT_EQ(c.l->Font()->Name(), QStringLiteral("ＭＳ Ｐゴシック"));
        EXPECT_EQ(c.l->Font()->Charset(), TFont::SHIFTJIS_CHARSET);
        EXPECT_EQ(c.l->BackStyle(), TCuLabel::cbkPlane);
        EXPECT_EQ(c.l->BorderLineColor(), clBlack);
        EXPECT_EQ(c.l->ColorGrdBegin(), clSilver);
        EXPECT_EQ(c.l->ColorGrdCenter(), clWhite);
        EXPECT_EQ(c.l->ColorGrdEnd(), clGray);
        EXPECT_FALSE(c.l->Shadow());
        EXPECT_EQ(c.l->ShadowColor(), clSilver);
        EXPECT_EQ(c.l->ShadowMargin(), 1);
        EXPECT_FALSE(c.l->KintouWari());
        EXPECT_EQ(c.l->KintouSpacing(), 10);
        EXPECT_EQ(c.l->Alignment(), TCustomLabel::taCenter);
        EXPECT_EQ(c.l->Layout(), TCustomLabel::tlCenter);
        EXPECT_FALSE(c.l->ParentColor());
        EXPECT_FALSE(c.l->ParentFont());
        // Only the link takes the focus, and only from the Tab key, after
        // the three lists.
        EXPECT_EQ(c.l->TabOrder(), c.l == form->lblUrl ? 3 : -1);
        EXPECT_EQ(c.l->focusPolicy(), c.l == form->lblUrl ? Qt::TabFocus : Qt::NoFocus);
        EXPECT_EQ(c.l->cursor().shape(), Qt::ArrowCursor);
    }
}

// Keys and focus checks need a window that is really shown and active, not just created. The
// fixture provides one in its start-up state: ISO 100, F5.6, 1/500.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the form without checking it for null.
        ASSERT_TRUE(form);
        form->show();
        form->activateWindow();
        // Activation is asynchronous, and until it completes no widget of the window has the
        // keyboard focus. Tests that send keys to QApplication::focusWidget() depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Clicks a row as a user would, so the list's own mouse handling decides what gets selected.
    // SetItemIndex, by contrast, changes the selection from code.
    void ClickItem(TListBox* list, int row, Qt::KeyboardModifiers mods = {}) {
        // The row's rectangle is in viewport coordinates, so the row has to be scrolled into view
        // before its centre is taken. Otherwise the click could land outside the visible part.
        list->scrollToItem(list->item(row));
        // Item views take mouse events on their viewport, not on the outer widget, so the click is
        // sent there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(list->item(row)).center());
    }
    // The fixture owns the window and destroys it with itself after each test, so the next test
    // starts from a fresh window and a cleared frmMain.
    std::unique_ptr<TfrmMain> form;
};

// ISO counts against the other two settings. From 14.0, ISO 80 adds 0.3, while ISO 51200 is nine
// stops above 100 and gives 14 - 9 = 5.0.
TEST_F(ShownWindow, KeyboardSelectionRecomputes) {
    form->LstISO->setFocus();
    QTest::keyClick(form->LstISO, Qt::Key_Down);  // ISO 80
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.3");
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
    QTest::keyClick(form->LstISO, Qt::Key_Home);  // ISO 51200
    EXPECT_EQ(form->lblEV->Caption(), "EV 5.0");
    EXPECT_EQ(form->lblCom->Caption(), "明るい夜景・夜間の家庭室内");
    QTest::keyClick(form->LstISO, Qt::Key_PageDown);
    // How far Page Down goes depends on the number of visible rows, so only movement away from the
    // first row is required.
    EXPECT_GT(form->LstISO->ItemIndex(), 0);
    QTest::keyClick(form->LstISO, Qt::Key_End);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.3");
}

// The label is rounded to one decimal, but the scene is chosen from the unrounded value. Both
// halves of this test therefore show EV 14.0 with different scenes: a sum just under 14 falls in
// the lower band, while 8 + 6 - 0 reaches 14 and falls in the upper one.
TEST_F(ShownWindow, MouseSelectionRecomputesThroughTheBandLimits) {
    ClickItem(form->LstAV, 26);   // F18.0
    ClickItem(form->LstISO, 23);  // 1000: 9.0 + 8.3 - 3.3, just below 14
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
    EXPECT_EQ(form->lblCom->Caption(), "明るい曇り");
    // The three clicks pass through intermediate results; only the last one, with all three
    // settings in place, is checked.
    ClickItem(form->LstTV, 23);  // 1/250
    ClickItem(form->LstAV, 18);  // F8.0
    ClickItem(form->LstISO, 36);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
}

// No focus is set here on purpose: the window itself must give it to the first list in tab order.
// The End key then has to move that list alone, so the shutter speed stays on row 27.
TEST_F(ShownWindow, FirstFocusIsTheIsoList) {
    EXPECT_EQ(QApplication::focusWidget(), form->LstISO);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // ISO 80
    EXPECT_EQ(form->LstISO->ItemIndex(), 37);
    EXPECT_EQ(form->LstTV->ItemIndex(), 27);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.3");
}

// An empty selection would leave nothing to compute from, so the gestures that usually deselect in
// an item view must do nothing: Ctrl+click, Ctrl+Space and a click on empty space.
TEST_F(ShownWindow, TheUserCannotEmptyASelection) {
    TListBox* list = form->LstISO;
    ClickItem(list, 36, Qt::ControlModifier);  // Ctrl+click on the selected row
    EXPECT_EQ(list->ItemIndex(), 36);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->ItemIndex(), 36);
    // Scrolled to the end, the list has a strip below its last row.
    QTest::keyClick(list, Qt::Key_End);
    const QRect last = list->visualItemRect(list->item(37));
    // This is the precondition of the next click. Without a free strip the click would hit the
    // last row, and the test would pass without testing anything.
    ASSERT_LT(last.bottom() + 1, list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 1));
    EXPECT_EQ(list->ItemIndex(), 37);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.3");
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
}

// The user cannot reach an empty selection, but code can, with index -1. The handler must then
// blank both labels rather than keep the old result, and recover as soon as a row is chosen again.
TEST_F(ShownWindow, ASelectionClearedByCodeEmptiesBothLabels) {
    form->LstAV->SetItemIndex(-1);
    form->LstTVClick(nullptr);
    EXPECT_EQ(form->lblEV->Caption(), "");
    EXPECT_EQ(form->lblCom->Caption(), "");
    ClickItem(form->LstAV, 14);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
}

// Assistive technology finds one item with the focus, in the list that has
// the keyboard: the other lists have no current item to call focused.
TEST_F(ShownWindow, OnlyTheListWithTheKeyboardHasAFocusedItem) {
    // Gathers the names of the focused items across all three lists, so comparing with a
    // one-element list proves both that the right item is focused and that no other is.
    const auto focusedItems = [&] {
        QStringList found;
        for (TListBox* list : {form->LstTV, form->LstAV, form->LstISO}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
            for (int i = 0; i < a->childCount(); ++i)
                if (a->child(i)->state().focused) found << a->child(i)->text(QAccessible::Name);
        }
        return found;
    };
    EXPECT_EQ(focusedItems(), QStringList{"100"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedItems(), QStringList{"F5.6"});
    // The keys go on from the item chosen while the list had no keyboard.
    ClickItem(form->LstTV, 23);  // 1/250, and the keyboard with it
    // The selection changes while the shutter speed list has the keyboard. When focus comes back,
    // the current item must be row 30, so that Down goes to 31 instead of continuing from the row
    // that was current earlier.
    form->LstISO->SetItemIndex(30);
    form->LstISO->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedItems(), QStringList{form->LstISO->item(30)->text()});
    QTest::keyClick(form->LstISO, Qt::Key_Down);
    EXPECT_EQ(form->LstISO->ItemIndex(), 31);
}

// The fourth Tab returns to the ISO list, which proves that the cycle holds these four widgets and
// no others. Shift+Tab from there must go straight back to the link.
TEST_F(ShownWindow, TabMovesFromIsoToApertureToShutterSpeedToTheLink) {
    EXPECT_EQ(form->LstISO->TabOrder(), 0);
    EXPECT_EQ(form->LstAV->TabOrder(), 1);
    EXPECT_EQ(form->LstTV->TabOrder(), 2);
    form->LstISO->setFocus();
    ASSERT_TRUE(form->LstISO->hasFocus());
    // The casts give the list a single element type, since the pointers are of different classes.
    for (QWidget* next : {static_cast<QWidget*>(form->LstAV), static_cast<QWidget*>(form->LstTV),
                          static_cast<QWidget*>(form->lblUrl), static_cast<QWidget*>(form->LstISO)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->lblUrl);
    // The mouse does not move the focus to the link.
    form->LstAV->setFocus();
    // The click below activates the link, so the catcher takes the address in place of the
    // desktop.
    UrlCatcher catcher;
    QTest::mouseClick(form->lblUrl, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(QApplication::focusWidget(), form->LstAV);
}

// After every choice, keyboard or pointer, a screen reader is given the
// result once, after the value chosen: carried by the chosen item where a
// key moved the focus onto it, announced at once otherwise.
TEST_F(ShownWindow, EveryChoiceToldOnceAfterTheValue) {
    // The spoken scene is a translation, so the language is fixed before any choice is made. The
    // English texts expected below depend on it.
    InstallTranslations(QLocale::c());
    // Recording starts after the window is already up, so events from its creation and showing are
    // not counted.
    Heard heard;
    // What was told that a screen reader speaks by itself: a notice shown,
    // or an item given a description.
    auto utterances = [&heard] {
        QStringList out;
        for (const HeardEvent& e : heard.events) {
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) out << "notice: " + e.name;
            // Changes to an empty description are left out because they are an old result being
            // removed, not something spoken. A child index below zero is left out too, as it does
            // not refer to an item.
            if (e.type == QAccessible::DescriptionChanged && e.child >= 0 && !e.description.isEmpty())
                out << e.object->objectName() + " item: " + e.description;
        }
        heard.Clear();
        return out;
    };
    // Lists the items that carry a description at this moment. At most one list should have one,
    // since a leftover description would make a screen reader speak an outdated result on
    // returning to that item.
    auto described = [this] {
        QStringList out;
        for (TListBox* l : {form->LstISO, form->LstAV, form->LstTV})
            if (l->DescribedIndex() >= 0)
                out << l->item(l->DescribedIndex())->text() + ": " +
                           l->item(l->DescribedIndex())->data(Qt::AccessibleDescriptionRole).toString();
        return out;
    };
    form->LstISO->setFocus();
    QTest::keyClick(form->LstISO, Qt::Key_Down);  // ISO 80
    EXPECT_EQ(utterances(), QStringList{"LstISO item: EV 14.3, sunny"});
    EXPECT_EQ(described(), QStringList{"80: EV 14.3, sunny"});
    form->LstAV->setFocus();
    // The second choice builds on the first: 14.3 for ISO 80 plus 0.3 for F6.3 gives 14.6. The ISO
    // item must lose its description as the aperture item gains one.
    QTest::keyClick(form->LstAV, Qt::Key_Down);  // F6.3
    EXPECT_EQ(utterances(), QStringList{"LstAV item: EV 14.6, sunny"});
    EXPECT_EQ(described(), QStringList{"F6.3: EV 14.6, sunny"});
    // A pointer choice is told by a notice that starts with the value, and it must also remove the
    // description left by the key before it. The value is 9 + 5.3 - 0.3 = 14.0.
    ClickItem(form->LstISO, 35);  // ISO 125, by the pointer
    EXPECT_EQ(utterances(), QStringList{"notice: 125, EV 14.0, sunny"});
    EXPECT_TRUE(described().isEmpty());
    ClickItem(form->LstAV, 14);  // back to F5.6
    EXPECT_EQ(utterances(), QStringList{"notice: F5.6, EV 13.7, bright overcast"});
    form->LstTV->setFocus();
    // 1/8000 is four stops shorter than 1/500, so the result goes from 13.7 to 17.7.
    QTest::keyClick(form->LstTV, Qt::Key_End);  // 1/8000
    EXPECT_EQ(utterances(), QStringList{"LstTV item: EV 17.7, extremely bright scene"});
    ClickItem(form->LstTV, 43);  // the chosen row again: no choice, nothing said
    EXPECT_TRUE(utterances().isEmpty());
    // Set from code (the start-up's own choice), nothing is said.
    form->LstTVClick(nullptr);
    EXPECT_TRUE(utterances().isEmpty());
    EXPECT_TRUE(described().isEmpty());
}

// In a Japanese locale the scene is said as it is shown.
TEST_F(ShownWindow, InAJapaneseLocaleTheSceneIsSaidAsShown) {
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    // The window was created before the language changed, so the result is recomputed once to take
    // up the new translations.
    form->LstTVClick(nullptr);
    form->LstISO->setFocus();
    QTest::keyClick(form->LstISO, Qt::Key_Down);
    EXPECT_EQ(form->LstISO->item(37)->data(Qt::AccessibleDescriptionRole).toString(), "EV 14.3, 晴れ");
    EXPECT_EQ(form->SpokenResult(), "EV 14.3, 晴れ");
    // Translations belong to the application, not to the window, so they are put back for the
    // tests that follow.
    InstallTranslations(QLocale::c());
}

// Tabbing into a list, a screen reader is taken to its selected item.
TEST_F(ShownWindow, TabIntoAListPutsTheFocusOnItsSelectedItem) {
    form->LstISO->setFocus();
    // Events still pending from the first focus change are handled before recording starts.
    // Otherwise one of them could be taken for the result of the Tab key.
    QApplication::processEvents();
    Heard heard;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->LstAV);
    // The focus event for the item need not arrive together with the widget's own focus change, so
    // the test waits for it instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.OfItems(QAccessible::Focus).isEmpty(); }));
    const HeardEvent focus = heard.OfItems(QAccessible::Focus).first();
    EXPECT_EQ(focus.object, form->LstAV);
    EXPECT_EQ(focus.child, 14);
    EXPECT_EQ(focus.name, "F5.6");
    EXPECT_EQ(focus.role, QAccessible::ListItem);
}

// The headless screen is 800 x 800 and frames a window with two pixels on
// every side: the outer 244 x 359 goes to ((800 - 244) div 2, (800 - 359) div 4).
TEST_F(ShownWindow, ShownAQuarterDownAndCentred) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(form->Left(), 278);
    EXPECT_EQ(form->Top(), 110);
    EXPECT_EQ(form->frameGeometry(), QRect(278, 110, 244, 359));
    EXPECT_EQ(form->geometry(), QRect(280, 112, 240, 355));
}

TEST_F(ShownWindow, LinkLabelHoverAndClick) {
    UrlCatcher catcher;
    // Entering swaps the font colour for the highlight colour, and leaving must bring the original
    // back even though a click came in between.
    SendEnter(form->lblUrl, QPoint(3, 3));
    EXPECT_EQ(form->lblUrl->Font()->Color(), clBtnText);
    QTest::mouseClick(form->lblUrl, Qt::LeftButton, {}, QPoint(20, 8));
    SendLeave(form->lblUrl);
    EXPECT_EQ(form->lblUrl->Font()->Color(), clHotLight);
    // Exactly one address must be caught. A press and a release that each opened it would give
    // two.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toString(), form->lblUrl->Caption());
    EXPECT_TRUE(form->isVisible());
}

// Tabbed to, Enter or Space opens the address as a click does.
TEST_F(ShownWindow, TheLinkOpensFromTheKeyboard) {
    UrlCatcher catcher;
    // The shutter speed list comes just before the link in the tab order, so one Tab reaches it.
    form->LstTV->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->lblUrl);
    // named for what it opens, the address its description
    const QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form->lblUrl);
    EXPECT_EQ(link->text(QAccessible::Name), "Lumeno's home page");
    EXPECT_EQ(link->text(QAccessible::Description), LUMENO_MAKERS_URL);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(catcher.urls.size(), 2);
    for (const QUrl& url : catcher.urls) EXPECT_EQ(url.toString(), form->lblUrl->Caption());
    // Keys pressed on the link must not reach the lists, so the result is still the one from
    // start-up.
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
}

// The platform's Copy key, wherever the focus is, puts the settings and the
// result on the clipboard as one line, and a screen reader hears so.
TEST_F(ShownWindow, CopyPutsTheResultLineOnTheClipboard) {
    Heard heard;
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (QWidget* focus : {static_cast<QWidget*>(form->LstISO), static_cast<QWidget*>(form->LstTV),
                           static_cast<QWidget*>(form->lblUrl)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // The marker text makes each round prove its own copy. The line is the same every time, so
        // without the marker a copy that did nothing would still find the text of the round
        // before.
        clipboard->setText(QStringLiteral("before"));
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keySequence(focus, QKeySequence::Copy);
        EXPECT_EQ(clipboard->text(), "ISO 100  F5.6  1/500  EV 14.0  晴れ");
    }
    // One notice for each copy, counted before the clicks below, because a pointer choice is
    // announced by a notice as well.
    ASSERT_EQ(heard.Of(QAccessible::ObjectShow).size(), 3);
    EXPECT_EQ(heard.Of(QAccessible::ObjectShow).last().name, "Result copied to the clipboard");
    ClickItem(form->LstISO, 37);  // ISO 80
    ClickItem(form->LstTV, 43);   // 1/8000
    // Here the key goes to the window itself, not to a focused child. The line must follow the new
    // settings: 13 + 5 + 0.3 = 18.3.
    QTest::keySequence(form.get(), QKeySequence::Copy);
    EXPECT_EQ(clipboard->text(), "ISO 80  F5.6  1/8000  EV 18.3  超明るいシーン");
    // With a list that has no selection there is nothing to copy.
    clipboard->setText(QStringLiteral("before"));
    form->LstAV->SetItemIndex(-1);
    form->LstTVClick(nullptr);
    // With no aperture selected, Copy must leave the clipboard as it was instead of replacing it
    // with an empty or partial line.
    QTest::keySequence(form.get(), QKeySequence::Copy);
    EXPECT_EQ(clipboard->text(), "before");
}

TEST(MainWindowCopy, TheLineUsesTheLocalesDecimalSeparator) {
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the default is changed.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto form = Create();
    // The default goes back before the line is read. The commas are still expected, so the window
    // keeps the separator it was created with and does not follow later changes.
    QLocale::setDefault(saved);
    EXPECT_EQ(form->ResultLine(), "ISO 100  F5,6  1/500  EV 14,0  晴れ");
}

// When the desktop can open no program for the address, a short message
// says so and names it; the window stays usable. (Headless, the desktop
// opens nothing unless a test catches the address.)
TEST_F(ShownWindow, ALinkThatCannotBeOpenedSaysSo) {
    // The box is looked up by object name on every call. It is deleted once it is closed, so a
    // stored pointer would dangle, while the lookup then returns null.
    auto message = [this] { return form->findChild<QMessageBox*>(QStringLiteral("openFailed")); };
    {
        // The catcher lives only inside this block. The first click is therefore handled and shows
        // no message, while the same click after the block finds nothing to open the address.
        UrlCatcher catcher;
        QTest::mouseClick(form->lblUrl, Qt::LeftButton, {}, QPoint(20, 8));
        EXPECT_EQ(catcher.urls.size(), 1);
        EXPECT_FALSE(message());
    }
    QTest::mouseClick(form->lblUrl, Qt::LeftButton, {}, QPoint(20, 8));
    ASSERT_TRUE(message());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(message()));
    EXPECT_EQ(message()->text(), "No program could open this address:\n" + form->lblUrl->Caption());
    EXPECT_EQ(message()->icon(), QMessageBox::Warning);
    EXPECT_EQ(message()->windowTitle(), form->windowTitle());
    message()->accept();
    // The box goes away through the event loop after it is accepted, so its removal is waited for
    // rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message(); }));  // gone once read
    ClickItem(form->LstISO, 35);
    EXPECT_EQ(form->lblEV->Caption(), "EV 13.7");
}

// In a Japanese locale, named as LANG names it, the program's messages and
// Qt's own buttons are Japanese; the scenes stay as shown, with no gloss.
class JapaneseLocale : public ShownWindow {
protected:
    // The locale and the translations are in place before the base class creates the window, so
    // the texts set during creation are Japanese too.
    void SetUp() override {
        QLocale::setDefault(japanese);
        InstallTranslations(japanese);
        ShownWindow::SetUp();
    }
    void TearDown() override {
        // The window is destroyed while its own locale still applies. Left to the fixture's
        // destructor, it would live on through the switch back.
        form.reset();
        QLocale::setDefault(saved);
        InstallTranslations(QLocale::c());
    }
    // Initialised when the fixture is constructed, before SetUp changes the default, so it holds
    // the locale to go back to.
    const QLocale saved;
    const QLocale japanese{QStringLiteral("ja_JP.UTF-8")};
};

TEST_F(JapaneseLocale, MessagesAndButtonsAreJapanese) {
    Heard heard;
    QTest::keySequence(form.get(), QKeySequence::Copy);
    ASSERT_FALSE(heard.Of(QAccessible::ObjectShow).isEmpty());
    EXPECT_EQ(heard.Of(QAccessible::ObjectShow).last().name, "結果をクリップボードにコピーしました");

    QTest::mouseClick(form->lblUrl, Qt::LeftButton, {}, QPoint(20, 8));  // headless, nothing opens it
    // The click returns while the message is open, so the box does not block the caller and can be
    // examined here.
    auto* message = form->findChild<QMessageBox*>(QStringLiteral("openFailed"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "このアドレスを開くプログラムが見つかりません：\n" + form->lblUrl->Caption());
    const QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form->lblUrl);
    EXPECT_EQ(link->text(QAccessible::Name), "Lumeno のホームページ");
    EXPECT_EQ(link->text(QAccessible::Description), form->lblUrl->Caption());
    // Qt's own words for a dialog's buttons, from its translations.
    message->setStandardButtons(QMessageBox::Close | QMessageBox::Cancel);
    EXPECT_EQ(message->button(QMessageBox::Close)->text(), "閉じる");
    EXPECT_EQ(message->button(QMessageBox::Cancel)->text(), "キャンセル");
    message->reject();
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
    EXPECT_EQ(form->lblCom->Hint(), QString());
}

// Each heading says what it stands for, in the locale's language: its
// tooltip, its list's description, and its list's name where the heading
// does not say it itself.
TEST(MainWindowHeadings, TheHeadingsSayWhatTheyMean) {
    const struct {
        QLocale locale;
        const char *iso, *av, *tv;  // the three meanings
        const char *isoList, *avList, *tvList;  // the lists' names
    } cases[] = {{QLocale::c(), "ISO speed", "Aperture", "Shutter speed", "ISO speed", "AV, Aperture",
                  "TV, Shutter speed"},
                 {QLocale(QLocale::German, QLocale::Germany), "ISO speed", "Aperture", "Shutter speed", "ISO speed",
                  "AV, Aperture", "TV, Shutter speed"},
                 {QLocale(QStringLiteral("ja_JP.UTF-8")), "ISO感度", "絞り", "シャッタースピード", "ISO感度", "AV、絞り",
                  "TV、シャッタースピード"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Installed before the window is created, because tooltips and accessible texts are
        // checked without any later update. A new window is made for each locale.
        InstallTranslations(c.locale);
        auto form = Create();
        ASSERT_TRUE(form);
        const struct {
            TCuLabel* heading;
            const char* caption;
            TListBox* list;
            const char *meaning, *name;
        } columns[] = {{form->CuLabel3, "ISO", form->LstISO, c.iso, c.isoList},
                       {form->CuLabel2, "AV", form->LstAV, c.av, c.avList},
                       {form->CuLabel1, "TV", form->LstTV, c.tv, c.tvList}};
        for (const auto& col : columns) {
            EXPECT_EQ(col.heading->Caption(), col.caption);
            EXPECT_EQ(col.heading->toolTip(), QString::fromUtf8(col.meaning));
            EXPECT_EQ(col.list->accessibleDescription(), QString::fromUtf8(col.meaning));
            const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(col.list);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(col.name));
            EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(col.meaning));
        }
    }
    InstallTranslations(QLocale::c());
}

// Shown once, placed once: painting does not place the window again.
TEST(MainWindowShow, ShowHandlerRunsOnce) {
    auto form = Create();
    int shows = 0;
    // Connected before show(), so that the first and only emission is counted.
    QObject::connect(form.get(), &TForm::OnShow, [&] { ++shows; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // repaint() paints at once instead of queueing, so a handler tied to painting would already
    // have run when the count is checked.
    form->repaint();
    form->lblEV->repaint();
    EXPECT_EQ(shows, 1);
}

// Each caption against its own background, on dark desktops as on the
// default light one.
TEST(MainWindowTheme, EveryCaptionIsLegible) {
    const QPalette saved = QApplication::palette();
    const struct {
        const char* name;
        QPalette palette;
    } themes[] = {{"default", saved}, {"Breeze Dark", BreezeDarkPalette()}, {"Adwaita dark", AdwaitaDarkPalette()}};
    for (const auto& theme : themes) {
        // Set before the window is created, so that the window is built under the theme being
        // tested, as on a real desktop.
        QApplication::setPalette(theme.palette);
        auto form = Create();
        for (TCuLabel* l : {form->CuLabel1, form->CuLabel2, form->CuLabel3, form->lblEV, form->lblCom}) {
            EXPECT_GE(ContrastRatio(ToQColor(l->Font()->Color()), ToQColor(l->Color())), 4.5)
                << theme.name << " " << l->objectName().toStdString();
        }
        // The link, as it is and under the pointer.
        const QColor face = ToQColor(form->lblUrl->Color());
        EXPECT_GE(ContrastRatio(ToQColor(form->lblUrl->Font()->Color()), face), 4.5) << theme.name;
        EXPECT_GE(ContrastRatio(ToQColor(form->lblUrl->MouseInColor()), face), 4.5) << theme.name << " hover";
        // The highlight colour was checked above as a property. Here the pointer really enters, so
        // the colour the label then uses is checked as well.
        SendEnter(form->lblUrl);
        EXPECT_GE(ContrastRatio(ToQColor(form->lblUrl->Font()->Color()), face), 4.5) << theme.name << " hovered";
        SendLeave(form->lblUrl);
    }
    QApplication::setPalette(saved);
}

TEST(MainWindowIcon, SevenSquareImages) {
    const QIcon icon = MainIcon();
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes()) {
        EXPECT_EQ(s.width(), s.height());
        sizes << s.width();
    }
    // The order of the available sizes is not part of the test, so they are sorted first. The
    // comparison then also catches a missing, extra or repeated size.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 96, 128}));
    for (int size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        // An icon does not enlarge a smaller image to the requested size, so an exact match shows
        // that each size has a picture of its own.
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

// Only numbers with a decimal part change. 51200 must stay without a group separator, which German
// would otherwise write as 51.200.
TEST(MainWindowLocale, CommaLocaleShowsCommas) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto form = Create();
    QLocale::setDefault(saved);
    EXPECT_EQ(form->LstAV->item(14)->text(), "F5,6");
    EXPECT_EQ(form->LstTV->item(27)->text(), "1/500");
    EXPECT_EQ(form->LstISO->item(0)->text(), "51200");
    EXPECT_EQ(form->lblEV->Caption(), "EV 14,0");
}

// The scene stays Japanese on screen; outside a Japanese locale it carries
// a gloss, English where the program has no glossary for the language, as
// its tooltip and accessible description, updated with every result.
TEST(MainWindowGloss, TheSceneCarriesAGlossOutsideAJapaneseLocale) {
    const struct {
        QLocale locale;
        const char* gloss;
    } cases[] = {{QLocale::c(), "sunny"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "sunny"},
                 {QLocale(QLocale::German, QLocale::Germany), "sunny"},
                 {QLocale(QLocale::Japanese, QLocale::Japan), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        InstallTranslations(c.locale);
        auto form = Create();
        EXPECT_EQ(form->lblCom->Caption(), "晴れ");
        // The gloss must be there from creation, before any choice. In a Japanese locale the same
        // fields are empty, since the caption needs no explanation there.
        EXPECT_EQ(form->lblCom->Hint(), QString::fromUtf8(c.gloss));
        EXPECT_EQ(form->lblCom->toolTip(), QString::fromUtf8(c.gloss));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->lblCom)->text(QAccessible::Description),
                  QString::fromUtf8(c.gloss));
        // The scene's text is Japanese in every locale, and says so.
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form->lblCom)->textInterface();
        // Starting at -1 shows whether the call really filled in the range. The language mark has
        // to cover the whole caption, which is two characters long, so 0 to 2.
        int start = -1, end = -1;
        EXPECT_EQ(text->attributes(0, &start, &end), "language:ja;");
        EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
        // The exposure label carries no language mark, as its text is not Japanese.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->lblEV)->textInterface()->attributes(0, &start, &end),
                  QString());
        // SetItemIndex only sets the row; the handler is then called as the list would call it.
        // The result 9 + 5 - 0.3 = 13.7 is below 14, so scene and gloss must both change.
        form->LstISO->SetItemIndex(35);  // ISO 125: EV 13.7
        form->LstTVClick(form->LstISO);
        EXPECT_EQ(form->lblCom->Caption(), "明るい曇り");
        // An empty gloss in the table marks the Japanese case, where the new scene must have no
        // gloss either.
        EXPECT_EQ(form->lblCom->Hint(), *c.gloss ? QStringLiteral("bright overcast") : QString());
        form->LstAV->SetItemIndex(-1);
        form->LstTVClick(nullptr);
        // Without a result there is no scene, so the old gloss must not remain as a tooltip on an
        // empty label.
        EXPECT_EQ(form->lblCom->Hint(), QString());
    }
    InstallTranslations(QLocale::c());
}

// Every one of the fifteen bands has its own English gloss, kept in the
// glossary rather than in the code.
TEST(MainWindowGloss, EveryBandHasItsOwnEnglishGloss) {
    InstallTranslations(QLocale::c());
    QSet<QString> seen;
    for (const char* scene : AllSceneCaptions()) {
        const QString gloss = SceneGloss(QString::fromUtf8(scene));
        EXPECT_FALSE(gloss.isEmpty()) << scene;
        // A Japanese caption handed back untranslated would not be empty, so plain ASCII is
        // required to detect it.
        for (QChar ch : gloss) EXPECT_LT(ch.unicode(), 0x80) << scene;
        // Two bands with the same gloss could not be told apart by someone who reads only the
        // English text.
        EXPECT_FALSE(seen.contains(gloss)) << scene;
        seen.insert(gloss);
    }
    EXPECT_EQ(seen.size(), 15);
    EXPECT_EQ(SceneGloss(QStringLiteral("晴れ")), "sunny");
    EXPECT_EQ(SceneGloss(QStringLiteral("明るい曇り")), "bright overcast");
    // Empty and unknown texts give an empty gloss rather than an echo of the input, so a caller
    // can use the result as a tooltip without checking it first.
    EXPECT_EQ(SceneGloss(QString()), QString());
    EXPECT_EQ(SceneGloss(QStringLiteral("not a scene")), QString());
    InstallTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(SceneGloss(QStringLiteral("晴れ")), QString());
    InstallTranslations(QLocale::c());
}

// Each layout breaks one thing: a value outside its enumeration, a missing component, or an event
// tied to an unknown handler. In each case creation must return null, with a message that names
// the culprit and begins with the layout line.
TEST(MainWindowLayout, BadLayoutGivesNoWindow) {
    const QString good = MainLayoutText();
    const int tvStart = good.indexOf("  object LstTV: TListBox");
    // The block is cut up to and including its closing line. The 6 is the length of "  end\n": two
    // spaces, three letters and the line break.
    const int tvEnd = good.indexOf("  end\n", tvStart) + 6;
    const struct {
        QString layout;
        const char* message;
    } cases[] = {
        {QString(good).replace("BorderStyle = cbsSingle", "BorderStyle = cbsSunken"),
         "'cbsSunken' is not one of TCuBorderStyle"},
        {QString(good).remove(tvStart, tvEnd - tvStart), "the window has no component 'LstTV'"},
        {QString(good).replace("OnClick = lblUrlClick", "OnClick = close"), "the window has no handler 'close'"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(CreateMainForm(c.layout, &error));
        EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
        EXPECT_TRUE(error.startsWith("layout line ")) << error.toStdString();
        // A failed creation must leave no trace in the global pointer, or later code could reach a
        // window that does not exist.
        EXPECT_EQ(frmMain, nullptr);
    }
}

}  // namespace
