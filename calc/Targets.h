// SPDX-License-Identifier: MIT
// Exposure values to find settings for: the brightness of a scene, and the
// light a meter reads, with the calibration constants that turn light into
// an exposure value referred to ISO 100 and back.
//
// A target is exact: a scene's is a multiple of one half, a typed EV a
// decimal, and a light's the base-2 logarithm of a rational number. What
// the pair search needs of it is worked out once, in integers: which
// one-decimal sums lie within a sixth of a stop of it, and where it lies
// among the twentieths (for rounding it to one decimal and for telling
// which of two sums is nearer).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An exposure value referred to ISO 100.
struct TTargetEv {
    // The sums of Lo to Hi tenths lie within a sixth of a stop of it; none
    // when Lo > Hi.
    int Lo = 1, Hi = 0;
    // It lies in [Twentieths/20, (Twentieths + 1)/20), and equals
    // Twentieths/20 when Exact.
    int Twentieths = 0;
    bool Exact = false;

    bool Within(int tenths) const { return Lo <= tenths && tenths <= Hi; }
    // -1, 0 or 1 as the target is below, at or above twentieths/20.
    int CompareTwentieths(int twentieths) const;
    // Rounded to one decimal, halves away from zero, in tenths.
    int ShownTenths() const;
    bool operator==(const TTargetEv&) const = default;
};

// num/den exactly; den > 0.
TTargetEv RationalTargetEv(std::int64_t num, std::int64_t den);

// The scenes as the main window names them, from the darkest (0) to the
// brightest (SceneCount - 1), in the order AllSceneCaptions() gives.
constexpr int SceneCount = 15;
// The EV a scene's band targets, in halves: a bounded band its middle
// (晴れ, at least 14 and less than 15: 29, EV 14.5), an open band the
// middle of the one-EV step beyond its bound (超暗いシーン: 1, EV 0.5).
int SceneTargetHalves(int scene);
TTargetEv SceneTargetEv(int scene);

// Calibration constants of light meters, referred to ISO 100:
// illuminance E = C/100 × 2^EV lux, luminance L = K/100 × 2^EV cd/m².
struct TMeterConstants {
    int C = 250;
    int KTenths = 125;
    bool operator==(const TMeterConstants&) const = default;
};
// The constants a meter may use, the defaults among them.
inline constexpr int kIncidentConstants[] = {250, 320, 340};
inline constexpr int kReflectedConstantTenths[] = {125, 140};

// What a meter's reading says, as typed.
struct TLightReading {
    enum TKind { lkIlluminance, lkLuminance, lkEv };
    TKind Kind = lkEv;
    bool Negative = false;     // lkEv only
    std::uint64_t Digits = 0;  // the number is Digits / 10^Decimals
    int Decimals = 0;
    bool operator==(const TLightReading&) const = default;
};

enum class TLightProblem {
    lpNone,
    lpEmpty,
    lpUnreadable,
    lpNotPositive,    // a light of zero or less
    lpSeparator,      // digits grouped, or decimals marked, as the locale does not
    lpTooManyDigits,  // more than kMostReadingDigits significant digits or decimals
    lpEvOutOfRange,   // beyond ±kFarthestEv
};
inline constexpr int kMostReadingDigits = 18;
inline constexpr int kFarthestEv = 100;

struct TLightRead {
    TLightProblem Problem = TLightProblem::lpNone;
    TLightReading Reading;
};

// Reads a meter's reading, ignoring case and blanks at either end and
// between the number and its unit:
//  - illuminance on the subject: "2000 lux", "2000 lx";
//  - luminance of the subject: "250 cd/m2", "250 cd/m²", "250 nit(s)";
//  - an EV referred to ISO 100: "EV 11", "11 EV", or the number alone
//    ("11.3"), with a sign where it is below zero.
// The decimal separator is the locale's. Where it is a point, the whole
// part may be grouped in threes with commas ("40,960 lux"); elsewhere no
// grouping is read. Digits are ASCII: the caller folds full-width forms.
TLightRead ReadLight(std::string_view text, std::string_view decimalSeparator);

// The EV of a reading with the given constants.
TTargetEv TargetOfReading(const TLightReading& reading, const TMeterConstants& constants);

// A positive number to two significant figures: Mantissa × 10^Exponent,
// Mantissa from 10 to 99.
struct TTwoFigures {
    int Mantissa = 0;
    int Exponent = 0;
    bool operator==(const TTwoFigures&) const = default;
};
// The light that an EV of evTenths tenths stands for, rounded halves up
// exactly: on the subject (lux, by C) and from it (cd/m², by K).
TTwoFigures IlluminanceOf(int evTenths, const TMeterConstants& constants);
TTwoFigures LuminanceOf(int evTenths, const TMeterConstants& constants);
// "41000", "1.3", "0.063": the figures and as many zeros as the exponent
// asks, no thousands separator.
std::string TwoFiguresText(const TTwoFigures& n, std::string_view decimalSeparator);

// Tenths as one decimal: "14.0", "-0.5".
std::string TenthsText(int tenths, std::string_view decimalSeparator);
