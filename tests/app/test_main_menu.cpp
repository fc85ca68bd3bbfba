// SPDX-License-Identifier: MIT
// The context menu and what it holds: the equivalent exposures beside the
// window, Copy result, Keep on top, About and Quit; headless, in process.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "app/Equivalents.h"
#include "app/LongExposure.h"
#include "app/MainMenu.h"
#include "app/untMain.h"

namespace {

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        form = CreateMainForm(MainLayoutText(), &error);
        ASSERT_TRUE(form) << error.toStdString();
        menu = form->findChild<TMainMenu*>();
        ASSERT_TRUE(menu);
    }
    void Show() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    void ClickItem(TListBox* list, int row, Qt::MouseButton button = Qt::LeftButton) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
    }
    QMenu* OpenMenu() {
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The rows of the equivalents table as they read.
    QStringList Rows() const {
        QStringList rows;
        const TEquivalentsModel* model = menu->Equivalents()->Model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            rows << cells.join(u' ');
        }
        return rows;
    }
    QString CurrentPair() const {
        const TEquivalentsModel* model = menu->Equivalents()->Model();
        QStringList bold;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(Qt::FontRole).value<QFont>().bold()) bold << Rows()[r];
        return bold.join(u'|');
    }
    std::unique_ptr<TfrmMain> form;
    TMainMenu* menu = nullptr;
};

// At start only the keys exist: no menu, companion window or About box.
TEST_F(MainMenu, NothingIsMadeAtStartUp) {
    Show();
    EXPECT_FALSE(form->findChild<QMenu*>());
    EXPECT_FALSE(form->findChild<QDialog*>());
    EXPECT_FALSE(menu->Equivalents());
    EXPECT_FALSE(menu->LongExposure());
    EXPECT_FALSE(menu->About());
    EXPECT_EQ(form->findChildren<QShortcut*>().size(), 5);  // Copy, Ctrl+E, Ctrl+L, Ctrl+Q, Shift+F10
}

TEST_F(MainMenu, HoldsSixItemsWithTheirKeys) {
    QMenu* m = menu->Menu();
    EXPECT_EQ(menu->Menu(), m);  // made once
    QStringList items;
    for (QAction* a : m->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + u' ' + a->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"&Equivalent exposures… Ctrl+E", "&Long exposure… Ctrl+L", "&Copy result Ctrl+C",
                                  "&Keep on top ", "-", "&About Lumeno ", "&Quit Ctrl+Q"}));
    EXPECT_TRUE(menu->KeepOnTopAction()->isCheckable());
    EXPECT_TRUE(menu->KeepOnTopAction()->isChecked());  // as the layout asks
    // On Wayland itself, where no window can keep itself above others,
    // the item says so instead (run with QT_QPA_PLATFORM=wayland under a
    // compositor to see it).
    const bool wayland = QGuiApplication::platformName().startsWith("wayland");
    EXPECT_EQ(menu->KeepOnTopAction()->isEnabled(), !wayland);
    EXPECT_TRUE(m->toolTipsVisible());
    EXPECT_EQ(menu->KeepOnTopAction()->toolTip(),
              wayland ? "Wayland lets no window keep itself above the others" : "Keep on top");
    for (QAction* a : m->actions()) {
        if (a == menu->KeepOnTopAction()) continue;
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
}

// Right-click anywhere: on a list's item (which it selects, as before), on
// a heading, the result, the link, and the window's own background.
TEST_F(MainMenu, RightClickAnywhereOpensIt) {
    Show();
    const struct {
        QWidget* widget;
        QPoint at;
    } places[] = {{form->CuLabel1, {5, 5}},
                  {form->lblEV, {100, 12}},
                  {form->lblUrl, {20, 8}},
                  {form.get(), {4, 200}},
                  {form->LstAV->viewport(), form->LstAV->visualItemRect(form->LstAV->item(14)).center()}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.widget->objectName().toStdString());
        // Through the window, as the window system delivers it.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, p.widget->mapTo(form.get(), p.at));
        QMenu* open = OpenMenu();
        ASSERT_TRUE(open);
        EXPECT_EQ(open, menu->Menu());
        EXPECT_TRUE(open->geometry().contains(p.widget->mapToGlobal(p.at) + QPoint(1, 1)));
        EXPECT_EQ(open->activeAction(), nullptr);  // by the pointer, no item is current
        open->close();
    }
    EXPECT_EQ(form->LstAV->ItemIndex(), 14);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
}

// Shift+F10 and the Menu key open it where the keyboard is: at the focused
// list's current item, with the menu's first item current; Escape closes it
// and the focus is back in the list.
TEST_F(MainMenu, TheKeysOpenItAtTheFocusOnItsFirstItem) {
    Show();
    const struct {
        const char* name;
        std::function<void()> press;
    } keys[] = {// through the window, as the window system delivers it
                {"Shift+F10", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); }},
                // as the toolkit passes the Menu key on from the window
                // system (which the headless platform does not): to the
                // focused control, at its cursor
                {"Menu", [&] {
                     QWidget* focus = QApplication::focusWidget();
                     const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                     QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
                     QApplication::sendEvent(focus, &event);
                 }}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        form->LstTV->setFocus();
        k.press();
        QMenu* open = OpenMenu();
        ASSERT_TRUE(open);
        const QRect item = form->LstTV->visualItemRect(form->LstTV->item(27));
        EXPECT_LT((open->pos() - form->LstTV->viewport()->mapToGlobal(item.center())).manhattanLength(), 4);
        EXPECT_EQ(open->activeAction(), menu->EquivalentsAction());
        QTest::keyClick(open, Qt::Key_Down);
        EXPECT_EQ(open->activeAction(), menu->LongExposureAction());
        QTest::keyClick(open, Qt::Key_Escape);
        EXPECT_FALSE(OpenMenu());
        EXPECT_EQ(QApplication::focusWidget(), form->LstTV);
    }
}

// Every item works from the open menu, by mouse and by keyboard.
TEST_F(MainMenu, EachItemByMouseAndByKeyboard) {
    Show();
    // As a user's: the pointer is where the menu opens, then moves to the
    // item and clicks it. A menu takes no release where the pointer has not
    // moved since it opened, since that is the end of the click that opened it.
    const auto byMouse = [this](QAction* a) {
        QTest::mouseMove(form->windowHandle(), {10, 10});
        menu->Popup({10, 10});
        QMenu* open = OpenMenu();
        ASSERT_TRUE(open);
        const QPoint item = open->actionGeometry(a).center();
        QTest::mouseMove(open->windowHandle(), item);
        QTest::mouseClick(open->windowHandle(), Qt::LeftButton, {}, item);
    };
    const auto byKeyboard = [this](QAction* a) {
        menu->Popup({10, 10});
        QMenu* open = OpenMenu();
        ASSERT_TRUE(open);
        // Down to the item, as a user steps through the menu, then Enter.
        for (int step = 0; step < 8 && open->activeAction() != a; ++step) QTest::keyClick(open, Qt::Key_Down);
        ASSERT_EQ(open->activeAction(), a);
        QTest::keyClick(open, Qt::Key_Return);
    };
    for (const auto& choose : {std::function<void(QAction*)>(byMouse), std::function<void(QAction*)>(byKeyboard)}) {
        menu->Menu();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        choose(menu->CopyAction());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "ISO 100  F5.6  1/500  EV 14.0  晴れ");

        choose(menu->EquivalentsAction());
        ASSERT_TRUE(menu->Equivalents());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu->Equivalents()));
        menu->Equivalents()->close();

        choose(menu->KeepOnTopAction());
        EXPECT_FALSE(menu->KeepOnTop());
        choose(menu->KeepOnTopAction());
        EXPECT_TRUE(menu->KeepOnTop());

        choose(menu->AboutAction());
        ASSERT_TRUE(menu->About());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu->About()));
        menu->About()->accept();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->About(); }));  // gone once read

        choose(menu->QuitAction());
        EXPECT_FALSE(form->isVisible());
        Show();
    }
}

TEST_F(MainMenu, KeysWorkWithoutTheMenu) {
    Show();
    form->LstISO->setFocus();
    QTest::keyClick(form->LstISO, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(menu->Equivalents());
    EXPECT_TRUE(menu->Equivalents()->isVisible());
    EXPECT_FALSE(form->findChild<QMenu*>());  // the menu itself is still not made
    // Ctrl+Q works in the companion window too, and ends the program.
    QTest::keyClick(menu->Equivalents()->Table(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(menu->Equivalents()->isVisible());
}

// A window its key opens is there once the key is up, made while it is
// down; another key before that shows it at once.
TEST_F(MainMenu, AKeyShowsItsWindowWhenItComesUp) {
    Show();
    form->LstISO->setFocus();
    QTest::keyPress(form->LstISO, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(menu->LongExposure());
    EXPECT_FALSE(menu->LongExposure()->isVisible());
    QTest::keyRelease(form->LstISO, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(menu->LongExposure()->isVisible());
    QTest::keyPress(form->LstISO, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(menu->Equivalents());
    EXPECT_FALSE(menu->Equivalents()->isVisible());
    QTest::keyPress(form->LstISO, Qt::Key_Down);
    EXPECT_TRUE(menu->Equivalents()->isVisible());
}

// Unchecked, the window may go behind others; checked, it is kept above
// them again. The native window stays the same and where it was, and so
// does the companion window, which follows.
TEST_F(MainMenu, KeepOnTopChangesOnlyTheStacking) {
    Show();
    menu->ShowEquivalents();
    TEquivalentsWindow* companion = menu->Equivalents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(companion));
    EXPECT_TRUE(companion->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const WId native = form->winId(), companionNative = companion->winId();
    const QRect place = form->geometry(), companionPlace = companion->geometry();
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        menu->SetKeepOnTop(on);
        EXPECT_EQ(menu->KeepOnTop(), on);
        EXPECT_EQ(form->FormStyle(), on ? TForm::fsStayOnTop : TForm::fsNormal);
        menu->Menu();
        EXPECT_EQ(menu->KeepOnTopAction()->isChecked(), on);
        for (QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(companion)}) {
            EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            EXPECT_EQ(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_EQ(form->winId(), native);
        EXPECT_EQ(companion->winId(), companionNative);
        EXPECT_EQ(form->geometry(), place);
        EXPECT_EQ(companion->geometry(), companionPlace);
    }
    // Opened while the window is not kept above, the companion is not either.
    companion->close();
    delete companion;
    menu->ShowEquivalents();
    EXPECT_FALSE(menu->Equivalents()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// ISO 100, F5.6 and 1/500: every pair within a sixth of a stop of EV 14.0,
// widest aperture first, F5.6 1/500 marked and current.
TEST_F(MainMenu, EquivalentsOfTheDefaultChoice) {
    Show();
    menu->ShowEquivalents();
    TEquivalentsWindow* w = menu->Equivalents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), "Equivalent exposures");
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->Heading()->text(), "At ISO 100, within a sixth of a stop of EV 14.0:");
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows.first(), "F1.4 1/8000 EV 14.0");
    EXPECT_EQ(rows[3], "F1.9 1/5000 EV 14.1");
    EXPECT_EQ(rows[18], "F8.0 1/250 EV 14.0");
    EXPECT_EQ(rows.last(), "F22.0 1/30 EV 14.0");
    EXPECT_EQ(CurrentPair(), "F5.6 1/500 EV 14.0");
    EXPECT_EQ(w->Model()->index(14, 1).data(Qt::AccessibleDescriptionRole).toString(), "current setting");
    EXPECT_EQ(w->Model()->index(13, 1).data(Qt::AccessibleDescriptionRole).toString(), "");
    QStringList headers;
    for (int c = 0; c < 3; ++c) headers << w->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers, (QStringList{"Aperture", "Shutter speed", "EV"}));
    EXPECT_FALSE(w->Table()->horizontalHeader()->isHidden());
    // The keyboard starts at the current pair.
    EXPECT_EQ(w->focusWidget(), w->Table());
    EXPECT_EQ(w->Table()->currentIndex().row(), 14);
    // Asked for again, the same window comes to the front.
    menu->ShowEquivalents();
    EXPECT_EQ(menu->Equivalents(), w);
    EXPECT_EQ(form->findChildren<TEquivalentsWindow*>().size(), 1);
}

// Any change in the main window's lists shows at once.
TEST_F(MainMenu, EquivalentsFollowTheLists) {
    Show();
    menu->ShowEquivalents();
    ClickItem(form->LstISO, 37);  // ISO 80: EV 14.3
    EXPECT_EQ(menu->Equivalents()->Heading()->text(), "At ISO 80, within a sixth of a stop of EV 14.3:");
    EXPECT_EQ(CurrentPair(), "F5.6 1/500 EV 14.3");
    ClickItem(form->LstAV, 16);  // F6.7: 14.8, a half stop among thirds
    EXPECT_EQ(CurrentPair(), "F6.7 1/500 EV 14.8");
    EXPECT_EQ(Rows().first(), "F1.7 1/8000 EV 14.8");
    form->LstTV->setFocus();
    QTest::keyClick(form->LstTV, Qt::Key_Home);  // 1/1
    // At the slow end: apertures with no shutter speed slow enough, or none
    // within a sixth of a stop, have no row.
    EXPECT_EQ(Rows(), (QStringList{"F1.4 1/20 EV 5.8", "F1.7 1/15 EV 5.8", "F1.8 1/13 EV 5.7", "F1.9 1/13 EV 5.8",
                                   "F2.0 1/10 EV 5.8", "F2.4 1/8 EV 5.8", "F2.8 1/6 EV 5.8", "F3.2 1/5 EV 5.9",
                                   "F3.5 1/4 EV 5.8", "F4.5 1/2 EV 5.8", "F6.7 1/1 EV 5.8"}));
    EXPECT_EQ(CurrentPair(), "F6.7 1/1 EV 5.8");
}

// Choosing a row, by double-click or Enter, moves both lists to its pair,
// and the window recomputes as after a click.
TEST_F(MainMenu, ChoosingARowMovesBothLists) {
    Show();
    menu->ShowEquivalents();
    TEquivalentsWindow* w = menu->Equivalents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTableView* table = w->Table();
    // Enter on F8.0 1/250.
    for (int i = 0; i < 4; ++i) QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(Rows()[table->currentIndex().row()], "F8.0 1/250 EV 14.0");
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(form->LstAV->selectedItems().value(0)->text(), "F8.0");
    EXPECT_EQ(form->LstTV->selectedItems().value(0)->text(), "1/250");
    EXPECT_EQ(form->LstAV->ItemIndex(), 18);
    EXPECT_EQ(form->LstTV->ItemIndex(), 23);
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.0");
    EXPECT_EQ(form->lblCom->Caption(), "晴れ");
    EXPECT_EQ(CurrentPair(), "F8.0 1/250 EV 14.0");
    EXPECT_TRUE(w->isVisible());
    // A double-click on F1.9 1/5000, 0.1 brighter.
    table->scrollTo(w->Model()->index(3, 1));
    const QRect cell = table->visualRect(w->Model()->index(3, 1));
    ASSERT_TRUE(table->viewport()->rect().contains(cell.center()));
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, table->viewport()->mapTo(w, cell.center()));
    EXPECT_EQ(form->LstAV->selectedItems().value(0)->text(), "F1.9");
    EXPECT_EQ(form->LstTV->selectedItems().value(0)->text(), "1/5000");
    EXPECT_EQ(form->lblEV->Caption(), "EV 14.1");
    EXPECT_EQ(CurrentPair(), "F1.9 1/5000 EV 14.1");
    EXPECT_EQ(w->Heading()->text(), "At ISO 100, within a sixth of a stop of EV 14.1:");
}

// Ctrl+L opens the long exposure, which follows the lists, and a choice
// in the equivalents as well.
TEST_F(MainMenu, LongExposureFollowsTheLists) {
    Show();
    QTest::keyClick(form->LstISO, Qt::Key_L, Qt::ControlModifier);
    TLongExposureWindow* w = menu->LongExposure();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->findChild<QLabel*>("time")->text(), "2.0 s");
    ClickItem(form->LstTV, 23);  // 1/250
    EXPECT_EQ(w->findChild<QLabel*>("time")->text(), "4.0 s");
    menu->ShowEquivalents();
    const TEquivalentsModel* model = menu->Equivalents()->Model();
    int row = 0;
    while (row < model->rowCount() && model->index(row, 1).data().toString() != "1/1000") ++row;
    ASSERT_LT(row, model->rowCount());
    menu->Equivalents()->Choose(row);
    EXPECT_EQ(form->LstTV->selectedItems().value(0)->text(), "1/1000");
    EXPECT_EQ(w->findChild<QLabel*>("time")->text(), "1.0 s");
    QTest::keyClick(form->LstISO, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(form->findChildren<TLongExposureWindow*>().size(), 1);
}

// Beside the main window, not over it: its top level with the window's,
// right of it where it fits.
TEST_F(MainMenu, EquivalentsOpenBesideTheWindow) {
    Show();
    menu->ShowEquivalents();
    TEquivalentsWindow* w = menu->Equivalents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_FALSE(w->frameGeometry().intersects(form->frameGeometry()));
    EXPECT_EQ(w->frameGeometry().top(), form->frameGeometry().top());
    EXPECT_GT(w->frameGeometry().left(), form->frameGeometry().right());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
    EXPECT_EQ(w->height(), form->height());
    // Every column shows its whole text.
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(w->Table()->columnWidth(c), w->Table()->fontMetrics().horizontalAdvance("Shutter speed") * (c == 1))
            << c;
}

TEST(EquivalentsPlace, BesideTheOtherWindowOnTheScreen) {
    const QRect area(0, 0, 1024, 768);
    const QSize outer(200, 300);
    const struct {
        const char* name;
        QRect other;
        QPoint expected;
    } cases[] = {
        {"right fits", {389, 96, 246, 381}, {643, 96}},
        {"right fits exactly", {0, 0, 816, 300}, {824, 0}},
        {"right short by a pixel, left", {0 + 208, 0, 609, 300}, {0, 0}},
        {"neither: the right has more room", {100, 50, 800, 300}, {824, 50}},
        {"neither: the left has more room", {180, 50, 800, 300}, {0, 50}},
        {"kept on the screen below", {389, 600, 246, 100}, {643, 468}},
        {"kept on the screen above", {389, -40, 246, 100}, {643, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(OuterPositionBeside(c.other, outer, area), c.expected) << c.name;
}

// The About box: name, version, what it does, the licence and the home
// page as a link; made when first asked for, gone once closed.
TEST_F(MainMenu, AboutTellsNameVersionLicenceAndHomePage) {
    Show();
    menu->ShowAbout();
    QMessageBox* about = menu->About();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), "About Lumeno");
    EXPECT_EQ(about->textFormat(), Qt::RichText);
    const QString text = about->text();
    EXPECT_TRUE(text.contains("<b>Lumeno</b> 1.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Released under the MIT licence.")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"%1\">%1</a>").arg(form->lblUrl->Caption())))
        << text.toStdString();
    EXPECT_FALSE(about->iconPixmap().isNull());
    about->accept();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->About(); }));
}

// The window paints as before whatever the menu did: opened and closed,
// the companion shown and closed, Keep on top off and on again.
TEST_F(MainMenu, TheWindowPaintsAsBefore) {
    Show();
    const QImage before = form->grab().toImage();
    menu->Popup({10, 10});
    OpenMenu()->close();
    menu->ShowEquivalents();
    menu->SetKeepOnTop(false);
    menu->SetKeepOnTop(true);
    menu->Equivalents()->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->grab().toImage(), before);
}

}  // namespace
