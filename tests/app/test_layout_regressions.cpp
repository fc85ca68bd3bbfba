// SPDX-License-Identifier: MIT
// Every layout that ever made the reader fail, kept as a case: the real
// layout with only the lines that showed the fault changed, and what the
// reader must make of it, a window or one error on one line.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <cstring>
#include <functional>
#include <memory>

#include "app/untMain.h"
#include "tests/app/LayoutCheck.h"

namespace {

struct RegressionCase {
    const char* name;
    // The real layout as it stands, changed to show the fault.
    std::function<QString(const QString&)> make;
    // The error the reader must give: its message and line; an empty
    // message when the layout must give a window.
    QString message;
    int line;
};

// The real layout with one line's text replaced; the line must be there.
std::function<QString(const QString&)> Replace(const char* from, const char* to) {
    return [from, to](const QString& layout) {
        EXPECT_TRUE(layout.contains(QLatin1String(from))) << from;
        QString text = layout;
        return text.replace(QLatin1String(from), QLatin1String(to));
    };
}

// The line of the real layout on which text first appears.
int LineOf(const char* text) {
    const QStringList lines = MainLayoutText().split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String(text))) return i + 1;
    return 0;
}

// The real layout with one line of one component's block replaced.
std::function<QString(const QString&)> ReplaceIn(const char* component, const char* from, const char* to) {
    return [component, from, to](const QString& layout) {
        const qsizetype block = layout.indexOf(QStringLiteral("  object %1:").arg(QLatin1String(component)));
        const qsizetype at = block < 0 ? -1 : layout.indexOf(QLatin1String(from), block);
        EXPECT_GE(at, 0) << component << ": " << from;
        return at < 0 ? layout : QString(layout).replace(at, qsizetype(std::strlen(from)), QLatin1String(to));
    };
}

// The line of the real layout on which text first appears in a component's block.
int LineIn(const char* component, const char* text) {
    const QStringList lines = MainLayoutText().split(u'\n');
    const qsizetype block = lines.indexOf(QStringLiteral("  object %1: ").arg(QLatin1String(component)) +
                                          QLatin1String(std::strncmp(component, "Lst", 3) == 0 ? "TListBox" : "TCuLabel"));
    for (qsizetype i = block; block >= 0 && i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String(text))) return int(i + 1);
    return 0;
}

QString Nested(int depth) {
    QString text = QStringLiteral("object frmMain: TfrmMain\n");
    for (int i = 0; i < depth; ++i) text += QStringLiteral("object x%1: TCuLabel\n").arg(i);
    for (int i = 0; i <= depth; ++i) text += QStringLiteral("end\n");
    return text;
}

// The block of one component, from its 'object' line to its 'end'.
std::function<QString(const QString&)> WithoutComponent(const char* name) {
    return [name](const QString& layout) {
        QStringList lines = layout.split(u'\n');
        const int first = int(lines.indexOf(QStringLiteral("  object %1: TListBox").arg(QLatin1String(name))));
        EXPECT_GE(first, 0) << name;
        int last = first;
        while (last < lines.size() && lines[last] != QLatin1String("  end")) ++last;
        lines.erase(lines.begin() + first, lines.begin() + last + 1);
        return lines.join(u'\n');
    };
}

const RegressionCase kCases[] = {
    // A colour name where a plain number belongs was taken as that colour's value.
    {"ColourNameForANumber", Replace("    Left = 160\n", "    Left = clRed\n"),
     "'Left' takes a number, not 'clRed'", LineOf("    Left = 160")},
    // A method every object has, bound as an event handler, deleted or
    // closed the window on a click.
    {"InheritedSlotAsHandler", Replace("OnClick = lblUrlClick", "OnClick = deleteLater"),
     "the window has no handler 'deleteLater'", LineOf("OnClick = lblUrlClick")},
    {"InheritedCloseAsHandler", Replace("OnClick = lblUrlClick", "OnClick = close"),
     "the window has no handler 'close'", LineOf("OnClick = lblUrlClick")},
    // The lowest integer as a font height overflowed when it was made positive.
    {"FontHeightIntMin", Replace("  Font.Height = -12\n", "  Font.Height = -2147483648\n"),
     "'Font.Height' must lie between -1000 and 1000", LineOf("  Font.Height = -12")},
    // A field of the window that no component filled was used later.
    {"ComponentMissing", WithoutComponent("LstTV"), "the window has no component 'LstTV'", -1},
    // Nesting without a bound ran out of stack.
    {"DeepNesting", [](const QString&) { return Nested(4000); }, "components nested more than 16 deep", 17},
    // Geometry beyond what X11 holds loaded: a window 2147483647 pixels wide
    // took a minute to make, a label that wide over a second to paint, and
    // gradients that wide overflowed 32-bit arithmetic.
    {"LabelWidthIntMax", ReplaceIn("lblEV", "    Width = 209\n", "    Width = 2147483647\n"),
     "'Width' must lie between 0 and 32767", LineIn("lblEV", "    Width = 209")},
    {"LabelWidthIntMin", ReplaceIn("lblEV", "    Width = 209\n", "    Width = -2147483648\n"),
     "'Width' must lie between 0 and 32767", LineIn("lblEV", "    Width = 209")},
    {"LabelWidthNineMillion", ReplaceIn("lblCom", "    Width = 209\n", "    Width = 9000000\n"),
     "'Width' must lie between 0 and 32767", LineIn("lblCom", "    Width = 209")},
    {"LabelHeightIntMax", ReplaceIn("lblUrl", "    Height = 17\n", "    Height = 2147483647\n"),
     "'Height' must lie between 0 and 32767", LineIn("lblUrl", "    Height = 17")},
    {"ItemHeightIntMax", ReplaceIn("LstAV", "    ItemHeight = 12\n", "    ItemHeight = 2147483647\n"),
     "'ItemHeight' must lie between 0 and 32767", LineIn("LstAV", "    ItemHeight = 12")},
    {"ClientWidthIntMax", Replace("  ClientWidth = 240\n", "  ClientWidth = 2147483647\n"),
     "'ClientWidth' must lie between 0 and 32767", LineOf("  ClientWidth = 240")},
    {"ListWidth40000", ReplaceIn("LstISO", "    Width = 65\n", "    Width = 40000\n"),
     "'Width' must lie between 0 and 32767", LineIn("LstISO", "    Width = 65")},
    {"ShadowMarginIntMax", ReplaceIn("lblEV", "    ShadowMargin = 1\n", "    ShadowMargin = 2147483647\n"),
     "'ShadowMargin' must lie between -32768 and 32767", LineIn("lblEV", "    ShadowMargin = 1")},
    {"KintouSpacingIntMin", ReplaceIn("lblCom", "    KintouSpacing = 10\n", "    KintouSpacing = -2147483648\n"),
     "'KintouSpacing' must lie between -32768 and 32767", LineIn("lblCom", "    KintouSpacing = 10")},
    // Within the bounds, wide as it is: a window.
    {"LabelWidth30000", ReplaceIn("lblEV", "    Width = 209\n", "    Width = 30000\n"), "", 0},
    // Other line breaks than LF: a window all the same, or an error that
    // names a line that is there.
    {"CarriageReturnLines", [](const QString& layout) { return QString(layout).replace(u'\n', u'\r'); }, "", 0},
    {"LineSeparatorLines", [](const QString& layout) { return QString(layout).replace(u'\n', QChar(0x2028)); },
     "", 0},
};

void PrintTo(const RegressionCase& c, std::ostream* os) { *os << c.name; }

class LayoutRegression : public ::testing::TestWithParam<RegressionCase> {};

TEST_P(LayoutRegression, GivesItsOwnError) {
    const RegressionCase& c = GetParam();
    const QString text = c.make(MainLayoutText());
    QString error;
    const std::unique_ptr<TfrmMain> form = CreateMainForm(text, &error);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(form) << error.toStdString();
    } else {
        // -1: the line of the last 'end', which closes the window's block
        const int line = c.line >= 0 ? c.line : int(text.trimmed().split(u'\n').size());
        EXPECT_FALSE(form);
        EXPECT_EQ(error, QStringLiteral("layout line %1: %2").arg(line).arg(c.message));
    }
    // and whatever it gives, it is what any layout must come to
    EXPECT_EQ(ReadAnyLayout(text), "");
}

INSTANTIATE_TEST_SUITE_P(Kept, LayoutRegression, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
