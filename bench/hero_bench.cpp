// Cost of one frame with the hero list open and every card started, headless (logic only).
#include <benchmark/benchmark.h>
#include "Before.h"
#include "BenchGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "state/GameManager.h"

namespace {

qm::Button* bound(qm::Engine& e, const std::string& action) {
    qm::Button* found = nullptr;
    e.forEach([&](qm::GameObject& o) {
        if (auto* b = o.getComponent<qm::Button>())
            for (auto& l : b->listeners())
                if (!found && l.action == action) found = b;
    });
    return found;
}

void BM_HeroListFrame(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.host) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    auto& host = g.host;
    // Half the heroes created: open, locked, created and upgrade faces all present.
    for (int i = 1; i <= 14; ++i) host->save().setInt("KarakterYaratilmis" + std::to_string(i), 1);
    host->save().setInt("YaratilanToplamKarakter", 14);
    if (!g.reachMainScene()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.run(1.7);
    qm::GameManager::_Para = 1e9;
    qm::Button* open = bound(host->engine(), "BottomButtons.RentHero");
    if (!open || !qm::UiInput::press(open->gameObject())) {
        state.SkipWithError("hero list button missing");
        return;
    }
    host->frame(1.0f / 60);
    qm::UiInput::release(open->gameObject(), true);
    // Every card has started (they stagger by 0.02 s a hero number).
    for (int i = 0; i < 60 * 2; ++i) host->frame(1.0f / 60);
    for (auto _ : state) host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(host->engine().objectCount());
    qm::bench::showBefore(state, "us", qm::bench::Before::kHeroListFrameUs);
}
BENCHMARK(BM_HeroListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
