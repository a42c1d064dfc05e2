// Cost of one frame of the main scene, headless (logic only).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "app/GameHost.h"
#include "platform/store/Encoding.h"

namespace {

std::filesystem::path tempDir() {
    char tmpl[] = "/tmp/qm-bench-XXXXXX";
    return std::filesystem::path(mkdtemp(tmpl));
}

void BM_MainSceneFrame(benchmark::State& state) {
    auto dir = tempDir();
    qm::GameOptions o;
    o.dataDir = dir;
    o.configDir = dir;
    o.clock = *qm::decodeDateTime("2026-01-01T12:00:00Z");
    std::string error;
    auto host = qm::GameHost::create(o, &error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A named player boots straight into the main scene.
    host->save().setInt("isimyazildimi", 1);
    for (int i = 0; i < 60 * 7; ++i) host->frame(1.0f / 60);
    if (host->engine().activeScene() != "Sahne") {
        state.SkipWithError("main scene did not open");
        return;
    }
    for (auto _ : state) host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(host->engine().objectCount());
    host.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
