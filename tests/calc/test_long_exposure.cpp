// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "calc/Format.h"
#include "calc/LongExposure.h"

// How GoogleTest prints a shown time: "minutes 200".
void PrintTo(const TShownTime& t, std::ostream* os) {
    static const char* const forms[] = {"1/N", "tenths", "seconds", "minutes", "hours"};
    *os << forms[t.Form] << " " << t.Count;
}

namespace {

using F = TShownTime;

// Markings as a photographer types them, with what they read as.
struct MarkingCase {
    const char* text;
    TNdProblem problem;
    TNdFilter filter;
};

constexpr TNdFilter Factor(std::uint64_t f) { return {TNdFilter::nkFactor, f, 0, 0}; }
constexpr TNdFilter Density(int hundredths) { return {TNdFilter::nkDensity, 1, hundredths, 0}; }
constexpr TNdFilter Stops(int thirds) { return {TNdFilter::nkStops, 1, 0, thirds}; }
constexpr TNdProblem ok = TNdProblem::npNone;

TEST(NdMarking, ReadsFactorsDensitiesAndStops) {
    const MarkingCase cases[] = {
        {"ND1000", ok, Factor(1000)},
        {"1000", ok, Factor(1000)},
        {"2", ok, Factor(2)},
        {" nd 8 ", ok, Factor(8)},
        {"ND1024", ok, Factor(1024)},
        {"3.0", ok, Density(300)},
        {"ND0.9", ok, Density(90)},
        {"0.1", ok, Density(10)},
        {"6.0", ok, Density(600)},
        {"1.35", ok, Density(135)},
        {"10 stops", ok, Stops(30)},
        {"6 2/3 stops", ok, Stops(20)},
        {"1 1/3 Stops", ok, Stops(4)},
        {"1 stop", ok, Stops(3)},
        {"20 stops", ok, Stops(60)},
        {"10段", ok, Stops(30)},
        // Refused
        {"", TNdProblem::npEmpty, {}},
        {"   ", TNdProblem::npEmpty, {}},
        {"ND", TNdProblem::npUnreadable, {}},
        {"ND1", TNdProblem::npFactorTooSmall, {}},
        {"1", TNdProblem::npFactorTooSmall, {}},
        {"0", TNdProblem::npFactorTooSmall, {}},
        {"ND-8", TNdProblem::npUnreadable, {}},
        {"filter", TNdProblem::npUnreadable, {}},
        {"3.", TNdProblem::npUnreadable, {}},
        {".3", TNdProblem::npUnreadable, {}},
        {"3.000", TNdProblem::npUnreadable, {}},
        {"0.05", TNdProblem::npDensityOutOfRange, {}},
        {"0.0", TNdProblem::npDensityOutOfRange, {}},
        {"6.1", TNdProblem::npDensityOutOfRange, {}},
        {"0 stops", TNdProblem::npStopsOutOfRange, {}},
        {"0 2/3 stops", TNdProblem::npStopsOutOfRange, {}},
        {"20 1/3 stops", TNdProblem::npStopsOutOfRange, {}},
        {"6 1/2 stops", TNdProblem::npUnreadable, {}},
        {"6.5 stops", TNdProblem::npUnreadable, {}},
        {"stops", TNdProblem::npUnreadable, {}},
        {"1000x", TNdProblem::npUnreadable, {}},
    };
    for (const auto& c : cases) {
        const TNdReading r = ReadNdMarking(c.text);
        EXPECT_EQ(r.Problem, c.problem) << '"' << c.text << '"';
        if (c.problem == ok) {
            EXPECT_EQ(r.Filter, c.filter) << '"' << c.text << '"';
        }
    }
}

TNdStack Stack(std::initializer_list<const char*> markings) {
    TNdStack stack;
    for (const char* m : markings) {
        const TNdReading r = ReadNdMarking(m);
        EXPECT_EQ(r.Problem, ok) << m;
        stack.Add(r.Filter);
    }
    return stack;
}

// A shutter time 1/denominator s, the filters, a reciprocity exponent in
// hundredths, and the time as shown: metered, and the one to give.
struct TimeCase {
    const char* name;
    std::uint64_t denominator;
    std::initializer_list<const char*> filters;
    int exponent;
    TShownTime metered;
    TShownTime corrected;
    bool bulb;
};

const TimeCase kTimes[] = {
    {"ND1000 at 1/500", 500, {"ND1000"}, 100, {F::tfTenths, 20}, {F::tfTenths, 20}, false},
    {"ND1000 and ND8", 500, {"ND1000", "ND8"}, 100, {F::tfSeconds, 16}, {F::tfSeconds, 16}, false},
    {"ND100000", 500, {"ND100000"}, 100, {F::tfMinutes, 200}, {F::tfMinutes, 200}, true},
    {"20 stops", 500, {"20 stops"}, 100, {F::tfMinutes, 2097}, {F::tfMinutes, 2097}, true},
    {"ND1000 at 1/250", 250, {"ND1000"}, 100, {F::tfTenths, 40}, {F::tfTenths, 40}, false},
    {"10 stops at 1/30", 30, {"10 stops"}, 100, {F::tfSeconds, 34}, {F::tfSeconds, 34}, true},
    {"density 3.0 at 1/30", 30, {"3.0"}, 100, {F::tfSeconds, 33}, {F::tfSeconds, 33}, true},
    {"no filter", 500, {}, 100, {F::tfFraction, 500}, {F::tfFraction, 500}, false},
    // Ties, exactly on a half, go up.
    {"ND1075: 2.15 s", 500, {"ND1075"}, 100, {F::tfTenths, 22}, {F::tfTenths, 22}, false},
    {"ND8: 1/62.5", 500, {"ND8"}, 100, {F::tfFraction, 63}, {F::tfFraction, 63}, false},
    {"0.3 and 0.7 make ND10: 1.25 s", 8, {"0.3", "0.7"}, 100, {F::tfTenths, 13}, {F::tfTenths, 13}, false},
    {"1 1/3 and 1 2/3 stops make ND8: 1/12.5", 100, {"1 1/3 stops", "1 2/3 stops"}, 100,
     {F::tfFraction, 13}, {F::tfFraction, 13}, false},
    {"ND2 and 2 stops", 2, {"ND2", "2 stops"}, 100, {F::tfTenths, 40}, {F::tfTenths, 40}, false},
    // The bounds of each form.
    {"0.298 s", 500, {"ND149"}, 100, {F::tfFraction, 3}, {F::tfFraction, 3}, false},
    {"0.3 s", 500, {"ND150"}, 100, {F::tfTenths, 3}, {F::tfTenths, 3}, false},
    {"9.948 s", 500, {"ND4974"}, 100, {F::tfTenths, 99}, {F::tfTenths, 99}, false},
    {"9.95 s", 500, {"ND4975"}, 100, {F::tfSeconds, 10}, {F::tfSeconds, 10}, false},
    {"30 s", 500, {"ND15000"}, 100, {F::tfSeconds, 30}, {F::tfSeconds, 30}, false},
    {"30.002 s", 500, {"ND15001"}, 100, {F::tfSeconds, 30}, {F::tfSeconds, 30}, true},
    {"59.498 s", 500, {"ND29749"}, 100, {F::tfSeconds, 59}, {F::tfSeconds, 59}, true},
    {"59.5 s", 500, {"ND29750"}, 100, {F::tfMinutes, 60}, {F::tfMinutes, 60}, true},
    {"3599.5 s", 500, {"ND1799750"}, 100, {F::tfHours, 3600}, {F::tfHours, 3600}, true},
    {"4000 s", 500, {"ND2000000"}, 100, {F::tfHours, 4000}, {F::tfHours, 4000}, true},
    // Film: above a second of metered time, t^p.
    {"16 s at p 1.31", 500, {"ND1000", "ND8"}, 131, {F::tfSeconds, 16}, {F::tfSeconds, 38}, true},
    {"4 s at p 1.50", 500, {"ND2000"}, 150, {F::tfTenths, 40}, {F::tfTenths, 80}, false},
    {"1 s at p 1.60", 500, {"ND500"}, 160, {F::tfTenths, 10}, {F::tfTenths, 10}, false},
    {"0.2 s at p 1.50", 500, {"ND100"}, 150, {F::tfFraction, 5}, {F::tfFraction, 5}, false},
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class LongExposureTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LongExposureTime, IsTheShutterTimeTimesTheStack) {
    const TimeCase& c = GetParam();
    const TLongExposure e = LongExposure(c.denominator, Stack(c.filters), c.exponent);
    EXPECT_EQ(ShownTime(e.Metered), c.metered);
    EXPECT_EQ(ShownTime(e.Corrected), c.corrected);
    EXPECT_EQ(e.Bulb, c.bulb);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongExposureTime, ::testing::ValuesIn(kTimes),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name + "_" + std::to_string(info.index);
                         });

TEST(NdStack, StopsAddUpAndShowToTwoDecimals) {
    const struct {
        std::initializer_list<const char*> filters;
        const char* stops;
    } cases[] = {
        {{"ND1000"}, "9.97"},          {{"ND1024"}, "10.00"},      {{"3.0"}, "9.97"},
        {{"6 2/3 stops"}, "6.67"},     {{"ND8", "ND8"}, "6.00"},  {{"0.3", "0.3", "0.3"}, "2.99"},
        {{"ND1000", "1 1/3 stops"}, "11.30"}, {{}, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(Stack(c.filters).Stops(), 2, "."), c.stops);
}

TEST(NdStack, HoldsBackThirtyStopsAtMost) {
    const struct {
        std::initializer_list<const char*> filters;
        bool tooDense;
    } cases[] = {
        {{"20 stops", "10 stops"}, false},         {{"20 stops", "10 1/3 stops"}, true},
        {{"ND1024", "ND1024", "ND1024"}, false},   {{"ND1024", "ND1024", "ND1025"}, true},
        {{"ND1000", "ND1000", "ND1000"}, false},   {{"6.0", "3.0"}, false},
        {{"6.0", "3.1"}, true},                    {{"ND1073741824"}, false},
        {{"ND1073741825"}, true},                  {{"ND99999999999999999999"}, true},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const char* f : c.filters) name += std::string(f) + " ";
        EXPECT_EQ(Stack(c.filters).TooDense(), c.tooDense) << name;
    }
}

TEST(LongExposure, TheTimerTakesUpToADay) {
    TNdStack day = Stack({"ND43200000"}), more = Stack({"ND43200001"});
    EXPECT_TRUE(LongExposure(500, day, 100).Timeable);
    EXPECT_FALSE(LongExposure(500, more, 100).Timeable);
    EXPECT_EQ(ShownTime(LongExposure(500, day, 100).Corrected), (TShownTime{F::tfHours, 86400}));
    EXPECT_EQ(Nanoseconds(LongExposure(500, Stack({"ND1000"}), 100).Corrected), std::chrono::seconds(2));
    EXPECT_EQ(Nanoseconds(LongExposure(3, {}, 100).Corrected), std::chrono::nanoseconds(333333333));
}

TEST(ExactNumber, EqualOnlyWhenEqual) {
    using N = TExactNumber;
    EXPECT_EQ(Compare(N::Power(10, {3, 10}) * N::Power(10, {7, 10}), N::Ratio(10)), 0);
    EXPECT_EQ(Compare(N::Power(2, {1, 3}) * N::Power(2, {2, 3}), N::Ratio(2)), 0);
    EXPECT_EQ(Compare(N::Ratio(6, 4), N::Ratio(3, 2)), 0);
    EXPECT_EQ(Compare(N::Ratio(16).Pow({5, 4}), 32, 1), 0);
    EXPECT_LT(Compare(N::Power(10, {3, 10}), N::Ratio(2)), 0);  // 1.995
    EXPECT_GT(Compare(N::Power(2, {1, 2}), 1414213562, 1000000000), 0);
    EXPECT_LT(Compare(N::Power(2, {1, 2}), 1414213563, 1000000000), 0);
    EXPECT_EQ(Compare(N::Ratio(43, 20), 215, 100), 0);
}

// A countdown is told the time: a test's clock, not a wait.
TEST(Countdown, CountsTowardsTheDeadline) {
    using namespace std::chrono;
    const nanoseconds t0 = hours(5);
    TCountdown c;
    EXPECT_FALSE(c.Running());
    c.Start(t0, milliseconds(2500));
    EXPECT_TRUE(c.Running());
    EXPECT_EQ(c.RemainingSeconds(t0), 3u);
    EXPECT_EQ(c.NextChange(t0), milliseconds(500));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(499)), 3u);
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(500)), 2u);
    EXPECT_EQ(c.NextChange(t0 + milliseconds(500)), seconds(1));
    EXPECT_EQ(c.NextChange(t0 + milliseconds(1700)), milliseconds(800));
    EXPECT_FALSE(c.Finished(t0 + milliseconds(2499)));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(2499)), 1u);
    EXPECT_TRUE(c.Finished(t0 + milliseconds(2500)));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(2500)), 0u);
    // A machine too busy to wake in time: the deadline, not the ticks,
    // says what is left.
    EXPECT_TRUE(c.Finished(t0 + seconds(9)));
    EXPECT_EQ(c.Remaining(t0 + seconds(9)), nanoseconds(0));
    c.Stop();
    EXPECT_FALSE(c.Running());
}

TEST(Countdown, WakesAtMostOnceASecond) {
    using namespace std::chrono;
    TCountdown c;
    const nanoseconds t0 = seconds(1);
    c.Start(t0, seconds(3600) + nanoseconds(1));
    for (nanoseconds now = t0; !c.Finished(now); now += c.NextChange(now)) {
        const nanoseconds next = c.NextChange(now);
        ASSERT_GT(next, nanoseconds(0));
        ASSERT_LE(next, seconds(1));
        // Each wake shows a count one lower than the last.
        ASSERT_EQ(c.RemainingSeconds(now + next) + 1, c.RemainingSeconds(now));
    }
}

TEST(ShownSeconds, TakeTheFormOfTheirCount) {
    EXPECT_EQ(ShownSeconds(59), (TShownTime{F::tfSeconds, 59}));
    EXPECT_EQ(ShownSeconds(60), (TShownTime{F::tfMinutes, 60}));
    EXPECT_EQ(ShownSeconds(3599), (TShownTime{F::tfMinutes, 3599}));
    EXPECT_EQ(ShownSeconds(3600), (TShownTime{F::tfHours, 3600}));
}

}  // namespace
