// SPDX-License-Identifier: MIT
// Full recomputation of all 50,160 combinations: sum, result text and
// description, with the native and with the software extended type.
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

}  // namespace
