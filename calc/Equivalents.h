// SPDX-License-Identifier: MIT
// Equivalent exposures: the aperture and shutter-speed pairs of the tables
// that give the same exposure as a chosen setting at its ISO speed, or
// that give a target exposure value (a scene's, a measured light's).
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "calc/EvTables.h"
#include "calc/Exposure.h"
#include "calc/Targets.h"

// One pair: the table indices of its shutter speed and aperture, and its
// exposure sum at the chosen ISO speed.
template <class T>
struct TEquivalentT {
    int Tv = -1;
    int Av = -1;
    T Sum{};
};
using TEquivalent = TEquivalentT<Extended>;

// "The same exposure": within a sixth of a stop, half a third-stop step.
template <class T>
T EquivalenceTolerance() {
    return T(1) / T(6);
}

// Every pair whose sum (tv + av) + iso lies within a sixth of a stop of the
// chosen setting's, with the program's own arithmetic, into out (emptied
// first): widest aperture first, and for one aperture the fastest shutter
// speed first. Empty when any index is outside its table.
template <class T>
void EquivalentExposuresOf(std::span<const TEvItemT<T>> tvs, std::span<const TEvItemT<T>> avs,
                           std::span<const TEvItemT<T>> isos, int tv, int av, int iso,
                           std::vector<TEquivalentT<T>>& out) {
    out.clear();
    const auto inside = [](int i, std::size_t n) { return i >= 0 && std::size_t(i) < n; };
    if (!inside(tv, tvs.size()) || !inside(av, avs.size()) || !inside(iso, isos.size())) return;
    const T target = ExposureSumOf(tvs[std::size_t(tv)].Ev, avs[std::size_t(av)].Ev, isos[std::size_t(iso)].Ev);
    const T tolerance = EquivalenceTolerance<T>();
    const T& isoEv = isos[std::size_t(iso)].Ev;
    for (std::size_t a = 0; a < avs.size(); ++a) {
        for (std::size_t t = tvs.size(); t-- > 0;) {
            const T sum = ExposureSumOf(tvs[t].Ev, avs[a].Ev, isoEv);
            const T off = sum < target ? T(target - sum) : T(sum - target);
            if (off <= tolerance) out.push_back({int(t), int(a), sum});
        }
    }
}

template <class T>
std::vector<TEquivalentT<T>> EquivalentExposuresOf(const EvTablesT<T>& tables, int tv, int av, int iso) {
    std::vector<TEquivalentT<T>> out;
    EquivalentExposuresOf<T>(tables.Tv, tables.Av, tables.Iso, tv, av, iso, out);
    return out;
}

// The same from the global tables; SetEvTables() must have run.
void EquivalentExposures(int tv, int av, int iso, std::vector<TEquivalent>& out);

// The exposure sum of three entries in whole tenths, from the tables'
// decimal figures: the one-decimal sum that the result label shows.
int ExposureTenths(int tv, int av, int iso);
// The lowest and the highest sum at an ISO speed, in tenths.
std::pair<int, int> SumBounds(int iso);
// The ISO speeds (table indices, in table order) at which some pair lies
// within a sixth of a stop of the target.
std::vector<int> IsosReaching(const TTargetEv& target);

namespace equivalents_detail {
// tv + av in tenths, from the tables' decimal figures.
inline int PairTenths(std::size_t t, std::size_t a) {
    return evtables_detail::TvTenths[t].Ev + evtables_detail::AvTenths[a].Ev;
}

// Calls visit(t, a, tenths) for every pair at the ISO speed, in the order
// the rows are shown, with its sum in tenths; false, and no call, when the
// tables are not whole or iso is outside its table.
template <class T, class F>
bool ForEachPair(std::span<const TEvItemT<T>> tvs, std::span<const TEvItemT<T>> avs,
                 std::span<const TEvItemT<T>> isos, int iso, F visit) {
    if (tvs.size() != TvCount || avs.size() != AvCount || isos.size() != IsoCount || iso < 0 || iso >= IsoCount)
        return false;
    const int isoTenths = evtables_detail::IsoTenths[iso].Ev;
    for (std::size_t a = 0; a < avs.size(); ++a)
        for (std::size_t t = tvs.size(); t-- > 0;) visit(t, a, PairTenths(t, a) + isoTenths);
    return true;
}
}  // namespace equivalents_detail

// Every pair at the ISO speed whose sum lies within a sixth of a stop of
// the target, in the order of EquivalentExposuresOf, into out (emptied
// first). A pair is in or out by its one-decimal sum in whole tenths,
// exactly; its Sum is the program's own. Empty when iso is outside its
// table.
template <class T>
void PairsNearTarget(std::span<const TEvItemT<T>> tvs, std::span<const TEvItemT<T>> avs,
                     std::span<const TEvItemT<T>> isos, int iso, const TTargetEv& target,
                     std::vector<TEquivalentT<T>>& out) {
    out.clear();
    equivalents_detail::ForEachPair<T>(tvs, avs, isos, iso, [&](std::size_t t, std::size_t a, int tenths) {
        if (target.Within(tenths))
            out.push_back({int(t), int(a), ExposureSumOf(tvs[t].Ev, avs[a].Ev, isos[std::size_t(iso)].Ev)});
    });
}

// Where no pair lies within a sixth of a stop of the target: the pairs of
// the nearest sum below it or above it, or of both where the target lies
// half-way between them; in the same order, into out.
template <class T>
void NearestPairs(std::span<const TEvItemT<T>> tvs, std::span<const TEvItemT<T>> avs,
                  std::span<const TEvItemT<T>> isos, int iso, const TTargetEv& target,
                  std::vector<TEquivalentT<T>>& out) {
    out.clear();
    bool haveBelow = false, haveAbove = false;
    int below = 0, above = 0;
    const bool whole = equivalents_detail::ForEachPair<T>(tvs, avs, isos, iso, [&](std::size_t, std::size_t, int s) {
        if (s < target.Lo && (!haveBelow || s > below)) {
            below = s;
            haveBelow = true;
        }
        if (s > target.Hi && (!haveAbove || s < above)) {
            above = s;
            haveAbove = true;
        }
    });
    if (!whole) return;
    if (haveBelow && haveAbove) {
        // Against the point half-way between them, in twentieths.
        const int side = target.CompareTwentieths(below + above);
        haveBelow = side <= 0;
        haveAbove = side >= 0;
    }
    equivalents_detail::ForEachPair<T>(tvs, avs, isos, iso, [&](std::size_t t, std::size_t a, int s) {
        if ((haveBelow && s == below) || (haveAbove && s == above))
            out.push_back({int(t), int(a), ExposureSumOf(tvs[t].Ev, avs[a].Ev, isos[std::size_t(iso)].Ev)});
    });
}

// The same from the global tables; SetEvTables() must have run.
void PairsNearTarget(int iso, const TTargetEv& target, std::vector<TEquivalent>& out);
void NearestPairs(int iso, const TTargetEv& target, std::vector<TEquivalent>& out);
