// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>

#include "calc/Format.h"
#include "calc/LongExposure.h"
#include "calc/Reciprocity.h"

// How GoogleTest prints a shown time: "minutes 200".
void PrintTo(const TShownTime& t, std::ostream* os) {
    // Indexed by the enumerator, so the names must stay in the order of the forms. Units depends
    // on the form: a denominator for 1/N, tenths of a second, or else whole seconds. "minutes 200"
    // therefore means 200 seconds shown as minutes. The printers stand outside the unnamed
    // namespace so that GoogleTest finds them by argument lookup.
    static const char* const forms[] = {"1/N", "tenths", "seconds", "minutes", "hours"};
    *os << forms[t.Form] << " " << t.Units;
}

// "factor 1000", "density 300", "stops 13/2".
void PrintTo(const TNdFilter& f, std::ostream* os) {
    // Prints just the field that belongs to the kind, since the others say nothing about such a
    // filter. Density stays in hundredths: 300 is a marking of 3.0.
    switch (f.Kind) {
        case TNdFilter::nkFactor: *os << "factor " << f.Factor; break;
        case TNdFilter::nkDensity: *os << "density " << f.DensityHundredths; break;
        case TNdFilter::nkStops: *os << "stops " << f.Stops.Num << "/" << f.Stops.Den; break;
    }
}

void PrintTo(TNdProblem p, std::ostream* os) {
    // The order follows the enumerators of TNdProblem. A new enumerator needs its name here, or
    // the index runs past the array.
    static const char* const names[] = {"none",           "empty", "unreadable", "bare number", "factor too small",
                                        "density out of range", "stops not sold"};
    *os << names[int(p)];
}

void PrintTo(TTimeProblem p, std::ostream* os) {
    // Bound to the order of TTimeProblem in the same way.
    static const char* const names[] = {"none", "empty", "unreadable", "out of range"};
    *os << names[int(p)];
}

namespace {

using F = TShownTime;

// Markings as a photographer types them, with what they read as.
struct MarkingCase {
    const char* text;
    TNdProblem problem;
    // Compared just for markings that are accepted; refused rows leave it empty.
    TNdFilter filter;
};

// Sets no Kind, so it relies on a default-made TNdFilter being a factor.
TNdFilter Factor(std::uint64_t f) {
    TNdFilter r;
    r.Factor = f;
    return r;
}
TNdFilter Density(int hundredths) {
    TNdFilter r;
    r.Kind = TNdFilter::nkDensity;
    r.DensityHundredths = hundredths;
    return r;
}
// Takes the count as a fraction, so thirds stay exact: 6 2/3 stops is Stops(20, 3), and 6 1/2 is
// Stops(13, 2).
TNdFilter Stops(std::int64_t num, std::int64_t den = 1) {
    TNdFilter r;
    r.Kind = TNdFilter::nkStops;
    r.Stops = TFraction(num, den);
    return r;
}
constexpr TNdProblem ok = TNdProblem::npNone;

// The form of the marking decides the kind. A decimal point makes a density, as in "3.0" or
// "ND0.9", unless the word for stops follows. Densities run from 0.1 to 6.0 with at most two
// decimals. Stops run from 1 to 20 in wholes, halves and thirds, with .3 and .7 read as thirds:
// "6.3 stops" is 19/3, while 6.4 and 6.33 are refused. Case and outer blanks do not matter.
TEST(NdMarking, ReadsFactorsDensitiesAndStops) {
    const MarkingCase cases[] = {
        // Factors
        {"ND1000", ok, Factor(1000)},
        {"ND 1000", ok, Factor(1000)},
        {"nd1000", ok, Factor(1000)},
        {" nd 8 ", ok, Factor(8)},
        {"ND100", ok, Factor(100)},
        {"ND10", ok, Factor(10)},
        {"ND6", ok, Factor(6)},
        {"ND2", ok, Factor(2)},
        {"ND1024", ok, Factor(1024)},
        {"1000x", ok, Factor(1000)},
        {"1000 x", ok, Factor(1000)},
        {"x1000", ok, Factor(1000)},
        {"X8", ok, Factor(8)},
        {"\xC3\x97" "64", ok, Factor(64)},  // ×64
        {"10x", ok, Factor(10)},
        {"2x", ok, Factor(2)},
        // A bare whole number above 20 stays a factor.
        {"1000", ok, Factor(1000)},
        {"21", ok, Factor(21)},
        // Densities
        {"3.0", ok, Density(300)},
        {"ND0.9", ok, Density(90)},
        {"ND 0.9", ok, Density(90)},
        {"0.1", ok, Density(10)},
        {"6.0", ok, Density(600)},
        {"1.35", ok, Density(135)},
        {"1.2", ok, Density(120)},
        // Stops, the ways they are printed
        {"10 stops", ok, Stops(10)},
        {"10-stop", ok, Stops(10)},
        {"10 stop", ok, Stops(10)},
        {"10-stops", ok, Stops(10)},
        {"10stops", ok, Stops(10)},
        {"1 stop", ok, Stops(1)},
        {"20 stops", ok, Stops(20)},
        {"10段", ok, Stops(10)},
        {"6 2/3 stops", ok, Stops(20, 3)},
        {"1 1/3 Stops", ok, Stops(4, 3)},
        {"6 1/2 stops", ok, Stops(13, 2)},
        {"6.5 stops", ok, Stops(13, 2)},
        {"6.3 stops", ok, Stops(19, 3)},
        {"6.7 stops", ok, Stops(20, 3)},
        {"6.0 stops", ok, Stops(6)},
        {"2 1/2-stop", ok, Stops(5, 2)},
        {"4.5段", ok, Stops(9, 2)},
        {"19 1/2 stops", ok, Stops(39, 2)},
        // Refused
        {"", TNdProblem::npEmpty, {}},
        {"   ", TNdProblem::npEmpty, {}},
        {"ND", TNdProblem::npUnreadable, {}},
        {"x", TNdProblem::npUnreadable, {}},
        {"ND1", TNdProblem::npFactorTooSmall, {}},
        {"1x", TNdProblem::npFactorTooSmall, {}},
        {"1", TNdProblem::npFactorTooSmall, {}},
        {"0", TNdProblem::npFactorTooSmall, {}},
        {"ND-8", TNdProblem::npUnreadable, {}},
        {"filter", TNdProblem::npUnreadable, {}},
        {"3.", TNdProblem::npUnreadable, {}},
        {".3", TNdProblem::npUnreadable, {}},
        {"3.000", TNdProblem::npUnreadable, {}},
        {"3.0x", TNdProblem::npUnreadable, {}},
        {"1 000", TNdProblem::npUnreadable, {}},
        {"0.05", TNdProblem::npDensityOutOfRange, {}},
        {"0.0", TNdProblem::npDensityOutOfRange, {}},
        {"6.1", TNdProblem::npDensityOutOfRange, {}},
        {"0 stops", TNdProblem::npStopsNotSold, {}},
        {"0 2/3 stops", TNdProblem::npStopsNotSold, {}},
        {"1/2 stop", TNdProblem::npStopsNotSold, {}},
        {"20 1/3 stops", TNdProblem::npStopsNotSold, {}},
        {"20.5 stops", TNdProblem::npStopsNotSold, {}},
        {"21 stops", TNdProblem::npStopsNotSold, {}},
        {"6 1/4 stops", TNdProblem::npStopsNotSold, {}},
        {"6.4 stops", TNdProblem::npStopsNotSold, {}},
        {"6.33 stops", TNdProblem::npStopsNotSold, {}},
        {"stops", TNdProblem::npUnreadable, {}},
        {"ten stops", TNdProblem::npUnreadable, {}},
        {"6 2/ stops", TNdProblem::npUnreadable, {}},
    };
    for (const auto& c : cases) {
        const TNdReading r = ReadNdMarking(c.text);
        EXPECT_EQ(r.Problem, c.problem) << '"' << c.text << '"';
        // For a refused marking the reason is the whole result, so its filter is not looked at.
        if (c.problem == ok) {
            EXPECT_EQ(r.Filter, c.filter) << '"' << c.text << '"';
        }
    }
}

// A whole number from 2 to 20 alone could be a factor or stops: refused,
// with the number kept for the message. Above 20 it is a factor.
TEST(NdMarking, ABareSmallNumberIsRefused) {
    // The neighbours of this range are settled by the cases above: 1 is too small a factor, and 21
    // is taken as a factor.
    for (std::uint64_t n = 2; n <= 20; ++n) {
        const TNdReading r = ReadNdMarking(std::to_string(n));
        EXPECT_EQ(r.Problem, TNdProblem::npBareNumber) << n;
        EXPECT_EQ(r.BareNumber, n);
        // Marked, each reading is taken.
        EXPECT_EQ(ReadNdMarking("ND" + std::to_string(n)).Filter, Factor(n));
        // The same digits give two very different filters: "ND10" multiplies by 10, "10 stops" by
        // 1024. That gap is why the bare number is not guessed at.
        EXPECT_EQ(ReadNdMarking(std::to_string(n) + " stops").Filter, Stops(std::int64_t(n)));
    }
    EXPECT_EQ(ReadNdMarking(" 10 ").BareNumber, 10u);
    // A leading zero does not switch to octal: "010" is ten, not eight.
    EXPECT_EQ(ReadNdMarking("010").BareNumber, 10u);
}

// The markings' factors, exactly: a half stop is 2^(1/2), 0.3 and 0.7
// stops are thirds.
TEST(NdMarking, EachKindMultipliesExactly) {
    using N = TExactNumber;
    EXPECT_EQ(Compare(ReadNdMarking("6 1/2 stops").Filter.Multiplier(), N::Power(2, {13, 2})), 0);
    // Dividing by 64 takes off six whole stops and leaves the half: 13/2 - 6 = 1/2. Compare must
    // return 0, so a rounded root of 2 would not pass.
    EXPECT_EQ(Compare(ReadNdMarking("6.5 stops").Filter.Multiplier() * N::Ratio(1, 64), N::Power(2, {1, 2})), 0);
    // Read as a plain decimal this would be 2^1.3; the expected power is 4/3.
    EXPECT_EQ(Compare(ReadNdMarking("1.3 stops").Filter.Multiplier(), N::Power(2, {4, 3})), 0);
    // Density is a power of ten: 3.0 gives 10^3, the same multiplier as a factor of 1000.
    EXPECT_EQ(Compare(ReadNdMarking("3.0").Filter.Multiplier(), 1000, 1), 0);
    EXPECT_EQ(Compare(ReadNdMarking("1000x").Filter.Multiplier(), 1000, 1), 0);
}

// Builds a stack from typed markings through the real reader, so the tests that use it cover
// reading as well. The helper returns a value, which rules out ASSERT macros; a marking that fails
// is reported and its filter is still added.
TNdStack Stack(std::initializer_list<const char*> markings) {
    TNdStack stack;
    for (const char* m : markings) {
        const TNdReading r = ReadNdMarking(m);
        EXPECT_EQ(r.Problem, ok) << m;
        stack.Add(r.Filter);
    }
    return stack;
}

// The same kind of helper for the metered time: a refused text is reported as a failure, and the
// test goes on with whatever Seconds holds.
TExactNumber Metered(const char* text) {
    const TTimeReading r = ReadMeteredTime(text);
    EXPECT_EQ(r.Problem, TTimeProblem::tpNone) << text;
    return r.Seconds;
}

// The camera's advice in short: "set 1/60", "15 s 0.2 short, or Bulb",
// "Bulb".
std::string Advice(const TCameraAdvice& a) {
    // A nonzero Denominator marks a 1/N speed; otherwise the speed is in Tenths. The decimal
    // appears when it is needed: 13 gives "1.3 s", 20 gives "2 s". Dividing by 10.0L avoids
    // integer division, which would turn 13 into 1.
    const std::string speed = a.Speed.Denominator
                                  ? "1/" + std::to_string(a.Speed.Denominator)
                                  : FormatFixed(a.Speed.Tenths / 10.0L, a.Speed.Tenths % 10 ? 1 : 0, ".") + " s";
    switch (a.Kind) {
        case TCameraAdvice::ckSet: return "set " + speed;
        case TCameraAdvice::ckNearest:
            // "short" and "long" describe the camera's speed against the wanted time: for 17 s the
            // 15 s mark is 0.2 stops short. Bulb is offered as an addition when OrBulb is set.
            return speed + " " + FormatFixed(a.StopsOff, 1, ".") + (a.SpeedShort ? " short" : " long") +
                   (a.OrBulb ? ", or Bulb" : "");
        case TCameraAdvice::ckBulb: return "Bulb";
    }
    // Reached just if Kind holds none of the three values, so an unexpected kind fails the text
    // comparison visibly.
    return "?";
}

// A metered time as typed, the filters, a film's reciprocity exponent in
// hundredths (100: digital), and what the window shows: the time with the
// filters, the time to give, and what to do on the camera (from a day up,
// the window shows no figure and no speed).
struct TimeCase {
    const char* name;
    const char* metered;
    // Holds a view, not the strings' array. Copies that GoogleTest makes of a case still point to
    // the arrays behind kTimes, which live until the program ends. A case built from a temporary
    // list would be left dangling.
    std::initializer_list<const char*> filters;
    // 100 picks the digital film, which leaves the time as it is; other values are passed to
    // OtherFilm, so 131 stands for a power of 1.31.
    int exponent;
    TShownTime withFilters;
    TShownTime corrected;
    const char* camera;
    // False for times beyond a day, which the timer does not take. Exactly a day is still true.
    bool timeable = true;
};

// The first row in numbers: 1/500 s times 1000 is 2 s, shown as 20 tenths. Rounding comes before
// the choice between seconds, minutes and hours: 59.498 s stays 59 seconds, 59.5 s becomes 60 and
// moves to minutes, and 3599.5 s moves to hours. With film, 16 s at 1.31 is about 37.8 s and shows
// as 38, while 1 s stays 1 s at 1.60.
const TimeCase kTimes[] = {
    {"ND1000 at 1/500", "1/500", {"ND1000"}, 100, {F::tfTenths, 20}, {F::tfTenths, 20}, "set 2 s"},
    {"1000x at 1/500", "1/500", {"1000x"}, 100, {F::tfTenths, 20}, {F::tfTenths, 20}, "set 2 s"},
    {"ND100 at 1/500", "1/500", {"ND100"}, 100, {F::tfFraction, 5}, {F::tfFraction, 5}, "set 1/5"},
    {"ND10 at 1/500", "1/500", {"ND10"}, 100, {F::tfFraction, 50}, {F::tfFraction, 50}, "set 1/50"},
    {"ND6 at 1/500", "1/500", {"ND6"}, 100, {F::tfFraction, 83}, {F::tfFraction, 83}, "set 1/80"},
    {"10 stops at 1/500", "1/500", {"10 stops"}, 100, {F::tfTenths, 20}, {F::tfTenths, 20}, "set 2 s"},
    {"ND1000 and ND8", "1/500", {"ND1000", "ND8"}, 100, {F::tfSeconds, 16}, {F::tfSeconds, 16}, "set 15 s"},
    {"ND100000", "1/500", {"ND100000"}, 100, {F::tfMinutes, 200}, {F::tfMinutes, 200}, "Bulb"},
    {"20 stops", "1/500", {"20 stops"}, 100, {F::tfMinutes, 2097}, {F::tfMinutes, 2097}, "Bulb"},
    {"ND1000 at 1/250", "1/250", {"ND1000"}, 100, {F::tfTenths, 40}, {F::tfTenths, 40}, "set 4 s"},
    {"10 stops at 1/30", "1/30", {"10 stops"}, 100, {F::tfSeconds, 34}, {F::tfSeconds, 34}, "Bulb"},
    {"density 3.0 at 1/30", "1/30", {"3.0"}, 100, {F::tfSeconds, 33}, {F::tfSeconds, 33}, "set 30 s"},
    {"no filter", "1/500", {}, 100, {F::tfFraction, 500}, {F::tfFraction, 500}, "set 1/500"},
    // The stacks of the sequences that once gave wrong times.
    {"ND1000, 10 stops, 1 stop", "1/500", {"ND1000", "10 stops", "1 stop"}, 100, {F::tfHours, 4096},
     {F::tfHours, 4096}, "Bulb"},
    {"ND1000, 10 stops", "1/500", {"ND1000", "10 stops"}, 100, {F::tfMinutes, 2048}, {F::tfMinutes, 2048}, "Bulb"},
    {"ND1000 and ND32000", "1/500", {"ND1000", "ND32000"}, 100, {F::tfHours, 64000}, {F::tfHours, 64000}, "Bulb"},
    // A metered time of its own.
    {"4 s and ND1000", "4 s", {"ND1000"}, 100, {F::tfHours, 4000}, {F::tfHours, 4000}, "Bulb"},
    {"1/3 and ND8", "1/3", {"ND8"}, 100, {F::tfTenths, 27}, {F::tfTenths, 27}, "set 2.5 s"},
    {"30\" and 1 stop", "30\"", {"1 stop"}, 100, {F::tfMinutes, 60}, {F::tfMinutes, 60}, "Bulb"},
    // Past a day: 6.0 + 3.0 at 1 s is 10^9 s.
    {"6.0 and 3.0 at 1 s", "1", {"6.0", "3.0"}, 100, {F::tfHours, 1000000000}, {F::tfHours, 1000000000}, "Bulb",
     false},
    // The camera's speeds: the nearest mark, in stops, decided from the
    // time as shown.
    {"ND8: 1/62.5 shows 1/63", "1/500", {"ND8"}, 100, {F::tfFraction, 63}, {F::tfFraction, 63}, "set 1/60"},
    {"30.4 s shows 30 s", "1/500", {"ND15200"}, 100, {F::tfSeconds, 30}, {F::tfSeconds, 30}, "set 30 s"},
    {"33.6 s shows 34 s", "1/500", {"ND16800"}, 100, {F::tfSeconds, 34}, {F::tfSeconds, 34}, "Bulb"},
    {"33 s", "1/500", {"ND16500"}, 100, {F::tfSeconds, 33}, {F::tfSeconds, 33}, "set 30 s"},
    {"17 s", "1/500", {"ND8500"}, 100, {F::tfSeconds, 17}, {F::tfSeconds, 17}, "15 s 0.2 short, or Bulb"},
    {"11 s", "1/500", {"ND5500"}, 100, {F::tfSeconds, 11}, {F::tfSeconds, 11}, "set 10 s"},
    {"7 s", "1/500", {"ND3500"}, 100, {F::tfTenths, 70}, {F::tfTenths, 70}, "8 s 0.2 long, or Bulb"},
    {"1/7", "1/7", {}, 100, {F::tfFraction, 7}, {F::tfFraction, 7}, "1/8 0.2 short"},
    {"0.9 s", "0.9", {}, 100, {F::tfTenths, 9}, {F::tfTenths, 9}, "set 1 s"},
    // Ties, exactly on a half, go up.
    {"ND1075: 2.15 s", "1/500", {"ND1075"}, 100, {F::tfTenths, 22}, {F::tfTenths, 22}, "set 2 s"},
    {"0.3 and 0.7 make ND10: 1.25 s", "1/8", {"0.3", "0.7"}, 100, {F::tfTenths, 13}, {F::tfTenths, 13},
     "set 1.3 s"},
    {"1 1/3 and 1 2/3 stops make ND8: 1/12.5", "1/100", {"1 1/3 stops", "1 2/3 stops"}, 100, {F::tfFraction, 13},
     {F::tfFraction, 13}, "set 1/13"},
    {"1 1/2 and 1.5 stops make 3: 2.25 s", "0.28125", {"1 1/2 stops", "1.5 stops"}, 100, {F::tfTenths, 23},
     {F::tfTenths, 23}, "set 2.5 s"},
    {"ND2 and 2 stops", "1/2", {"ND2", "2 stops"}, 100, {F::tfTenths, 40}, {F::tfTenths, 40}, "set 4 s"},
    // The bounds of each form.
    {"0.298 s", "1/500", {"ND149"}, 100, {F::tfFraction, 3}, {F::tfFraction, 3}, "set 0.3 s"},
    {"0.3 s", "1/500", {"ND150"}, 100, {F::tfTenths, 3}, {F::tfTenths, 3}, "set 0.3 s"},
    {"9.948 s", "1/500", {"ND4974"}, 100, {F::tfTenths, 99}, {F::tfTenths, 99}, "set 10 s"},
    {"9.95 s", "1/500", {"ND4975"}, 100, {F::tfSeconds, 10}, {F::tfSeconds, 10}, "set 10 s"},
    {"59.498 s", "1/500", {"ND29749"}, 100, {F::tfSeconds, 59}, {F::tfSeconds, 59}, "Bulb"},
    {"59.5 s", "1/500", {"ND29750"}, 100, {F::tfMinutes, 60}, {F::tfMinutes, 60}, "Bulb"},
    {"3599.5 s", "1/500", {"ND1799750"}, 100, {F::tfHours, 3600}, {F::tfHours, 3600}, "Bulb"},
    {"a day", "1/500", {"ND43200000"}, 100, {F::tfHours, 86400}, {F::tfHours, 86400}, "Bulb"},
    {"a day and 1/500", "1/500", {"ND43200001"}, 100, {F::tfHours, 86400}, {F::tfHours, 86400}, "Bulb", false},
    // Film: above a second of the time with filters, t^p.
    {"16 s at p 1.31", "1/500", {"ND1000", "ND8"}, 131, {F::tfSeconds, 16}, {F::tfSeconds, 38}, "Bulb"},
    {"4 s at p 1.50", "1/500", {"ND2000"}, 150, {F::tfTenths, 40}, {F::tfTenths, 80}, "set 8 s"},
    {"1 s at p 1.60", "1/500", {"ND500"}, 160, {F::tfTenths, 10}, {F::tfTenths, 10}, "set 1 s"},
    {"0.2 s at p 1.50", "1/500", {"ND100"}, 150, {F::tfFraction, 5}, {F::tfFraction, 5}, "set 1/5"},
    // 10^4.2 / 160 = 99.05 s, to the power 5/4: 5^4 / 2, exactly 312.5 s.
    {"1.2 and 3.0 at 1/160, p 1.25", "1/160", {"1.2", "3.0"}, 125, {F::tfMinutes, 99}, {F::tfMinutes, 313},
     "Bulb"},
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class LongExposureTime : public ::testing::TestWithParam<TimeCase> {};

// Follows the whole path of the calculation: the texts are read, the stack multiplies the metered
// time, the film corrects the product, and the result is rounded for display before a camera speed
// is chosen.
TEST_P(LongExposureTime, IsTheMeteredTimeTimesTheStack) {
    const TimeCase& c = GetParam();
    // Sends 100 to DigitalFilm rather than to OtherFilm(100), so the digital rows run through the
    // film object made for that case.
    const TFilm film = c.exponent == 100 ? DigitalFilm() : OtherFilm(c.exponent);
    const TLongExposure e = LongExposure(Metered(c.metered), Stack(c.filters), film);
    const TShownTime corrected = ShownTime(e.Film.Corrected);
    EXPECT_EQ(ShownTime(e.WithFilters), c.withFilters);
    EXPECT_EQ(corrected, c.corrected);
    // Decided from the exact time, not from the shown one: a day and a day plus 1/500 s both show
    // 86400, but the second is too long.
    EXPECT_EQ(e.Timeable, c.timeable);
    // Works from the rounded, film-corrected time. 1/62.5 s is passed on as 1/63, and the 16 s row
    // with film asks about 38 s, hence Bulb instead of 15 s.
    EXPECT_EQ(Advice(CameraAdvice(corrected)), c.camera);
}

// Test names may hold just letters, digits and underscores, so other characters become
// underscores. Two names could then turn out alike, and the index keeps them apart: "20 stops"
// becomes 20_stops_8.
INSTANTIATE_TEST_SUITE_P(Cases, LongExposureTime, ::testing::ValuesIn(kTimes),
                         [](const auto& info) {
                             std::string name;
                             // The cast matters: isalnum is undefined for negative values, which a
                             // plain char can hold for bytes outside ASCII.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// The nearest speed in stops, not in seconds: 1/1785 is nearer 1/2000 by
// the seconds, and nearer 1/1600 by the stops (0.158 against 0.164).
TEST(CameraAdvice, TheNearestSpeedInStops) {
    // Also brackets the distance at which a mark no longer counts as a match. 1/1790 is 0.160
    // stops from 1/2000 and is simply set; 1/9000 is 0.170 from 1/8000 and gets the difference
    // spelled out. Beyond the slow end, 59 s has no mark near enough and gives Bulb.
    const struct {
        TShownTime shown;
        const char* advice;
    } cases[] = {
        {{F::tfFraction, 1785}, "set 1/1600"},
        {{F::tfFraction, 1790}, "set 1/2000"},
        {{F::tfFraction, 8000}, "set 1/8000"},
        {{F::tfFraction, 8900}, "set 1/8000"},
        {{F::tfFraction, 9000}, "1/8000 0.2 long"},
        {{F::tfFraction, 10000}, "1/8000 0.3 long"},
        {{F::tfFraction, 4}, "set 1/4"},
        {{F::tfTenths, 3}, "set 0.3 s"},
        {{F::tfTenths, 35}, "set 3.2 s"},
        {{F::tfTenths, 36}, "set 4 s"},
        {{F::tfSeconds, 14}, "set 15 s"},
        {{F::tfSeconds, 12}, "set 13 s"},
        {{F::tfSeconds, 59}, "Bulb"},
        {{F::tfMinutes, 60}, "Bulb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Advice(CameraAdvice(c.shown)), c.advice) << ::testing::PrintToString(c.shown);
}

// Every mark is set as it is, and is a third of a stop (within the marks'
// own rounding) from the next.
TEST(CameraAdvice, TheMarksAreThirdsOfAStop) {
    const std::size_t count = std::size(kCameraSpeeds);
    // The ends fix the order of the table, from the shortest time to the longest. The last entry
    // is 30 s, written as 300 tenths.
    EXPECT_EQ(kCameraSpeeds[0], (TCameraSpeed{8000, 0}));
    EXPECT_EQ(kCameraSpeeds[count - 1], (TCameraSpeed{0, 300}));
    for (std::size_t i = 0; i < count; ++i) {
        const TCameraSpeed s = kCameraSpeeds[i];
        // The mark takes the same way as a calculated time, through the rounding for display. If
        // that rounding moved a mark too far, the advice would no longer name the mark itself.
        const TShownTime shown = ShownTime(s.Seconds());
        EXPECT_EQ(CameraAdvice(shown).Kind, TCameraAdvice::ckSet) << i;
        EXPECT_EQ(CameraAdvice(shown).Speed, s) << i;
        // The last mark has no successor to measure against.
        if (i + 1 < count) {
            const long double step = kCameraSpeeds[i + 1].Seconds().Log2() - s.Seconds().Log2();
            // The marks are rounded figures, so the steps scatter around 0.333: from 10 s to 13 s
            // it is 0.38 stops, from 13 s to 15 s just 0.21. The lower bound also fails on a
            // repeated mark or a wrong order.
            EXPECT_GT(step, 0.2L) << i;
            EXPECT_LT(step, 0.42L) << i;
        }
    }
}

// Times from 1/8000 s to 30 s are accepted, both ends included. A fraction must have 1 on top, so
// "2/3" is refused, but its lower part may have a decimal: "1/2.5" is 2/5 s. A double quote can
// stand for the decimal point, as in 2"5 for 2.5 s. The very long numbers must be reported as out
// of range and not wrap round to a valid time.
TEST(MeteredTime, ReadsCameraMarksAndSeconds) {
    using N = TExactNumber;
    const struct {
        const char* text;
        TTimeProblem problem;
        N seconds;
    } cases[] = {
        {"4 s", TTimeProblem::tpNone, N::Ratio(4)},
        {"4", TTimeProblem::tpNone, N::Ratio(4)},
        {"4s", TTimeProblem::tpNone, N::Ratio(4)},
        {"4 sec", TTimeProblem::tpNone, N::Ratio(4)},
        {"4 seconds", TTimeProblem::tpNone, N::Ratio(4)},
        {"4秒", TTimeProblem::tpNone, N::Ratio(4)},
        {"1/3", TTimeProblem::tpNone, N::Ratio(1, 3)},
        {"1/3 s", TTimeProblem::tpNone, N::Ratio(1, 3)},
        {"1/500", TTimeProblem::tpNone, N::Ratio(1, 500)},
        {"1/8000", TTimeProblem::tpNone, N::Ratio(1, 8000)},
        {"1/2.5", TTimeProblem::tpNone, N::Ratio(2, 5)},
        {"2.5", TTimeProblem::tpNone, N::Ratio(5, 2)},
        {"0.3", TTimeProblem::tpNone, N::Ratio(3, 10)},
        {"30\"", TTimeProblem::tpNone, N::Ratio(30)},
        {"2\"5", TTimeProblem::tpNone, N::Ratio(5, 2)},
        {"0\"3", TTimeProblem::tpNone, N::Ratio(3, 10)},
        {" 30 ", TTimeProblem::tpNone, N::Ratio(30)},
        {"0.000125", TTimeProblem::tpNone, N::Ratio(1, 8000)},
        {"", TTimeProblem::tpEmpty, {}},
        {" ", TTimeProblem::tpEmpty, {}},
        {"s", TTimeProblem::tpUnreadable, {}},
        {"four", TTimeProblem::tpUnreadable, {}},
        {"2/3", TTimeProblem::tpUnreadable, {}},
        {"1/", TTimeProblem::tpUnreadable, {}},
        {"4.", TTimeProblem::tpUnreadable, {}},
        {"-4", TTimeProblem::tpUnreadable, {}},
        {"4 min", TTimeProblem::tpUnreadable, {}},
        {"0", TTimeProblem::tpOutOfRange, {}},
        {"1/0", TTimeProblem::tpOutOfRange, {}},
        {"30.1", TTimeProblem::tpOutOfRange, {}},
        {"31 s", TTimeProblem::tpOutOfRange, {}},
        {"1/8001", TTimeProblem::tpOutOfRange, {}},
        {"99999999999", TTimeProblem::tpOutOfRange, {}},
        {"1/99999999999", TTimeProblem::tpOutOfRange, {}},
    };
    for (const auto& c : cases) {
        const TTimeReading r = ReadMeteredTime(c.text);
        EXPECT_EQ(r.Problem, c.problem) << '"' << c.text << '"';
        // Seconds is checked just for an accepted time; the refused rows leave it at its default.
        if (c.problem == TTimeProblem::tpNone) {
            // An exact comparison: "0.3" has to be 3/10 itself, which a reading through a binary
            // floating-point number would miss.
            EXPECT_EQ(Compare(r.Seconds, c.seconds), 0) << '"' << c.text << '"';
        }
    }
}

// Stops are the base-2 logarithm of the combined factor. ND1000 is 9.966 and shows 9.97, just
// short of ten stops. Three densities of 0.3 make 10^0.9, about 7.94, so they show 2.99 and not
// 3.00. An empty stack multiplies by 1 and shows 0.00.
TEST(NdStack, StopsAddUpAndShowToTwoDecimals) {
    const struct {
        std::initializer_list<const char*> filters;
        const char* stops;
    } cases[] = {
        {{"ND1000"}, "9.97"},          {{"ND1024"}, "10.00"},      {{"3.0"}, "9.97"},
        {{"6 2/3 stops"}, "6.67"},     {{"ND8", "ND8"}, "6.00"},  {{"0.3", "0.3", "0.3"}, "2.99"},
        {{"ND1000", "1 1/3 stops"}, "11.30"}, {{"6 1/2 stops"}, "6.50"}, {{}, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(Stack(c.filters).Stops(), 2, "."), c.stops);
}

// The limit is 2^30 = 1073741824, and reaching it exactly is allowed: three ND1024 pass, and one
// more in the last factor fails. 19 1/2 and 10.5 stops also have to meet it exactly. The row with
// twenty nines is beyond 64 bits; it must still read as a factor and count as too dense, not wrap
// to a small one.
TEST(NdStack, HoldsBackThirtyStopsAtMost) {
    const struct {
        std::initializer_list<const char*> filters;
        bool tooDense;
    } cases[] = {
        {{"20 stops", "10 stops"}, false},         {{"20 stops", "10 1/3 stops"}, true},
        {{"19 1/2 stops", "10.5 stops"}, false},   {{"19 1/2 stops", "10 2/3 stops"}, true},
        {{"ND1024", "ND1024", "ND1024"}, false},   {{"ND1024", "ND1024", "ND1025"}, true},
        {{"ND1000", "ND1000", "ND1000"}, false},   {{"6.0", "3.0"}, false},
        {{"6.0", "3.1"}, true},                    {{"ND1073741824"}, false},
        {{"ND1073741825"}, true},                  {{"ND99999999999999999999"}, true},
        {{"ND100000", "ND32000"}, true},           {{"ND1000", "20 stops", "1 stop"}, true},
    };
    for (const auto& c : cases) {
        // Joins the markings for the failure message, since the rows have no names.
        std::string name;
        for (const char* f : c.filters) name += std::string(f) + " ";
        EXPECT_EQ(Stack(c.filters).TooDense(), c.tooDense) << name;
    }
}

TEST(LongExposure, TheTimerTakesUpToADay) {
    // 1000/500 must come out as a full 2 s. A result one nanosecond short would fail here.
    EXPECT_EQ(Nanoseconds(LongExposure(Metered("1/500"), Stack({"ND1000"}), DigitalFilm()).Film.Corrected),
              std::chrono::seconds(2));
    // The empty braces are a stack without filters, which leaves the metered time unchanged. A
    // third of a second has no end in decimals, so the timer gets whole nanoseconds.
    EXPECT_EQ(Nanoseconds(LongExposure(Metered("1/3"), {}, DigitalFilm()).Film.Corrected),
              std::chrono::nanoseconds(333333333));
}

// Products and powers of roots must meet whole numbers exactly, since the rounding of ties depends
// on it: 10^(3/10) times 10^(7/10) is 10, and 16^(5/4) is 2^5 = 32.
TEST(ExactNumber, EqualOnlyWhenEqual) {
    using N = TExactNumber;
    EXPECT_EQ(Compare(N::Power(10, {3, 10}) * N::Power(10, {7, 10}), N::Ratio(10)), 0);
    EXPECT_EQ(Compare(N::Power(2, {1, 3}) * N::Power(2, {2, 3}), N::Ratio(2)), 0);
    EXPECT_EQ(Compare(N::Ratio(6, 4), N::Ratio(3, 2)), 0);
    EXPECT_EQ(Compare(N::Ratio(16).Pow({5, 4}), 32, 1), 0);
    EXPECT_LT(Compare(N::Power(10, {3, 10}), N::Ratio(2)), 0);  // 1.995
    // This line and the next enclose the root of 2 between two fractions one billionth apart, so
    // the order has to hold for irrational values too.
    EXPECT_GT(Compare(N::Power(2, {1, 2}), 1414213562, 1000000000), 0);
    EXPECT_LT(Compare(N::Power(2, {1, 2}), 1414213563, 1000000000), 0);
    // 43/20 and 215/100 are both 2.15, which shows that the three-argument form does not need a
    // reduced fraction.
    EXPECT_EQ(Compare(N::Ratio(43, 20), 215, 100), 0);
    // Two ratios a hair apart are ordered exactly, not by their logarithms.
    EXPECT_LT(Compare(N::Ratio(1000000007, 1000000008), N::Ratio(1000000008, 1000000009)), 0);
    // The operands swapped: the sign must turn with them. Multiplied crosswise, the two ratios
    // differ by 1 in about 10^18.
    EXPECT_GT(Compare(N::Ratio(1000000008, 1000000009), N::Ratio(1000000007, 1000000008)), 0);
}

// A countdown is told the time: a test's clock, not a wait.
TEST(Countdown, CountsTowardsTheDeadline) {
    using namespace std::chrono;
    // A start far from zero reveals code that takes a clock reading for elapsed time.
    const nanoseconds t0 = hours(5);
    TCountdown c;
    EXPECT_FALSE(c.Running());
    c.Start(t0, milliseconds(2500));
    EXPECT_TRUE(c.Running());
    // The count rounds up: 2.5 s left shows 3, and it stays at 3 until exactly 2 s are left.
    EXPECT_EQ(c.RemainingSeconds(t0), 3u);
    // The wait until the shown count drops, not a fixed second: from 2.5 s left it takes 500 ms to
    // reach 2 s.
    EXPECT_EQ(c.NextChange(t0), milliseconds(500));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(499)), 3u);
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(500)), 2u);
    EXPECT_EQ(c.NextChange(t0 + milliseconds(500)), seconds(1));
    // At 1.7 s elapsed 0.8 s are left, so the next change is the end itself.
    EXPECT_EQ(c.NextChange(t0 + milliseconds(1700)), milliseconds(800));
    EXPECT_FALSE(c.Finished(t0 + milliseconds(2499)));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(2499)), 1u);
    // The deadline belongs to the finished side. One millisecond earlier the count still shows 1,
    // so 0 appears just when the time is up.
    EXPECT_TRUE(c.Finished(t0 + milliseconds(2500)));
    EXPECT_EQ(c.RemainingSeconds(t0 + milliseconds(2500)), 0u);
    // A machine too busy to wake in time: the deadline, not the ticks,
    // says what is left.
    EXPECT_TRUE(c.Finished(t0 + seconds(9)));
    // Held at zero after the deadline; a late wake must not give a negative rest.
    EXPECT_EQ(c.Remaining(t0 + seconds(9)), nanoseconds(0));
    c.Stop();
    EXPECT_FALSE(c.Running());
}

TEST(Countdown, WakesAtMostOnceASecond) {
    using namespace std::chrono;
    TCountdown c;
    const nanoseconds t0 = seconds(1);
    // The extra nanosecond makes the count start at 3601 and drop to 3600 after a single
    // nanosecond. From there on the changes fall on whole seconds.
    c.Start(t0, seconds(3600) + nanoseconds(1));
    // Moves the clock by just the wait that the countdown asks for, as a timer loop would.
    for (nanoseconds now = t0; !c.Finished(now); now += c.NextChange(now)) {
        const nanoseconds next = c.NextChange(now);
        // Also keeps the test from hanging: a wait of zero would leave now where it is and the
        // loop would not end.
        ASSERT_GT(next, nanoseconds(0));
        ASSERT_LE(next, seconds(1));
        // Each wake shows a count one lower than the last.
        ASSERT_EQ(c.RemainingSeconds(now + next) + 1, c.RemainingSeconds(now));
    }
}

// The seconds left are passed on unchanged and just the form depends on them, so 60 stays 60 units
// under minutes. The checks sit on both sides of a minute and of an hour.
TEST(ShownSeconds, TakeTheFormOfTheirCount) {
    EXPECT_EQ(ShownSeconds(59), (TShownTime{F::tfSeconds, 59}));
    EXPECT_EQ(ShownSeconds(60), (TShownTime{F::tfMinutes, 60}));
    EXPECT_EQ(ShownSeconds(3599), (TShownTime{F::tfMinutes, 3599}));
    EXPECT_EQ(ShownSeconds(3600), (TShownTime{F::tfHours, 3600}));
}

}  // namespace
