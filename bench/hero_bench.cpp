// Cost of one frame with the hero list open and every card started, headless (logic only).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameHost.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "scenes/HeroBuilders.h"
#include "state/GameManager.h"

namespace {

std::filesystem::path tempDir() {
    char tmpl[] = "/tmp/qm-bench-XXXXXX";
    return std::filesystem::path(mkdtemp(tmpl));
}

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
    host->save().setInt("isimyazildimi", 1);
    // Half the heroes created: open, locked, created and upgrade faces all present.
    for (int i = 1; i <= 14; ++i) host->save().setInt("KarakterYaratilmis" + std::to_string(i), 1);
    host->save().setInt("YaratilanToplamKarakter", 14);
    for (int i = 0; i < 60 * 7; ++i) host->frame(1.0f / 60);
    if (host->engine().activeScene() != "Sahne") {
        state.SkipWithError("main scene did not open");
        return;
    }
    qm::wireHeroScreens(host->engine(), host->content(), &host->settings());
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
    host.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeroListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
