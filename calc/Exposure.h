// SPDX-License-Identifier: MIT
// The exposure sum of three table entries and the texts shown for it.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "calc/EvTables.h"
#include "calc/Format.h"

// (tv + av) + iso, each addition rounded to the 64-bit significand. The order
// decides on which side of a band limit hundreds of combinations fall.
template <class T>
T ExposureSumOf(const T& tv, const T& av, const T& iso) {
    T sum = tv + av;
    sum = sum + iso;
    return sum;
}

template <class T>
T ExposureSumOf(const EvTablesT<T>& tables, int tv, int av, int iso) {
    return ExposureSumOf(tables.Tv[tv].Ev, tables.Av[av].Ev, tables.Iso[iso].Ev);
}

// Sum of the global tables' entries; SetEvTables() must have run.
Extended ExposureSum(int tv, int av, int iso);

// "EV " and the sum rounded to one decimal.
template <class T>
std::string EvCaption(const T& sum, std::string_view decimalSeparator) {
    return "EV " + FormatFixed(sum, 1, decimalSeparator);
}

// Marks a text for the translation tools, which read it as Qt's
// QT_TRANSLATE_NOOP: they collect the scene descriptions into the program's
// glossaries (app/i18n). It is no code, and this folder stays free of Qt.
#define LUMENO_TRANSLATABLE(context, text) text

namespace exposure_detail {
struct Band {
    float Threshold;
    const char* Text;
};
inline constexpr const char* BelowFirstBand = LUMENO_TRANSLATABLE("Scene", "超暗いシーン");
inline constexpr Band Bands[] = {
    {1.0f, LUMENO_TRANSLATABLE("Scene", "暗い夜景")},
    {3.0f, LUMENO_TRANSLATABLE("Scene", "夜景・暗いバーやレストラン")},
    {5.0f, LUMENO_TRANSLATABLE("Scene", "明るい夜景・夜間の家庭室内")},
    {7.0f, LUMENO_TRANSLATABLE("Scene", "夕景・通常の舞台")},
    {8.0f, LUMENO_TRANSLATABLE("Scene", "夕景・室内スポーツ")},
    {9.0f, LUMENO_TRANSLATABLE("Scene", "明るい舞台・ナイター")},
    {10.0f, LUMENO_TRANSLATABLE("Scene", "ナイター")},
    {11.0f, LUMENO_TRANSLATABLE("Scene", "暗い曇り")},
    {12.0f, LUMENO_TRANSLATABLE("Scene", "曇り・日陰")},
    {13.0f, LUMENO_TRANSLATABLE("Scene", "明るい曇り")},
    {14.0f, LUMENO_TRANSLATABLE("Scene", "晴れ")},
    {15.0f, LUMENO_TRANSLATABLE("Scene", "快晴")},
    {16.0f, LUMENO_TRANSLATABLE("Scene", "快晴時の海・山・雪景色")},
    {17.0f, LUMENO_TRANSLATABLE("Scene", "超明るいシーン")},
};
}  // namespace exposure_detail

// Every scene description, from the darkest band to the brightest.
inline std::array<const char*, 15> AllSceneCaptions() {
    std::array<const char*, 15> all{exposure_detail::BelowFirstBand};
    for (std::size_t i = 0; i < std::size(exposure_detail::Bands); ++i) all[i + 1] = exposure_detail::Bands[i].Text;
    return all;
}

// The description of the highest threshold that the unrounded sum reaches.
template <class T>
std::string SceneCaption(const T& sum) {
    const char* text = exposure_detail::BelowFirstBand;
    for (const auto& band : exposure_detail::Bands) {
        if (sum >= T(band.Threshold)) text = band.Text;
    }
    return text;
}
