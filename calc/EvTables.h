// SPDX-License-Identifier: MIT
// The three tables of selectable settings: shutter speeds, apertures and ISO
// speeds, each entry with the number shown in its list and its contribution
// to the exposure value (in steps, referred to ISO 100).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "calc/Extended.h"

template <class T>
struct TEvItemT {
    T Value{};  // number shown in the list
    T Ev{};     // contribution to the exposure value
};

using TEvItem = TEvItemT<Extended>;

constexpr int TvCount = 44;
constexpr int AvCount = 30;
constexpr int IsoCount = 38;

// Filled by SetEvTables(); zero until then.
extern TEvItem TvTable[TvCount];
extern TEvItem AvTable[AvCount];
extern TEvItem IsoTable[IsoCount];

// Writes both fields of every entry of the three global tables (FillEvTables).
void SetEvTables();

// The same tables for any extended type (the software type included).
template <class T>
struct EvTablesT {
    std::array<TEvItemT<T>, TvCount> Tv;
    std::array<TEvItemT<T>, AvCount> Av;
    std::array<TEvItemT<T>, IsoCount> Iso;
};

namespace evtables_detail {
// Every figure of the tables in tenths: {Value, Ev}.
struct Tenths {
    int Value;
    int Ev;
};
extern const Tenths TvTenths[TvCount];
extern const Tenths AvTenths[AvCount];
extern const Tenths IsoTenths[IsoCount];

// The value nearest to tenths / 10: one correctly rounded division of two
// exactly representable integers.
template <class T>
T FromTenths(int tenths) {
    return T(tenths) / T(10);
}

template <class T, std::size_t N>
void Fill(std::span<TEvItemT<T>, N> out, const Tenths (&src)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        out[i].Value = FromTenths<T>(src[i].Value);
        out[i].Ev = FromTenths<T>(src[i].Ev);
    }
}
}  // namespace evtables_detail

// Writes both fields of every entry of three tables of shutter speeds,
// apertures and ISO speeds.
template <class T>
void FillEvTables(std::span<TEvItemT<T>, TvCount> tv, std::span<TEvItemT<T>, AvCount> av,
                  std::span<TEvItemT<T>, IsoCount> iso) {
    evtables_detail::Fill(tv, evtables_detail::TvTenths);
    evtables_detail::Fill(av, evtables_detail::AvTenths);
    evtables_detail::Fill(iso, evtables_detail::IsoTenths);
}

template <class T>
void FillEvTables(EvTablesT<T>& t) {
    FillEvTables<T>(t.Tv, t.Av, t.Iso);
}
