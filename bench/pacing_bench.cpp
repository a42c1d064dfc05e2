// The idle lab in the real window, 20 s with battery pacing off and 20 s with it on, in one
// run: frames (game steps) and frames drawn per second and the process's CPU use. Needs a display
// (xvfb-run works).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "platform/sdl/SdlWindow.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

void IdleLabWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    bool pacing = state.range(0) != 0;
    char tmpl[] = "/tmp/qm-pacing-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::string error;
    {
        auto win = qm::SdlWindow::open("Quillmoor pacing bench", 540, 960, &error);
        qm::GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        auto host = win ? qm::GameHost::create(o, &error) : nullptr;
        if (!host) {
            state.SkipWithError(error.c_str());
            return;
        }
        host->save().setInt("isimyazildimi", 1);  // boots straight to the lab
        long frames = 0;
        qm::SdlWindow::Callbacks cb;
        cb.frame = [&](float dt) {
            ++frames;
            host->frame(dt);
        };
        auto runFor = [&](double seconds) {
            uint64_t start = SDL_GetTicks64();
            while (SDL_GetTicks64() - start < seconds * 1000) win->runFrames(host->engine(), cb, 1);
        };
        win->setPacing(false);
        runFor(8);  // the boot and the lab's first seconds
        win->setPacing(pacing);
        runFor(3);  // pacing starts after 2 s without input
        for (auto _ : state) {
            frames = 0;
            uint64_t drawn0 = win->presented();
            double cpu0 = cpuSeconds();
            uint64_t t0 = SDL_GetTicks64();
            runFor(20);
            double wall = (SDL_GetTicks64() - t0) / 1000.0;
            state.counters["fps"] = frames / wall;
            state.counters["drawn_per_s"] = (win->presented() - drawn0) / wall;
            state.counters["cpu_percent"] = 100 * (cpuSeconds() - cpu0) / wall;
            state.counters["scene_is_lab"] = host->engine().activeScene() == "Sahne";
        }
        host->quit();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(IdleLabWindow)
    ->ArgName("pacing")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
