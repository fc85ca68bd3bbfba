// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include "platform/desktop/CommandLine.h"

namespace {

// Checks how a command line is read and which texts are produced for the user. Each table row goes
// through ReadCommandLine, and the resulting action, error text, platform and display are compared
// with the row. The later tests build a TProgramAbout and compare the version text and the help
// footer word for word, then repeat the footer and the errors with a translation function that
// turns its source into upper case. The case of the letters then shows which words were looked up
// and which were inserted afterwards.
struct LineCase {
    const char* name;
    QStringList arguments;  // after the program's name
    TCommandLine::TAction action;
    // Empty for a line read without error; Qt compares a null and an empty QString as equal, so
    // either one passes.
    QString error;
    QString platform, display;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, Reads) {
    const LineCase& c = GetParam();
    // The program's name has to come first: a plain word after it, such as photo.jpg, is reported
    // as an unexpected argument.
    const TCommandLine line = ReadCommandLine(QStringList{QStringLiteral("lumeno")} + c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.Error(), c.error);
    EXPECT_EQ(line.Platform, c.platform);
    EXPECT_EQ(line.Display, c.display);
}

using A = TCommandLine;
// Precedence does not follow order: -v -h gives help, and an unknown option turns even --help into
// an error. Messages quote the option with the dashes it was typed with but without its value, so
// -bogus=3 is reported as '-bogus'. A value after a space belongs to its option; otherwise xcb or
// fusion would count as an unexpected argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, A::caRun, "", "", ""},
        LineCase{"Help", {"--help"}, A::caHelp, "", "", ""},
        LineCase{"ShortHelp", {"-h"}, A::caHelp, "", "", ""},
        LineCase{"Version", {"--version"}, A::caVersion, "", "", ""},
        LineCase{"ShortVersion", {"-v"}, A::caVersion, "", "", ""},
        LineCase{"HelpWinsOverVersion", {"-v", "-h"}, A::caHelp, "", "", ""},
        // the toolkit's options, one dash or two, a value apart or after '='
        LineCase{"ToolkitOptions", {"-platform", "xcb", "-display", ":3", "-style", "fusion", "-reverse"},
                 A::caRun, "", "xcb", ":3"},
        LineCase{"ToolkitOptionsWithEquals", {"--platform=wayland", "-qwindowtitle=x"}, A::caRun, "", "wayland", ""},
        LineCase{"ToolkitOptionsWithVersion", {"-platform", "offscreen", "--version"}, A::caVersion, "", "offscreen",
                 ""},
        // whatever else there is, is an error, even beside --help
        LineCase{"UnknownLong", {"--bogus"}, A::caError, "unknown option '--bogus'", "", ""},
        LineCase{"UnknownSingleDash", {"-bogus=3"}, A::caError, "unknown option '-bogus'", "", ""},
        LineCase{"UnknownBesideHelp", {"--help", "-x"}, A::caError, "unknown option '-x'", "", ""},
        LineCase{"Argument", {"photo.jpg"}, A::caError, "unexpected argument 'photo.jpg'", "", ""},
        LineCase{"MissingValue", {"-platform"}, A::caError, "missing value after '-platform'", "", ""},
        LineCase{"ValueOfHelp", {"--help=yes"}, A::caError, "unexpected value after '--help'", "", ""},
        LineCase{"ValueOfAToolkitSwitch", {"-reverse=1"}, A::caError, "unexpected value after '-reverse'", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --version and the foot of --help as GNU programs write them: the version
// last on the first line, the copyright, licence and warranty lines, and
// where to report bugs and find the home page.
TEST(CommandLineTexts, VersionAndHelpFollowGnu) {
    const TProgramAbout about{QStringLiteral("Lumeno"), QStringLiteral("1.00"),
                              QStringLiteral("2026 The Lumeno developers"), QStringLiteral("https://example.org/bugs/"),
                              QStringLiteral("https://example.org/")};
    const QStringList version = VersionText(about).split(u'\n');
    // Five lines, each ended by a newline, split into six pieces with the last one empty. The
    // assertion also keeps the indexing below in range.
    ASSERT_EQ(version.size(), 6);
    EXPECT_EQ(version[0], "Lumeno 1.00");
    EXPECT_EQ(version[1], "Copyright (C) 2026 The Lumeno developers");
    EXPECT_EQ(version[2], "License: MIT <https://spdx.org/licenses/MIT.html>");
    EXPECT_EQ(version[3], "This is free software: you are free to change and redistribute it.");
    EXPECT_EQ(version[4], "There is NO WARRANTY, to the extent permitted by law.");
    EXPECT_EQ(version[5], "");
    EXPECT_EQ(HelpFooter(about), "Report bugs to: <https://example.org/bugs/>\n"
                                 "Lumeno home page: <https://example.org/>\n");
}

// The errors and the foot of --help are looked up in the user's language,
// the texts alone: what they name is put in after.
TEST(CommandLineTexts, LookedUpInTheUsersLanguage) {
    const TTranslate shouted = [](const char* context, const char* source) {
        // Only the context TCommandLine is answered; a text looked up under another one would come
        // back empty and fail the comparisons.
        return qstrcmp(context, "TCommandLine") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    };
    const TProgramAbout about{QStringLiteral("Lumeno"), QStringLiteral("1.00"), QStringLiteral("2026"),
                              QStringLiteral("https://example.org/bugs/"), QStringLiteral("https://example.org/")};
    EXPECT_EQ(HelpFooter(about, shouted), "REPORT BUGS TO: <https://example.org/bugs/>\n"
                                          "Lumeno HOME PAGE: <https://example.org/>\n");
    // One line for each of the four kinds of error; the quoted option or argument stays in lower
    // case, which shows that it did not go through the lookup.
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {{{"--bogus"}, "UNKNOWN OPTION '--bogus'"},
                 {{"photo.jpg"}, "UNEXPECTED ARGUMENT 'photo.jpg'"},
                 {{"-display"}, "MISSING VALUE AFTER '-display'"},
                 {{"-h=1"}, "UNEXPECTED VALUE AFTER '-h'"}};
    for (const auto& c : cases) {
        const TCommandLine line = ReadCommandLine(QStringList{QStringLiteral("lumeno")} + c.arguments);
        EXPECT_EQ(line.Error(shouted), c.error);
    }
    EXPECT_EQ(ReadCommandLine({QStringLiteral("lumeno")}).Error(shouted), QString());
}

}  // namespace
