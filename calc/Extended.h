// SPDX-License-Identifier: MIT
// The 80-bit extended floating-point type of the exposure arithmetic.
//
// Where long double is the x87 double-extended format (64-bit significand),
// it is used directly. Everywhere else a software type with the same
// significand and exponent range gives the same correctly rounded results.
#pragma once

#include <cfloat>

#include <boost/multiprecision/cpp_bin_float.hpp>

// 64-bit binary significand, x87 exponent range, rounding to nearest even.
using SoftExtended = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define LUMENO_NATIVE_EXTENDED 1
using Extended = long double;
#else
#define LUMENO_NATIVE_EXTENDED 0
using Extended = SoftExtended;
#endif
