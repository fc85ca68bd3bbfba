// SPDX-License-Identifier: MIT
// Equivalent exposures: the aperture and shutter-speed pairs of the tables
// that give the same exposure as a chosen setting at its ISO speed.
#pragma once

#include <span>
#include <vector>

#include "calc/EvTables.h"
#include "calc/Exposure.h"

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
