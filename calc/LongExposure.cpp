// SPDX-License-Identifier: MIT
#include "calc/LongExposure.h"

#include "calc/TypedText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace {

using boost::multiprecision::cpp_int;

// Logarithms closer than this belong to numbers that may be equal: only
// then are two ratios compared exactly. It is far above the rounding error
// of the long double logarithms summed here (some 1e-17 for numbers below
// 2^64). An irrational number this close to a ratio is still ordered by its
// logarithm, which is right while it stays further from the ratio than that
// rounding error.
constexpr long double kNearLog2 = 1e-9L;

// The prime factors of n with their multiplicities, by trial division by 2
// and the odd numbers up to its square root: for a prime near 2^31, the
// largest factor a filter may have, some twenty-three thousand divisions.
std::map<std::uint64_t, std::int64_t> Factorise(std::uint64_t n) {
    std::map<std::uint64_t, std::int64_t> primes;
    for (std::uint64_t p = 2; p * p <= n; p += (p == 2 ? 1 : 2))
        while (n % p == 0) {
            ++primes[p];
            n /= p;
        }
    if (n > 1) ++primes[n];
    return primes;
}

// The number x compared with u / v exactly, where x = num / den is rational:
// the sign of num·v - den·u. Nothing where x is irrational.
std::optional<int> CompareRational(const std::map<std::uint64_t, TFraction>& exponents, std::uint64_t u,
                                   std::uint64_t v) {
    cpp_int num = 1, den = 1;
    for (const auto& [prime, e] : exponents) {
        if (e.Den != 1) return std::nullopt;
        const cpp_int power = boost::multiprecision::pow(cpp_int(prime), unsigned(e.Num < 0 ? -e.Num : e.Num));
        (e.Num < 0 ? den : num) *= power;
    }
    num *= v;
    den *= u;
    const int sign = num.compare(den);
    return (sign > 0) - (sign < 0);
}

// Digits, one at least.
bool Digits(std::string_view s) { return !s.empty() && AllDigits(s); }

// A whole number of digits, capped: anything above the cap reads as the cap.
std::uint64_t WholeNumber(std::string_view digits, std::uint64_t cap) {
    std::uint64_t n = 0;
    for (char c : digits) {
        n = n * 10 + std::uint64_t(c - '0');
        if (n > cap) return cap;
    }
    return n;
}


// A number with at most maxDecimals decimals ("2", "2.5", ".5" not), as
// numerator / 10^decimals; its whole part capped.
struct TDecimal {
    std::uint64_t Num = 0, Den = 1;
};
std::optional<TDecimal> Decimal(std::string_view s, std::uint64_t wholeCap, std::size_t maxDecimals) {
    const std::size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    if (!Digits(whole) || (point != std::string_view::npos && !Digits(decimals)) || decimals.size() > maxDecimals)
        return std::nullopt;
    TDecimal d{WholeNumber(whole, wholeCap), 1};
    for (char c : decimals) {
        d.Num = d.Num * 10 + std::uint64_t(c - '0');
        d.Den *= 10;
    }
    return d;
}

// Stops as filters are marked: "10", "6 1/2", "6 2/3", "6.5", "6.7". Null
// for what is no number of stops; a fraction that is not a half or a third
// (or a decimal other than .3, .5 and .7) as a problem of its own.
struct TStopsReading {
    bool Sold = true;
    TFraction Stops;
};
std::optional<TStopsReading> StopsMarked(std::string_view s) {
    const std::size_t point = s.find('.');
    if (point != std::string_view::npos) {
        const std::string_view whole = s.substr(0, point), decimals = s.substr(point + 1);
        if (!Digits(whole) || !Digits(decimals)) return std::nullopt;
        const auto n = std::int64_t(WholeNumber(whole, 1000));
        if (decimals == "0") return TStopsReading{true, TFraction(n)};
        if (decimals == "3") return TStopsReading{true, TFraction(3 * n + 1, 3)};
        if (decimals == "5") return TStopsReading{true, TFraction(2 * n + 1, 2)};
        if (decimals == "7") return TStopsReading{true, TFraction(3 * n + 2, 3)};
        return TStopsReading{false, {}};
    }
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) {
        if (!Digits(s)) return std::nullopt;
        return TStopsReading{true, TFraction(std::int64_t(WholeNumber(s, 1000)))};
    }
    // A whole number and a fraction, or a fraction alone.
    const std::size_t space = s.rfind(' ', slash);
    std::string_view whole = space == std::string_view::npos ? std::string_view("0") : s.substr(0, space);
    while (!whole.empty() && whole.back() == ' ') whole.remove_suffix(1);
    const std::string_view fraction = space == std::string_view::npos ? s : s.substr(space + 1);
    const std::size_t over = fraction.find('/');
    const std::string_view num = fraction.substr(0, over), den = fraction.substr(over + 1);
    if (!Digits(whole) || !Digits(num) || !Digits(den)) return std::nullopt;
    const std::uint64_t n = WholeNumber(num, 1000), d = WholeNumber(den, 1000);
    if (!((d == 2 && n == 1) || (d == 3 && (n == 1 || n == 2)))) return TStopsReading{false, {}};
    return TStopsReading{true, TFraction(std::int64_t(WholeNumber(whole, 1000))) + TFraction(std::int64_t(n), std::int64_t(d))};
}

}  // namespace

TFraction::TFraction(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    Num = g ? num / g : 0;
    Den = g ? den / g : 1;
}

TFraction TFraction::operator+(const TFraction& o) const { return {Num * o.Den + o.Num * Den, Den * o.Den}; }

TFraction TFraction::operator*(const TFraction& o) const { return {Num * o.Num, Den * o.Den}; }

TExactNumber TExactNumber::Ratio(std::uint64_t u, std::uint64_t v) {
    return Power(u, 1) * Power(v, 1).Inverse();
}

TExactNumber TExactNumber::Power(std::uint64_t n, TFraction exponent) {
    TExactNumber r;
    if (exponent.Num == 0 || n == 1) return r;
    for (const auto& [prime, count] : Factorise(n)) r.FExponents[prime] = exponent * TFraction(count);
    r.FLog2 = std::log2(static_cast<long double>(n)) * exponent.Value();
    return r;
}

TExactNumber TExactNumber::operator*(const TExactNumber& o) const {
    TExactNumber r = *this;
    for (const auto& [prime, e] : o.FExponents) {
        const TFraction sum = r.FExponents[prime] + e;
        if (sum.Num == 0) r.FExponents.erase(prime);
        else r.FExponents[prime] = sum;
    }
    r.FLog2 = FLog2 + o.FLog2;
    return r;
}

TExactNumber TExactNumber::Inverse() const { return Pow(-1); }

TExactNumber TExactNumber::Pow(TFraction exponent) const {
    TExactNumber r;
    if (exponent.Num == 0) return r;
    for (const auto& [prime, e] : FExponents) r.FExponents[prime] = e * exponent;
    r.FLog2 = FLog2 * exponent.Value();
    return r;
}

int Compare(const TExactNumber& a, const TExactNumber& b) { return Compare(a * b.Inverse(), 1, 1); }

int Compare(const TExactNumber& a, std::uint64_t u, std::uint64_t v) {
    const long double d = a.Log2() - (std::log2(static_cast<long double>(u)) - std::log2(static_cast<long double>(v)));
    // Far apart, or a is irrational and so differs from any ratio.
    const std::optional<int> exact = std::fabs(d) > kNearLog2 ? std::nullopt : CompareRational(a.FExponents, u, v);
    return exact ? *exact : d < 0 ? -1 : 1;
}

namespace {
// x rounded to a whole number, halves up: its logarithm gives a first
// guess, which exact comparisons with the halves on either side correct.
std::uint64_t RoundedHalfUp(const TExactNumber& x) {
    const long double approx = std::exp2(x.Log2());
    std::uint64_t n = static_cast<std::uint64_t>(std::floor(approx + 0.5L));
    // Just below or just above n + 1/2 (or n - 1/2) by the approximation:
    // the exact comparison decides.
    if (Compare(x, 2 * n + 1, 2) >= 0) ++n;
    else if (n > 0 && Compare(x, 2 * n - 1, 2) < 0) --n;
    return n;
}

TNdReading Refused(TNdProblem problem, std::uint64_t bareNumber = 0) {
    TNdReading r;
    r.Problem = problem;
    r.BareNumber = bareNumber;
    return r;
}

TNdReading Taken(const TNdFilter& filter) {
    TNdReading r;
    r.Filter = filter;
    return r;
}

TNdReading FactorReading(std::uint64_t factor) {
    if (factor < 2) return Refused(TNdProblem::npFactorTooSmall);
    TNdFilter f;
    f.Factor = factor;
    return Taken(f);
}

// Beyond 2^31 a single filter holds back more than any stack may: the cap
// keeps it past the limit without overflowing.
constexpr std::uint64_t kFactorCap = std::uint64_t(1) << 31;
}  // namespace

TExactNumber TNdFilter::Multiplier() const {
    switch (Kind) {
        case nkFactor: return TExactNumber::Ratio(Factor);
        case nkDensity: return TExactNumber::Power(10, TFraction(DensityHundredths, 100));
        case nkStops: return TExactNumber::Power(2, Stops);
    }
    return {};
}

TNdReading ReadNdMarking(std::string_view text) {
    std::string s = Lowered(text);
    if (s.empty()) return Refused(TNdProblem::npEmpty);
    if (CutSuffix(s, "stops") || CutSuffix(s, "stop") || CutSuffix(s, "\xE6\xAE\xB5" /* 段 */)) {
        // "10-stop", "10-stops"
        if (!s.empty() && s.back() == '-') {
            s.pop_back();
            TrimSpaces(s);
        }
        const auto marked = StopsMarked(s);
        if (!marked) return Refused(TNdProblem::npUnreadable);
        if (!marked->Sold || marked->Stops.Num < marked->Stops.Den || marked->Stops.Num > 20 * marked->Stops.Den)
            return Refused(TNdProblem::npStopsNotSold);
        TNdFilter f;
        f.Kind = TNdFilter::nkStops;
        f.Stops = marked->Stops;
        return Taken(f);
    }
    const bool nd = CutPrefix(s, "nd");
    // "1000x", "x1000", "×1000"
    const bool times = CutSuffix(s, "x") || CutPrefix(s, "x") || CutSuffix(s, "\xC3\x97") ||
                       CutPrefix(s, "\xC3\x97");
    if (s.find('.') == std::string::npos) {
        if (!Digits(s)) return Refused(TNdProblem::npUnreadable);
        const std::uint64_t n = WholeNumber(s, kFactorCap);
        if (!nd && !times && n >= 2 && n <= kLargestBareNumber) return Refused(TNdProblem::npBareNumber, n);
        return FactorReading(n);
    }
    if (times) return Refused(TNdProblem::npUnreadable);
    const auto density = Decimal(s, 1000, 2);
    if (!density || s.back() == '.') return Refused(TNdProblem::npUnreadable);
    const std::uint64_t hundredths = density->Num * (100 / density->Den);
    if (hundredths < 10 || hundredths > 600) return Refused(TNdProblem::npDensityOutOfRange);
    TNdFilter f;
    f.Kind = TNdFilter::nkDensity;
    f.DensityHundredths = int(hundredths);
    return Taken(f);
}

bool TNdStack::TooDense() const { return Compare(FFactor, TExactNumber::Power(2, kMostNdStops)) > 0; }

TExactNumber TShownTime::Seconds() const {
    switch (Form) {
        case tfFraction: return TExactNumber::Ratio(1, Units);
        case tfTenths: return TExactNumber::Ratio(Units, 10);
        case tfSeconds:
        case tfMinutes:
        case tfHours: break;
    }
    return TExactNumber::Ratio(Units);
}

TShownTime ShownSeconds(std::uint64_t seconds) {
    if (seconds < 60) return {TShownTime::tfSeconds, seconds};
    if (seconds < 3600) return {TShownTime::tfMinutes, seconds};
    return {TShownTime::tfHours, seconds};
}

TShownTime ShownTime(const TExactNumber& seconds) {
    if (Compare(seconds, 3, 10) < 0) return {TShownTime::tfFraction, RoundedHalfUp(seconds.Inverse())};
    const std::uint64_t tenths = RoundedHalfUp(seconds * TExactNumber::Ratio(10));
    if (tenths < 100) return {TShownTime::tfTenths, tenths};
    return ShownSeconds(RoundedHalfUp(seconds));
}

TShownTime ShownTime(long double seconds) {
    const auto rounded = [](long double x) { return static_cast<std::uint64_t>(std::floor(x + 0.5L)); };
    if (seconds < 0.3L) return {TShownTime::tfFraction, rounded(1 / seconds)};
    const std::uint64_t tenths = rounded(seconds * 10);
    if (tenths < 100) return {TShownTime::tfTenths, tenths};
    return ShownSeconds(rounded(seconds));
}

TTimeReading ReadMeteredTime(std::string_view text) {
    TTimeReading r;
    std::string s = Lowered(text);
    if (s.empty()) {
        r.Problem = TTimeProblem::tpEmpty;
        return r;
    }
    for (std::string_view unit : {"seconds", "second", "secs", "sec", "s", "\"", "\xE7\xA7\x92" /* 秒 */})
        if (CutSuffix(s, unit)) break;
    // The cameras' 2"5 for 2.5 s.
    if (const std::size_t mark = s.find('"'); mark != std::string::npos && mark + 1 < s.size()) s[mark] = '.';
    std::optional<TDecimal> d;
    bool inverse = false;
    if (CutPrefix(s, "1/")) {
        inverse = true;
        d = Decimal(s, 100000, 3);
    } else {
        d = Decimal(s, 1000, 6);
    }
    if (!d || s.empty() || s.back() == '.') {
        r.Problem = TTimeProblem::tpUnreadable;
        return r;
    }
    if (d->Num == 0) {
        r.Problem = TTimeProblem::tpOutOfRange;
        return r;
    }
    r.Seconds = inverse ? TExactNumber::Ratio(d->Den, d->Num) : TExactNumber::Ratio(d->Num, d->Den);
    if (Compare(r.Seconds, 1, kShortestMeteredDenominator) < 0 || Compare(r.Seconds, kLongestMeteredSeconds, 1) > 0)
        r.Problem = TTimeProblem::tpOutOfRange;
    return r;
}

namespace {
constexpr TCameraSpeed Over(std::uint64_t n) { return {n, 0}; }
constexpr TCameraSpeed Tenths(std::uint64_t t) { return {0, t}; }
}  // namespace

const TCameraSpeed kCameraSpeeds[55] = {
    Over(8000), Over(6400), Over(5000), Over(4000), Over(3200), Over(2500), Over(2000), Over(1600),
    Over(1250), Over(1000), Over(800),  Over(640),  Over(500),  Over(400),  Over(320),  Over(250),
    Over(200),  Over(160),  Over(125),  Over(100),  Over(80),   Over(60),   Over(50),   Over(40),
    Over(30),   Over(25),   Over(20),   Over(15),   Over(13),   Over(10),   Over(8),    Over(6),
    Over(5),    Over(4),    Tenths(3),  Tenths(4),  Tenths(5),  Tenths(6),  Tenths(8),  Tenths(10),
    Tenths(13), Tenths(16), Tenths(20), Tenths(25), Tenths(32), Tenths(40), Tenths(50), Tenths(60),
    Tenths(80), Tenths(100), Tenths(130), Tenths(150), Tenths(200), Tenths(250), Tenths(300),
};

TExactNumber TCameraSpeed::Seconds() const {
    return Denominator ? TExactNumber::Ratio(1, Denominator) : TExactNumber::Ratio(Tenths, 10);
}

TCameraAdvice CameraAdvice(const TShownTime& shown) {
    TCameraAdvice a;
    // A minute and more is past 30 s by a stop.
    if (shown.Form == TShownTime::tfMinutes || shown.Form == TShownTime::tfHours) return a;
    const TExactNumber t = shown.Seconds();
    // The speeds as numbers, made once.
    static const std::vector<TExactNumber> speeds = [] {
        std::vector<TExactNumber> v;
        for (const TCameraSpeed& s : kCameraSpeeds) v.push_back(s.Seconds());
        return v;
    }();
    // The first speed not shorter than the time; then the nearer of it and
    // the one before, in stops: the shorter one where t² is below their
    // product.
    const std::size_t count = speeds.size();
    const std::size_t i = std::size_t(
        std::partition_point(speeds.begin(), speeds.end(), [&t](const TExactNumber& s) { return Compare(s, t) < 0; }) -
        speeds.begin());
    std::size_t nearest = i;
    if (i == count) nearest = count - 1;
    else if (i > 0 && Compare(t * t, speeds[i - 1] * speeds[i]) < 0) nearest = i - 1;
    a.Speed = kCameraSpeeds[nearest];
    // Within a sixth of a stop: (t / speed)^6 from 1/2 to 2.
    const TExactNumber sixth = (t * speeds[nearest].Inverse()).Pow(6);
    if (Compare(sixth, 2, 1) <= 0 && Compare(sixth, 1, 2) >= 0) {
        a.Kind = TCameraAdvice::ckSet;
        return a;
    }
    a.SpeedShort = Compare(speeds[nearest], t) < 0;
    if (a.SpeedShort && nearest == count - 1) {
        a.Speed = {};
        return a;
    }
    a.Kind = TCameraAdvice::ckNearest;
    a.StopsOff = std::fabs(t.Log2() - speeds[nearest].Log2());
    a.OrBulb = Compare(t, 1, 1) >= 0;
    return a;
}

std::chrono::nanoseconds Nanoseconds(const TExactNumber& seconds) {
    return std::chrono::nanoseconds(std::int64_t(RoundedHalfUp(seconds * TExactNumber::Ratio(1000000000))));
}

std::chrono::nanoseconds Nanoseconds(long double seconds) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(std::floor(seconds * 1e9L + 0.5L)));
}

void TCountdown::Start(TClockTime now, std::chrono::nanoseconds length) {
    FDeadline = now + length;
    FRunning = true;
}

std::chrono::nanoseconds TCountdown::Remaining(TClockTime now) const {
    return std::max(FDeadline - now, std::chrono::nanoseconds(0));
}

std::uint64_t TCountdown::RemainingSeconds(TClockTime now) const {
    using namespace std::chrono;
    const nanoseconds left = Remaining(now);
    return std::uint64_t((left + seconds(1) - nanoseconds(1)) / seconds(1));
}

std::chrono::nanoseconds TCountdown::NextChange(TClockTime now) const {
    using namespace std::chrono;
    const nanoseconds left = Remaining(now);
    if (left <= nanoseconds(0)) return seconds(1);
    // The shown count drops when the time left reaches the whole second
    // below it.
    const nanoseconds past = left % seconds(1);
    return past == nanoseconds(0) ? seconds(1) : past;
}
