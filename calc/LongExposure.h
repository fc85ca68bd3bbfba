// SPDX-License-Identifier: MIT
// Long exposures: what neutral-density filters make of a shutter time,
// exactly, and the words in which the time is shown.
//
// A filter is sold under one of three markings: a factor (ND1000: a
// thousandth of the light passes), an optical density (3.0: 10^-3.0 passes)
// or a number of stops (10 stops: 2^-10). A stack of filters multiplies the
// time by the product of their factors; factors multiply as integers,
// densities add as decimals and stops add as thirds before a power is
// taken, so that 0.3 and 0.7 together are exactly ND10.
//
// Every number here (a shutter time 1/N, a stack's factor, a film's
// reciprocity exponent applied to a time) is a product of prime powers with
// rational exponents. TExactNumber keeps those exponents, so that two
// numbers compare equal only when they are, and orders unequal ones by
// their logarithms. A time exactly on a rounding boundary is therefore
// rounded as the boundary says (halves up), never by the error of a
// floating-point power.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

// A fraction in lowest terms with a positive denominator.
struct TFraction {
    std::int64_t Num = 0, Den = 1;
    TFraction() = default;
    TFraction(std::int64_t num, std::int64_t den = 1);
    bool operator==(const TFraction&) const = default;
    TFraction operator+(const TFraction& o) const;
    TFraction operator*(const TFraction& o) const;
    long double Value() const { return static_cast<long double>(Num) / static_cast<long double>(Den); }
};

// A positive real number as a product of primes raised to rational powers.
class TExactNumber {
public:
    TExactNumber() = default;  // one
    // u / v, both positive.
    static TExactNumber Ratio(std::uint64_t u, std::uint64_t v = 1);
    // A prime (2, 5, ...) or any whole number n, raised to a rational power.
    static TExactNumber Power(std::uint64_t n, TFraction exponent);

    TExactNumber operator*(const TExactNumber& o) const;
    TExactNumber Inverse() const;
    TExactNumber Pow(TFraction exponent) const;

    long double Log2() const { return FLog2; }
    bool operator==(const TExactNumber& o) const { return FExponents == o.FExponents; }

private:
    friend int Compare(const TExactNumber& a, std::uint64_t u, std::uint64_t v);
    std::map<std::uint64_t, TFraction> FExponents;  // no zero exponents
    long double FLog2 = 0;
};

// -1, 0 or 1: zero exactly when the numbers are equal, otherwise as their
// logarithms order them.
int Compare(const TExactNumber& a, const TExactNumber& b);
// a compared with u / v; u and v are never factorised.
int Compare(const TExactNumber& a, std::uint64_t u, std::uint64_t v);

// A filter as its marking reads.
struct TNdFilter {
    enum TKind { nkFactor, nkDensity, nkStops };
    TKind Kind = nkFactor;
    std::uint64_t Factor = 1;     // nkFactor: 2 or more
    int DensityHundredths = 0;    // nkDensity: 10 to 600
    int StopThirds = 0;           // nkStops: 3 to 60
    bool operator==(const TNdFilter&) const = default;
};

// Why a marking was not read.
enum class TNdProblem { npNone, npEmpty, npUnreadable, npFactorTooSmall, npDensityOutOfRange, npStopsOutOfRange };

struct TNdReading {
    TNdProblem Problem = TNdProblem::npNone;
    TNdFilter Filter;
};

// Reads a marking the way filters are sold, ignoring case and spaces at
// either end:
//  - a whole number of 2 or more, with or without "ND": a factor ("ND1000",
//    "1000");
//  - a number with a decimal point and one or two decimals, with or without
//    "ND", from 0.1 to 6.0: a density ("3.0", "ND0.9");
//  - a number of stops from 1 to 20, whole or with a third, followed by
//    "stops" (or "stop", or 段): "10 stops", "6 2/3 stops".
// Digits are ASCII: the caller folds full-width forms first.
TNdReading ReadNdMarking(std::string_view text);

// The most stops a stack may hold back.
constexpr int kMostNdStops = 30;

// Filters stacked: their factors multiply.
class TNdStack {
public:
    void Add(const TNdFilter& f);
    // How much longer the exposure is: the product of the filters' factors.
    const TExactNumber& Factor() const { return FFactor; }
    // Stops held back: the base-2 logarithm of the factor.
    long double Stops() const { return FFactor.Log2(); }
    // More than kMostNdStops, exactly.
    bool TooDense() const;

private:
    std::vector<std::uint64_t> FFactors;
    int FDensityHundredths = 0;
    int FStopThirds = 0;
    TExactNumber FFactor;
};

// A time rounded the way the window shows it.
struct TShownTime {
    enum TForm { tfFraction, tfTenths, tfSeconds, tfMinutes, tfHours };
    TForm Form = tfSeconds;
    // tfFraction: the N of 1/N s; tfTenths: tenths of a second; otherwise
    // whole seconds.
    std::uint64_t Count = 0;
    bool operator==(const TShownTime&) const = default;
};

// Rounds a time in seconds into the form for its size, halves up:
// under 0.3 s 1/N, under 10 s tenths, under a minute whole seconds, under
// an hour minutes and seconds, then hours, minutes and seconds. A time that
// rounds up to the next form's lower bound takes that form (9.95 s is
// 10 s).
TShownTime ShownTime(const TExactNumber& seconds);
// Whole seconds in the form for their count (seconds, minutes, hours).
TShownTime ShownSeconds(std::uint64_t seconds);

// The exposure with filters, and with a film's reciprocity correction.
struct TLongExposure {
    TExactNumber Metered;    // the shutter time times the stack's factor
    TExactNumber Corrected;  // the time to give: Metered^p above 1 s
    bool Bulb = false;       // beyond the camera's own 30 s
    bool Timeable = false;   // up to the timer's 24 h
};

// The longest time a camera sets by itself, and the longest the timer counts.
constexpr std::uint64_t kLongestCameraSeconds = 30;
constexpr std::uint64_t kLongestTimerSeconds = 24 * 60 * 60;

// The exposure for a shutter time of 1/shutterDenominator s, a stack, and a
// reciprocity exponent in hundredths (100 is none).
TLongExposure LongExposure(std::uint64_t shutterDenominator, const TNdStack& stack, int exponentHundredths);

// The nanoseconds of a time, rounded to nearest (for a countdown).
std::chrono::nanoseconds Nanoseconds(const TExactNumber& seconds);

// A countdown against a deadline. It is told the time, on a clock that
// goes on while the machine sleeps (the window reads CLOCK_BOOTTIME); it
// keeps none.
class TCountdown {
public:
    using TClockTime = std::chrono::nanoseconds;  // since the clock's epoch

    void Start(TClockTime now, std::chrono::nanoseconds length);
    void Stop() { FRunning = false; }
    bool Running() const { return FRunning; }
    // Time left, never below zero.
    std::chrono::nanoseconds Remaining(TClockTime now) const;
    // Whole seconds left as a countdown shows them: rounded up.
    std::uint64_t RemainingSeconds(TClockTime now) const;
    // Whether the deadline has come.
    bool Finished(TClockTime now) const { return now >= FDeadline; }
    // How long until the shown seconds next change (or the deadline comes):
    // more than zero and at most a second.
    std::chrono::nanoseconds NextChange(TClockTime now) const;

private:
    TClockTime FDeadline{};
    bool FRunning = false;
};
