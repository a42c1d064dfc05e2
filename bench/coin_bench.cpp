// A thousand coin effects alive at once in the lab, headless (logic only): the cost of a
// frame that moves them all, and the cost a tap adds (its own call and its coin's first
// frame, where the coin starts). Times are this thread's CPU time.
#include <benchmark/benchmark.h>

#include <time.h>

#include "Before.h"
#include "BenchGame.h"
#include "state/GameManager.h"

namespace {

constexpr int kCoins = 1000;
// Frames timed per population: coins drift for 0.5 s before they fly, all of them alive.
constexpr int kFramesPerPopulation = 20;

// This thread's CPU time in seconds: the machine is shared, wall time counts the neighbours.
double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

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
    // Lets every coin land and go (untimed): a coin lives 5 s at most.
    bool settle() {
        run(5.2);
        return host->engine().objectCount() <= resting;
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
        double t0 = cpuNow();
        g.host->frame(1.0f / 60);
        state.SetIterationTime(cpuNow() - t0);
        --left;
    }
    state.counters["live_objects"] = live;
    qm::bench::showBefore(state, "us", qm::bench::Before::kLiveCoinsFrameUs);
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
    double tapS = 0, firstFrameS = 0, n = 0;
    for (auto _ : state) {
        if (!g.settle()) {
            state.SkipWithError("coins did not go away");
            return;
        }
        double t0 = cpuNow();
        for (int i = 0; i < kCoins; ++i) g.gm->TouchScreen();
        double t1 = cpuNow();
        g.host->frame(1.0f / 60);
        double t2 = cpuNow();
        tapS += t1 - t0;
        firstFrameS += t2 - t1;
        n += kCoins;
        state.SetIterationTime((t2 - t0) / kCoins);
    }
    state.counters["tap_us"] = tapS / n * 1e6;
    state.counters["first_frame_us"] = firstFrameS / n * 1e6;
    qm::bench::showBefore(state, "us", qm::bench::Before::kCoinSpawnPerTapUs);
}
BENCHMARK(BM_CoinSpawnPerTap)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
