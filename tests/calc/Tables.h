// SPDX-License-Identifier: MIT
// Tables of either number type, filled, for the tests to compare.
#pragma once

#include "calc/EvTables.h"

template <class T>
EvTablesT<T> Filled() {
    EvTablesT<T> t;
    FillEvTables(t);
    return t;
}
