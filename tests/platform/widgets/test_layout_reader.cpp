// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QTest>

#include <string>
#include <vector>

#include "platform/widgets/Form.h"
#include "platform/widgets/LayoutReader.h"
#include "platform/widgets/ListBox.h"

// A component that is no control.
class TTestThing : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER Count)
public:
    // Invokable so that an instance can be made through the meta-object, which is all that the
    // registry below holds of a class.
    Q_INVOKABLE explicit TTestThing(QObject* owner = nullptr) : QObject(owner) {}
    int Count = 0;
};

// The window that the layouts describe. Its pointer properties are the fields that components are
// bound to by name, and its own slots are the handlers that events may name. A layout that leaves
// a field without a component is refused, so a text meant to succeed must contain both List1 and
// Thing.
class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TListBox* List1 MEMBER List1)
    Q_PROPERTY(TTestThing* Thing MEMBER Thing)
public:
    // Null until a layout has been read.
    TListBox* List1 = nullptr;
    TTestThing* Thing = nullptr;
    int clicks = 0;
    int shows = 0;
public slots:
    void ListClick(QObject*) { ++clicks; }
    void FormShow(QObject*) { ++shows; }
    // Takes an int where the usable handlers take the sender, so a layout that names it finds the
    // slot but cannot connect it to OnShow.
    void Unfitting(int) {}
};

namespace {

// The classes a layout may create; any other, such as TButton, is an unknown class. The window's
// own class is not listed because the caller passes in a window that exists already.
const TLayoutRegistry kClasses = {&TListBox::staticMetaObject, &TTestThing::staticMetaObject};

// Covers each kind of value that is accepted: a string with a doubled quote for a single one,
// numbers, a set, an enumerator, a colour name, dotted sub-properties and handlers. List2 has no
// field in TTestForm, which is allowed, and Thing is a component that is not a widget.
const char* kGood = R"(// a small window
object Form1: TTestForm
  Caption = 'It''s a test'
  ClientWidth = 120
  ClientHeight = 80
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Color = clSilver
  Font.Height = -13
  Font.Style = [fsBold, fsItalic]
  OnShow = FormShow
  object List1: TListBox
    Left = 8
    Top = 9
    Width = 50
    Height = 60
    TabOrder = 0
    OnClick = ListClick
  end
  object List2: TListBox
    Left = -3
  end
  object Thing: TTestThing
    Count = 3
  end
end
)";

TEST(LayoutReader, BuildsSetsBindsAndConnects) {
    TTestForm form;
    TLayoutError error;
    // Stops here on failure and shows the reader's own message, since the checks below need the
    // finished window.
    ASSERT_TRUE(ReadLayout(&form, kGood, kClasses, &error)) << error.ToString().toStdString();
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.Caption(), "It's a test");
    EXPECT_EQ(form.ClientWidth(), 120);
    EXPECT_EQ(form.size(), QSize(120, 80));
    EXPECT_EQ(form.BorderIcons(), TForm::TBorderIcons(TForm::biSystemMenu | TForm::biMinimize));
    EXPECT_EQ(form.BorderStyle(), TForm::bsSingle);
    EXPECT_EQ(form.Color(), clSilver);
    EXPECT_EQ(form.Font()->Height(), -13);
    EXPECT_EQ(form.Font()->Style(), TFont::TFontStyles(TFont::fsBold | TFont::fsItalic));
    ASSERT_TRUE(form.List1);
    EXPECT_EQ(form.List1->objectName(), "List1");
    EXPECT_EQ(form.List1->parentWidget(), &form);
    EXPECT_EQ(form.List1->geometry(), QRect(8, 9, 50, 60));
    // Without a field to be bound to, the component can still be found by its object name.
    EXPECT_EQ(form.findChild<TListBox*>("List2")->Left(), -3);
    ASSERT_TRUE(form.Thing);
    EXPECT_EQ(form.Thing->Count, 3);
    form.List1->addItem("a");
    form.List1->setCurrentRow(0);  // as a user's selection does
    EXPECT_EQ(form.clicks, 1);
    // The handler was connected while the layout was read, so the first showing is counted.
    form.show();
    EXPECT_EQ(form.shows, 1);
}

// A faulty layout with the line, counted from 1, and a part of the message it must produce. Where
// something is missing, the line is the place at which that is noticed: the closing 'end' for an
// unbound field.
struct BadCase {
    const char* name;
    std::string text;
    int line;
    const char* message;
};

// Lets the test framework print the case's name on failure, not its contents, which for the nested
// case run to 100000 levels.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// A window with components nested the given number of levels inside it.
std::string Nested(int levels) {
    std::string text = "object F: TTestForm\n";
    for (int i = 0; i < levels; ++i) text += "object X: TListBox\n";
    for (int i = 0; i < levels; ++i) text += "end\n";
    return text + "end\n";
}

const BadCase kBad[] = {
    {"DeepNesting", Nested(100000), 17, "components nested more than 16 deep"},
    {"UnknownClass", "object F: TTestForm\n  object X: TButton\n  end\nend\n", 2, "unknown class 'TButton'"},
    {"UnknownProperty", "object F: TTestForm\n  object List1: TListBox\n    Colour = 3\n  end\nend\n", 3,
     "TListBox has no property 'Colour'"},
    {"LowerCaseQtProperty", "object F: TTestForm\n  object List1: TListBox\n    enabled = True\n  end\nend\n", 3,
     "no property 'enabled'"},
    {"UnknownSubProperty", "object F: TTestForm\n  Font.Weight = 3\nend\n", 2, "TFont has no property 'Weight'"},
    {"NoSubProperties", "object F: TTestForm\n  Caption.Text = 'x'\nend\n", 2, "no sub-properties"},
    {"BadEnumerator", "object F: TTestForm\n  BorderStyle = bsThick\nend\n", 2, "'bsThick' is not one of TFormBorderStyle"},
    {"BadSetMember", "object F: TTestForm\n  BorderIcons = [biSystemMenu, biClose]\nend\n", 2,
     "'biClose' is not one of TBorderIcons"},
    {"StringForNumber", "object F: TTestForm\n  ClientWidth = '240'\nend\n", 2, "'ClientWidth' takes a number, not a string"},
    {"NumberForString", "object F: TTestForm\n  Caption = 5\nend\n", 2, "'Caption' takes a string"},
    {"NumberForEnum", "object F: TTestForm\n  BorderStyle = 1\nend\n", 2, "takes a name of TFormBorderStyle"},
    {"NameForBool", "object F: TTestForm\n  OldCreateOrder = Yes\nend\n", 2, "takes True or False"},
    {"UnknownColour", "object F: TTestForm\n  Color = clPink\nend\n", 2,
     "'Color' takes a number or a colour name, not 'clPink'"},
    {"ColourNameForAPlainNumber", "object F: TTestForm\n  object List1: TListBox\n    Left = clRed\n  end\nend\n", 3,
     "'Left' takes a number, not 'clRed'"},
    {"UnboundField", "object F: TTestForm\n  object List1: TListBox\n  end\nend\n", 4,
     "the window has no component 'Thing'"},
    {"InheritedSlotAsHandler", "object F: TTestForm\n  OnShow = deleteLater\nend\n", 2, "no handler 'deleteLater'"},
    {"InheritedCloseAsHandler",
     "object F: TTestForm\n  object List1: TListBox\n    OnClick = close\n  end\nend\n", 3, "no handler 'close'"},
    {"FontHeightFarTooSmall", "object F: TTestForm\n  Font.Height = -2147483648\nend\n", 2,
     "'Font.Height' must lie between -1000 and 1000"},
    {"FontHeightFarTooLarge", "object F: TTestForm\n  Font.Height = 5000\nend\n", 2, "must lie between"},
    {"CarriageReturnLines", "object F: TTestForm\r  // a comment\r  Colour = 1\rend\r", 3, "no property 'Colour'"},
    {"LineSeparatorLines", "object F: TTestForm\u2028  // a comment\u2028  Colour = 1\u2028end\u2028", 3,
     "no property 'Colour'"},
    {"WindowsLines", "object F: TTestForm\r\n  // a comment\r\n  Colour = 1\r\nend\r\n", 3, "no property 'Colour'"},
    {"MissingEquals", "object F: TTestForm\n  Caption 'x'\nend\n", 2, "'=' expected"},
    {"UnclosedString", "object F: TTestForm\n  Caption = 'x\nend\n", 2, "string not closed"},
    {"MissingEnd", "object F: TTestForm\n  object List1: TListBox\n  end\n", 4, "'end' of 'F' missing"},
    {"TextAfterEnd", "object F: TTestForm\nend\nend\n", 3, "text after the last 'end'"},
    {"TrailingText", "object F: TTestForm\n  ClientWidth = 5 6\nend\n", 2, "unexpected text"},
    {"HugeNumber", "object F: TTestForm\n  ClientWidth = 99999999999\nend\n", 2, "bad number"},
    {"WrongRootClass", "object F: TForm\nend\n", 1, "the window is of class TTestForm, not TForm"},
    {"UnknownHandler", "object F: TTestForm\n  OnShow = FormShown\nend\n", 2, "no handler 'FormShown'"},
    {"UnfittingHandler", "object F: TTestForm\n  OnShow = Unfitting\nend\n", 2, "does not fit OnShow"},
    {"FieldOfOtherClass", "object F: TTestForm\n  object Thing: TListBox\n  end\nend\n", 2,
     "field 'Thing' of the window is not a TListBox"},
    {"DuplicateName", "object F: TTestForm\n  object A: TListBox\n  end\n  object A: TListBox\n  end\nend\n", 4,
     "named 'A' exists already"},
};

// Geometry within what the X11 protocol holds (coordinates and sizes in 16
// bits), fonts within a sane height: each limit, and one past it, refused
// with the property and its line.
struct LimitCase {
    std::string name;
    QString text;
    int line;         // of the value
    QString refusal;  // empty where the value is taken
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// Builds four layouts for each of the ten figures, 40 cases in all: the value at each limit, which
// is taken, and the value one past it, which is refused.
std::vector<LimitCase> LimitCases() {
    struct Figure {
        bool onForm;  // else on the list
        const char* property;
        // Both limits are inclusive.
        int low, high;
    };
    const Figure figures[] = {
        {true, "Left", -32768, 32767},      {true, "Top", -32768, 32767},
        {true, "ClientWidth", 0, 32767},    {true, "ClientHeight", 0, 32767},
        {true, "Font.Height", -1000, 1000}, {false, "Left", -32768, 32767},
        {false, "Top", -32768, 32767},      {false, "Width", 0, 32767},
        {false, "Height", 0, 32767},        {false, "ItemHeight", 0, 32767},
    };
    std::vector<LimitCase> cases;
    for (const Figure& f : figures) {
        const struct {
            const char* name;
            // Wider than int, so that one past a limit would be exact even for a limit at the end
            // of the int range.
            long long value;
            bool taken;
        } values[] = {{"AtLow", f.low, true},
                      {"PastLow", f.low - 1LL, false},
                      {"AtHigh", f.high, true},
                      {"PastHigh", f.high + 1LL, false}};
        const QString property = QLatin1String(f.property);
        for (const auto& v : values) {
            const QString line = QStringLiteral("%1 = %2\n").arg(property).arg(v.value);
            // The line under test goes either into the window or into List1, and the other place
            // stays empty. Both List1 and Thing are present in every text, because an unbound
            // field would make the accepted values fail too.
            const QString text = QStringLiteral("object F: TTestForm\n%1  object List1: TListBox\n%2  end\n"
                                                "  object Thing: TTestThing\n  end\nend\n")
                                     .arg(f.onForm ? QStringLiteral("  ") + line : QString(),
                                          f.onForm ? QString() : QStringLiteral("    ") + line);
            const QString refusal = v.taken ? QString()
                                            : QStringLiteral("'%1' must lie between %2 and %3")
                                                  .arg(property)
                                                  .arg(f.low)
                                                  .arg(f.high);
            // Test names may hold only letters, digits and underscores, so the dot of
            // "Font.Height" is dropped. The prefix keeps the window's "Left" apart from the
            // list's: FormLeftAtLow and ListLeftAtLow.
            const QString name = QLatin1String(f.onForm ? "Form" : "List") + QString(property).remove(u'.') +
                                 QLatin1String(v.name);
            cases.push_back({name.toStdString(), text, f.onForm ? 2 : 3, refusal});
        }
    }
    return cases;
}

class GeometryLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(GeometryLimits, EachLimitTakenAndOnePastItRefused) {
    const LimitCase& c = GetParam();
    TTestForm form;
    TLayoutError error;
    const bool read = ReadLayout(&form, c.text, kClasses, &error);
    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(read) << error.ToString().toStdString();
    } else {
        // A value wrongly accepted ends the test here, as there would be no message to compare.
        ASSERT_FALSE(read);
        EXPECT_EQ(error.ToString(), QStringLiteral("layout line %1: %2").arg(c.line).arg(c.refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutReader, GeometryLimits, ::testing::ValuesIn(LimitCases()),
                         [](const auto& info) { return info.param.name; });

class LayoutErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(LayoutErrors, OneClearMessageWithTheLineAndNoHalfBuiltWindow) {
    const BadCase& c = GetParam();
    TTestForm form;
    TLayoutError error;
    // The text is decoded as UTF-8, which the case with Unicode line separators depends on.
    ASSERT_FALSE(ReadLayout(&form, QString::fromStdString(c.text), kClasses, &error));
    EXPECT_EQ(error.Line, c.line) << error.ToString().toStdString();
    EXPECT_TRUE(error.Message.contains(QString::fromUtf8(c.message))) << error.Message.toStdString();
    EXPECT_TRUE(error.ToString().startsWith(QStringLiteral("layout line %1: ").arg(c.line)));
    // A refused layout must leave the window as it was, without the components that came before
    // the faulty line.
    EXPECT_TRUE(form.findChildren<TListBox*>().isEmpty());
    // Setting an undeclared name on a QObject silently adds a dynamic property, so any found here
    // would mean that an unknown name was set and not refused. The next line asks the same of the
    // child objects that remain.
    EXPECT_TRUE(form.dynamicPropertyNames().isEmpty());
    for (auto* list : form.findChildren<QObject*>()) EXPECT_TRUE(list->dynamicPropertyNames().isEmpty());
}

// The case names become part of the test names and so have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(LayoutReader, LayoutErrors, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "test_layout_reader.moc"
