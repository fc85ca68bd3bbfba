// SPDX-License-Identifier: MIT
#include "calc/Equivalents.h"

void EquivalentExposures(int tv, int av, int iso, std::vector<TEquivalent>& out) {
    EquivalentExposuresOf<Extended>(TvTable, AvTable, IsoTable, tv, av, iso, out);
}
