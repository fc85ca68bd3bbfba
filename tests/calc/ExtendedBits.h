// SPDX-License-Identifier: MIT
// Exact decomposition of extended values and an independent, integer-only
// conversion of decimal figures to the nearest 64-bit-significand value.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

struct ExtBits {
    bool negative = false;
    bool zero = false;
    std::uint64_t significand = 0;  // explicit integer bit set unless zero
    int exponent = 0;               // value = significand * 2^(exponent - 63)
    bool operator==(const ExtBits&) const = default;
};

inline std::string ToString(const ExtBits& b) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s%016llX*2^(%d-63)%s", b.negative ? "-" : "+",
                  static_cast<unsigned long long>(b.significand), b.exponent, b.zero ? " zero" : "");
    return buf;
}

template <class T>
ExtBits Decompose(const T& v) {
    using std::frexp;
    using std::ldexp;
    using std::signbit;
    ExtBits b;
    b.negative = signbit(v);
    if (v == 0) {
        b.zero = true;
        return b;
    }
    int e = 0;
    T m = frexp(v < 0 ? T(-v) : v, &e);  // m in [0.5, 1)
    T scaled = ldexp(m, 64);              // an integer below 2^64, exact
    b.significand = static_cast<std::uint64_t>(scaled);
    b.exponent = e - 1;
    return b;
}

// Nearest value with a 64-bit significand to the decimal text ("-2.3", "51200"),
// ties to even, computed with exact integers only.
inline ExtBits NearestFromDecimal(const std::string& text) {
    using boost::multiprecision::cpp_int;
    ExtBits b;
    std::string digits;
    int decimals = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '-') b.negative = true;
        else if (c == '.') afterPoint = true;
        else {
            digits += c;
            if (afterPoint) ++decimals;
        }
    }
    cpp_int num(digits);
    cpp_int den = 1;
    for (int i = 0; i < decimals; ++i) den *= 10;
    if (num == 0) {
        b.zero = true;
        return b;
    }
    // value = num / den; find k with 2^63 <= num * 2^k / den < 2^64
    const cpp_int lo = cpp_int(1) << 63, hi = cpp_int(1) << 64;
    int k = 0;
    auto scaledQuot = [&](int kk, cpp_int& rem) {
        cpp_int n = num, d = den;
        if (kk >= 0) n <<= kk; else d <<= -kk;
        cpp_int q = n / d;
        rem = n - q * d;
        return std::make_pair(q, d);
    };
    cpp_int rem;
    while (true) {
        auto [q, d] = scaledQuot(k, rem);
        if (q < lo) { ++k; continue; }
        if (q >= hi) { --k; continue; }
        // round to nearest, ties to even
        if (2 * rem > d || (2 * rem == d && (q & 1) != 0)) q += 1;
        if (q == hi) { q >>= 1; --k; }
        b.significand = static_cast<std::uint64_t>(q);
        b.exponent = 63 - k;
        return b;
    }
}
