// SPDX-License-Identifier: MIT
// Targets to find settings for: the scenes' exposure values, a meter's
// reading, and the light an exposure value stands for.
//
// The expected figures were worked out apart from this code, with exact
// fractions and whole numbers: a light's EV x = log2(r) is within a sixth
// of a stop of a sum of s tenths when 2^(3s-5) <= r^30 <= 2^(3s+5), and
// the readings near those edges were found with 80-digit decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/Exposure.h"
#include "calc/Targets.h"

void PrintTo(const TTargetEv& t, std::ostream* os) {
    *os << "sums " << t.Lo << ".." << t.Hi << " tenths, at " << t.Twentieths << (t.Exact ? "" : "+") << "/20";
}

void PrintTo(const TLightReading& r, std::ostream* os) {
    static const char* const kinds[] = {"lux", "cd/m2", "EV"};
    *os << (r.Negative ? "-" : "") << r.Digits << "e-" << r.Decimals << " " << kinds[r.Kind];
}

namespace {

// Every scene, darkest first, with the EV its band targets in halves.
TEST(SceneTargets, TheMiddleOfEachBandAndOfTheStepBeyondAnOpenOne) {
    const struct {
        const char* scene;
        int halves;
    } expected[] = {
        {"超暗いシーン", 1},                 // less than 1: the step from 0 to 1
        {"暗い夜景", 4},                     // 1 to 3
        {"夜景・暗いバーやレストラン", 8},   // 3 to 5
        {"明るい夜景・夜間の家庭室内", 12},  // 5 to 7
        {"夕景・通常の舞台", 15},            // 7 to 8
        {"夕景・室内スポーツ", 17},
        {"明るい舞台・ナイター", 19},
        {"ナイター", 21},
        {"暗い曇り", 23},
        {"曇り・日陰", 25},
        {"明るい曇り", 27},
        {"晴れ", 29},  // 14 to 15: EV 14.5
        {"快晴", 31},
        {"快晴時の海・山・雪景色", 33},
        {"超明るいシーン", 35},  // 17 and more: the step from 17 to 18
    };
    ASSERT_EQ(std::size(expected), std::size_t(SceneCount));
    const auto captions = AllSceneCaptions();
    for (int i = 0; i < SceneCount; ++i) {
        SCOPED_TRACE(expected[i].scene);
        EXPECT_EQ(std::string(captions[std::size_t(i)]), expected[i].scene);
        EXPECT_EQ(SceneTargetHalves(i), expected[i].halves);
        // The target's own band is the scene: its description is the scene's.
        EXPECT_EQ(SceneCaption(expected[i].halves / 2.0L), expected[i].scene);
        const TTargetEv t = SceneTargetEv(i);
        EXPECT_EQ(t.ShownTenths(), expected[i].halves * 5);
        EXPECT_TRUE(t.Exact);
        EXPECT_EQ(t.Twentieths, expected[i].halves * 10);
    }
}

// A sum of s tenths is within a sixth of a stop of n/2 when
// |3s - 15n| <= 5: never on the edge, since 3 divides neither side's
// difference from 5.
TEST(SceneTargets, SumsWithinASixthOfAStop) {
    for (int halves = -40; halves <= 60; ++halves) {
        const TTargetEv t = RationalTargetEv(halves, 2);
        for (int s = -200; s <= 400; ++s) {
            const int d = 3 * s - 15 * halves;
            ASSERT_EQ(t.Within(s), d >= -5 && d <= 5) << halves << " " << s;
        }
    }
    const TTargetEv hare = SceneTargetEv(11);
    EXPECT_EQ((std::pair{hare.Lo, hare.Hi}), (std::pair{144, 146}));
    const TTargetEv darkest = SceneTargetEv(0);
    EXPECT_EQ((std::pair{darkest.Lo, darkest.Hi}), (std::pair{4, 6}));
}

// What a photographer types, with what it reads as.
struct ReadingCase {
    const char* text;
    const char* separator;
    TLightProblem problem;
    TLightReading reading;
};

constexpr TLightReading Lux(std::uint64_t digits, int decimals = 0) {
    return {TLightReading::lkIlluminance, false, digits, decimals};
}
constexpr TLightReading Nits(std::uint64_t digits, int decimals = 0) {
    return {TLightReading::lkLuminance, false, digits, decimals};
}
constexpr TLightReading Ev(std::uint64_t digits, int decimals = 0, bool negative = false) {
    return {TLightReading::lkEv, negative, digits, decimals};
}
constexpr TLightProblem kReadable = TLightProblem::lpNone;

TEST(LightReading, ReadsIlluminanceLuminanceAndEv) {
    const ReadingCase cases[] = {
        {"2000 lux", ".", kReadable, Lux(2000)},
        {"2000 lx", ".", kReadable, Lux(2000)},
        {"2000lux", ".", kReadable, Lux(2000)},
        {"  2000 LUX ", ".", kReadable, Lux(2000)},
        {"40960 Lux", ".", kReadable, Lux(40960)},
        {"0.5 lx", ".", kReadable, Lux(5, 1)},
        {"250 cd/m2", ".", kReadable, Nits(250)},
        {"250 cd/m²", ".", kReadable, Nits(250)},
        {"250 nit", ".", kReadable, Nits(250)},
        {"250 nits", ".", kReadable, Nits(250)},
        {"2048 CD/M2", ".", kReadable, Nits(2048)},
        {"EV 11", ".", kReadable, Ev(11)},
        {"ev11", ".", kReadable, Ev(11)},
        {"11 EV", ".", kReadable, Ev(11)},
        {"11.3", ".", kReadable, Ev(113, 1)},
        {"11.30", ".", kReadable, Ev(113, 1)},
        {"011.3", ".", kReadable, Ev(113, 1)},
        {"0", ".", kReadable, Ev(0)},
        {"-0", ".", kReadable, Ev(0)},
        {"EV -2.5", ".", kReadable, Ev(25, 1, true)},
        {"−3", ".", kReadable, Ev(3, 0, true)},  // the minus sign
        {"+3", ".", kReadable, Ev(3)},
        {"EV 100", ".", kReadable, Ev(100)},
        {"EV -100.0", ".", kReadable, Ev(100, 0, true)},
        {"0.000000000000000001 lux", ".", kReadable, Lux(1, 18)},
        {"999999999999999999 lux", ".", kReadable, Lux(999999999999999999u)},
        {"1985.46529514718031 lux", ".", kReadable, Lux(198546529514718031u, 14)},
        // Grouped in threes where the decimal separator is a point.
        {"40,960 lux", ".", kReadable, Lux(40960)},
        {"1,000,000.5 lux", ".", kReadable, Lux(10000005, 1)},
        {"4,0960 lux", ".", TLightProblem::lpSeparator, {}},
        {"40,96 lux", ".", TLightProblem::lpSeparator, {}},
        {",960 lux", ".", TLightProblem::lpSeparator, {}},
        {"2000.5,0 lux", ".", TLightProblem::lpSeparator, {}},
        // Where it is a comma, that marks the decimals and nothing groups.
        {"2000,5 lux", ",", kReadable, Lux(20005, 1)},
        {"11,3", ",", kReadable, Ev(113, 1)},
        {"2,000 lux", ",", kReadable, Lux(2)},
        {"2.000 lux", ",", TLightProblem::lpSeparator, {}},
        {"11.3", ",", TLightProblem::lpSeparator, {}},
        {"2000 lux", ",", kReadable, Lux(2000)},
        // Refused.
        {"", ".", TLightProblem::lpEmpty, {}},
        {"   ", ".", TLightProblem::lpEmpty, {}},
        {"lux", ".", TLightProblem::lpUnreadable, {}},
        {"EV", ".", TLightProblem::lpUnreadable, {}},
        {"bright", ".", TLightProblem::lpUnreadable, {}},
        {"2000 lumen", ".", TLightProblem::lpUnreadable, {}},
        {"2 000 lux", ".", TLightProblem::lpUnreadable, {}},
        {"2000.", ".", TLightProblem::lpUnreadable, {}},
        {".5 lux", ".", TLightProblem::lpUnreadable, {}},
        {"1e5 lux", ".", TLightProblem::lpUnreadable, {}},
        {"EV 11 lux", ".", TLightProblem::lpUnreadable, {}},
        {"--3", ".", TLightProblem::lpUnreadable, {}},
        {"0 lux", ".", TLightProblem::lpNotPositive, {}},
        {"0.00 cd/m2", ".", TLightProblem::lpNotPositive, {}},
        {"-5 lux", ".", TLightProblem::lpNotPositive, {}},
        {"1000000000000000000 lux", ".", TLightProblem::lpTooManyDigits, {}},
        {"0.0000000000000000001 lux", ".", TLightProblem::lpTooManyDigits, {}},
        {"1985.465295147180315 lux", ".", TLightProblem::lpTooManyDigits, {}},
        {"EV 100.1", ".", TLightProblem::lpEvOutOfRange, {}},
        {"EV -101", ".", TLightProblem::lpEvOutOfRange, {}},
        {"1000", ".", TLightProblem::lpEvOutOfRange, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.separator);
        const TLightRead r = ReadLight(c.text, c.separator);
        EXPECT_EQ(r.Problem, c.problem);
        if (c.problem == kReadable) {
            EXPECT_EQ(r.Reading, c.reading);
        }
    }
}

// A reading's EV at ISO 100: what the sums within a sixth of a stop are,
// and how it is shown.
struct TargetCase {
    const char* text;
    TMeterConstants constants;
    int shownTenths;
    int lo, hi;
};

constexpr TMeterConstants kDefault{};

TEST(LightReading, TurnsIntoAnEvByTheConstants) {
    const TargetCase cases[] = {
        // The defaults: E = 2.5 × 2^EV lux, L = 0.125 × 2^EV cd/m².
        {"40960 lux", kDefault, 140, 139, 141},
        {"2048 cd/m2", kDefault, 140, 139, 141},
        {"2000 lux", kDefault, 96, 95, 98},  // log2(800) = 9.64
        {"2.5 lux", kDefault, 0, -1, 1},
        {"0.125 nit", kDefault, 0, -1, 1},
        // Other constants: C 320 and 340, K 14.
        {"40960 lux", {320, 125}, 136, 135, 138},  // log2(12800) = 13.64
        {"40960 lux", {340, 125}, 136, 134, 137},  // log2(12047) = 13.56
        {"2048 cd/m2", {320, 140}, 138, 137, 140},  // log2(14628.6) = 13.84
        {"2048 cd/m2", {250, 140}, 138, 137, 140},
        // A typed EV is itself.
        {"EV 11", kDefault, 110, 109, 111},
        {"11.3", {340, 140}, 113, 112, 114},
        {"EV -2.5", kDefault, -25, -26, -24},
        {"11.25", kDefault, 113, 111, 114},  // half-way: away from zero
        {"-11.25", kDefault, -113, -114, -111},
        // Just either side of an edge: the sum of 9.8 is within a sixth of
        // a stop from 2.5 × 2^(289/30) = 1985.465295147180315... lux on;
        // 9.4 up to 2.5 × 2^(287/30) = 1895.804866926802235... lux.
        {"1985.46529514718031 lux", kDefault, 96, 95, 97},
        {"1985.46529514718032 lux", kDefault, 96, 95, 98},
        {"1895.80486692680223 lux", kDefault, 96, 94, 97},
        {"1895.80486692680224 lux", kDefault, 96, 95, 97},
        // ...and of a half-way point of the shown figure, 2.5 × 2^9.65.
        {"2008.53529061568188 lux", kDefault, 96, 95, 98},
        {"2008.53529061568189 lux", kDefault, 97, 95, 98},
        // The same in typed EVs, 289/30 = 9.6333...
        {"EV 9.63333333333333333", kDefault, 96, 95, 97},
        {"EV 9.63333333333333334", kDefault, 96, 95, 98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " C " + std::to_string(c.constants.C) + " K " +
                     std::to_string(c.constants.KTenths));
        const TLightRead r = ReadLight(c.text, ".");
        ASSERT_EQ(r.Problem, kReadable);
        const TTargetEv t = TargetOfReading(r.Reading, c.constants);
        EXPECT_EQ(t.ShownTenths(), c.shownTenths) << ::testing::PrintToString(t);
        EXPECT_EQ((std::pair{t.Lo, t.Hi}), (std::pair{c.lo, c.hi})) << ::testing::PrintToString(t);
    }
}

TEST(LightReading, TheDefaultConstantsAreIso2720s) {
    const TMeterConstants constants;
    EXPECT_EQ(constants.C, 250);
    EXPECT_EQ(constants.KTenths, 125);
    EXPECT_EQ(kIncidentConstants[0], 250);
    EXPECT_EQ(kReflectedConstantTenths[0], 125);
}

// Where a target lies among the twentieths: exactly on one only where it
// is rational.
TEST(LightReading, ExactOnlyWhereRational) {
    const auto target = [](const char* text) { return TargetOfReading(ReadLight(text, ".").Reading, kDefault); };
    EXPECT_TRUE(target("40960 lux").Exact);
    EXPECT_EQ(target("40960 lux").Twentieths, 280);
    EXPECT_FALSE(target("2000 lux").Exact);
    EXPECT_EQ(target("2000 lux").Twentieths, 192);  // 9.6439 is 192.88 / 20
    EXPECT_EQ(target("2000 lux").CompareTwentieths(192), 1);
    EXPECT_EQ(target("2000 lux").CompareTwentieths(193), -1);
    EXPECT_EQ(target("40960 lux").CompareTwentieths(280), 0);
    EXPECT_TRUE(target("EV 1.25").Exact);
    EXPECT_EQ(target("EV 1.25").CompareTwentieths(25), 0);
    EXPECT_EQ(target("EV -0.03").Twentieths, -1);
}

// The light an exposure stands for, to two significant figures, halves up.
TEST(LightOfAnEv, TwoSignificantFigures) {
    const struct {
        int evTenths;
        TMeterConstants constants;
        const char* lux;
        const char* nits;
    } cases[] = {
        {140, kDefault, "41000", "2000"},  // 40960 lux, 2048 cd/m²
        {96, kDefault, "1900", "97"},       // 1939.9, 97.0
        {0, kDefault, "2.5", "0.13"},       // 0.125 exactly: half-way, up
        {-10, kDefault, "1.3", "0.063"},    // 1.25 and 0.0625 exactly
        {-80, kDefault, "0.0098", "0.00049"},
        {223, kDefault, "13000000", "650000"},
        {20, kDefault, "10", "0.50"},
        {90, kDefault, "1300", "64"},  // 1280, 64
        {140, {320, 140}, "52000", "2300"},
        {140, {340, 125}, "56000", "2000"},
        {-70, {320, 125}, "0.025", "0.00098"},  // 0.025 exactly, 0.0009765625
        {23, kDefault, "12", "0.62"},           // 12.31, 0.6156
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.evTenths);
        EXPECT_EQ(TwoFiguresText(IlluminanceOf(c.evTenths, c.constants), "."), c.lux);
        EXPECT_EQ(TwoFiguresText(LuminanceOf(c.evTenths, c.constants), "."), c.nits);
    }
    EXPECT_EQ(IlluminanceOf(140, kDefault), (TTwoFigures{41, 3}));
    EXPECT_EQ(TwoFiguresText({13, -1}, ","), "1,3");
    EXPECT_EQ(TwoFiguresText({63, -3}, ","), "0,063");
}

// Every EV the lists give and more, with every pair of constants: two
// figures from 10 to 99, within half a unit of the last of the light, and
// as near as any other two figures.
TEST(LightOfAnEv, EveryEvWithEveryConstant) {
    for (int c : kIncidentConstants)
        for (int k : kReflectedConstantTenths)
            for (int tenths = -150; tenths <= 300; ++tenths) {
                const TMeterConstants constants{c, k};
                const struct {
                    TTwoFigures n;
                    long double value;
                } lights[] = {{IlluminanceOf(tenths, constants), c / 100.0L * std::exp2(tenths / 10.0L)},
                              {LuminanceOf(tenths, constants), k / 1000.0L * std::exp2(tenths / 10.0L)}};
                for (const auto& l : lights) {
                    SCOPED_TRACE(std::to_string(tenths) + " " + std::to_string(c) + " " + std::to_string(k));
                    ASSERT_GE(l.n.Mantissa, 10);
                    ASSERT_LE(l.n.Mantissa, 99);
                    const long double unit = std::pow(10.0L, l.n.Exponent);
                    EXPECT_LE(std::fabs(l.value - l.n.Mantissa * unit), unit * 0.5000001L);
                    // Not 10 × 10^e for a light that 99 × 10^(e-1) is nearer.
                    if (l.n.Mantissa == 10) {
                        EXPECT_GE(l.value, 9.9499999L * unit);
                    }
                }
            }
}

TEST(LightOfAnEv, TenthsAsOneDecimal) {
    EXPECT_EQ(TenthsText(140, "."), "14.0");
    EXPECT_EQ(TenthsText(-5, "."), "-0.5");
    EXPECT_EQ(TenthsText(0, ","), "0,0");
    EXPECT_EQ(TenthsText(-80, "."), "-8.0");
}

}  // namespace
