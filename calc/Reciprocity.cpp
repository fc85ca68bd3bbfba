// SPDX-License-Identifier: MIT
#include "calc/Reciprocity.h"

#include "calc/TypedText.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the fields that the exponent model reads are filled in, so Points stays empty. The exponent
// is in hundredths: 133 stands for 1.33.
TFilm ByExponent(std::string_view id, std::string_view name, std::string_view maker, std::string_view source,
                 int exponentHundredths) {
    TFilm f;
    f.Id = id;
    f.Name = name;
    f.Maker = maker;
    f.Source = source;
    f.Model = TReciprocityModel::rmExponent;
    f.ExponentHundredths = exponentHundredths;
    return f;
}

// The points must come in rising order of metered time, with no time repeated and none at or below
// 1/10 s, because FromTable walks them in order and OnLine divides by the distance between
// neighbours. With the point added here, a table given even one published point has the two that a
// line needs.
TFilm ByTable(std::string_view id, std::string_view name, std::string_view sheet, std::string_view source,
              std::vector<TReciprocityPoint> points) {
    TFilm f;
    f.Id = id;
    f.Name = name;
    f.Maker = "Kodak";
    f.DataSheet = sheet;
    f.Source = source;
    f.Model = TReciprocityModel::rmTable;
    // No correction up to 1/10 s: the first point.
    points.insert(points.begin(), {TFraction(1, 10), TExactNumber::Ratio(1, 10), 0});
    f.Points = std::move(points);
    return f;
}

// The fraction must be positive: the casts to unsigned would turn a negative numerator into a huge
// number.
long double Log2(const TFraction& f) {
    return TExactNumber::Ratio(std::uint64_t(f.Num), std::uint64_t(f.Den)).Log2();
}

int Compare(const TExactNumber& a, const TFraction& f) {
    return Compare(a, std::uint64_t(f.Num), std::uint64_t(f.Den));
}

// The time to give on the straight line, on log-log axes, through two
// published points.
long double OnLine(const TReciprocityPoint& a, const TReciprocityPoint& b, const TExactNumber& metered) {
    // Logarithms are interpolated and the result raised back. Between 1 s given 2 s and 10 s given
    // 50 s, a metered time of about 3.16 s lies halfway on the log axis, so it gets the square
    // root of 2 × 50, which is 10 s.
    const long double x0 = Log2(a.Metered), x1 = Log2(b.Metered);
    const long double y0 = a.Given.Log2(), y1 = b.Given.Log2();
    return std::exp2(y0 + (metered.Log2() - x0) * (y1 - y0) / (x1 - x0));
}

// Up to the first point the metered time is returned as it is. Beyond it, a published point gives
// its own value, and any other time is read off a line. The last field of the result is true only
// past the last point.
TFilmCorrection FromTable(const std::vector<TReciprocityPoint>& points, const TExactNumber& metered) {
    if (Compare(metered, points.front().Metered) <= 0) return {metered, 0, false};
    // The last point at or below the metered time.
    std::size_t at = 0;
    while (at + 1 < points.size() && Compare(metered, points[at + 1].Metered) >= 0) ++at;
    const TReciprocityPoint& below = points[at];
    // A time exactly on a point keeps the published value as an exact number, rather than passing
    // through the floating-point line.
    if (Compare(metered, below.Metered) == 0) return {below.Given, below.DevelopLessPercent, false};
    // The development change is not interpolated: it is that of the point below, so Tri-X at 5 s
    // takes the 10 percent of its 1 s point. Past the end, at is the last index, and the first
    // point added by ByTable keeps at - 1 valid. Tri-X at 1000 s extends the step from 50 s to
    // 1200 s, 24 times per decade, to about 28800 s.
    if (at + 1 < points.size())
        return {TFilmTime(OnLine(below, points[at + 1], metered)), below.DevelopLessPercent, false};
    // Past the last point: the line through the last two, extended.
    return {TFilmTime(OnLine(points[at - 1], below, metered)), below.DevelopLessPercent, true};
}

// An empty string is refused, which is why ReadExponent rejects ".3" and "1.".
bool DecimalDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

TFilmTime::TFilmTime(const TExactNumber& seconds) : FExact(seconds), FSeconds(std::exp2(seconds.Log2())) {}

// The exact number is preferred whenever there is one, so that a time on a rounding boundary is
// rounded by the boundary and not by a floating-point error.
TShownTime ShownTime(const TFilmTime& seconds) {
    return seconds.Exact() ? ShownTime(*seconds.Exact()) : ShownTime(seconds.Seconds());
}

std::chrono::nanoseconds Nanoseconds(const TFilmTime& seconds) {
    return seconds.Exact() ? Nanoseconds(*seconds.Exact()) : Nanoseconds(seconds.Seconds());
}

int Compare(const TFilmTime& seconds, std::uint64_t u, std::uint64_t v) {
    // Without an exact number, u is subtracted from the time multiplied by v, which has the sign
    // of the time minus u / v and needs no division.
    if (seconds.Exact()) return Compare(*seconds.Exact(), u, v);
    const long double d = seconds.Seconds() * static_cast<long double>(v) - static_cast<long double>(u);
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

// Any fraction of a second is cut off by the integer division.
std::optional<std::uint64_t> TFilm::LastPublishedSeconds() const {
    if (Model != TReciprocityModel::rmTable || Points.empty()) return std::nullopt;
    return std::uint64_t(Points.back().Metered.Num / Points.back().Metered.Den);
}

const std::vector<TFilm>& Films() {
    // Built once, on the first call, and never changed afterwards, so the pointers that FindFilm
    // hands out stay valid.
    static const std::vector<TFilm> films = [] {
        using N = TExactNumber;
        // T-MAX at 1 s: a third of a stop more.
        const N third = N::Power(2, {1, 3});
        return std::vector<TFilm>{
            ByExponent("ilford-pan-f-plus", "Ilford Pan F Plus", "Ilford",
                       "Ilford Pan F Plus technical information sheet", 133),
            ByExponent("ilford-fp4-plus", "Ilford FP4 Plus", "Ilford",
                       "Ilford FP4 Plus technical information sheet", 126),
            ByExponent("ilford-hp5-plus", "Ilford HP5 Plus", "Ilford",
                       "Ilford HP5 Plus technical information sheet", 131),
            ByExponent("ilford-delta-100", "Ilford Delta 100", "Ilford",
                       "Ilford Delta 100 technical information sheet", 126),
            ByExponent("ilford-delta-400", "Ilford Delta 400", "Ilford",
                       "Ilford Delta 400 technical information sheet", 141),
            ByExponent("ilford-delta-3200", "Ilford Delta 3200", "Ilford",
                       "Ilford Delta 3200 technical information sheet", 133),
            ByExponent("ilford-xp2-super", "Ilford XP2 Super", "Ilford",
                       "Ilford XP2 Super technical information sheet", 131),
            ByExponent("ilford-sfx-200", "Ilford SFX 200", "Ilford",
                       "Ilford SFX 200 technical information sheet", 143),
            ByExponent("ilford-ortho-plus", "Ilford Ortho Plus", "Ilford",
                       "Ilford Ortho Plus technical information sheet", 125),
            ByExponent("kentmere-pan-100", "Kentmere Pan 100", "Kentmere",
                       "Kentmere Pan 100 technical information sheet", 126),
            ByExponent("kentmere-pan-400", "Kentmere Pan 400", "Kentmere",
                       "Kentmere Pan 400 technical information sheet", 130),
            ByTable("kodak-tri-x-400", "Kodak Tri-X 400", "F-4017", "Kodak technical data sheet F-4017",
                    {{1, N::Ratio(2), 10}, {10, N::Ratio(50), 20}, {100, N::Ratio(1200), 30}}),
            ByTable("kodak-t-max-100", "Kodak T-MAX 100", "F-4016", "Kodak technical data sheet F-4016",
                    {{1, third, 0}, {10, N::Ratio(15), 0}, {100, N::Ratio(200), 0}}),
            ByTable("kodak-t-max-400", "Kodak T-MAX 400", "F-4016", "Kodak technical data sheet F-4016",
                    {{1, third, 0}, {10, N::Ratio(15), 0}, {100, N::Ratio(300), 0}}),
        };
    }();
    return films;
}

// Returns null for an unknown id, including "digital" and "other", which are made by their own
// functions and are not in the list.
const TFilm* FindFilm(std::string_view id) {
    for (const TFilm& f : Films())
        if (f.Id == id) return &f;
    return nullptr;
}

TFilm DigitalFilm() {
    TFilm f;
    f.Id = "digital";
    return f;
}

TFilm OtherFilm(int exponentHundredths) {
    TFilm f;
    f.Id = "other";
    f.Model = TReciprocityModel::rmExponent;
    f.ExponentHundredths = exponentHundredths;
    return f;
}

TFilmCorrection CorrectForFilm(const TFilm& film, const TExactNumber& metered) {
    switch (film.Model) {
        case TReciprocityModel::rmNone: break;
        case TReciprocityModel::rmExponent:
            // Times of 1 s or less are left alone, since an exponent above 1 would shorten them:
            // 0.5 s to the power 1.31 is about 0.4 s. At 1 s the power is 1 too, so there is no
            // jump. A time of 10 s with 1.31 becomes about 20.4 s.
            if (Compare(metered, 1, 1) > 0) return {metered.Pow(TFraction(film.ExponentHundredths, 100)), 0, false};
            break;
        case TReciprocityModel::rmTable: return FromTable(film.Points, metered);
    }
    return {metered, 0, false};
}

TLongExposure LongExposure(const TExactNumber& metered, const TNdStack& stack, const TFilm& film) {
    TLongExposure e;
    // The filters come first, because the film's correction depends on the time it is really
    // exposed. 1/10 s behind an ND1000 is exactly 100 s, which meets Tri-X's published point and
    // becomes 1200 s; correcting the 1/10 s first would have added nothing.
    e.WithFilters = metered * stack.Factor();
    e.Film = CorrectForFilm(film, e.WithFilters);
    // The limit applies to the corrected time, and exactly 24 hours still counts.
    e.Timeable = Compare(e.Film.Corrected, kLongestTimerSeconds, 1) <= 0;
    return e;
}

TExponentReading ReadExponent(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return {TExponentProblem::epEmpty, 0};
    const std::size_t mark = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view decimals = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    if (!DecimalDigits(whole) || (mark != std::string_view::npos && !DecimalDigits(decimals)))
        return {TExponentProblem::epUnreadable, 0};
    // Hundredths from the whole number (capped well past the range) and the
    // first two decimals; any further digit other than 0 lies between two
    // hundredths.
    int hundredths = 0;
    // The cap is applied at every digit, so a long run of digits cannot overflow the int.
    for (char c : whole) hundredths = std::min(hundredths * 10 + (c - '0') * 100, 100000);
    // A single decimal counts as tens of hundredths: "1.3" gives 130, as does "1.30".
    for (std::size_t i = 0; i < 2 && i < decimals.size(); ++i)
        hundredths += (decimals[i] - '0') * (i == 0 ? 10 : 1);
    const bool finer = decimals.size() > 2 && decimals.substr(2).find_first_not_of('0') != std::string_view::npos;
    // The digits past the second have been dropped from hundredths, so a value just above the
    // upper limit would look equal to it; finer tells them apart. The range is tested before
    // precision, so such a value is reported as out of range and not as too precise.
    if (hundredths < kLeastExponentHundredths || hundredths > kMostExponentHundredths ||
        (finer && hundredths == kMostExponentHundredths))
        return {TExponentProblem::epOutOfRange, 0};
    if (finer) return {TExponentProblem::epTooPrecise, 0};
    return {TExponentProblem::epNone, hundredths};
}
