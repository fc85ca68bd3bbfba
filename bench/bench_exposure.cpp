// SPDX-License-Identifier: MIT
// Full recomputation of all 50,160 combinations: sum, result text and
// description, with the native and with the software extended type; the
// equivalent exposures of a setting, and the pairs for a new target.
#include <benchmark/benchmark.h>

#include "calc/Equivalents.h"
#include "calc/Exposure.h"

namespace {

template <class T>
void RecomputeAll(benchmark::State& state) {
    EvTablesT<T> tables;
    FillEvTables(tables);
    for (auto _ : state) {
        for (int i = 0; i < TvCount; ++i)
            for (int j = 0; j < AvCount; ++j)
                for (int k = 0; k < IsoCount; ++k) {
                    const T sum = ExposureSumOf(tables, i, j, k);
                    std::string ev = EvCaption(sum, ".");
                    std::string scene = SceneCaption(sum);
                    benchmark::DoNotOptimize(ev);
                    benchmark::DoNotOptimize(scene);
                }
    }
    const auto combos = static_cast<double>(TvCount * AvCount * IsoCount);
    state.counters["ns_per_combination"] = benchmark::Counter(
        combos * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetItemsProcessed(static_cast<int64_t>(combos) * state.iterations());
}

void BM_RecomputeAllNative(benchmark::State& state) { RecomputeAll<Extended>(state); }
void BM_RecomputeAllSoftware(benchmark::State& state) { RecomputeAll<SoftExtended>(state); }

BENCHMARK(BM_RecomputeAllNative)->Unit(benchmark::kMillisecond);

// The equivalent exposures of one setting: every aperture and shutter-speed
// pair's sum compared with it, cycling through the shutter speeds.
template <class T>
void Equivalents(benchmark::State& state) {
    EvTablesT<T> tables;
    FillEvTables(tables);
    std::vector<TEquivalentT<T>> out;
    int tv = 0;
    for (auto _ : state) {
        EquivalentExposuresOf<T>(tables.Tv, tables.Av, tables.Iso, tv, 14, 36, out);
        benchmark::DoNotOptimize(out.data());
        tv = (tv + 1) % TvCount;
    }
}
void BM_EquivalentsNative(benchmark::State& state) { Equivalents<Extended>(state); }
void BM_EquivalentsSoftware(benchmark::State& state) { Equivalents<SoftExtended>(state); }
BENCHMARK(BM_EquivalentsNative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquivalentsSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecomputeAllSoftware)->Unit(benchmark::kMillisecond);

// A new target's table: a scene's EV, or a reading read and turned into an
// EV (with the exact edges of a sixth of a stop worked out), and every pair
// at the ISO speed tested against it. The scenes in turn at ISO 100; the
// readings in turn at ISO 400, the last with the most digits read.
void BM_SceneTargetTable(benchmark::State& state) {
    EvTablesT<Extended> tables;
    FillEvTables(tables);
    std::vector<TEquivalent> out;
    int scene = 0;
    for (auto _ : state) {
        PairsNearTarget<Extended>(tables.Tv, tables.Av, tables.Iso, 36, SceneTargetEv(scene), out);
        benchmark::DoNotOptimize(out.data());
        scene = (scene + 1) % SceneCount;
    }
}
BENCHMARK(BM_SceneTargetTable)->Unit(benchmark::kMicrosecond);

void BM_ReadingTargetTable(benchmark::State& state) {
    EvTablesT<Extended> tables;
    FillEvTables(tables);
    std::vector<TEquivalent> out;
    const char* const readings[] = {"2000 lux", "250 cd/m2", "EV 11.3", "1985.46529514718031 lux"};
    const char* reading = readings[state.range(0)];
    for (auto _ : state) {
        const TLightRead r = ReadLight(reading, ".");
        PairsNearTarget<Extended>(tables.Tv, tables.Av, tables.Iso, 28, TargetOfReading(r.Reading, {}), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(reading);
}
BENCHMARK(BM_ReadingTargetTable)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The light a setting stands for, to two figures, exactly: on the subject
// and from it, every EV of the lists in turn.
void BM_LightOfASetting(benchmark::State& state) {
    int tenths = -80;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IlluminanceOf(tenths, {}));
        benchmark::DoNotOptimize(LuminanceOf(tenths, {}));
        tenths = tenths == 223 ? -80 : tenths + 1;
    }
}
BENCHMARK(BM_LightOfASetting)->Unit(benchmark::kMicrosecond);

}  // namespace
