// SPDX-License-Identifier: MIT
#include "calc/Equivalents.h"

#include <algorithm>

// Runs the header's templates on the global Extended tables, while the plain sums and bounds come
// in whole tenths from the constant figures and so need no SetEvTables() first. ExposureTenths()
// and SumBounds() do not check their indices.
void EquivalentExposures(int tv, int av, int iso, std::vector<TEquivalent>& out) {
    EquivalentExposuresOf<Extended>(TvTable, AvTable, IsoTable, tv, av, iso, out);
}

int ExposureTenths(int tv, int av, int iso) {
    using namespace evtables_detail;
    return TvTenths[tv].Ev + AvTenths[av].Ev + IsoTenths[iso].Ev;
}

std::pair<int, int> SumBounds(int iso) {
    // Starting from a real pair keeps any made-up limit out of the result; the ISO figure shifts
    // every sum alike, so it is added once at the end.
    int lowest = equivalents_detail::PairTenths(0, 0), highest = lowest;
    for (std::size_t a = 0; a < AvCount; ++a)
        for (std::size_t t = 0; t < TvCount; ++t) {
            const int s = equivalents_detail::PairTenths(t, a);
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
        }
    const int isoTenths = evtables_detail::IsoTenths[iso].Ev;
    return {lowest + isoTenths, highest + isoTenths};
}

std::vector<int> IsosReaching(const TTargetEv& target) {
    std::vector<int> isos;
    for (int iso = 0; iso < IsoCount; ++iso) {
        bool reached = false;
        // Both loops stop at the first pair that fits, one being enough to list the speed.
        for (std::size_t a = 0; a < AvCount && !reached; ++a)
            for (std::size_t t = 0; t < TvCount && !reached; ++t)
                reached = target.Within(equivalents_detail::PairTenths(t, a) + evtables_detail::IsoTenths[iso].Ev);
        if (reached) isos.push_back(iso);
    }
    return isos;
}

// Rows are picked by the constant tenths, so before SetEvTables() the same pairs would come out,
// each with a Sum of zero.
void PairsNearTarget(int iso, const TTargetEv& target, std::vector<TEquivalent>& out) {
    PairsNearTarget<Extended>(TvTable, AvTable, IsoTable, iso, target, out);
}

void NearestPairs(int iso, const TTargetEv& target, std::vector<TEquivalent>& out) {
    NearestPairs<Extended>(TvTable, AvTable, IsoTable, iso, target, out);
}
