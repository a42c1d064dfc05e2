// A burst of 1000 lab taps, each with its coin effect, and the frames after it, headless
// (logic only). Reports the slowest frame and whether every effect went away again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "state/GameManager.h"

namespace {

constexpr int kTaps = 1000;
constexpr int kTapsPerFrame = 10;  // a burst of fast fingers: 600 taps a second
constexpr int kSettleFrames = 60 * 8;

void BM_TapBurst(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.reachMainScene()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.run(1.5);
    auto& host = g.host;
    auto* gm = host->engine().findComponent<qm::GameManager>();
    if (!gm) {
        state.SkipWithError("lab did not open");
        return;
    }
    qm::GameManager::ClickerEarnings = 5;
    for (int i = 0; i < 60; ++i) host->frame(1.0f / 60);
    const double resting = static_cast<double>(host->engine().objectCount());
    double worstMs = 0, peak = 0, after = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (int f = 0; f < kTaps / kTapsPerFrame + kSettleFrames; ++f) {
            auto t0 = Clock::now();
            if (f < kTaps / kTapsPerFrame)
                for (int t = 0; t < kTapsPerFrame; ++t) gm->TouchScreen();
            host->frame(1.0f / 60);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            worstMs = std::max(worstMs, ms);
            peak = std::max(peak, static_cast<double>(host->engine().objectCount()));
        }
        after = static_cast<double>(host->engine().objectCount());
    }
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["objects_resting"] = resting;
    state.counters["objects_peak"] = peak;
    state.counters["objects_after"] = after;
}
BENCHMARK(BM_TapBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
