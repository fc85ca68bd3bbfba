#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTest>

#include "CuLabel.h"

namespace {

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

// The layout reader works only through names: class, property, enumerator.
TEST(CuLabel, CreatedAndSetByNamesAlone) {
    const QMetaObject& mo = TCuLabel::staticMetaObject;
    std::unique_ptr<QObject> obj(mo.newInstance(Q_ARG(QWidget*, nullptr)));
    ASSERT_TRUE(obj);
    EXPECT_STREQ(obj->metaObject()->className(), "TCuLabel");
    const char* own[] = {"MouseInHighlight", "MouseInColor", "BorderStyle",    "BackStyle",  "BorderLineColor",
                         "ColorGrdBegin",    "ColorGrdCenter", "ColorGrdEnd",  "Shadow",     "ShadowColor",
                         "ShadowMargin",     "KintouWari",   "KintouSpacing"};
    // declared in this order, right after the base's properties
    const int first = mo.indexOfProperty(own[0]);
    ASSERT_GE(first, mo.propertyOffset());
    for (int i = 0; i < 13; ++i) EXPECT_EQ(mo.indexOfProperty(own[i]), first + i) << own[i];

    auto setEnum = [&](const char* prop, const char* key) {
        const QMetaProperty p = mo.property(mo.indexOfProperty(prop));
        ASSERT_TRUE(p.isEnumType()) << prop;
        bool ok = false;
        const int v = p.enumerator().keyToValue(key, &ok);
        ASSERT_TRUE(ok) << key;
        ASSERT_TRUE(p.write(obj.get(), v)) << prop;
    };
    setEnum("BorderStyle", "cbsDoubleLine");
    setEnum("BackStyle", "cbkGradationVert3");
    setEnum("Alignment", "taCenter");
    setEnum("Layout", "tlBottom");
    EXPECT_TRUE(obj->setProperty("Caption", QStringLiteral("晴れ")));
    EXPECT_TRUE(obj->setProperty("ShadowMargin", -2));
    EXPECT_TRUE(obj->setProperty("MouseInColor", clMaroon));
    EXPECT_TRUE(obj->setProperty("KintouWari", true));
    auto* font = obj->property("Font").value<TFont*>();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->setProperty("Height", -16));

    auto* label = qobject_cast<TCuLabel*>(obj.get());
    ASSERT_TRUE(label);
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

class ShownLabel : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        label = new CountingLabel;
        label->setParent(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
        label->paints = 0;
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    int PaintsAfter(const std::function<void()>& change) {
        label->paints = 0;
        change();
        Settle();
        return label->paints;
    }
    QWidget window;
    CountingLabel* label = nullptr;
};

TEST_F(ShownLabel, DrawingPropertiesRepaintEveryTimeEvenWithTheSameValue) {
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
    void Enter() {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&label, &e);
    }
    void Leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&label, &e);
    }
    TCuLabel label;
};

TEST_F(Hover, HighlightSetsAndRestoresTheFontColour) {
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
    label.SetMouseInHighlight(false);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clYellow);
}

TEST_F(Hover, SwitchedOnWhileInsideRestoresTheSavedColourOnLeave) {
    label.Font()->SetColor(clPurple);
    Enter();
    label.SetMouseInHighlight(true);
    EXPECT_EQ(label.Font()->Color(), clPurple);  // nothing at once
    Leave();
    EXPECT_EQ(label.Font()->Color(), clBlack);  // nothing saved yet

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
    EXPECT_EQ(label.Font()->Color(), clYellow);
    Leave();
    EXPECT_EQ(label.Font()->Color(), clPurple);
    Enter();
    EXPECT_EQ(label.Font()->Color(), clRed);
}

TEST_F(Hover, EventsSeeTheColourBeforeAndAfterTheHighlight) {
    label.Font()->SetColor(clPurple);
    label.SetMouseInHighlight(true);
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
    TCuLabel label(&parent);
    label.SetParentFont(true);
    ASSERT_TRUE(label.ParentFont());
    label.SetMouseInHighlight(true);
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &e);
    EXPECT_FALSE(label.ParentFont());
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
