// SPDX-License-Identifier: MIT
// Some expectations are written for the metrics of the face that the
// layouts' Japanese Gothic resolves to where fonts-ipafont-gothic is
// installed: IPAPGothic, which has no bold face of its own. Whether it is
// installed is asked of fontconfig, not of the code under test: a fault in
// resolving faces then fails the test instead of excusing it.
#pragma once

#include <gtest/gtest.h>

// Whether fontconfig knows a face of the family IPAPGothic.
bool ReferenceFontInstalled();

#define REQUIRE_REFERENCE_FONT()                                                                             \
    ASSERT_TRUE(ReferenceFontInstalled()) << "the font IPAPGothic is not installed (Debian package "         \
                                             "fonts-ipafont-gothic): these pixels are written for its metrics"
