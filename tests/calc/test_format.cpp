// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "calc/Extended.h"
#include "calc/Format.h"
#include "tests/calc/Tables.h"

namespace {

// One value with its expected text. It is kept as long double and converted to both number types,
// so a row tests the two with the same input.
struct FixedCase {
    long double value;
    int decimals;
    const char* separator;
    const char* text;
};

// Ties such as 2.5, -2.5 and 1.125 are exact in binary, so they really test the rule: 2.5 gives 3,
// where rounding to even would give 2. The sign is settled after rounding, so -0.4 with no
// decimals reads "0".
TEST(FormatFixed, RoundsHalfAwayFromZeroWithoutANegativeZero) {
    const FixedCase cases[] = {
        {0.25L, 1, ".", "0.3"},  {-0.25L, 1, ".", "-0.3"}, {-0.04L, 1, ".", "0.0"}, {-0.0L, 1, ".", "0.0"},
        {2.5L, 0, ".", "3"},     {-2.5L, 0, ".", "-3"},    {51200, 0, ".", "51200"}, {-0.4L, 0, ".", "0"},
        {5.6L, 1, ",", "5,6"},   {22, 1, ".", "22.0"},     {1.125L, 2, ".", "1.13"}, {0.07L, 2, ".", "0.07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(static_cast<Extended>(c.value), c.decimals, c.separator), c.text)
            << static_cast<double>(c.value) << " " << c.decimals;
        EXPECT_EQ(FormatFixed(SoftExtended(c.value), c.decimals, c.separator), c.text)
            << static_cast<double>(c.value) << " " << c.decimals;
    }
}

// The odd separator "SEP" would be obvious in the text if it were written without decimals to
// follow it.
TEST(FormatFixed, WholeNumbersNeedNoSeparator) {
    EXPECT_EQ(FormatFixed(SoftExtended(8000), 0), "8000");
    EXPECT_EQ(FormatFixed(SoftExtended(8000), 0, "SEP"), "8000");
}

// One entry of a list. The separator matters for apertures alone; the other tables ignore it.
struct ListCase {
    const char* name;
    int table;  // 0 TV, 1 AV, 2 ISO
    int index;
    const char* separator;
    const char* text;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListTexts : public ::testing::TestWithParam<ListCase> {};

// Builds both table sets, formats the same entry from each and holds both to one literal text, so
// an error shared by the two types is caught too.
TEST_P(ListTexts, MatchTheFigures) {
    const ListCase& c = GetParam();
    const auto native = Filled<Extended>();
    const auto soft = Filled<SoftExtended>();
    std::string a, b;
    switch (c.table) {
        case 0: a = TvListText(native.Tv[c.index]); b = TvListText(soft.Tv[c.index]); break;
        // Apertures are the one list shown with a decimal, so just this formatter takes a
        // separator.
        case 1:
            a = AvListText(native.Av[c.index], c.separator);
            b = AvListText(soft.Av[c.index], c.separator);
            break;
        default: a = IsoListText(native.Iso[c.index]); b = IsoListText(soft.Iso[c.index]); break;
    }
    EXPECT_EQ(a, c.text);
    EXPECT_EQ(b, c.text);
}

// Covers the ends of each list and the default entries. F4.0 shows that a whole aperture keeps its
// decimal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListTexts,
    ::testing::Values(ListCase{"TvFirst", 0, 0, ".", "1/1"}, ListCase{"TvDefault", 0, 27, ".", "1/500"},
                      ListCase{"TvLast", 0, 43, ".", "1/8000"}, ListCase{"AvFirst", 1, 0, ".", "F1.4"},
                      ListCase{"AvWholeKeepsDecimal", 1, 11, ".", "F4.0"},
                      ListCase{"AvDefault", 1, 14, ".", "F5.6"}, ListCase{"AvLast", 1, 29, ".", "F22.0"},
                      ListCase{"AvComma", 1, 14, ",", "F5,6"}, ListCase{"AvCommaWhole", 1, 29, ",", "F22,0"},
                      ListCase{"IsoFirst", 2, 0, ".", "51200"}, ListCase{"IsoHundred", 2, 36, ".", "100"},
                      ListCase{"IsoLast", 2, 37, ".", "80"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
