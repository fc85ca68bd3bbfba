// SPDX-License-Identifier: MIT
#include "calc/Exposure.h"

// Adds the entries' Ev from the global tables, indices unchecked.
Extended ExposureSum(int tv, int av, int iso) {
    return ExposureSumOf(TvTable[tv].Ev, AvTable[av].Ev, IsoTable[iso].Ev);
}
