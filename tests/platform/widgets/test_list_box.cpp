// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QTest>

#include "platform/widgets/ListBox.h"

namespace {

TEST(ListBox, SelectionFromCodeRaisesNoClickButTheUserDoes) {
    TListBox list;
    for (const char* s : {"a", "b", "c", "d"}) list.AddItem(s);
    int clicks = 0;
    QObject::connect(&list, &TListBox::OnClick, [&] { ++clicks; });
    list.SetItemIndex(1);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.ItemIndex(), 0);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.ItemIndex(), 3);
    EXPECT_EQ(clicks, 3);
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 4);
    list.SetItemIndex(-1);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks, 4);
}

class FewItems : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* s : {"a", "b", "c"}) list.AddItem(s);
        list.SetItemIndex(1);
        QObject::connect(&list, &TListBox::OnClick, [this] { ++clicks; });
        list.resize(60, 100);  // room for more rows than there are
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    void Click(QPoint at, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, at);
    }
    QPoint Row(int row) { return list.visualItemRect(list.item(row)).center(); }
    TListBox list;
    int clicks = 0;
};

TEST_F(FewItems, TheUserCannotLeaveTheListWithoutASelection) {
    Click(Row(1), Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 1);
    Click(QPoint(5, list.viewport()->height() - 2));  // below the last row
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);
    // the blank strip did not move the current row either
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FewItems, NorCanAssistiveTechnology) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
    ASSERT_TRUE(a);
    QAccessibleInterface* row = a->child(1);
    ASSERT_TRUE(row && row->actionInterface());
    EXPECT_TRUE(row->state().selected);
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.ItemIndex() == 1; }));
    ASSERT_TRUE(a->tableInterface());
    a->tableInterface()->unselectRow(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.ItemIndex() == 1; }));
    EXPECT_EQ(clicks, 0);
    // choosing another row through it is a click like any other
    a->child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FewItems, CtrlClickOnAnotherRowSelectsIt) {
    Click(Row(0), Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(ListBox, RowsAreItemHeightHigh) {
    TListBox list;
    list.SetItemHeight(12);
    list.AddItem("1/500");
    list.AddItem("1/640");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 12);
    EXPECT_EQ(list.visualItemRect(list.item(1)).top(), list.visualItemRect(list.item(0)).top() + 12);
}

}  // namespace
