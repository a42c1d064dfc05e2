// Cost of one frame of the main scene, headless (logic only).
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.reachMainScene()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.run(1);
    for (auto _ : state) g.host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(g.host->engine().objectCount());
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
