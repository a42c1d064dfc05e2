#pragma once
// The same benchmarks run on the code before the engine kept its update list (commit
// f44b79d), printed beside today's figure as "before_*" counters. Medians of 5 repetitions
// on the 15-core build machine while other builds ran, CPU time (the machine is shared, so
// wall time counts the neighbours); old and new were run one after the other, twice.
#include <benchmark/benchmark.h>

#include <string>

namespace qm::bench {

struct Before {
    static constexpr double kOfficeScreenFrameUs = 16.2;
    static constexpr double kLateGameFramesPerS = 58600;
    static constexpr double kHeroListFrameUs = 16.7;
    static constexpr double kLiveCoinsFrameUs = 324;
    static constexpr double kCoinSpawnPerTapUs = 1.82;
    static constexpr double kBootFreshMs = 34.4;
    static constexpr double kBootReturningMs = 29.4;
    // Measured on the parent of 5329197, before the name table and the lighter main-scene
    // build; process CPU time, median of 5.
    static constexpr double kMainSceneLoadMs = 3.40;
};

inline void showBefore(benchmark::State& state, const std::string& what, double value) {
    state.counters["before_" + what] = value;
}

}  // namespace qm::bench
