// A thousand coin effects alive at once in the lab, headless (logic only): the cost of a
// frame that moves them all, and the cost a tap adds (its own call and its coin's first
// frame, where the coin starts).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGame.h"
#include "state/GameManager.h"

namespace {

constexpr int kCoins = 1000;
// Frames timed per population: coins drift for 0.5 s before they fly, all of them alive.
constexpr int kFramesPerPopulation = 20;

using Clock = std::chrono::steady_clock;

struct Lab : qm::bench::BenchGame {
    qm::GameManager* gm = nullptr;
    size_t resting = 0;
    Lab() {
        if (!reachMainScene()) return;
        run(1.5);
        gm = host->engine().findComponent<qm::GameManager>();
        if (!gm) {
            error = "lab did not open";
            return;
        }
        qm::GameManager::ClickerEarnings = 5;
        run(1);
        resting = host->engine().objectCount();
    }
    // Lets every coin land and go (untimed).
    bool settle() {
        return runUntil([&] { return host->engine().objectCount() <= resting; }, 10);
    }
};

void BM_LiveCoinsFrame(benchmark::State& state) {
    Lab g;
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    int left = 0;
    double live = 0;
    for (auto _ : state) {
        if (left == 0) {
            if (!g.settle()) {
                state.SkipWithError("coins did not go away");
                return;
            }
            for (int i = 0; i < kCoins; ++i) g.gm->TouchScreen();
            g.host->frame(1.0f / 60);  // the coins start
            left = kFramesPerPopulation;
            live = static_cast<double>(g.host->engine().objectCount() - g.resting);
        }
        auto t0 = Clock::now();
        g.host->frame(1.0f / 60);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        --left;
    }
    state.counters["live_objects"] = live;
}
BENCHMARK(BM_LiveCoinsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One iteration: a tap's call plus its share of the frame in which its coin starts,
// measured for a thousand taps at a time.
void BM_CoinSpawnPerTap(benchmark::State& state) {
    Lab g;
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    double tapNs = 0, firstFrameNs = 0, n = 0;
    for (auto _ : state) {
        if (!g.settle()) {
            state.SkipWithError("coins did not go away");
            return;
        }
        auto t0 = Clock::now();
        for (int i = 0; i < kCoins; ++i) g.gm->TouchScreen();
        auto t1 = Clock::now();
        g.host->frame(1.0f / 60);
        auto t2 = Clock::now();
        tapNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        firstFrameNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        n += kCoins;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count() / kCoins);
    }
    state.counters["tap_us"] = tapNs / n / 1000;
    state.counters["first_frame_us"] = firstFrameNs / n / 1000;
}
BENCHMARK(BM_CoinSpawnPerTap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
