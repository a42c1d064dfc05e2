// Cost of one main-scene frame with all five power-ups running and the missions panel
// open, headless (logic only).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "state/GameManager.h"

namespace {

// Drives the real UI to a busy screen and then times plain frames of it. Buttons are looked up by
// the action bound to their listeners and clicked through the UI input, so buying, using and
// opening panels run as they would for a player. Save keys are written before the boot and the
// crystals after it, then each click depends on the one before. A step that fails skips the
// benchmark, because a half-opened screen would give a cheaper, misleading figure.
qm::Button* bound(qm::Engine& e, const std::string& action, int nth = 1) {
    qm::Button* found = nullptr;
    // Counts matching listeners, not buttons, in forEach order. With nth = 3 the first two matches
    // only raise this to 2 and the third sets found; fewer matches leave nullptr, which press()
    // turns into false.
    int seen = 0;
    e.forEach([&](qm::GameObject& o) {
        if (auto* b = o.getComponent<qm::Button>())
            for (auto& l : b->listeners())
                if (!found && l.action == action && ++seen == nth) found = b;
    });
    return found;
}

bool press(qm::bench::BenchGame& g, qm::Button* b) {
    if (!b || !qm::UiInput::press(b->gameObject())) return false;
    g.host->frame(1.0f / 60);
    qm::UiInput::release(b->gameObject(), true);
    g.host->frame(1.0f / 60);
    return true;
}

void BM_PowerUpsAndMissionsFrame(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.host) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    auto& host = g.host;
    // Every mission with something to follow, one of them collectable.
    host->save().setInt("YapilanToplamidleUpgrade", 60);
    host->save().setInt("AcilanToplamOfis", 4);
    if (!g.reachMainScene()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.run(1.7);
    qm::GameManager::_Crystal = 1000;
    // A big pearl bonus (202 minutes) keeps all five running through the whole measurement.
    qm::PearlShopUi::powerupPearlYuzde = 10000;
    qm::Engine& e = host->engine();
    bool ok = press(g, bound(e, "BottomButtons.pusitems"));
    // k selects the kth buy button and then the kth use button; the first failed click ends the
    // loop and also keeps the missions panel from being pressed.
    for (int k = 1; ok && k <= qm::kPowerUpKinds; ++k) {
        ok = press(g, bound(e, "PowerUpStore.SatinAl", k)) &&
             press(g, bound(e, "PowerUpStore.UsePower", k));
    }
    ok = ok && press(g, bound(e, "BottomButtons.Gorevler"));
    const bool allRunning =
        qm::PowerUpTimers::doubleidleusing && qm::PowerUpTimers::doubleofficeusing &&
        qm::PowerUpTimers::doubleclickerusing && qm::PowerUpTimers::doublelevelusing &&
        qm::PowerUpTimers::doubleorderusing;
    if (!ok || !allRunning) {
        state.SkipWithError("power-ups or missions could not be opened");
        return;
    }
    g.run(1);
    for (auto _ : state) host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(e.objectCount());
    // Read after the timed loop, so a power-up that ran out during it lowers the sum.
    state.counters["running"] =
        qm::PowerUpTimers::doubleidleusing + qm::PowerUpTimers::doubleofficeusing +
        qm::PowerUpTimers::doubleclickerusing + qm::PowerUpTimers::doublelevelusing +
        qm::PowerUpTimers::doubleorderusing;
}
BENCHMARK(BM_PowerUpsAndMissionsFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
