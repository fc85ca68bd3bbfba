// SPDX-License-Identifier: MIT
#include "calc/Targets.h"

#include "calc/TypedText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <boost/multiprecision/cpp_int.hpp>

#include "calc/Exposure.h"

namespace {

using boost::multiprecision::cpp_int;

cpp_int FloorDiv(const cpp_int& a, const cpp_int& b) {  // b > 0
    cpp_int q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

cpp_int Pow10(int n) { return boost::multiprecision::pow(cpp_int(10), unsigned(n)); }

// Powers of a positive rational p/q, compared with powers of two.
class TPowers {
public:
    TPowers(const cpp_int& p, const cpp_int& q, unsigned n)
        : FP(boost::multiprecision::pow(p, n)), FQ(boost::multiprecision::pow(q, n)) {}
    // -1, 0 or 1 as (p/q)^n is below, at or above 2^m.
    int Compare(long long m) const {
        cpp_int left = FP, right = FQ;
        if (m >= 0) right <<= unsigned(m);
        else left <<= unsigned(-m);
        return left < right ? -1 : left > right ? 1 : 0;
    }

private:
    cpp_int FP, FQ;
};

long double Log2Of(const cpp_int& n) {
    // Exact enough for a first guess at any size met here.
    return std::log2(n.convert_to<long double>());
}

// log2(p/q) for positive p and q.
TTargetEv Log2TargetEv(const cpp_int& p, const cpp_int& q) {
    const long double x = Log2Of(p) - Log2Of(q);
    TTargetEv t;
    // A sum of s tenths is within a sixth of a stop when
    // 3s - 5 <= 30 x <= 3s + 5, that is 2^(3s-5) <= (p/q)^30 <= 2^(3s+5).
    const TPowers thirtieth(p, q, 30);
    long long hi = std::llround(std::floor((30 * x + 5) / 3));
    while (thirtieth.Compare(3 * hi - 5) < 0) --hi;
    while (thirtieth.Compare(3 * (hi + 1) - 5) >= 0) ++hi;
    long long lo = std::llround(std::ceil((30 * x - 5) / 3));
    while (thirtieth.Compare(3 * lo + 5) > 0) ++lo;
    while (thirtieth.Compare(3 * (lo - 1) + 5) <= 0) --lo;
    // The twentieth at or below: g <= 20 x, that is 2^g <= (p/q)^20.
    const TPowers twentieth(p, q, 20);
    long long g = std::llround(std::floor(20 * x));
    while (twentieth.Compare(g) < 0) --g;
    while (twentieth.Compare(g + 1) >= 0) ++g;
    t.Lo = int(lo);
    t.Hi = int(hi);
    t.Twentieths = int(g);
    t.Exact = twentieth.Compare(g) == 0;
    return t;
}

// k/d for d > 0.
TTargetEv RationalTarget(const cpp_int& k, const cpp_int& d) {
    TTargetEv t;
    // |s/10 - k/d| <= 1/6, that is 30k - 5d <= 3ds <= 30k + 5d.
    t.Lo = int(-FloorDiv(-(30 * k - 5 * d), 3 * d));
    t.Hi = int(FloorDiv(30 * k + 5 * d, 3 * d));
    t.Twentieths = int(FloorDiv(20 * k, d));
    t.Exact = (20 * k) % d == 0;
    return t;
}

// The whole part with its commas taken out where they group it in threes:
// "40,960" is 40960; "4,0960" and "40,96" are not read.
bool Ungrouped(std::string_view whole, std::string& digits) {
    digits.clear();
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t comma = whole.find(',', start);
        const std::string_view group = whole.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (!AllDigits(group) || group.empty() || (first ? group.size() > 3 : group.size() != 3)) return false;
        digits += group;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

int TTargetEv::CompareTwentieths(int twentieths) const {
    if (Twentieths != twentieths) return Twentieths < twentieths ? -1 : 1;
    return Exact ? 0 : 1;
}

int TTargetEv::ShownTenths() const {
    const int g = Twentieths;
    if (g % 2 == 0) return g / 2;
    // Between two tenths, or half-way: away from zero.
    if (!Exact || g > 0) return (g + 1) / 2;
    return (g - 1) / 2;
}

TTargetEv RationalTargetEv(std::int64_t num, std::int64_t den) { return RationalTarget(num, den); }

int SceneTargetHalves(int scene) {
    const auto& bands = exposure_detail::Bands;
    constexpr int last = int(std::size(exposure_detail::Bands)) - 1;
    const auto bound = [&](int i) { return int(bands[std::size_t(i)].Threshold); };
    if (scene <= 0) return 2 * bound(0) - 1;
    if (scene > last) return 2 * bound(last) + 1;
    return bound(scene - 1) + bound(scene);
}

TTargetEv SceneTargetEv(int scene) { return RationalTargetEv(SceneTargetHalves(scene), 2); }

TLightRead ReadLight(std::string_view text, std::string_view decimalSeparator) {
    TLightRead r;
    const auto refuse = [&r](TLightProblem p) {
        r.Problem = p;
        return r;
    };
    std::string s = Lowered(text);
    if (s.empty()) return refuse(TLightProblem::lpEmpty);
    TLightReading& reading = r.Reading;
    if (CutPrefix(s, "ev") || CutSuffix(s, "ev")) reading.Kind = TLightReading::lkEv;
    else if (CutSuffix(s, "lux") || CutSuffix(s, "lx")) reading.Kind = TLightReading::lkIlluminance;
    else if (CutSuffix(s, "cd/m2") || CutSuffix(s, "cd/m\xC2\xB2") || CutSuffix(s, "nits") ||
             CutSuffix(s, "nit"))
        reading.Kind = TLightReading::lkLuminance;
    else reading.Kind = TLightReading::lkEv;
    bool negative = false;
    if (CutPrefix(s, "-") || CutPrefix(s, "\xE2\x88\x92" /* minus sign */)) negative = true;
    else CutPrefix(s, "+");

    // The whole part and the decimals.
    const std::string_view sep = decimalSeparator.empty() ? std::string_view(".") : decimalSeparator;
    const std::size_t at = s.find(sep);
    const std::string_view whole = std::string_view(s).substr(0, at);
    const std::string_view decimals =
        at == std::string::npos ? std::string_view() : std::string_view(s).substr(at + sep.size());
    std::string digits;
    if (sep == ".") {
        if (whole.find(',') != std::string_view::npos) {
            if (!Ungrouped(whole, digits)) return refuse(TLightProblem::lpSeparator);
        } else digits = whole;
        if (decimals.find(',') != std::string_view::npos) return refuse(TLightProblem::lpSeparator);
    } else {
        for (std::string_view part : {whole, decimals})
            if (part.find_first_of(".,") != std::string_view::npos) return refuse(TLightProblem::lpSeparator);
        digits = whole;
    }
    // Digits on both sides of a separator.
    if (!AllDigits(digits) || !AllDigits(decimals) || digits.empty() || (at != std::string::npos && decimals.empty()))
        return refuse(TLightProblem::lpUnreadable);

    // Leading zeros of the whole part and trailing zeros of the decimals
    // say nothing.
    std::string fraction(decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const std::size_t wholeDigits = digits.size();
    digits += fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > std::size_t(kMostReadingDigits) || fraction.size() > std::size_t(kMostReadingDigits))
        return refuse(TLightProblem::lpTooManyDigits);
    reading.Digits = 0;
    for (char c : digits) reading.Digits = reading.Digits * 10 + std::uint64_t(c - '0');
    reading.Decimals = int(fraction.size());

    if (reading.Kind != TLightReading::lkEv) {
        if (negative || reading.Digits == 0) return refuse(TLightProblem::lpNotPositive);
        return r;
    }
    reading.Negative = negative && reading.Digits != 0;
    // At most kFarthestEv: three whole digits, and none after kFarthestEv.
    const std::uint64_t farthest = std::uint64_t(kFarthestEv);
    if (wholeDigits > 3) return refuse(TLightProblem::lpEvOutOfRange);
    std::uint64_t wholeValue = 0;
    for (std::size_t i = 0; i < wholeDigits; ++i) wholeValue = wholeValue * 10 + std::uint64_t(digits[i] - '0');
    if (wholeValue > farthest || (wholeValue == farthest && !fraction.empty()))
        return refuse(TLightProblem::lpEvOutOfRange);
    return r;
}

TTargetEv TargetOfReading(const TLightReading& reading, const TMeterConstants& constants) {
    const cpp_int digits(reading.Digits);
    const cpp_int scale = Pow10(reading.Decimals);
    switch (reading.Kind) {
        case TLightReading::lkIlluminance:
            // 2^EV = E / (C/100)
            return Log2TargetEv(100 * digits, constants.C * scale);
        case TLightReading::lkLuminance:
            // 2^EV = L / (K/100), K in tenths
            return Log2TargetEv(1000 * digits, constants.KTenths * scale);
        case TLightReading::lkEv: break;
    }
    return RationalTarget(reading.Negative ? cpp_int(-digits) : digits, scale);
}

namespace {

// (u/v) × 2^(tenths/10), to two significant figures, halves up: each guess
// m × 10^e is checked against its rounding bounds (m ± 1/2) × 10^e, both
// sides raised to the tenth power, and moved until it holds.
TTwoFigures TwoFigures(int u, int v, int tenths) {
    // -1, 0 or 1 as the value is below, at or above (w/2) × 10^e.
    const auto compare = [&](int w, int e) {
        cpp_int left = boost::multiprecision::pow(cpp_int(u), 10);
        cpp_int right = boost::multiprecision::pow(cpp_int(w) * v, 10);
        const long long twos = tenths + 10;
        if (twos >= 0) left <<= unsigned(twos);
        else right <<= unsigned(-twos);
        if (e >= 0) right *= Pow10(10 * e);
        else left *= Pow10(-10 * e);
        return left < right ? -1 : left > right ? 1 : 0;
    };
    const long double log10 =
        std::log10(static_cast<long double>(u) / v) + tenths / 10.0L * std::log10(2.0L);
    int e = int(std::floor(log10)) - 1;
    int m = int(std::lround(std::pow(10.0L, log10 - e)));
    for (;;) {
        if (m > 99) {
            m = 10;
            ++e;
        } else if (m < 10) {
            m = 99;
            --e;
        }
        // 10 × 10^e stands for what rounds to it from 99.5 × 10^(e-1) up;
        // below that, two figures of the exponent below.
        const bool below = m == 10 ? compare(199, e - 1) < 0 : compare(2 * m - 1, e) < 0;
        if (below) --m;
        else if (compare(2 * m + 1, e) >= 0) ++m;
        else return {m, e};
    }
}

}  // namespace

TTwoFigures IlluminanceOf(int evTenths, const TMeterConstants& constants) {
    return TwoFigures(constants.C, 100, evTenths);
}

TTwoFigures LuminanceOf(int evTenths, const TMeterConstants& constants) {
    return TwoFigures(constants.KTenths, 1000, evTenths);
}

std::string TwoFiguresText(const TTwoFigures& n, std::string_view decimalSeparator) {
    const std::string figures = std::to_string(n.Mantissa);
    if (n.Exponent >= 0) return figures + std::string(std::size_t(n.Exponent), '0');
    std::string text;
    if (n.Exponent == -1) return text.append(1, figures[0]).append(decimalSeparator).append(1, figures[1]);
    return text.append("0").append(decimalSeparator).append(std::size_t(-n.Exponent - 2), '0').append(figures);
}

std::string TenthsText(int tenths, std::string_view decimalSeparator) {
    std::string text = tenths < 0 ? "-" : "";
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return text.append(std::to_string(magnitude / 10)).append(decimalSeparator).append(std::to_string(magnitude % 10));
}
