// SPDX-License-Identifier: MIT
#include "tests/support/UrlCatcher.h"

// The meta-object code of the catcher, compiled with the library's own
// sources rather than in a unit of its own.
#include "moc_UrlCatcher.cpp"
