#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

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
