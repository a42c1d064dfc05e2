// One frame of the main scene with the top bar: the logic step (headless) and the drawing
// step at 540 x 960 with the real renderer on SDL's software renderer (no display needed).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "platform/sdl/SdlRenderer.h"
#include "rewards/PowerUpTimers.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace {

// The main scene with busy counters: every indicator and chest button on, big numbers.
struct MainScene : qm::bench::BenchGame {
    MainScene() {
        if (!reachMainScene()) return;
        qm::GameManager::_Para = 123456789;
        qm::GameManager::_Reputation = 4321;
        qm::Player::normalKutu = 3;
        qm::PowerUpTimers::doubleidleusing = 1;
        qm::PowerUpTimers::doubleclickerusing = 1;
        run(5.7);
    }
    bool ok() const { return host && error.empty(); }
};

void BM_TopBarFrameLogic(benchmark::State& state) {
    MainScene s;
    if (!s.ok()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state) s.host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(s.host->engine().objectCount());
}
BENCHMARK(BM_TopBarFrameLogic)->Unit(benchmark::kMicrosecond);

// The drawing target: a hidden window's own renderer when a display is there (what the
// game uses), else SDL's software renderer on a surface. The label says which.
struct Target {
    SDL_Window* win = nullptr;
    SDL_Surface* surf = nullptr;
    SDL_Renderer* r = nullptr;
    std::string kind;
    Target() {
        if (std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            win = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
            if (win) r = SDL_CreateRenderer(win, -1, 0);
            SDL_RendererInfo info;
            if (r && SDL_GetRendererInfo(r, &info) == 0) kind = std::string("window/") + info.name;
        }
        if (!r) {
            surf = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surf) r = SDL_CreateSoftwareRenderer(surf);
            kind = "software surface";
        }
    }
    ~Target() {
        if (r) SDL_DestroyRenderer(r);
        if (surf) SDL_FreeSurface(surf);
        if (win) SDL_DestroyWindow(win);
    }
};

// hideScene: only the two bars (the main scene's canvas hidden), to see their share.
void drawFrames(benchmark::State& state, bool hideScene) {
    MainScene s;
    if (!s.ok()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    if (hideScene) s.host->engine().findPath("SahneCanvas")->setActive(false);
    Target t;
    if (!t.r) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    state.SetLabel(t.kind);
    qm::SdlRenderer view(t.r);
    view.render(s.host->engine(), 540, 960);  // fills the text cache
    for (auto _ : state) {
        view.render(s.host->engine(), 540, 960);
        SDL_RenderPresent(t.r);
    }
}

void BM_TopBarFrameDraw(benchmark::State& state) {
    drawFrames(state, false);
}
BENCHMARK(BM_TopBarFrameDraw)->Unit(benchmark::kMillisecond);

void BM_BarsOnlyDraw(benchmark::State& state) {
    drawFrames(state, true);
}
BENCHMARK(BM_BarsOnlyDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
