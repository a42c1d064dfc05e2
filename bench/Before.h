#pragma once
// What each benchmark measured before, printed beside today's figure as counters:
// - "before_*": the code before the engine kept its update list (commit f44b79d), medians of
//   5 repetitions on the 15-core build machine while other builds ran, CPU time (the machine
//   is shared, so wall time counts the neighbours); old and new run one after the other, twice.
// - "round3_start_lo_*" / "round3_start_hi_*": the lowest and highest figure of the code at
//   the start of the third round of this work (two or three runs back to back with its result,
//   load average 20 to 25), where that round measured one.
#include <benchmark/benchmark.h>

#include <string>

namespace qm::bench {

struct Figure {
    double first;
    double round3Lo = 0, round3Hi = 0;  // 0: not measured then
};

struct Before {
    static constexpr Figure kOfficeScreenFrameUs{16.2, 193, 360};
    static constexpr Figure kLateGameFramesPerS{58600, 4900, 5900};
    static constexpr Figure kHeroListFrameUs{16.7};
    static constexpr Figure kLiveCoinsFrameUs{324, 130, 133};
    static constexpr Figure kCoinSpawnPerTapUs{1.82, 1.59, 1.86};
    static constexpr Figure kBootFreshMs{34.4, 25.6, 27.4};
    static constexpr Figure kBootReturningMs{29.4, 21.1, 21.7};
    // First figure measured on the parent of 5329197, before the name table and the lighter
    // main-scene build; process CPU time, median of 5.
    static constexpr Figure kMainSceneLoadMs{3.40, 3.50, 3.77};
};

inline void showBefore(benchmark::State& state, const std::string& what, const Figure& f) {
    state.counters["before_" + what] = f.first;
    if (f.round3Hi > 0) {
        state.counters["round3_start_lo_" + what] = f.round3Lo;
        state.counters["round3_start_hi_" + what] = f.round3Hi;
    }
}

}  // namespace qm::bench
