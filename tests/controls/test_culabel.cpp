// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QTest>

#include <functional>

#include "controls/CuLabel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/LayoutReader.h"
#include "tests/support/Events.h"

namespace {

// Checks the label apart from its exact pixels: defaults, property order, loading from a layout
// text, repaint requests, hover highlighting and clicks. The hover cases send enter and leave
// events straight to a label that is not shown and read its font colour back. The repaint cases
// need an exposed window, where a helper zeroes the count, makes one change and waits until
// pending painting is done. That wait rests on a second widget, whose own repaint shows that the
// window has been through a paint cycle.
TEST(CuLabel, DefaultsAfterConstruction) {
    TCuLabel label;
    EXPECT_EQ(label.Width(), 121);
    EXPECT_EQ(label.Height(), 20);
    EXPECT_EQ(label.Color(), clInfoBk);
    EXPECT_FALSE(label.ParentColor());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.Layout(), TCustomLabel::tlCenter);
    EXPECT_EQ(label.Alignment(), TCustomLabel::taLeftJustify);
    EXPECT_TRUE(label.ShowAccelChar());
    EXPECT_FALSE(label.WordWrap());
    EXPECT_FALSE(label.Transparent());
    EXPECT_EQ(label.BorderStyle(), TCuLabel::cbsSingle);
    EXPECT_EQ(label.BackStyle(), TCuLabel::cbkPlane);
    EXPECT_EQ(label.BorderLineColor(), clBlack);
    EXPECT_EQ(label.ColorGrdBegin(), clSilver);
    EXPECT_EQ(label.ColorGrdCenter(), clWhite);
    EXPECT_EQ(label.ColorGrdEnd(), clGray);
    EXPECT_FALSE(label.Shadow());
    EXPECT_EQ(label.ShadowColor(), clSilver);
    EXPECT_EQ(label.ShadowMargin(), 1);
    EXPECT_FALSE(label.KintouWari());
    EXPECT_EQ(label.KintouSpacing(), 10);
    EXPECT_FALSE(label.MouseInHighlight());
    EXPECT_EQ(label.MouseInColor(), clYellow);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST(CuLabel, EnumerationsHaveTheirOrdinals) {
    EXPECT_EQ(int(TCuLabel::cbsLikeGroupBox), 6);
    EXPECT_EQ(int(TCuLabel::cbsLineBold), 3);
    EXPECT_EQ(int(TCuLabel::cbkGradationVert), 2);
    EXPECT_EQ(int(TCuLabel::cbkGradationHorz3), 3);
    EXPECT_EQ(sizeof(TCuLabel::TCuBorderStyle), 1u);
}

TEST(CuLabel, OwnPropertiesFollowTheBasesInTableOrder) {
    const QMetaObject& mo = TCuLabel::staticMetaObject;
    const char* own[] = {"MouseInHighlight", "MouseInColor", "BorderStyle",    "BackStyle",  "BorderLineColor",
                         "ColorGrdBegin",    "ColorGrdCenter", "ColorGrdEnd",  "Shadow",     "ShadowColor",
                         "ShadowMargin",     "KintouWari",   "KintouSpacing"};
    const int first = mo.indexOfProperty(own[0]);
    // propertyOffset() is the index of the first property the class itself declares, so inherited
    // ones lie below it. A missing name gives -1 and stops here too, before the loop counts on
    // from a bad start.
    ASSERT_GE(first, mo.propertyOffset());
    // The properties must be consecutive: BackStyle is own[3], so its index has to be first + 3.
    // The bound 13 is the length of own and has to grow with it, or added names go unchecked.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(mo.indexOfProperty(own[i]), first + i) << own[i];
}

// A layout makes the label by its class name and sets its properties,
// enumerators and sub-properties by their names.
TEST(CuLabel, LoadedFromALayout) {
    TForm form;
    TLayoutError error;
    const char* text =
        "object F: TForm\n"
        "  object L: TCuLabel\n"
        "    BorderStyle = cbsDoubleLine\n"
        "    BackStyle = cbkGradationVert3\n"
        "    Alignment = taCenter\n"
        "    Layout = tlBottom\n"
        "    Caption = '晴れ'\n"
        "    ShadowMargin = -2\n"
        "    MouseInColor = clMaroon\n"
        "    KintouWari = True\n"
        "    Font.Height = -16\n"
        "  end\n"
        "end\n";
    // fromUtf8 is needed for the caption, which is not ASCII. A failed read ends the test before
    // the lookups that need the object tree.
    ASSERT_TRUE(ReadLayout(&form, QString::fromUtf8(text), {&TCuLabel::staticMetaObject}, &error))
        << error.ToString().toStdString();
    auto* label = form.findChild<TCuLabel*>(QStringLiteral("L"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parentWidget(), &form);
    EXPECT_EQ(label->BorderStyle(), TCuLabel::cbsDoubleLine);
    EXPECT_EQ(label->BackStyle(), TCuLabel::cbkGradationVert3);
    EXPECT_EQ(label->Alignment(), TCustomLabel::taCenter);
    EXPECT_EQ(label->Layout(), TCustomLabel::tlBottom);
    EXPECT_EQ(label->Caption(), QStringLiteral("晴れ"));
    EXPECT_EQ(label->ShadowMargin(), -2);
    EXPECT_EQ(label->MouseInColor(), clMaroon);
    EXPECT_TRUE(label->KintouWari());
    EXPECT_EQ(label->Font()->Height(), -16);
}

// Counts paintings of a shown label.
class CountingLabel : public TCuLabel {
public:
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TCuLabel::Paint();
    }
};

// Counts paintings of a plain widget.
class Sentinel : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A label and a sentinel side by side in one window. The window paints all
// its pending regions at once, so once a repaint asked of the sentinel has
// happened, every repaint the label had asked for has happened too.
class ShownLabel : public ::testing::Test {
protected:
    // The children are added before show(), because a child given to a visible window stays hidden
    // until it is shown itself.
    void SetUp() override {
        window.resize(200, 100);
        label = new CountingLabel;
        label->setParent(&window);
        sentinel = new Sentinel(&window);
        // Placed below the label, which is 20 pixels high, so repainting the sentinel does not
        // take in the label and add to its count.
        sentinel->setGeometry(150, 50, 10, 10);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Uses up the first paintings caused by showing the window; otherwise they could be
        // counted against the first change.
        Settle();
    }
    void Settle() {
        const int before = sentinel->paints;
        sentinel->update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentinel->paints > before; }));
    }
    // Gives the number of paintings that follow one change. Qt merges repaint requests made before
    // the next paint cycle, so 1 means that at least one request was made, and 0 that none was.
    int PaintsAfter(const std::function<void()>& change) {
        label->paints = 0;
        change();
        Settle();
        return label->paints;
    }
    QWidget window;
    // Both children belong to window through Qt parenting and are deleted with it.
    CountingLabel* label = nullptr;
    Sentinel* sentinel = nullptr;
};

TEST_F(ShownLabel, DrawingPropertiesRepaintEveryTimeEvenWithTheSameValue) {
    // Writing back the current value rules out a repaint caused by a difference. The last entry
    // goes through the property system instead and does change the value, from 1 to 4.
    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"BorderStyle", [&] { label->SetBorderStyle(label->BorderStyle()); }},
        {"BackStyle", [&] { label->SetBackStyle(label->BackStyle()); }},
        {"BorderLineColor", [&] { label->SetBorderLineColor(label->BorderLineColor()); }},
        {"ColorGrdBegin", [&] { label->SetColorGrdBegin(label->ColorGrdBegin()); }},
        {"ColorGrdCenter", [&] { label->SetColorGrdCenter(label->ColorGrdCenter()); }},
        {"ColorGrdEnd", [&] { label->SetColorGrdEnd(label->ColorGrdEnd()); }},
        {"Shadow", [&] { label->SetShadow(label->Shadow()); }},
        {"ShadowColor", [&] { label->SetShadowColor(label->ShadowColor()); }},
        {"ShadowMargin", [&] { label->SetShadowMargin(label->ShadowMargin()); }},
        {"KintouWari", [&] { label->SetKintouWari(label->KintouWari()); }},
        {"KintouSpacing", [&] { label->SetKintouSpacing(label->KintouSpacing()); }},
        {"ShadowMargin by name", [&] { label->setProperty("ShadowMargin", 4); }},
    };
    for (const auto& [name, set] : setters) EXPECT_EQ(PaintsAfter(set), 1) << name;
}

// The caption check at the end shows that the counter works on this label, so the zeros before it
// mean something.
TEST_F(ShownLabel, MouseInPropertiesNeverRepaint) {
    EXPECT_EQ(PaintsAfter([&] { label->SetMouseInHighlight(true); }), 0);
    EXPECT_EQ(PaintsAfter([&] { label->SetMouseInColor(clRed); }), 0);
    EXPECT_EQ(PaintsAfter([&] { label->SetMouseInHighlight(false); }), 0);
    // and a caption change does repaint
    EXPECT_EQ(PaintsAfter([&] { label->SetCaption("x"); }), 1);
}

// Hovering, driven by real enter and leave events.
class Hover : public ::testing::Test {
protected:
    void Enter() { SendEnter(&label, QPoint(5, 5)); }
    void Leave() { SendLeave(&label); }
    TCuLabel label;
};

TEST_F(Hover, HighlightSetsAndRestoresTheFontColour) {
    // A system colour must come back as the same TColor, so saving the RGB it resolves to would
    // fail here.
    label.Font()->SetColor(clInactiveCaption);
    label.SetMouseInHighlight(true);
    label.SetMouseInColor(clMaroon);
    Enter();
    EXPECT_EQ(label.Font()->Color(), clMaroon);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clInactiveCaption);
}

TEST_F(Hover, NoHighlightNeverChangesTheColour) {
    label.Font()->SetColor(clPurple);
    Enter();
    EXPECT_EQ(label.Font()->Color(), clPurple);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clPurple);
}

TEST_F(Hover, SwitchedOffWhileInsideKeepsTheHighlightColour) {
    label.Font()->SetColor(clPurple);
    label.SetMouseInHighlight(true);
    Enter();
    // With the highlight off, leaving does not touch the font: the purple saved on entry is not
    // put back and the default MouseInColor stays.
    label.SetMouseInHighlight(false);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clYellow);
}

TEST_F(Hover, SwitchedOnWhileInsideRestoresTheSavedColourOnLeave) {
    label.Font()->SetColor(clPurple);
    // This enter comes while highlighting is off and saves nothing; the later leave still
    // restores, and puts back the initial saved value, black.
    Enter();
    label.SetMouseInHighlight(true);
    EXPECT_EQ(label.Font()->Color(), clPurple);  // nothing at once
    Leave();
    EXPECT_EQ(label.Font()->Color(), clBlack);  // nothing saved yet

    // Highlighting is on from above, so this enter saves navy. Teal is then set, but the next
    // enter comes with highlighting off and saves nothing, which leaves navy as the colour to
    // restore.
    label.Font()->SetColor(clNavy);
    Enter();
    Leave();
    label.Font()->SetColor(clTeal);
    label.SetMouseInHighlight(false);
    Enter();
    label.SetMouseInHighlight(true);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clNavy);  // the colour saved at the last highlighted enter
}

TEST_F(Hover, NewMouseInColourShowsFromTheNextEnter) {
    label.Font()->SetColor(clPurple);
    label.SetMouseInHighlight(true);
    Enter();
    label.SetMouseInColor(clRed);
    // Still the default yellow: the highlight colour is read on entry, so a change made while
    // inside waits for the next enter.
    EXPECT_EQ(label.Font()->Color(), clYellow);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clPurple);
    Enter();
    EXPECT_EQ(label.Font()->Color(), clRed);
}

TEST_F(Hover, EventsSeeTheColourBeforeAndAfterTheHighlight) {
    label.Font()->SetColor(clPurple);
    label.SetMouseInHighlight(true);
    // 0 is not clPurple, so a handler that never ran fails the checks. Purple both times means
    // OnMouseEnter is raised before the highlight goes on and OnMouseLeave after it has come off.
    TColor atEnter = 0, atLeave = 0;
    QObject::connect(&label, &TCustomLabel::OnMouseEnter, [&] { atEnter = label.Font()->Color(); });
    QObject::connect(&label, &TCustomLabel::OnMouseLeave, [&] { atLeave = label.Font()->Color(); });
    Enter();
    Leave();
    EXPECT_EQ(atEnter, clPurple);
    EXPECT_EQ(atLeave, clPurple);
}

TEST(HoverParentFont, HighlightEndsFollowingTheParentFont) {
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent never deletes an object
    // on the stack.
    TCuLabel label(&parent);
    label.SetParentFont(true);
    ASSERT_TRUE(label.ParentFont());
    label.SetMouseInHighlight(true);
    SendEnter(&label);
    EXPECT_FALSE(label.ParentFont());
}

// A label with a TabOrder is a Tab stop (the mouse does not focus it);
// Enter (of either kind) and Space click it there, other keys and those
// keys with a modifier do not.
TEST(CuLabelClick, ATabOrderMakesATabStopThatKeysClick) {
    TCuLabel label;
    EXPECT_EQ(label.TabOrder(), -1);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
    label.SetTabOrder(3);
    EXPECT_EQ(label.TabOrder(), 3);
    EXPECT_EQ(label.focusPolicy(), Qt::TabFocus);
    int clicks = 0;
    QObject::connect(&label, &TCustomLabel::OnClick, [&] { ++clicks; });
    const struct {
        Qt::Key key;
        // The keypad's Enter arrives with KeypadModifier, which must not block the click as
        // Control, Alt and Shift do.
        Qt::KeyboardModifiers mods;
        int clicks;
    } cases[] = {{Qt::Key_Return, {}, 1},         {Qt::Key_Enter, Qt::KeypadModifier, 1},
                 {Qt::Key_Space, {}, 1},          {Qt::Key_A, {}, 0},
                 {Qt::Key_Tab, {}, 0},            {Qt::Key_Space, Qt::ControlModifier, 0},
                 {Qt::Key_Return, Qt::AltModifier, 0}, {Qt::Key_Return, Qt::ShiftModifier, 0}};
    for (const auto& c : cases) {
        const int before = clicks;
        QTest::keyClick(&label, c.key, c.mods);
        EXPECT_EQ(clicks - before, c.clicks) << c.key << " " << int(c.mods);
    }
    label.SetTabOrder(-1);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST(CuLabelClick, LeftClickRaisesOnClickWithTheLabel) {
    TCuLabel label;
    QObject* sender = nullptr;
    int clicks = 0;
    QObject::connect(&label, &TCustomLabel::OnClick, [&](QObject* s) {
        sender = s;
        ++clicks;
    });
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, &label);
}

}  // namespace
