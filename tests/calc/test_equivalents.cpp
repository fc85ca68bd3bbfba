// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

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

template <class T>
std::vector<std::string> Rows(const EquivalentsCase& c) {
    const EvTablesT<T> tables = Filled<T>();
    std::vector<std::string> rows;
    for (const TEquivalentT<T>& e : EquivalentExposuresOf(tables, c.tv, c.av, c.iso))
        rows.push_back(AvListText(tables.Av[std::size_t(e.Av)], ".") + " " + TvListText(tables.Tv[std::size_t(e.Tv)]) +
                       " " + EvCaption(e.Sum, "."));
    return rows;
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
}

}  // namespace
