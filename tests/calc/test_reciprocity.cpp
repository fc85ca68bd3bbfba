// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "calc/Reciprocity.h"

namespace {

using N = TExactNumber;

// A shown time in the window's words: "1/15", "0.8 s", "38 s", "3 min 20 s",
// "8 h 0 min 0 s".
std::string Words(const TShownTime& t) {
    // Units is an integer whose meaning depends on Form, so the cases below only divide it up and
    // do no rounding of their own. Any rounding checked here has already happened in ShownTime.
    const auto s = [](std::uint64_t n) { return std::to_string(n); };
    switch (t.Form) {
        case TShownTime::tfFraction: return "1/" + s(t.Units);
        // Units counts tenths of a second: 13 splits into 1 and 3 and gives "1.3 s", and 20 keeps
        // its zero as "2.0 s".
        case TShownTime::tfTenths: return s(t.Units / 10) + "." + s(t.Units % 10) + " s";
        case TShownTime::tfSeconds: return s(t.Units) + " s";
        case TShownTime::tfMinutes: return s(t.Units / 60) + " min " + s(t.Units % 60) + " s";
        case TShownTime::tfHours:
            // Units is whole seconds. 8511 gives 8511 / 3600 = 2 h, 8511 / 60 % 60 = 141 % 60 = 21
            // min and 8511 % 60 = 51 s.
            return s(t.Units / 3600) + " h " + s(t.Units / 60 % 60) + " min " + s(t.Units % 60) + " s";
    }
    // A Form outside the five cases gives an empty text, which fails the comparison with an
    // expected time.
    return {};
}

// Looks a film up by id for the tests below. An unknown id is recorded as a failure, but EXPECT_NE
// does not stop the test, so the digital film stands in for it and nothing dereferences null. It
// is static because the function returns a reference, which must outlive the call.
const TFilm& Film(const char* id) {
    const TFilm* f = FindFilm(id);
    EXPECT_NE(f, nullptr) << id;
    static const TFilm none = DigitalFilm();
    return f ? *f : none;
}

// A metered time, the film, and what the window shows for it.
struct FilmCase {
    const char* film;
    // Used only in failure messages; the time that counts is metered.
    const char* what;
    // An exact number, not a floating-point one, so that a time such as 10 s falls precisely on a
    // table's point and 9.998 s just beside it.
    N metered;
    const char* shown;
    // Percent, as in DevelopLessPercent; 0 where the film has no such note at that time.
    int developLess;
    // True only past the last point of a table. A film with an exponent has no such limit and
    // stays false even at 1000 s.
    bool beyond;
};

TEST(FilmReciprocity, IsReadAsItsMakerPublishesIt) {
    const FilmCase cases[] = {
        // The makers' own examples.
        {"ilford-hp5-plus", "16 s", N::Ratio(16), "38 s", 0, false},
        {"ilford-delta-400", "16 s", N::Ratio(16), "50 s", 0, false},
        {"kodak-tri-x-400", "10 s", N::Ratio(10), "50 s", 20, false},
        {"kodak-tri-x-400", "100 s", N::Ratio(100), "20 min 0 s", 30, false},
        {"kodak-t-max-100", "100 s", N::Ratio(100), "3 min 20 s", 0, false},
        {"kodak-t-max-400", "100 s", N::Ratio(100), "5 min 0 s", 0, false},
        {"kodak-t-max-100", "1 s: a third of a stop", N::Ratio(1), "1.3 s", 0, false},
        {"kodak-tri-x-400", "1 s", N::Ratio(1), "2.0 s", 10, false},
        // An exponent: nothing at a second or less, no upper limit.
        {"ilford-hp5-plus", "1/2 s", N::Ratio(1, 2), "0.5 s", 0, false},
        {"ilford-hp5-plus", "1 s", N::Ratio(1), "1.0 s", 0, false},
        {"ilford-hp5-plus", "2 s", N::Ratio(2), "2.5 s", 0, false},
        {"ilford-hp5-plus", "1000 s", N::Ratio(1000), "2 h 21 min 51 s", 0, false},
        // Exactly on a half second: 10^4.2 / 160 at p = 1.25 is 312.5 s.
        {"ilford-ortho-plus", "ND 1.2 + 3.0 at 1/160", N::Power(10, {21, 5}) * N::Ratio(1, 160), "5 min 13 s", 0,
         false},
        // A table: none up to 1/10 s.
        {"kodak-tri-x-400", "1/15 s", N::Ratio(1, 15), "1/15", 0, false},
        {"kodak-tri-x-400", "1/10 s", N::Ratio(1, 10), "1/10", 0, false},
        // Between points, on log-log axes (on linear axes: 0.9 s, 18 s,
        // 5 min 6 s, 1 min 18 s).
        {"kodak-tri-x-400", "1/2 s", N::Ratio(1, 2), "0.8 s", 0, false},
        {"kodak-tri-x-400", "4 s", N::Ratio(4), "14 s", 10, false},
        {"kodak-tri-x-400", "30 s", N::Ratio(30), "3 min 48 s", 20, false},
        {"kodak-t-max-400", "30 s", N::Ratio(30), "1 min 3 s", 0, false},
        // ND 0.5 at 1 s, 10^0.5 s: exactly 10 s on the line, computed close.
        {"kodak-tri-x-400", "10^0.5 s", N::Power(10, {1, 2}), "10 s", 10, false},
        // Just below a point: that point's time, the note of the one below.
        {"kodak-tri-x-400", "9.998 s", N::Ratio(4999, 500), "50 s", 10, false},
        // Past the last point, the last line goes on.
        {"kodak-tri-x-400", "100.002 s", N::Ratio(50001, 500), "20 min 0 s", 30, true},
        {"kodak-tri-x-400", "1000 s", N::Ratio(1000), "8 h 0 min 0 s", 30, true},
        {"kodak-t-max-100", "1000 s", N::Ratio(1000), "44 min 27 s", 0, true},
        {"kodak-t-max-400", "1000 s", N::Ratio(1000), "1 h 40 min 0 s", 0, true},
    };
    for (const auto& c : cases) {
        const TFilmCorrection r = CorrectForFilm(Film(c.film), c.metered);
        EXPECT_EQ(Words(ShownTime(r.Corrected)), c.shown) << c.film << " at " << c.what;
        // The note comes from the point at or below the metered time and is not interpolated: 4 s
        // and 9.998 s both carry the 10 of the 1 s point, and 20 begins at exactly 10 s.
        EXPECT_EQ(r.DevelopLessPercent, c.developLess) << c.film << " at " << c.what;
        // The last point itself still counts as data: 100 s is false, 100.002 s is true.
        EXPECT_EQ(r.BeyondData, c.beyond) << c.film << " at " << c.what;
    }
}

// Compares the numbers themselves, since a displayed time would hide a small error. A published
// point must come back as its own figure, and an exponent as an exact power, 16^(131/100), not as
// a floating-point value near it.
TEST(FilmReciprocity, PublishedPointsAndExponentsStayExact) {
    const struct {
        const char* film;
        N metered;
        N corrected;
    } exact[] = {
        {"ilford-hp5-plus", N::Ratio(16), N::Ratio(16).Pow({131, 100})},
        {"ilford-hp5-plus", N::Ratio(3, 4), N::Ratio(3, 4)},
        {"kodak-tri-x-400", N::Ratio(10), N::Ratio(50)},
        {"kodak-tri-x-400", N::Ratio(100), N::Ratio(1200)},
        {"kodak-t-max-100", N::Ratio(1), N::Power(2, {1, 3})},
        {"kodak-t-max-400", N::Ratio(1, 30), N::Ratio(1, 30)},
    };
    for (const auto& c : exact) {
        const TFilmTime t = CorrectForFilm(Film(c.film), c.metered).Corrected;
        // ASSERT, because the next line dereferences the result, which is empty for a time held as
        // a long double.
        ASSERT_TRUE(t.Exact()) << c.film;
        EXPECT_EQ(*t.Exact(), c.corrected) << c.film;
    }
    // Between points and beyond them, a long double.
    for (const N& metered : {N::Ratio(1, 2), N::Ratio(4), N::Ratio(1000)})
        EXPECT_FALSE(CorrectForFilm(Film("kodak-tri-x-400"), metered).Corrected.Exact());
}

TEST(FilmReciprocity, DigitalAndOtherFilms) {
    // Digital leaves the time as metered, so 16 s stays 16 s.
    EXPECT_EQ(Words(ShownTime(CorrectForFilm(DigitalFilm(), N::Ratio(16)).Corrected)), "16 s");
    // The exponent is passed in hundredths; 131 must agree with HP5 Plus, which has the same
    // figure.
    EXPECT_EQ(Words(ShownTime(CorrectForFilm(OtherFilm(131), N::Ratio(16)).Corrected)), "38 s");
    // At a second or less the exponent is not applied. If it were, 0.5^1.6 = 0.33 s would shorten
    // the exposure.
    EXPECT_EQ(Words(ShownTime(CorrectForFilm(OtherFilm(160), N::Ratio(1, 2)).Corrected)), "0.5 s");
    // An exponent of 1.00 changes nothing, as t^1 = t.
    EXPECT_EQ(Words(ShownTime(CorrectForFilm(OtherFilm(100), N::Ratio(16)).Corrected)), "16 s");
    // Neither a digital sensor nor an exponent has a last published time; only a table does.
    EXPECT_FALSE(DigitalFilm().LastPublishedSeconds());
    EXPECT_FALSE(OtherFilm(131).LastPublishedSeconds());
}

TEST(FilmReciprocity, ListsEachFilmWithItsFigures) {
    const struct {
        const char* id;
        const char* name;
        const char* maker;
        int exponent;           // hundredths, 0 for a table
        const char* dataSheet;  // a table's
    } films[] = {
        {"ilford-pan-f-plus", "Ilford Pan F Plus", "Ilford", 133, ""},
        {"ilford-fp4-plus", "Ilford FP4 Plus", "Ilford", 126, ""},
        {"ilford-hp5-plus", "Ilford HP5 Plus", "Ilford", 131, ""},
        {"ilford-delta-100", "Ilford Delta 100", "Ilford", 126, ""},
        {"ilford-delta-400", "Ilford Delta 400", "Ilford", 141, ""},
        {"ilford-delta-3200", "Ilford Delta 3200", "Ilford", 133, ""},
        {"ilford-xp2-super", "Ilford XP2 Super", "Ilford", 131, ""},
        {"ilford-sfx-200", "Ilford SFX 200", "Ilford", 143, ""},
        {"ilford-ortho-plus", "Ilford Ortho Plus", "Ilford", 125, ""},
        {"kentmere-pan-100", "Kentmere Pan 100", "Kentmere", 126, ""},
        {"kentmere-pan-400", "Kentmere Pan 400", "Kentmere", 130, ""},
        {"kodak-tri-x-400", "Kodak Tri-X 400", "Kodak", 0, "F-4017"},
        {"kodak-t-max-100", "Kodak T-MAX 100", "Kodak", 0, "F-4016"},
        {"kodak-t-max-400", "Kodak T-MAX 400", "Kodak", 0, "F-4016"},
    };
    // ASSERT, because the loop indexes both lists by the same i. The order of Films() is checked
    // too, so a film added or moved there needs the same change here.
    ASSERT_EQ(Films().size(), std::size(films));
    for (std::size_t i = 0; i < std::size(films); ++i) {
        const TFilm& f = Films()[i];
        const auto& want = films[i];
        EXPECT_EQ(f.Id, want.id);
        EXPECT_EQ(f.Name, want.name);
        EXPECT_EQ(f.Maker, want.maker) << want.id;
        EXPECT_EQ(f.DataSheet, want.dataSheet) << want.id;
        // Source has to name the maker, and below, for a table, the data sheet as well.
        EXPECT_NE(f.Source.find(want.maker), std::string_view::npos) << want.id;
        // The exponent also selects the kind of model: 0 marks a table, whose last point is at 100
        // s for each of the three films.
        if (want.exponent) {
            EXPECT_EQ(f.Model, TReciprocityModel::rmExponent) << want.id;
            EXPECT_EQ(f.ExponentHundredths, want.exponent) << want.id;
            EXPECT_FALSE(f.LastPublishedSeconds()) << want.id;
        } else {
            EXPECT_EQ(f.Model, TReciprocityModel::rmTable) << want.id;
            EXPECT_EQ(f.LastPublishedSeconds(), 100u) << want.id;
            EXPECT_NE(f.Source.find(want.dataSheet), std::string_view::npos) << want.id;
        }
        // Compares addresses: FindFilm has to return the entry in Films() itself, not a copy with
        // equal fields.
        EXPECT_EQ(FindFilm(want.id), &f);
    }
    // Digital is not among the listed films, and a film is found by its id, not by words from its
    // name.
    EXPECT_EQ(FindFilm("digital"), nullptr);
    EXPECT_EQ(FindFilm("HP5 Plus"), nullptr);
}

// A film behind filters corrects the time with the filters, and the timer
// takes the time to give up to a day.
TEST(FilmReciprocity, BehindFilters) {
    const struct {
        const char* film;
        N metered;
        // A marking as a photographer would give it, read by ReadNdMarking. The factor multiplies
        // the metered time: ND8000 at 1/500 s is 16 s.
        const char* filter;
        const char* withFilters;
        // Empty where the corrected time is over a day; the comparison is then skipped.
        const char* shown;
        int developLess;
        bool beyond;
        // Judged on the corrected time, not the one with filters. At 1.31, 5800 s becomes 85132 s,
        // under the 86400 of a day, while 6000 s becomes about 89000 s and is refused.
        bool timeable;
    } cases[] = {
        {"ilford-hp5-plus", N::Ratio(1, 500), "ND8000", "16 s", "38 s", 0, false, true},
        {"kodak-tri-x-400", N::Ratio(1, 500), "ND5000", "10 s", "50 s", 20, false, true},
        {"kodak-tri-x-400", N::Ratio(1, 500), "ND500000", "16 min 40 s", "8 h 0 min 0 s", 30, true, true},
        {"kodak-tri-x-400", N::Ratio(30), "ND1000", "8 h 20 min 0 s", "", 30, true, false},
        // Under a day, and over it, by the exponent.
        {"ilford-hp5-plus", N::Ratio(1, 500), "ND2900000", "1 h 36 min 40 s", "23 h 38 min 52 s", 0, false, true},
        {"ilford-hp5-plus", N::Ratio(1, 500), "ND3000000", "1 h 40 min 0 s", "", 0, false, false},
    };
    for (const auto& c : cases) {
        // A new stack for each case, so that filters do not add up from one case to the next.
        TNdStack stack;
        stack.Add(ReadNdMarking(c.filter).Filter);
        const TLongExposure e = LongExposure(c.metered, stack, Film(c.film));
        EXPECT_EQ(Words(ShownTime(e.WithFilters)), c.withFilters) << c.film << " " << c.filter;
        if (*c.shown) {
            EXPECT_EQ(Words(ShownTime(e.Film.Corrected)), c.shown) << c.film << " " << c.filter;
        }
        EXPECT_EQ(e.Film.DevelopLessPercent, c.developLess) << c.film << " " << c.filter;
        EXPECT_EQ(e.Film.BeyondData, c.beyond) << c.film << " " << c.filter;
        EXPECT_EQ(e.Timeable, c.timeable) << c.film << " " << c.filter;
    }
    // With no filters and no film correction the time passes through unchanged, still as an exact
    // number.
    const TLongExposure digital = LongExposure(N::Ratio(1, 500), {}, DigitalFilm());
    EXPECT_EQ(digital.Film.Corrected.Exact(), N::Ratio(1, 500));
}

// Times known only as a long double round as exact ones do.
TEST(FilmTime, RoundsALongDoubleAsAnExactTime) {
    // Halves round up, and the form is chosen after rounding: 9.953125 would be 10.0 in tenths and
    // so becomes "10 s", and 59.5 becomes "1 min 0 s", never "60 s". Below the tenths the
    // reciprocal is rounded: 1 / 0.29 = 3.4 gives "1/3".
    const struct {
        long double seconds;
        const char* shown;
    } cases[] = {
        {0.125L, "1/8"},          {0.29L, "1/3"},          {0.5L, "0.5 s"},         {1.25L, "1.3 s"},
        {9.9375L, "9.9 s"},       {9.953125L, "10 s"},     {30.5L, "31 s"},         {59.5L, "1 min 0 s"},
        {3599.5L, "1 h 0 min 0 s"}, {28799.999L, "8 h 0 min 0 s"},
    };
    for (const auto& c : cases) {
        // The same value goes through both overloads, wrapped in a TFilmTime and as a plain long
        // double, and they must agree.
        EXPECT_EQ(Words(ShownTime(TFilmTime(c.seconds))), c.shown) << static_cast<double>(c.seconds);
        EXPECT_EQ(Words(ShownTime(c.seconds)), c.shown) << static_cast<double>(c.seconds);
    }
    using namespace std::chrono;
    EXPECT_EQ(Nanoseconds(TFilmTime(2.5L)), milliseconds(2500));
    EXPECT_EQ(Nanoseconds(TFilmTime(N::Ratio(1, 3))), nanoseconds(333333333));
    // Compare takes the time and a fraction, numerator then denominator, and returns 1, 0 or -1 as
    // the time is longer, equal or shorter.
    EXPECT_EQ(Compare(TFilmTime(30.001L), 30, 1), 1);
    EXPECT_EQ(Compare(TFilmTime(29.999L), 30, 1), -1);
    EXPECT_EQ(Compare(TFilmTime(N::Ratio(60, 2)), 30, 1), 0);
    // The square root of 2 is 1.41421356237..., above the fraction by less than a nanosecond, yet
    // not equal to it.
    EXPECT_EQ(Compare(TFilmTime(N::Power(2, {1, 2})), 1414213562, 1000000000), 1);
}

struct ExponentCase {
    const char* text;
    TExponentProblem problem;
    // 0 whenever the text is refused, so a caller never sees a half-read figure.
    int hundredths;
};

constexpr TExponentProblem taken = TExponentProblem::epNone;

// Accepts 1.00 to 1.60, with a point or a comma. Range is judged before precision: 1.605 is out of
// range, while 1.305 is too precise. Trailing zeros do not count as precision, so 1.600 reads as
// 160. The twenty nines exceed 64 bits and must be out of range, not wrap round to some smaller
// number.
TEST(Exponent, ReadsWhatIsTyped) {
    const ExponentCase cases[] = {
        {"1.31", taken, 131},
        {"1,31", taken, 131},
        {"1", taken, 100},
        {"1.00", taken, 100},
        {"1.6", taken, 160},
        {"1.60", taken, 160},
        {"1.600", taken, 160},
        {" 1.3 ", taken, 130},
        {"\t1,26\n", taken, 126},
        {"01.41", taken, 141},
        {"1.7", TExponentProblem::epOutOfRange, 0},
        {"1.605", TExponentProblem::epOutOfRange, 0},
        {"1.601", TExponentProblem::epOutOfRange, 0},
        {"0.99", TExponentProblem::epOutOfRange, 0},
        {"0", TExponentProblem::epOutOfRange, 0},
        {"2", TExponentProblem::epOutOfRange, 0},
        {"131", TExponentProblem::epOutOfRange, 0},
        {"99999999999999999999", TExponentProblem::epOutOfRange, 0},
        {"1.305", TExponentProblem::epTooPrecise, 0},
        {"1.0001", TExponentProblem::epTooPrecise, 0},
        {"", TExponentProblem::epEmpty, 0},
        {"   ", TExponentProblem::epEmpty, 0},
        {"abc", TExponentProblem::epUnreadable, 0},
        {"1.", TExponentProblem::epUnreadable, 0},
        {".31", TExponentProblem::epUnreadable, 0},
        {"1.3.1", TExponentProblem::epUnreadable, 0},
        {"1,3,1", TExponentProblem::epUnreadable, 0},
        {"1. 31", TExponentProblem::epUnreadable, 0},
        {"-1.3", TExponentProblem::epUnreadable, 0},
        {"+1.3", TExponentProblem::epUnreadable, 0},
        {"1.3e0", TExponentProblem::epUnreadable, 0},
        {"1,", TExponentProblem::epUnreadable, 0},
        {"1,2", taken, 120},
        {"p = 1.31", TExponentProblem::epUnreadable, 0},
        // Full-width, as typed with a Japanese input method: the caller
        // folds it to 1.31 first; unfolded it is refused, never 1.00.
        {"\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x93\xEF\xBC\x91", TExponentProblem::epUnreadable, 0},
    };
    for (const auto& c : cases) {
        const TExponentReading r = ReadExponent(c.text);
        // The quotes make blank and empty texts visible in a failure message.
        EXPECT_EQ(r.Problem, c.problem) << '"' << c.text << '"';
        EXPECT_EQ(r.Hundredths, c.hundredths) << '"' << c.text << '"';
    }
}

}  // namespace
