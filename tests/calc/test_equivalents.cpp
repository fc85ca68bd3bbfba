// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/Equivalents.h"
#include "tests/calc/Tables.h"

namespace {

// Indices: TV 1/1=0, 1/400=26, 1/500=27, 1/6400=42, 1/8000=43; AV F1.4=0,
// F1.9=3, F5.6=14, F6.7=16, F22.0=29; ISO 51200=0, 140=34, 100=36, 80=37.
struct EquivalentsCase {
    const char* name;
    int tv, av, iso;
    std::vector<std::string> rows;  // aperture, shutter speed, EV
};

const EquivalentsCase kEquivalentsCases[] = {
    // Whole, third and half stops that all land on 14.0 exactly; F1.9
    // (1.8) has no partner closer than 0.1.
    {"Iso100F5.6At500", 27, 14, 36,
     {"F1.4 1/8000 EV 14.0", "F1.7 1/6000 EV 14.0", "F1.8 1/5000 EV 14.0", "F1.9 1/5000 EV 14.1",
      "F2.0 1/4000 EV 14.0", "F2.2 1/3200 EV 14.0", "F2.4 1/3000 EV 14.0", "F2.5 1/2500 EV 14.0",
      "F2.8 1/2000 EV 14.0", "F3.2 1/1600 EV 14.0", "F3.5 1/1500 EV 14.0", "F4.0 1/1000 EV 14.0",
      "F4.5 1/750 EV 14.0",  "F5.0 1/640 EV 14.0",  "F5.6 1/500 EV 14.0",  "F6.3 1/400 EV 14.0",
      "F6.7 1/350 EV 14.0",  "F7.1 1/320 EV 14.0",  "F8.0 1/250 EV 14.0",  "F9.0 1/200 EV 14.0",
      "F9.5 1/180 EV 14.0",  "F10.0 1/160 EV 14.0", "F11.0 1/125 EV 14.0", "F13.0 1/90 EV 14.0",
      "F14.0 1/80 EV 14.0",  "F16.0 1/60 EV 14.0",  "F18.0 1/50 EV 14.0",  "F19.0 1/45 EV 14.0",
      "F20.0 1/40 EV 14.0",  "F22.0 1/30 EV 14.0"}},
    // A half-stop aperture at a third-stop shutter speed (14.2): F1.9 takes
    // the shutter speeds on both sides, 0.1 below and 0.1 above, fastest
    // first; F1.4 would need a shutter speed beyond 1/8000.
    {"Iso100F6.7At400", 26, 16, 36,
     {"F1.7 1/6400 EV 14.2", "F1.8 1/6000 EV 14.2", "F1.9 1/6000 EV 14.3", "F1.9 1/5000 EV 14.1",
      "F2.0 1/5000 EV 14.3", "F2.2 1/4000 EV 14.3", "F2.4 1/3200 EV 14.2", "F2.5 1/3000 EV 14.2",
      "F2.8 1/2500 EV 14.3", "F3.2 1/2000 EV 14.3", "F3.5 1/1600 EV 14.2", "F4.0 1/1250 EV 14.3",
      "F4.5 1/800 EV 14.2",  "F5.0 1/750 EV 14.2",  "F5.6 1/640 EV 14.3",  "F6.3 1/500 EV 14.3",
      "F6.7 1/400 EV 14.2",  "F7.1 1/350 EV 14.2",  "F8.0 1/320 EV 14.3",  "F9.0 1/250 EV 14.3",
      "F9.5 1/200 EV 14.2",  "F10.0 1/180 EV 14.2", "F11.0 1/160 EV 14.3", "F13.0 1/100 EV 14.2",
      "F14.0 1/90 EV 14.2",  "F16.0 1/80 EV 14.3",  "F18.0 1/60 EV 14.3",  "F19.0 1/50 EV 14.2",
      "F20.0 1/45 EV 14.2",  "F22.0 1/40 EV 14.3"}},
    // A half-stop ISO speed with third-stop settings near the fast end.
    {"Iso140F1.9At6400", 42, 3, 34,
     {"F1.7 1/8000 EV 14.0", "F1.8 1/6400 EV 13.9", "F1.9 1/6400 EV 14.0", "F2.0 1/6000 EV 14.0",
      "F2.2 1/5000 EV 14.1", "F2.4 1/4000 EV 14.0", "F2.5 1/3200 EV 13.9", "F2.8 1/3000 EV 14.0",
      "F3.2 1/2500 EV 14.1", "F3.5 1/2000 EV 14.0", "F4.0 1/1500 EV 14.0", "F4.5 1/1000 EV 14.0",
      "F5.0 1/800 EV 13.9",  "F5.6 1/750 EV 14.0",  "F6.3 1/640 EV 14.1",  "F6.7 1/500 EV 14.0",
      "F7.1 1/400 EV 13.9",  "F8.0 1/350 EV 14.0",  "F9.0 1/320 EV 14.1",  "F9.5 1/250 EV 14.0",
      "F10.0 1/200 EV 13.9", "F11.0 1/180 EV 14.0", "F13.0 1/125 EV 14.0", "F14.0 1/100 EV 13.9",
      "F16.0 1/90 EV 14.0",  "F18.0 1/80 EV 14.1",  "F19.0 1/60 EV 14.0",  "F20.0 1/50 EV 13.9",
      "F22.0 1/45 EV 14.0"}},
    // The ends of the lists: the darkest and the brightest setting have no
    // other pair.
    {"Lowest", 0, 0, 0, {"F1.4 1/1 EV -8.0"}},
    {"Highest", 43, 29, 37, {"F22.0 1/8000 EV 22.3"}},
    // A list without a selection has no equivalents.
    {"NoShutterSpeed", -1, 14, 36, {}},
    {"NoAperture", 27, -1, 36, {}},
    {"NoIso", 27, 14, -1, {}},
    {"PastTheEnd", 44, 14, 36, {}},
};

void PrintTo(const EquivalentsCase& c, std::ostream* os) { *os << c.name; }

// Pairs as rows read: aperture, shutter speed, EV.
template <class T>
std::vector<std::string> RowTexts(const EvTablesT<T>& tables, const std::vector<TEquivalentT<T>>& pairs) {
    std::vector<std::string> rows;
    for (const TEquivalentT<T>& e : pairs)
        rows.push_back(AvListText(tables.Av[std::size_t(e.Av)], ".") + " " + TvListText(tables.Tv[std::size_t(e.Tv)]) +
                       " " + EvCaption(e.Sum, "."));
    return rows;
}

template <class T>
std::vector<std::string> Rows(const EquivalentsCase& c) {
    const EvTablesT<T> tables = Filled<T>();
    return RowTexts(tables, EquivalentExposuresOf(tables, c.tv, c.av, c.iso));
}

class Equivalents : public ::testing::TestWithParam<EquivalentsCase> {};

TEST_P(Equivalents, ListsThePairsWithinASixthOfAStop) {
    EXPECT_EQ(Rows<Extended>(GetParam()), GetParam().rows);
    EXPECT_EQ(Rows<SoftExtended>(GetParam()), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Settings, Equivalents, ::testing::ValuesIn(kEquivalentsCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// Every pair's sum is the program's own sum of its entries, bit for bit.
TEST(Equivalents, SumsAreTheExposureSums) {
    const EvTablesT<Extended> tables = Filled<Extended>();
    for (const TEquivalent& e : EquivalentExposuresOf(tables, 26, 16, 34))
        EXPECT_TRUE(e.Sum == ExposureSumOf(tables, e.Tv, e.Av, 34)) << e.Tv << " " << e.Av;
}

// Against the tables' decimal figures, counted in whole tenths: the sums of
// one-decimal figures are within a sixth of a stop exactly when they differ
// by a tenth at most. Every setting at ISO 100 and at both ends of the ISO
// list, in the order the rows are shown.
TEST(Equivalents, AgreeWithTheDecimalFiguresForEverySetting) {
    using namespace evtables_detail;
    const EvTablesT<Extended> tables = Filled<Extended>();
    std::vector<TEquivalent> found;
    for (int iso : {0, 36, 37}) {
        for (int tv = 0; tv < TvCount; ++tv) {
            for (int av = 0; av < AvCount; ++av) {
                std::vector<std::pair<int, int>> expected;
                const int target = TvTenths[tv].Ev + AvTenths[av].Ev;
                for (int a = 0; a < AvCount; ++a)
                    for (int t = TvCount - 1; t >= 0; --t)
                        if (std::abs(TvTenths[t].Ev + AvTenths[a].Ev - target) <= 1) expected.emplace_back(t, a);
                EquivalentExposuresOf<Extended>(tables.Tv, tables.Av, tables.Iso, tv, av, iso, found);
                std::vector<std::pair<int, int>> got;
                for (const TEquivalent& e : found) got.emplace_back(e.Tv, e.Av);
                ASSERT_EQ(got, expected) << "tv " << tv << " av " << av << " iso " << iso;
            }
        }
    }
}

// The pairs for a target, as rows read.
template <class T>
std::vector<std::string> TargetRows(const TTargetEv& target, int iso) {
    const EvTablesT<T> tables = Filled<T>();
    std::vector<TEquivalentT<T>> found{{1, 2, T(3)}};
    PairsNearTarget<T>(tables.Tv, tables.Av, tables.Iso, iso, target, found);
    return RowTexts(tables, found);
}

TTargetEv Reading(const char* text, TMeterConstants constants = {}) {
    const TLightRead r = ReadLight(text, ".");
    EXPECT_EQ(r.Problem, TLightProblem::lpNone) << text;
    return TargetOfReading(r.Reading, constants);
}

constexpr int kIso400 = 28, kIso100 = 36;

// The rows below were worked out once apart from this code, with Python's
// exact fractions: a sum of s tenths is a row for EV x when |s/10 - x| <=
// 1/6, tested for a light as 2^(3s-5) <= r^30 <= 2^(3s+5) with r = E/2.5.

// 晴れ, EV 14.5, at ISO 100: no pair with F1.4 (it would need 1/11000).
TEST(TargetPairs, SunnyAtIso100) {
    const std::vector<std::string> rows = {
        "F1.7 1/8000 EV 14.5", "F1.8 1/6400 EV 14.4", "F1.9 1/6400 EV 14.5", "F2.0 1/6000 EV 14.5",
        "F2.2 1/5000 EV 14.6", "F2.4 1/4000 EV 14.5", "F2.5 1/3200 EV 14.4", "F2.8 1/3000 EV 14.5",
        "F3.2 1/2500 EV 14.6", "F3.5 1/2000 EV 14.5", "F4.0 1/1500 EV 14.5", "F4.5 1/1000 EV 14.5",
        "F5.0 1/800 EV 14.4",  "F5.6 1/750 EV 14.5",  "F6.3 1/640 EV 14.6",  "F6.7 1/500 EV 14.5",
        "F7.1 1/400 EV 14.4",  "F8.0 1/350 EV 14.5",  "F9.0 1/320 EV 14.6",  "F9.5 1/250 EV 14.5",
        "F10.0 1/200 EV 14.4", "F11.0 1/180 EV 14.5", "F13.0 1/125 EV 14.5", "F14.0 1/100 EV 14.4",
        "F16.0 1/90 EV 14.5",  "F18.0 1/80 EV 14.6",  "F19.0 1/60 EV 14.5",  "F20.0 1/50 EV 14.4",
        "F22.0 1/45 EV 14.5"};
    EXPECT_EQ(TargetRows<Extended>(SceneTargetEv(11), kIso100), rows);
    EXPECT_EQ(TargetRows<SoftExtended>(SceneTargetEv(11), kIso100), rows);
}

// 2000 lux, EV 9.64, at ISO 400: sums of 9.5 to 9.8, two shutter speeds
// for most apertures.
TEST(TargetPairs, TwoThousandLuxAtIso400) {
    const std::vector<std::string> rows = {
        "F1.4 1/1600 EV 9.7", "F1.4 1/1500 EV 9.5", "F1.7 1/1250 EV 9.8", "F1.7 1/1000 EV 9.5",
        "F1.8 1/1000 EV 9.7", "F1.9 1/1000 EV 9.8", "F1.9 1/800 EV 9.5",  "F2.0 1/800 EV 9.7",
        "F2.0 1/750 EV 9.5",  "F2.2 1/750 EV 9.8",  "F2.2 1/640 EV 9.6",  "F2.4 1/640 EV 9.8",
        "F2.4 1/500 EV 9.5",  "F2.5 1/500 EV 9.7",  "F2.8 1/400 EV 9.7",  "F2.8 1/350 EV 9.5",
        "F3.2 1/350 EV 9.8",  "F3.2 1/320 EV 9.6",  "F3.5 1/320 EV 9.8",  "F3.5 1/250 EV 9.5",
        "F4.0 1/200 EV 9.7",  "F4.0 1/180 EV 9.5",  "F4.5 1/160 EV 9.8",  "F4.5 1/125 EV 9.5",
        "F5.0 1/125 EV 9.7",  "F5.6 1/100 EV 9.7",  "F5.6 1/90 EV 9.5",   "F6.3 1/90 EV 9.8",
        "F6.3 1/80 EV 9.6",   "F6.7 1/80 EV 9.8",   "F6.7 1/60 EV 9.5",   "F7.1 1/60 EV 9.7",
        "F8.0 1/50 EV 9.7",   "F8.0 1/45 EV 9.5",   "F9.0 1/45 EV 9.8",   "F9.0 1/40 EV 9.6",
        "F9.5 1/40 EV 9.8",   "F9.5 1/30 EV 9.5",   "F10.0 1/30 EV 9.7",  "F11.0 1/25 EV 9.7",
        "F11.0 1/20 EV 9.5",  "F13.0 1/15 EV 9.5",  "F14.0 1/15 EV 9.7",  "F16.0 1/13 EV 9.7",
        "F16.0 1/10 EV 9.5",  "F18.0 1/10 EV 9.8",  "F19.0 1/8 EV 9.5",   "F20.0 1/8 EV 9.7",
        "F22.0 1/6 EV 9.5"};
    EXPECT_EQ(TargetRows<Extended>(Reading("2000 lux"), kIso400), rows);
    EXPECT_EQ(TargetRows<SoftExtended>(Reading("2000 lux"), kIso400), rows);
}

// The other examples: 40960 lux and 2048 cd/m² are EV 14.0 at ISO
// 100, the rows of 1/500 F5.6; 晴れ's rows hold 1/500 F6.7.
TEST(TargetPairs, TheExamples) {
    const auto has = [](const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    const EvTablesT<Extended> tables = Filled<Extended>();
    const std::vector<std::string> current = RowTexts(tables, EquivalentExposuresOf(tables, 27, 14, kIso100));
    EXPECT_EQ(TargetRows<Extended>(Reading("40960 lux"), kIso100), current);
    EXPECT_EQ(TargetRows<Extended>(Reading("2048 cd/m2"), kIso100), current);
    EXPECT_EQ(TargetRows<Extended>(Reading("EV 14"), kIso100), current);
    EXPECT_TRUE(has(current, "F5.6 1/500 EV 14.0"));
    EXPECT_TRUE(has(TargetRows<Extended>(SceneTargetEv(11), kIso100), "F6.7 1/500 EV 14.5"));
    // With C 320, 40960 lux is EV 13.64: other rows.
    EXPECT_FALSE(has(TargetRows<Extended>(Reading("40960 lux", {320, 125}), kIso100), "F5.6 1/500 EV 14.0"));
    EXPECT_TRUE(has(TargetRows<Extended>(Reading("40960 lux", {320, 125}), kIso100), "F5.6 1/400 EV 13.7"));
}

// Every scene at every ISO speed, against a count in whole numbers made
// here from the tables' figures and the scenes' targets in halves:
// |3 s - 15 n| <= 5.
TEST(TargetPairs, EveryScene) {
    using namespace evtables_detail;
    const EvTablesT<Extended> tables = Filled<Extended>();
    const int halves[SceneCount] = {1, 4, 8, 12, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35};
    std::vector<TEquivalent> found;
    for (int scene = 0; scene < SceneCount; ++scene) {
        std::vector<int> reaching;
        for (int iso = 0; iso < IsoCount; ++iso) {
            std::vector<std::pair<int, int>> expected;
            for (int a = 0; a < AvCount; ++a)
                for (int t = TvCount - 1; t >= 0; --t) {
                    const int d = 3 * (TvTenths[t].Ev + AvTenths[a].Ev + IsoTenths[iso].Ev) - 15 * halves[scene];
                    if (d >= -5 && d <= 5) expected.emplace_back(t, a);
                }
            PairsNearTarget<Extended>(tables.Tv, tables.Av, tables.Iso, iso, SceneTargetEv(scene), found);
            std::vector<std::pair<int, int>> got;
            for (const TEquivalent& e : found) got.emplace_back(e.Tv, e.Av);
            ASSERT_EQ(got, expected) << "scene " << scene << " iso " << iso;
            if (!expected.empty()) reaching.push_back(iso);
        }
        EXPECT_EQ(IsosReaching(SceneTargetEv(scene)), reaching) << scene;
    }
}

// 超暗いシーン, EV 0.5, is out of reach at ISO 100, whose lowest sum is EV
// 1.0; ISO 140 and 200 to 51200 reach it, 160 does not (no pair adds up to
// 1.1 to 1.3). 超明るいシーン, EV 17.5, from ISO 2200 down.
TEST(TargetPairs, ScenesOutOfReach) {
    const EvTablesT<Extended> tables = Filled<Extended>();
    std::vector<TEquivalent> found;
    PairsNearTarget<Extended>(tables.Tv, tables.Av, tables.Iso, kIso100, SceneTargetEv(0), found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(SumBounds(kIso100), (std::pair{10, 220}));
    EXPECT_EQ(SumBounds(0), (std::pair{-80, 130}));
    EXPECT_EQ(SumBounds(37), (std::pair{13, 223}));
    std::vector<int> darkest;
    for (int iso = 0; iso <= 32; ++iso) darkest.push_back(iso);  // 51200 to 200
    darkest.push_back(34);                                         // 140
    EXPECT_EQ(IsosReaching(SceneTargetEv(0)), darkest);
    std::vector<int> brightest;
    for (int iso = 18; iso < IsoCount; ++iso) brightest.push_back(iso);  // 2200 to 80
    EXPECT_EQ(IsosReaching(SceneTargetEv(14)), brightest);
}

// No pair within a sixth of a stop: the nearest, on the side the target
// is nearer, or both where it is half-way.
TEST(TargetPairs, TheNearestWhereNoneIsNear) {
    const EvTablesT<Extended> tables = Filled<Extended>();
    const auto nearest = [&](const TTargetEv& target, int iso) {
        std::vector<TEquivalent> found{{1, 2, 3}};
        NearestPairs<Extended>(tables.Tv, tables.Av, tables.Iso, iso, target, found);
        return RowTexts(tables, found);
    };
    using Rows = std::vector<std::string>;
    // Below the darkest and above the brightest sum at ISO 100.
    EXPECT_EQ(nearest(Reading("EV 0.5"), kIso100), (Rows{"F1.4 1/1 EV 1.0"}));
    EXPECT_EQ(nearest(Reading("0.1 lux"), kIso100), (Rows{"F1.4 1/1 EV 1.0"}));
    EXPECT_EQ(nearest(Reading("100000000000 lux"), kIso100), (Rows{"F22.0 1/8000 EV 22.0"}));
    // Between 1.0 and 1.5, which no pair at ISO 100 fills: 1.25 is
    // half-way, 1.24 nearer 1.0 and 1.26 nearer 1.5.
    EXPECT_EQ(nearest(Reading("EV 1.25"), kIso100), (Rows{"F1.4 1/1 EV 1.0", "F1.7 1/1 EV 1.5"}));
    EXPECT_EQ(nearest(Reading("EV 1.24"), kIso100), (Rows{"F1.4 1/1 EV 1.0"}));
    EXPECT_EQ(nearest(Reading("EV 1.26"), kIso100), (Rows{"F1.7 1/1 EV 1.5"}));
    // 2.5 × 2^1.25 = 5.9460355750136053... lux: just below or above.
    EXPECT_EQ(nearest(Reading("5.94603557501360533 lux"), kIso100), (Rows{"F1.4 1/1 EV 1.0"}));
    EXPECT_EQ(nearest(Reading("5.94603557501360534 lux"), kIso100), (Rows{"F1.7 1/1 EV 1.5"}));
    std::vector<TEquivalent> found;
    PairsNearTarget<Extended>(tables.Tv, tables.Av, tables.Iso, kIso100, Reading("EV 1.25"), found);
    EXPECT_TRUE(found.empty());
}

// The global tables give what the filled ones give.
TEST(Equivalents, FromTheGlobalTables) {
    SetEvTables();
    std::vector<TEquivalent> found{{1, 2, 3}};
    EquivalentExposures(27, 14, 36, found);
    ASSERT_EQ(found.size(), 30u);
    EXPECT_EQ(found[18].Av, 18);  // F8.0
    EXPECT_EQ(found[18].Tv, 23);  // 1/250
    EquivalentExposures(-1, 14, 36, found);
    EXPECT_TRUE(found.empty());
    PairsNearTarget(36, SceneTargetEv(11), found);
    EXPECT_EQ(found.size(), 29u);
    PairsNearTarget(-1, SceneTargetEv(11), found);
    EXPECT_TRUE(found.empty());
    NearestPairs(36, SceneTargetEv(0), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(ExposureTenths(found[0].Tv, found[0].Av, 36), 10);
    EXPECT_EQ(ExposureTenths(27, 14, 36), 140);
    EXPECT_EQ(ExposureTenths(0, 0, 0), -80);
}

}  // namespace
