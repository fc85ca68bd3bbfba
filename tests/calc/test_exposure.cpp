// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Exposure.h"
#include "tests/calc/ExtendedBits.h"

namespace {

// Hands out one filled table set per arithmetic type. The static is built on the first call for a
// given T and then shared by the tests, so the sweeps over many combinations fill it once. Callers
// get a const reference and must not expect a fresh copy.
template <class T>
const EvTablesT<T>& Tables() {
    // The lambda fills a local object and returns it, which lets the static itself be const
    // although FillEvTables writes through a reference.
    static const EvTablesT<T> t = [] {
        EvTablesT<T> r;
        FillEvTables(r);
        return r;
    }();
    return t;
}

// One combination of list indices with the texts and the exact sum it must give. The captions
// alone can't tell a sum of 14 from one a single bit below it, so threshold and offsetPow2 pin the
// bits as well.
struct Case {
    const char* name;
    int tv, av, iso;
    const char* ev;
    const char* scene;
    int threshold;     // a band limit the sum is compared with
    // Three readings by sign: 0 asks for equality, a negative value for that exact shortfall, and
    // a positive one, 1000 in the rows below, just for a sum above the threshold.
    int offsetPow2;    // sum - threshold == -2^offsetPow2, or 0 for "equal"
};

// Indices: TV 1/1=0, 1/4=2, 1/125=19, 1/180=21, 1/250=23, 1/500=27, 1/8000=43;
// AV F1.4=0, F1.7=1, F2.0=4, F3.2=9, F5.0=13, F5.6=14, F8.0=18, F18.0=26, F22.0=29;
// ISO 51200=0, 32000=3, 2000=19, 1250=21, 1000=23, 400=28, 200=32, 100=36, 80=37.
const Case kCases[] = {
    {"Default", 27, 14, 36, "EV 14.0", "晴れ", 14, 0},
    {"Lowest", 0, 0, 0, "EV -8.0", "超暗いシーン", -8, 0},
    {"Highest", 43, 29, 37, "EV 22.3", "超明るいシーン", 17, 1000},
    {"ZeroSum", 0, 4, 28, "EV 0.0", "超暗いシーン", 0, 0},
    {"OrderMakesExactlyOne", 2, 9, 19, "EV 1.0", "暗い夜景", 1, 0},
    {"JustBelowOne", 0, 13, 21, "EV 1.0", "超暗いシーン", 1, -62},
    {"JustBelowEight", 23, 26, 3, "EV 8.0", "夕景・通常の舞台", 8, -60},
    {"JustBelowFourteen", 27, 26, 23, "EV 14.0", "明るい曇り", 14, -60},
    {"ExactlyFourteen", 23, 18, 36, "EV 14.0", "晴れ", 14, 0},
    {"BetweenSevenAndEight", 19, 1, 32, "EV 7.5", "夕景・通常の舞台", 7, 1000},
    {"BetweenEightAndNine", 21, 0, 36, "EV 8.5", "夕景・室内スポーツ", 8, 1000},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Runs one row in the arithmetic of T. The caption rounds to a decimal while the scene is chosen
// from the unrounded sum, so the two may seem to disagree: 1 - 2^-62 reads "EV 1.0" but still gets
// the scene below 1.
template <class T>
void CheckCase(const Case& c) {
    using std::ldexp;
    const T sum = ExposureSumOf(Tables<T>(), c.tv, c.av, c.iso);
    EXPECT_EQ(EvCaption(sum, "."), c.ev);
    EXPECT_EQ(SceneCaption(sum), c.scene);
    const T diff = sum - T(c.threshold);  // exact: both are close
    if (c.offsetPow2 == 0) {
        EXPECT_TRUE(diff == 0) << "sum differs from " << c.threshold;
    } else if (c.offsetPow2 < 0) {
        // With a 64-bit significand, neighbouring values just below 14 are 2^-60 apart, so that
        // row is off by one last place; below 8 it is two, below 1 four. A double could not hold
        // these differences. The unqualified ldexp lets argument lookup find an overload for T
        // beside std::ldexp.
        EXPECT_TRUE(diff == -ldexp(T(1), c.offsetPow2)) << "sum is not " << c.threshold << " - 2^" << c.offsetPow2;
    } else {
        EXPECT_TRUE(diff > 0);
    }
}

// Carries no state; it exists so that the same rows can drive both tests below.
class Cases : public ::testing::TestWithParam<Case> {};

TEST_P(Cases, Software) { CheckCase<SoftExtended>(GetParam()); }

TEST_P(Cases, Native) {
    // A run-time test, so CheckCase<Extended> must compile on every platform, also where it is
    // skipped. Without the skip the software type would be checked twice under two names.
    if (!LUMENO_NATIVE_EXTENDED) GTEST_SKIP() << "long double is not the 80-bit format here; Extended is the software type";
    CheckCase<Extended>(GetParam());
}

// The row's name becomes the end of the test name, as in Exposure/Cases.Software/Default. It must
// therefore be unique among the rows and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exposure, Cases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exposure, AdditionOrderDecidesTheBandAtOne) {
    // Adding aperture and ISO first falls just short of 1.
    const auto& t = Tables<SoftExtended>();
    // The parentheses are the point of the test: floating-point addition is not associative, and
    // each grouping rounds at different steps.
    const SoftExtended wrongOrder = t.Tv[2].Ev + (t.Av[9].Ev + t.Iso[19].Ev);
    EXPECT_TRUE(wrongOrder < 1);
    EXPECT_EQ(SceneCaption(wrongOrder), "超暗いシーン");
    // The same three entries land one band higher here. Regrouping the sum inside ExposureSumOf
    // would change the scene for this combination.
    EXPECT_EQ(SceneCaption(ExposureSumOf(t, 2, 9, 19)), "暗い夜景");
}

TEST(Exposure, GlobalSumUsesTheFilledTables) {
    // ExposureSum takes no table argument and reads the shared tables, so they have to be filled
    // before the first call.
    SetEvTables();
    const Extended sum = ExposureSum(27, 14, 36);
    EXPECT_TRUE(sum == 14);
    EXPECT_EQ(EvCaption(sum, ","), "EV 14,0");
    // Compares the decomposed numbers, not a rounded text. This combination lies 2^-62 below 1, so
    // a shared table that differed in a last bit could show up here.
    EXPECT_EQ(Decompose(ExposureSum(0, 13, 21)), Decompose(ExposureSumOf(Tables<Extended>(), 0, 13, 21)));
}

struct CaptionCase {
    long double value;
    const char* separator;
    const char* text;
};

// Pins rounding and sign. 0.25 is exact in binary, hence a true tie, and goes away from zero to
// 0.3; -0.04 rounds to zero and must lose its minus, while -0.3 keeps it. The "·" row needs a
// separator of more than one byte in UTF-8.
TEST(Exposure, EvCaptionFormatting) {
    const CaptionCase cases[] = {
        {14.0L, ".", "EV 14.0"}, {14.0L, ",", "EV 14,0"}, {-8.0L, ".", "EV -8.0"}, {0.0L, ".", "EV 0.0"},
        {-0.0L, ".", "EV 0.0"},  {-0.3L, ".", "EV -0.3"}, {0.3L, ".", "EV 0.3"},   {22.3L, ".", "EV 22.3"},
        {0.25L, ".", "EV 0.3"},  {-0.25L, ".", "EV -0.3"}, {-0.04L, ".", "EV 0.0"}, {5.0L, "·", "EV 5·0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvCaption(static_cast<Extended>(c.value), c.separator), c.text) << static_cast<double>(c.value);
        EXPECT_EQ(EvCaption(SoftExtended(c.value), c.separator), c.text) << static_cast<double>(c.value);
    }
}

// A limit belongs to the band above it: 0.999 is still in the lowest band and 1 opens the next. No
// band starts at 2, 4 or 6. The rows with -100 and 100 show that the outer bands have no end.
TEST(Exposure, SceneBandsAtTheirLimits) {
    const struct {
        double sum;
        const char* scene;
    } cases[] = {
        {-100, "超暗いシーン"}, {0.999, "超暗いシーン"}, {1, "暗い夜景"}, {2.99, "暗い夜景"},
        {3, "夜景・暗いバーやレストラン"}, {5, "明るい夜景・夜間の家庭室内"}, {7, "夕景・通常の舞台"},
        {8, "夕景・室内スポーツ"}, {9, "明るい舞台・ナイター"}, {10, "ナイター"}, {11, "暗い曇り"},
        {12, "曇り・日陰"}, {13, "明るい曇り"}, {14, "晴れ"}, {15, "快晴"}, {16, "快晴時の海・山・雪景色"},
        {16.99, "快晴時の海・山・雪景色"}, {17, "超明るいシーン"}, {100, "超明るいシーン"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneCaption(static_cast<Extended>(c.sum)), c.scene) << c.sum;
        EXPECT_EQ(SceneCaption(SoftExtended(c.sum)), c.scene) << c.sum;
    }
}

// Every combination: the known counts of sums on and just below a band
// limit, with the software type that exists on every machine.
TEST(Exposure, AllCombinationsHitTheKnownCounts) {
    const auto& soft = Tables<SoftExtended>();
    // The sums at which the scene changes. Zero is not among them, which is why sums near zero are
    // counted separately.
    const int thresholds[] = {1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    int onThreshold = 0, belowThreshold = 0, negativeZero = 0;
    for (int i = 0; i < TvCount; ++i) {
        for (int j = 0; j < AvCount; ++j) {
            for (int k = 0; k < IsoCount; ++k) {
                const SoftExtended sum = ExposureSumOf(soft, i, j, k);
                // The exact one-decimal sum, from the list figures in tenths.
                const long long tenths = std::llround(static_cast<double>(sum * 10));
                // Catches a sum that rounds to zero tenths but carries a minus sign, whether it is
                // -0 or a tiny negative remainder.
                if (tenths == 0 && Decompose(sum).negative) ++negativeZero;
                for (int th : thresholds) {
                    // Selects by the decimal sum, so a combination meant to be 14.0 counts (140
                    // tenths) even if its binary sum fell short.
                    if (tenths == th * 10) {
                        ++onThreshold;
                        // These are the combinations that get the scene of the band below,
                        // although their one-decimal sum is the limit itself.
                        if (sum < th) ++belowThreshold;
                    }
                }
            }
        }
    }
    // The totals act as a fingerprint of the whole calculation: a changed table entry, precision
    // or order of addition can shift them even where no single row above notices.
    EXPECT_EQ(onThreshold, 6226);
    EXPECT_EQ(belowThreshold, 278);
    EXPECT_EQ(negativeZero, 0);
}

// Every combination through both paths: the same bits and the same texts.
TEST(Exposure, AllCombinationsAgreeNativeAndSoftware) {
    // Where Extended is the software type, the loop would compare that type with itself and prove
    // nothing.
    if (!LUMENO_NATIVE_EXTENDED) GTEST_SKIP() << "long double is not the 80-bit format here; Extended is the software type";
    const auto& native = Tables<Extended>();
    const auto& soft = Tables<SoftExtended>();
    for (int i = 0; i < TvCount; ++i) {
        for (int j = 0; j < AvCount; ++j) {
            for (int k = 0; k < IsoCount; ++k) {
                const Extended a = ExposureSumOf(native, i, j, k);
                const SoftExtended b = ExposureSumOf(soft, i, j, k);
                // An ASSERT, so the first mismatch ends the test with its three indices instead of
                // flooding the log from the nested loops.
                ASSERT_EQ(Decompose(a), Decompose(b)) << i << "," << j << "," << k;
                // Equal bits do not yet prove equal texts, because the captions are worked out
                // separately for the two types.
                ASSERT_EQ(EvCaption(a, "."), EvCaption(b, "."));
                ASSERT_EQ(SceneCaption(a), SceneCaption(b));
            }
        }
    }
}

}  // namespace
