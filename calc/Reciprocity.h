// SPDX-License-Identifier: MIT
// Films and their reciprocity: the time a film needs for a metered time,
// read from its maker's published data.
//
// Ilford and Kentmere give an exponent p: a metered time t above a second
// becomes t^p, with no upper limit; at a second or less nothing changes.
// Kodak gives a table of metered times and the times to give, each with a
// change of development, and no correction up to 1/10 s. A table is read as
// straight lines on log-log axes between its points; the line from 1/10 s
// to the first published point is our own reading, and past the last point
// the line through the last two points goes on.
//
// A time is exact where the figures make it so (an exponent applied to a
// metered time, a published point) and a long double between points and
// beyond them, where it is irrational.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/LongExposure.h"

// A time in seconds: exact, or known only as a long double.
class TFilmTime {
public:
    TFilmTime() = default;  // no time: zero seconds, inexact
    TFilmTime(const TExactNumber& seconds);  // not explicit: an exact time is one
    explicit TFilmTime(long double seconds) : FSeconds(seconds) {}

    // The exact time, where there is one.
    const std::optional<TExactNumber>& Exact() const { return FExact; }
    // The time as a long double, exact or not.
    long double Seconds() const { return FSeconds; }

private:
    std::optional<TExactNumber> FExact;
    long double FSeconds = 0;
};

// Rounded as ShownTime rounds an exact time, or a long double where there
// is no exact one.
TShownTime ShownTime(const TFilmTime& seconds);
std::chrono::nanoseconds Nanoseconds(const TFilmTime& seconds);
// -1, 0 or 1 as the time compares with u / v seconds.
int Compare(const TFilmTime& seconds, std::uint64_t u, std::uint64_t v);

enum class TReciprocityModel {
    rmNone,      // digital: no correction
    rmExponent,  // t^p above a second
    rmTable,     // published points, read on log-log axes
};

// A published point of a table: the metered time, the time to give, and
// how much shorter the development is, in percent.
struct TReciprocityPoint {
    TFraction Metered;
    TExactNumber Given;
    int DevelopLessPercent = 0;
};

struct TFilm {
    std::string_view Id;         // "ilford-hp5-plus"
    std::string_view Name;       // "Ilford HP5 Plus", as its maker writes it
    std::string_view Maker;      // "Ilford", "Kentmere", "Kodak"
    std::string_view DataSheet;  // a Kodak table's sheet, "F-4017"
    std::string_view Source;     // the publication the figures come from
    TReciprocityModel Model = TReciprocityModel::rmNone;
    int ExponentHundredths = 100;  // rmExponent: p, 131 for 1.31
    // rmTable: in order of metered time, the first the longest time that
    // needs no correction, with itself as the time to give.
    std::vector<TReciprocityPoint> Points;

    // The longest metered time of the maker's data, in whole seconds: a
    // table's last point. An exponent has no such limit.
    std::optional<std::uint64_t> LastPublishedSeconds() const;
};

// The films of the list, in its order.
const std::vector<TFilm>& Films();
// The film of that id among Films(), or none.
const TFilm* FindFilm(std::string_view id);
// No correction.
TFilm DigitalFilm();
// Any other film: an exponent in hundredths, from ReadExponent.
TFilm OtherFilm(int exponentHundredths);

// What a film needs for a metered time.
struct TFilmCorrection {
    TFilmTime Corrected;
    // The development change of the published point at or below the
    // metered time: 20 for "develop 20 % less", 0 for none.
    int DevelopLessPercent = 0;
    // Past the last published point: the line was extended.
    bool BeyondData = false;
};

// The corrected time for a metered time in seconds.
TFilmCorrection CorrectForFilm(const TFilm& film, const TExactNumber& metered);

// A long exposure on a film: the metered time through the filters, and
// what the film needs for that.
struct TLongExposure {
    TExactNumber WithFilters;  // the metered time times the stack's factor
    TFilmCorrection Film;      // the time to give, and the film's notes
    bool Timeable = false;     // the time to give is up to the timer's 24 h
};

// The exposure for a metered time without filters, a stack and a film.
TLongExposure LongExposure(const TExactNumber& metered, const TNdStack& stack, const TFilm& film);

// The range of an exponent, in hundredths.
constexpr int kLeastExponentHundredths = 100;
constexpr int kMostExponentHundredths = 160;

// Why an exponent was not read.
enum class TExponentProblem {
    epNone,
    epEmpty,
    epUnreadable,   // not a number such as 1.31 or 1,31
    epOutOfRange,   // below 1.00 or above 1.60
    epTooPrecise,   // in range, but finer than a hundredth: 1.305
};

struct TExponentReading {
    TExponentProblem Problem = TExponentProblem::epNone;
    int Hundredths = 0;  // read, from 100 to 160; 0 when refused
};

// Reads an exponent as a film's data sheet gives it, with a decimal point
// or a decimal comma, ignoring spaces at either end: "1.31", "1,31", "1".
// Digits are ASCII: the caller folds full-width forms first.
TExponentReading ReadExponent(std::string_view text);
