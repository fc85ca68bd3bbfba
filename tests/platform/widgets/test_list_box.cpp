// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "platform/widgets/ListBox.h"
#include "tests/support/Heard.h"

namespace {

// Drives a shown TListBox with simulated keys, mouse clicks and accessibility actions, and
// compares its selected index with the number of OnClick signals raised. FewItems supplies three
// rows with row 1 selected; Outcomes builds on it, telling an outcome from each click and
// recording accessibility events in heard. Its tests clear that record between some steps, so the
// counts that follow belong to one action.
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
    // Down (1 to 2), Home (2 to 0) and End (0 to 3) raised one click each.
    EXPECT_EQ(clicks, 3);
    // Item rectangles are in viewport coordinates, so the click must go to the viewport and not to
    // the list.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 4);
    // An index of -1 clears the selection. Only code does this here, and it raises no click
    // either.
    list.SetItemIndex(-1);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks, 4);
}

// Starts from a selection made before the counter is connected, so clicks counts only what a test
// does afterwards.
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
    // In Qt's single selection mode, Ctrl with a click or Space on the selected row would deselect
    // it; here row 1 has to stay selected, without a click.
    Click(Row(1), Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 1);
    Click(QPoint(5, list.viewport()->height() - 2));  // below the last row
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 0);
    // the blank strip did not move the current row either
    QTest::keyClick(&list, Qt::Key_Down);
    // Down counts from the current row: reaching 2 shows that it was still 1.
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FewItems, NorCanAssistiveTechnology) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
    ASSERT_TRUE(a);
    // The list's accessible children are numbered like its rows, so child 1 is the selected row.
    QAccessibleInterface* row = a->child(1);
    ASSERT_TRUE(row && row->actionInterface());
    EXPECT_TRUE(row->state().selected);
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The wait runs the event loop, which allows for a selection that comes back a little later;
    // it ends at once if row 1 is selected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.ItemIndex() == 1; }));
    ASSERT_TRUE(a->tableInterface());
    // The table interface is a second way to deselect, apart from the row's own toggle action.
    a->tableInterface()->unselectRow(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.ItemIndex() == 1; }));
    EXPECT_EQ(clicks, 0);
    // choosing another row through it is a click like any other
    a->child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

// Ctrl blocks only the deselecting: on a row not yet selected, the click selects and counts as
// usual.
TEST_F(FewItems, CtrlClickOnAnotherRowSelectsIt) {
    Click(Row(0), Qt::ControlModifier);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

// What a choice led to is told once per choice: carried by the chosen item
// when a key moved the focus onto it, announced at once otherwise.
class Outcomes : public FewItems {
protected:
    void SetUp() override {
        FewItems::SetUp();
        // Qt calls slots in the order of connection, so the base counter has already risen when
        // the outcome is told. ItemIndex is the new row by then: Down from row 1 gives "outcome
        // c".
        QObject::connect(&list, &TListBox::OnClick,
                         [this] { list.TellOutcome(QStringLiteral("outcome ") + list.item(list.ItemIndex())->text()); });
        // The recorder exists before SetUp runs, so it has also heard the list being filled and
        // shown.
        heard.Clear();
    }
    QString Description(int row) const { return list.item(row)->data(Qt::AccessibleDescriptionRole).toString(); }
    // Filters by role, since other objects that appear raise ObjectShow too.
    QList<HeardEvent> Shown() const {
        QList<HeardEvent> out;
        for (const HeardEvent& e : heard.Of(QAccessible::ObjectShow))
            if (e.role == QAccessible::Notification) out << e;
        return out;
    }
    // As a member of the derived class it is destroyed before list, so recording has ended when
    // the list goes.
    Heard heard;
};

TEST_F(Outcomes, AKeyCarriesItOnTheItemItMovesTo) {
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.DescribedIndex(), 2);
    EXPECT_EQ(Description(2), "outcome c");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&list)->child(2)->text(QAccessible::Description), "outcome c");
    const QList<HeardEvent> told = heard.Of(QAccessible::DescriptionChanged);
    // Exactly one event: no row carried a description before, so there was none to take off.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].child, 2);
    EXPECT_EQ(told[0].description, "outcome c");
    EXPECT_TRUE(Shown().isEmpty());
    // The next choice takes it off the earlier item.
    heard.Clear();
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.DescribedIndex(), 0);
    EXPECT_EQ(Description(2), QString());
    EXPECT_EQ(Description(0), "outcome a");
    // One event takes the text off row 2, the other puts the new one on row 0; the removal has to
    // come first.
    ASSERT_EQ(heard.Of(QAccessible::DescriptionChanged).size(), 2);
    EXPECT_EQ(heard.Of(QAccessible::DescriptionChanged)[0].child, 2);
    EXPECT_EQ(heard.Of(QAccessible::DescriptionChanged)[0].description, QString());
    EXPECT_TRUE(Shown().isEmpty());
    list.ForgetOutcome();
    EXPECT_EQ(list.DescribedIndex(), -1);
    EXPECT_EQ(Description(0), QString());
}

TEST_F(Outcomes, ThePointerOrAssistiveTechnologyHasItAnnouncedAtOnce) {
    Click(Row(0));
    ASSERT_EQ(list.ItemIndex(), 0);
    ASSERT_EQ(Shown().size(), 1);
    // The notice joins the row's text and the outcome, because the focus has not moved to speak
    // the row itself.
    EXPECT_EQ(Shown()[0].name, "a, outcome a");
    EXPECT_EQ(list.DescribedIndex(), -1);
    EXPECT_TRUE(heard.Of(QAccessible::DescriptionChanged).isEmpty());
    QAccessible::queryAccessibleInterface(&list)->child(2)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    ASSERT_EQ(list.ItemIndex(), 2);
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[1].name, "c, outcome c");
    EXPECT_EQ(Shown()[1].object, Shown()[0].object);  // the one notice of the window
    EXPECT_EQ(list.DescribedIndex(), -1);
}

// A key that selects the current item without moving to it (Space, after
// assistive technology chose another item) moves nothing a screen reader
// speaks: the outcome is announced.
TEST_F(Outcomes, AKeyThatDoesNotMoveTheFocusHasItAnnounced) {
    QAccessible::queryAccessibleInterface(&list)->child(0)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    ASSERT_EQ(list.ItemIndex(), 0);
    // The selection and the current row now differ: the action selected row 0 but left the current
    // row at 1, which is where Space acts.
    ASSERT_EQ(list.currentRow(), 1);
    // Drops the announcement for row 0, so that the one counted below comes from Space.
    heard.Clear();
    QTest::keyClick(&list, Qt::Key_Space);
    ASSERT_EQ(list.ItemIndex(), 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].name, "b, outcome b");
    EXPECT_EQ(list.DescribedIndex(), -1);
}

// Taking the focus, the list has it put on its current item at once.
TEST_F(Outcomes, TheFocusGoesOnToTheCurrentItem) {
    list.activateWindow();
    // A widget receives keyboard focus only in an active window, so the focus events below depend
    // on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.clearFocus();
    // Lets anything still pending from the focus change arrive before the record is cleared.
    QApplication::processEvents();
    heard.Clear();
    list.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.OfItems(QAccessible::Focus).isEmpty(); }));
    const QList<HeardEvent> focus = heard.OfItems(QAccessible::Focus);
    // The focus event for the list itself has child -1 and is left out by OfItems.
    ASSERT_EQ(focus.size(), 1);
    EXPECT_EQ(focus.last().object, &list);
    EXPECT_EQ(focus.last().child, 1);
    EXPECT_EQ(focus.last().name, "b");
    // Gone again before the turn of the event loop: nothing more is said.
    heard.Clear();
    list.clearFocus();
    list.setFocus(Qt::TabFocusReason);
    list.clearFocus();
    // Gives anything queued by the brief focus its chance to run, so that the empty record means
    // something.
    QApplication::processEvents();
    EXPECT_TRUE(heard.OfItems(QAccessible::Focus).isEmpty());
}

TEST(ListBox, RowsAreItemHeightHigh) {
    TListBox list;
    list.SetItemHeight(12);
    list.AddItem("1/500");
    list.AddItem("1/640");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 12);
    // The second row begins exactly one row height lower, so there is no spacing between rows.
    EXPECT_EQ(list.visualItemRect(list.item(1)).top(), list.visualItemRect(list.item(0)).top() + 12);
}

}  // namespace
