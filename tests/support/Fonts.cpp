// SPDX-License-Identifier: MIT
#include "tests/support/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

// Asks fontconfig to list the faces of one exact family and reports whether there are any;
// listing, unlike matching, never substitutes another font.
bool ReferenceFontInstalled() {
    // The variadic builders read until a null pointer, hence the cast.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "IPAPGothic", static_cast<char*>(nullptr)),
        &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> family(
        FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)), &FcObjectSetDestroy);
    if (!pattern || !family) return false;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), family.get()), &FcFontSetDestroy);
    return found && found->nfont > 0;
}
