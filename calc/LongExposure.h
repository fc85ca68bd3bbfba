// SPDX-License-Identifier: MIT
// Long exposures: what neutral-density filters make of a metered time,
// exactly, the words in which the time is shown, and the speed to set on
// the camera.
//
// A filter is sold under one of three markings: a factor (ND1000: a
// thousandth of the light passes), an optical density (3.0: 10^-3.0 passes)
// or a number of stops (10 stops: 2^-10). A stack of filters multiplies the
// time by the product of their factors, kept as one exact product, so that
// 0.3 and 0.7 together are exactly ND10.
//
// Every number here (a metered time, a stack's factor, a film's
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

// -1, 0 or 1: zero exactly when the numbers are equal; two ratios are
// ordered exactly, other numbers as their logarithms order them.
int Compare(const TExactNumber& a, const TExactNumber& b);
// a compared with u / v; u and v are never factorised.
int Compare(const TExactNumber& a, std::uint64_t u, std::uint64_t v);

// A filter as its marking reads.
struct TNdFilter {
    enum TKind { nkFactor, nkDensity, nkStops };
    TKind Kind = nkFactor;
    std::uint64_t Factor = 1;   // nkFactor: 2 or more
    int DensityHundredths = 0;  // nkDensity: 10 to 600
    TFraction Stops;            // nkStops: 1 to 20, whole, in halves or in thirds
    bool operator==(const TNdFilter&) const = default;
    // How many times longer the filter makes the exposure.
    TExactNumber Multiplier() const;
};

// Why a marking was not read.
enum class TNdProblem {
    npNone,
    npEmpty,
    npUnreadable,
    // A whole number from 2 to 20 alone: a factor or stops (or, up to 6, a
    // density) alike.
    npBareNumber,
    npFactorTooSmall,
    npDensityOutOfRange,
    // Stops beyond 1 to 20, or not in halves or thirds.
    npStopsNotSold,
};

struct TNdReading {
    TNdProblem Problem = TNdProblem::npNone;
    TNdFilter Filter;
    std::uint64_t BareNumber = 0;  // npBareNumber: the number typed
};

// The largest bare whole number that is refused as ambiguous, and the
// largest that may also be read as a density.
constexpr std::uint64_t kLargestBareNumber = 20;
constexpr std::uint64_t kLargestBareDensity = 6;

// Reads a marking the way filters are sold, ignoring case and spaces at
// either end:
//  - a factor: a whole number of 2 or more after "ND" ("ND1000",
//    "ND 1000"), or with "x" before or after it ("1000x", "x1000"), or
//    alone when it is above 20 ("1000");
//  - a density: a number with one or two decimals from 0.1 to 6.0, with or
//    without "ND" ("3.0", "ND0.9");
//  - stops from 1 to 20, whole, in halves or in thirds, followed by "stops",
//    "stop" or 段, with a space, a hyphen or nothing between ("10 stops",
//    "10-stop", "6 1/2 stops", "6 2/3 stops", "10段"); in decimals .3 and .7
//    are thirds and .5 a half ("6.5 stops").
// A whole number from 2 to 20 alone is refused: it could be a factor or
// stops.
// Digits are ASCII: the caller folds full-width forms first.
TNdReading ReadNdMarking(std::string_view text);

// The most stops a stack may hold back.
constexpr int kMostNdStops = 30;

// Filters stacked: their factors multiply.
class TNdStack {
public:
    void Add(const TNdFilter& f) { FFactor = FFactor * f.Multiplier(); }
    // How much longer the exposure is: the product of the filters' factors.
    const TExactNumber& Factor() const { return FFactor; }
    // Stops held back: the base-2 logarithm of the factor.
    long double Stops() const { return FFactor.Log2(); }
    // More than kMostNdStops, exactly.
    bool TooDense() const;

private:
    TExactNumber FFactor;
};

// A time rounded the way the window shows it.
struct TShownTime {
    enum TForm { tfFraction, tfTenths, tfSeconds, tfMinutes, tfHours };
    TForm Form = tfSeconds;
    // How many of the form's unit: the N of 1/N s (tfFraction), tenths of a
    // second (tfTenths), or whole seconds (the others, which show them as
    // minutes and hours).
    std::uint64_t Units = 0;
    bool operator==(const TShownTime&) const = default;
    // The time as shown, exactly: 1/63 s is 1/63 s.
    TExactNumber Seconds() const;
};

// Rounds a time in seconds into the form for its size, halves up:
// under 0.3 s 1/N, under 10 s tenths, under a minute whole seconds, under
// an hour minutes and seconds, then hours, minutes and seconds. A time that
// rounds up to the next form's lower bound takes that form (9.95 s is
// 10 s).
TShownTime ShownTime(const TExactNumber& seconds);
// Whole seconds in the form for their count (seconds, minutes, hours).
TShownTime ShownSeconds(std::uint64_t seconds);
// Rounds as ShownTime above does, a time known only as a long double (a
// film's time between its maker's published points): halves up by the
// long double's value.
TShownTime ShownTime(long double seconds);

// Why a metered time was not read.
enum class TTimeProblem { tpNone, tpEmpty, tpUnreadable, tpOutOfRange };

struct TTimeReading {
    TTimeProblem Problem = TTimeProblem::tpNone;
    TExactNumber Seconds;
};

// The shortest and the longest metered time that may be typed: the ends of
// the cameras' own speeds.
constexpr std::uint64_t kShortestMeteredDenominator = 8000;
constexpr std::uint64_t kLongestMeteredSeconds = 30;

// Reads a metered time as a camera marks it or in seconds, ignoring case
// and spaces at either end: "1/250", "1/2.5", "4", "2.5", "0.3", each with
// or without "s", "sec", a double quote or 秒 after it, and the cameras'
// 2"5 for 2.5 s. From 1/8000 to 30 s.
// Digits are ASCII: the caller folds full-width forms first.
TTimeReading ReadMeteredTime(std::string_view text);

// The longest time the timer counts.
constexpr std::uint64_t kLongestTimerSeconds = 24 * 60 * 60;

// A speed marked on cameras: 1/N s, or a number of tenths of a second from
// 0.3 s up.
struct TCameraSpeed {
    std::uint64_t Denominator = 0;  // the N of 1/N; 0 for the others
    std::uint64_t Tenths = 0;       // 0 for 1/N
    bool operator==(const TCameraSpeed&) const = default;
    TExactNumber Seconds() const;
};

// The speeds that cameras mark in thirds of a stop, 1/8000 to 30 s,
// shortest first.
extern const TCameraSpeed kCameraSpeeds[55];

// What to do on the camera for a time as shown.
struct TCameraAdvice {
    enum TKind {
        // Set the nearest speed: within a sixth of a stop.
        ckSet,
        // The nearest speed is further: it is said how far, and from 1 s
        // up Bulb is offered too.
        ckNearest,
        // Past 30 s by more than a sixth of a stop: Bulb alone.
        ckBulb,
    };
    TKind Kind = ckBulb;
    TCameraSpeed Speed;          // ckSet, ckNearest: the nearest speed
    long double StopsOff = 0;    // ckNearest: how far the speed is, in stops
    bool SpeedShort = false;     // ckNearest: the speed is shorter than the time
    bool OrBulb = false;         // ckNearest: from 1 s up
};

// The nearest marked speed, measured in stops against the marked values,
// for the time as the window shows it, so that the time and the advice
// never disagree.
TCameraAdvice CameraAdvice(const TShownTime& shown);

// The nanoseconds of a time, rounded to nearest (for a countdown).
std::chrono::nanoseconds Nanoseconds(const TExactNumber& seconds);
std::chrono::nanoseconds Nanoseconds(long double seconds);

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
