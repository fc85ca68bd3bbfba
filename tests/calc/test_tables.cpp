// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/EvTables.h"
#include "calc/Format.h"
#include "tests/calc/ExtendedBits.h"
#include "tests/calc/Tables.h"

namespace {

// Both figures are decimal text, so that the expected bits come from NearestFromDecimal and not
// from a floating-point literal already rounded by the compiler.
struct Figure {
    // For a shutter speed this is the denominator: "5" stands for 1/5 s.
    const char* value;
    const char* ev;
};

// The tables as printed for photographers, independent of how the library
// stores them.
const std::vector<Figure> kTv = {
    {"1", "0.0"},      {"2", "1.0"},      {"4", "2.0"},      {"5", "2.3"},      {"6", "2.5"},
    {"8", "3.0"},      {"10", "3.5"},     {"13", "3.7"},     {"15", "4.0"},     {"20", "4.5"},
    {"25", "4.7"},     {"30", "5.0"},     {"40", "5.3"},     {"45", "5.5"},     {"50", "5.7"},
    {"60", "6.0"},     {"80", "6.3"},     {"90", "6.5"},     {"100", "6.7"},    {"125", "7.0"},
    {"160", "7.3"},    {"180", "7.5"},    {"200", "7.7"},    {"250", "8.0"},    {"320", "8.3"},
    {"350", "8.5"},    {"400", "8.7"},    {"500", "9.0"},    {"640", "9.3"},    {"750", "9.5"},
    {"800", "9.7"},    {"1000", "10.0"},  {"1250", "10.3"},  {"1500", "10.5"},  {"1600", "10.7"},
    {"2000", "11.0"},  {"2500", "11.3"},  {"3000", "11.5"},  {"3200", "11.7"},  {"4000", "12.0"},
    {"5000", "12.3"},  {"6000", "12.5"},  {"6400", "12.7"},  {"8000", "13.0"},
};
// Kept with one decimal, as in "2.0", because the list texts are compared with these strings as
// well. Order matters in all three tables: the tests below pick entries by index.
const std::vector<Figure> kAv = {
    {"1.4", "1.0"},  {"1.7", "1.5"},  {"1.8", "1.7"},  {"1.9", "1.8"},  {"2.0", "2.0"},
    {"2.2", "2.3"},  {"2.4", "2.5"},  {"2.5", "2.7"},  {"2.8", "3.0"},  {"3.2", "3.3"},
    {"3.5", "3.5"},  {"4.0", "4.0"},  {"4.5", "4.5"},  {"5.0", "4.7"},  {"5.6", "5.0"},
    {"6.3", "5.3"},  {"6.7", "5.5"},  {"7.1", "5.7"},  {"8.0", "6.0"},  {"9.0", "6.3"},
    {"9.5", "6.5"},  {"10.0", "6.7"}, {"11.0", "7.0"}, {"13.0", "7.5"}, {"14.0", "7.7"},
    {"16.0", "8.0"}, {"18.0", "8.3"}, {"19.0", "8.5"}, {"20.0", "8.7"}, {"22.0", "9.0"},
};
// From the fastest film speed to the slowest, so the EVs rise from -9.0; ISO 100 is entry 36 and
// ISO 80 entry 37.
const std::vector<Figure> kIso = {
    {"51200", "-9.0"}, {"40000", "-8.7"}, {"36000", "-8.5"}, {"32000", "-8.3"}, {"25600", "-8.0"},
    {"20000", "-7.7"}, {"18000", "-7.5"}, {"16000", "-7.3"}, {"12800", "-7.0"}, {"10000", "-6.7"},
    {"9000", "-6.5"},  {"8000", "-6.3"},  {"6400", "-6.0"},  {"5000", "-5.7"},  {"4500", "-5.5"},
    {"4000", "-5.3"},  {"3200", "-5.0"},  {"2500", "-4.7"},  {"2200", "-4.5"},  {"2000", "-4.3"},
    {"1600", "-4.0"},  {"1250", "-3.7"},  {"1100", "-3.5"},  {"1000", "-3.3"},  {"800", "-3.0"},
    {"640", "-2.7"},   {"560", "-2.5"},   {"500", "-2.3"},   {"400", "-2.0"},   {"320", "-1.7"},
    {"280", "-1.5"},   {"250", "-1.3"},   {"200", "-1.0"},   {"160", "-0.7"},   {"140", "-0.5"},
    {"125", "-0.3"},   {"100", "0.0"},    {"80", "0.3"},
};

// The global tables through the same interface as the generic ones.
EvTablesT<Extended> Globals() {
    // Fills the global arrays before they are copied. The result is a snapshot, which a later
    // refill cannot change.
    SetEvTables();
    EvTablesT<Extended> t;
    std::copy(std::begin(TvTable), std::end(TvTable), t.Tv.begin());
    std::copy(std::begin(AvTable), std::end(AvTable), t.Av.begin());
    std::copy(std::begin(IsoTable), std::end(IsoTable), t.Iso.begin());
    return t;
}

// Compares a table of either number type with its printed figures, bit by bit: a stored value one
// unit off in the last place fails, though it would print the same.
template <class T, std::size_t N>
void CheckEntries(const std::array<TEvItemT<T>, N>& table, const std::vector<Figure>& expected,
                  const char* name) {
    // A wrong size is reported without stopping, and the loop's double bound then keeps it within
    // both lists.
    EXPECT_EQ(N, expected.size()) << name;
    for (std::size_t i = 0; i < N && i < expected.size(); ++i) {
        const ExtBits wantValue = NearestFromDecimal(expected[i].value);
        const ExtBits wantEv = NearestFromDecimal(expected[i].ev);
        EXPECT_EQ(Decompose(table[i].Value), wantValue)
            << name << "[" << i << "].Value " << ToString(Decompose(table[i].Value)) << " vs "
            << ToString(wantValue) << " (" << expected[i].value << ")";
        EXPECT_EQ(Decompose(table[i].Ev), wantEv)
            << name << "[" << i << "].Ev " << ToString(Decompose(table[i].Ev)) << " vs "
            << ToString(wantEv) << " (" << expected[i].ev << ")";
    }
}

// Each check runs once with the native type and once with the software
// type; a generic lambda receives a value of the type under test.
enum class Kind { Native, Software };

class TablesOfEachType : public ::testing::TestWithParam<Kind> {
protected:
    // Turns the run-time parameter into a compile-time type: check is instantiated for both types,
    // and the parameter picks which one is called.
    template <class F>
    void ForType(F&& check) {
        if (GetParam() == Kind::Software) return check(SoftExtended{});
        // GTEST_SKIP returns from here, so check is not called. Otherwise the native run would
        // only repeat the software one.
        if (!LUMENO_NATIVE_EXTENDED) GTEST_SKIP() << "long double is not the 80-bit format here; Extended is the software type";
        check(Extended{});
    }
};

TEST_P(TablesOfEachType, EveryStoredNumberIsTheNearestExtendedValue) {
    // Only the type of zero is used; its value plays no part.
    ForType([](auto zero) {
        const auto t = Filled<decltype(zero)>();
        CheckEntries(t.Tv, kTv, "TvTable");
        CheckEntries(t.Av, kAv, "AvTable");
        CheckEntries(t.Iso, kIso, "IsoTable");
    });
}

TEST_P(TablesOfEachType, PointThreeHasTheExpectedBitsAndThirdsAddExactly) {
    ForType([](auto zero) {
        const auto t = Filled<decltype(zero)>();
        // Entry 37 is ISO 80, whose EV is 0.3.
        const ExtBits pointThree = Decompose(t.Iso[37].Ev);
        EXPECT_FALSE(pointThree.negative);
        // 0.3 is 1.2 × 2^-2. The significand of 1.2 is an endless row of hexadecimal 9s after the
        // first, so rounding to 64 bits lifts the last digit from 9 to A.
        EXPECT_EQ(pointThree.significand, 0x999999999999999AULL);
        EXPECT_EQ(pointThree.exponent, -2);
        // stored 2.3 (1/5 s) + stored 1.0 (1/2 s) == stored 3.3 (F3.2)
        const decltype(zero) sum = t.Tv[3].Ev + t.Tv[1].Ev;
        // Exact equality is meant. 2.3 and 3.3 both lie between 2 and 4, where the stored numbers
        // have the same spacing, so adding 1 to the nearest 2.3 gives precisely the nearest 3.3.
        EXPECT_TRUE(sum == t.Av[9].Ev);
    });
}

TEST_P(TablesOfEachType, IsoHundredIsPositiveZeroAndEightyTheOnlyPositiveIso) {
    ForType([](auto zero) {
        using std::signbit;
        const auto t = Filled<decltype(zero)>();
        EXPECT_TRUE(t.Iso[36].Ev == 0);
        // Needed besides the test above, since negative zero also equals 0.
        EXPECT_FALSE(signbit(t.Iso[36].Ev));
        // Holds for each entry both ways: ISO 80 must be above zero, and the others must not be.
        for (int k = 0; k < IsoCount; ++k) EXPECT_EQ(t.Iso[k].Ev > 0, k == 37) << k;
    });
}

// Names the runs Native and Software in the test output instead of by number.
INSTANTIATE_TEST_SUITE_P(Tables, TablesOfEachType, ::testing::Values(Kind::Native, Kind::Software),
                         [](const auto& info) { return info.param == Kind::Native ? "Native" : "Software"; });

TEST(Tables, GlobalTablesHoldTheFiguresAndRefillIdentically) {
    // Both snapshots are taken before any check, so the second comes from filling tables that were
    // already full. Filling must therefore not depend on what the arrays held.
    const auto first = Globals();
    const auto second = Globals();
    for (int i = 0; i < TvCount; ++i) EXPECT_EQ(Decompose(first.Tv[i].Ev), Decompose(second.Tv[i].Ev));
    CheckEntries(first.Tv, kTv, "TvTable");
    CheckEntries(first.Av, kAv, "AvTable");
    CheckEntries(first.Iso, kIso, "IsoTable");
}

TEST(ListTexts, EveryEntryMatchesItsFigure) {
    const auto t = Filled<Extended>();
    // Ties the displayed text to the same figures as the bits: entry 3 is "1/5", and an aperture
    // keeps its decimal, as in "F2.0".
    for (int i = 0; i < TvCount; ++i) EXPECT_EQ(TvListText(t.Tv[i]), std::string("1/") + kTv[i].value);
    for (int i = 0; i < AvCount; ++i) EXPECT_EQ(AvListText(t.Av[i], "."), std::string("F") + kAv[i].value);
    for (int i = 0; i < IsoCount; ++i) EXPECT_EQ(IsoListText(t.Iso[i]), kIso[i].value);
}

}  // namespace
