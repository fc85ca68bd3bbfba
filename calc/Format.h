// SPDX-License-Identifier: MIT
// Numbers as the lists and the result label show them: a fixed count of
// decimals with the locale's separator, and the list texts of the tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/EvTables.h"

// Number formatting with a fixed count of decimals, rounded half away from
// zero, no thousands separator; a result of zero never carries a minus sign.
// The separator is written only when there are decimals.
template <class T>
std::string FormatFixed(const T& v, int decimals, std::string_view decimalSeparator = {}) {
    T scaled = v;
    long long pow10 = 1;
    for (int i = 0; i < decimals; ++i) {
        scaled *= 10;
        pow10 *= 10;
    }
    const bool negative = scaled < 0;
    T magnitude = negative ? T(-scaled) : scaled;
    // round half away from zero
    magnitude += T(0.5);
    unsigned long long units = static_cast<unsigned long long>(magnitude);
    std::string text;
    if (negative && units != 0) text += '-';
    text += std::to_string(units / static_cast<unsigned long long>(pow10));
    if (decimals > 0) {
        std::string frac = std::to_string(units % static_cast<unsigned long long>(pow10));
        text += decimalSeparator;
        text += std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
    }
    return text;
}

// List texts: "1/500", "F5.6", "100".
template <class T>
std::string TvListText(const TEvItemT<T>& item) {
    std::string text = "1/";
    return text += FormatFixed(item.Value, 0);
}
template <class T>
std::string AvListText(const TEvItemT<T>& item, std::string_view decimalSeparator) {
    std::string text = "F";
    return text += FormatFixed(item.Value, 1, decimalSeparator);
}
template <class T>
std::string IsoListText(const TEvItemT<T>& item) {
    return FormatFixed(item.Value, 0);
}
