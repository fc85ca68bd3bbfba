// SPDX-License-Identifier: MIT
#include "calc/LongExposure.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace {

using boost::multiprecision::cpp_int;

// Logarithms closer than this are those of numbers that may be equal: only
// then are the exponents compared. Far above the error of long double
// logarithms of the sizes met here (below 2^64), far below any difference
// between distinct numbers that a shown time can hinge on.
constexpr long double kNearLog2 = 1e-9L;

// The prime factors of n with their multiplicities, by trial division:
// n is at most 2^31 here, so this takes at most some forty-six thousand
// divisions, and only when a filter changes.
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

// Whether the number is rational, and then its numerator and denominator.
bool AsRatio(const std::map<std::uint64_t, TFraction>& exponents, cpp_int& num, cpp_int& den) {
    num = 1;
    den = 1;
    for (const auto& [prime, e] : exponents) {
        if (e.Den != 1) return false;
        cpp_int power = boost::multiprecision::pow(cpp_int(prime), unsigned(e.Num < 0 ? -e.Num : e.Num));
        (e.Num < 0 ? den : num) *= power;
    }
    return true;
}

std::string Trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string s(text.substr(b, e - b));
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of digits, capped: anything above the cap reads as the cap.
std::uint64_t WholeNumber(std::string_view digits, std::uint64_t cap) {
    std::uint64_t n = 0;
    for (char c : digits) {
        n = n * 10 + std::uint64_t(c - '0');
        if (n > cap) return cap;
    }
    return n;
}

bool StripPrefix(std::string& s, std::string_view prefix) {
    if (s.compare(0, prefix.size(), prefix) != 0) return false;
    s.erase(0, prefix.size());
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return true;
}

bool StripSuffix(std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    s.erase(s.size() - suffix.size());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return true;
}

// "10", "6 2/3", "6 1/3" as thirds of a stop; nothing else.
std::optional<int> Thirds(std::string_view s) {
    const std::size_t space = s.find(' ');
    std::string_view whole = s.substr(0, space), third;
    if (space != std::string_view::npos) {
        third = s.substr(space + 1);
        while (!third.empty() && third.front() == ' ') third.remove_prefix(1);
        if (third != "1/3" && third != "2/3") return std::nullopt;
    }
    if (!Digits(whole)) return std::nullopt;
    const auto n = WholeNumber(whole, 1000);
    return int(n * 3 + (third.empty() ? 0 : std::uint64_t(third[0] - '0')));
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

int Compare(const TExactNumber& a, const TExactNumber& b) {
    if (a == b) return 0;
    const long double d = a.Log2() - b.Log2();
    return d < 0 ? -1 : 1;
}

int Compare(const TExactNumber& a, std::uint64_t u, std::uint64_t v) {
    const long double d = a.Log2() - (std::log2(static_cast<long double>(u)) - std::log2(static_cast<long double>(v)));
    cpp_int num, den;
    // Far apart, or a is irrational and so differs from any ratio.
    if (std::fabs(d) > kNearLog2 || !AsRatio(a.FExponents, num, den)) return d < 0 ? -1 : 1;
    const cpp_int left = num * v, right = den * u;
    return left < right ? -1 : left > right ? 1 : 0;
}

namespace {
// n rounded to a whole number, halves up, for n = x·scale or scale/x.
std::uint64_t RoundedHalfUp(const TExactNumber& x) {
    const long double approx = std::exp2(x.Log2());
    std::uint64_t n = static_cast<std::uint64_t>(std::floor(approx + 0.5L));
    // Just below or just above n + 1/2 (or n - 1/2) by the approximation:
    // the exact comparison decides.
    if (Compare(x, 2 * n + 1, 2) >= 0) ++n;
    else if (n > 0 && Compare(x, 2 * n - 1, 2) < 0) --n;
    return n;
}
}  // namespace

TNdReading ReadNdMarking(std::string_view text) {
    TNdReading r;
    std::string s = Trimmed(text);
    if (s.empty()) {
        r.Problem = TNdProblem::npEmpty;
        return r;
    }
    if (StripSuffix(s, "stops") || StripSuffix(s, "stop") || StripSuffix(s, "\xE6\xAE\xB5" /* 段 */)) {
        const auto thirds = Thirds(s);
        if (!thirds) r.Problem = TNdProblem::npUnreadable;
        else if (*thirds < 3 || *thirds > 60) r.Problem = TNdProblem::npStopsOutOfRange;
        else r.Filter = {TNdFilter::nkStops, 1, 0, *thirds};
        return r;
    }
    StripPrefix(s, "nd");
    const std::size_t point = s.find('.');
    if (point == std::string::npos) {
        if (!Digits(s)) {
            r.Problem = TNdProblem::npUnreadable;
            return r;
        }
        // Beyond 2^31 a single filter holds back more than any stack may:
        // the cap keeps it past the limit without overflowing.
        const std::uint64_t factor = WholeNumber(s, std::uint64_t(1) << 31);
        if (factor < 2) r.Problem = TNdProblem::npFactorTooSmall;
        else r.Filter = {TNdFilter::nkFactor, factor, 0, 0};
        return r;
    }
    const std::string_view whole = std::string_view(s).substr(0, point), decimals = std::string_view(s).substr(point + 1);
    if (!Digits(whole) || !Digits(decimals) || decimals.size() > 2) {
        r.Problem = TNdProblem::npUnreadable;
        return r;
    }
    const std::uint64_t hundredths =
        WholeNumber(whole, 1000) * 100 + WholeNumber(decimals, 99) * (decimals.size() == 1 ? 10 : 1);
    if (hundredths < 10 || hundredths > 600) r.Problem = TNdProblem::npDensityOutOfRange;
    else r.Filter = {TNdFilter::nkDensity, 1, int(hundredths), 0};
    return r;
}

void TNdStack::Add(const TNdFilter& f) {
    switch (f.Kind) {
        case TNdFilter::nkFactor: FFactors.push_back(f.Factor); break;
        case TNdFilter::nkDensity: FDensityHundredths += f.DensityHundredths; break;
        case TNdFilter::nkStops: FStopThirds += f.StopThirds; break;
    }
    FFactor = TExactNumber::Power(10, TFraction(FDensityHundredths, 100)) *
              TExactNumber::Power(2, TFraction(FStopThirds, 3));
    for (std::uint64_t factor : FFactors) FFactor = FFactor * TExactNumber::Ratio(factor);
}

bool TNdStack::TooDense() const { return Compare(FFactor, TExactNumber::Power(2, kMostNdStops)) > 0; }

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

TLongExposure LongExposure(std::uint64_t shutterDenominator, const TNdStack& stack, int exponentHundredths) {
    TLongExposure e;
    e.Metered = TExactNumber::Ratio(1, shutterDenominator) * stack.Factor();
    e.Corrected = exponentHundredths != 100 && Compare(e.Metered, TExactNumber()) > 0
                      ? e.Metered.Pow(TFraction(exponentHundredths, 100))
                      : e.Metered;
    e.Bulb = Compare(e.Corrected, kLongestCameraSeconds, 1) > 0;
    e.Timeable = Compare(e.Corrected, kLongestTimerSeconds, 1) <= 0;
    return e;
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
