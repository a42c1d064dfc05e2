// The office screen with all twenty offices bought and a roomy bank, headless (logic only):
// one frame, and a simulated hour of late-game play.
#include <benchmark/benchmark.h>

#include <string>

#include "Before.h"
#include "BenchGame.h"
#include "offices/OfisBank.h"
#include "offices/OfisKiralaUpgrade.h"
#include "state/Stored.h"
#include "ui/BottomButtons.h"

namespace {

// The keys a purchase leaves behind, for every office and every lock; staffed: hero n
// created and at work in office n, as the hero chooser leaves it.
void buyEverything(qm::GameHost& host, bool staffed) {
    qm::SaveStore& s = host.save();
    const auto& offices = host.content().offices.offices;
    for (size_t i = 0; i < offices.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        s.setInt("OfisSatinAlindimiNum" + n, 1);
        s.setInt("OfisUpgradeKacNum" + n, 1);
        qm::storeDouble(s, "OfisKazanclariNum" + n, offices[i].ilkkazandirdigipara);
        s.setInt("OfisMileStone" + n, 100);
        s.setInt("OfisTipNumarasi" + n, 1);
        s.setFloat("OfisEnsnMaxKac" + n, offices[i].SetKazancTimer);
        s.setInt("OfiseKayitliHeroNum" + n, staffed ? static_cast<int>(i + 1) : 0);
        if (staffed) {
            s.setInt("KarakterYaratilmis" + n, 1);
            s.setInt("HeroKullanilmiyor" + n, 1);
            s.setInt("HeroOfisi" + n, static_cast<int>(i + 1));
        }
        qm::storeUtcNow(host.engine(), "StartCollectTimeNo" + n);
    }
    for (const auto& l : host.content().offices.locks)
        s.setInt("KilitliOfis" + std::to_string(l.KilitNum), 1);
    s.setInt("AcilanToplamOfis", static_cast<int>(offices.size()));
    if (staffed) s.setInt("YaratilanToplamKarakter", static_cast<int>(offices.size()));
    // A roomy bank, so every office keeps paying.
    s.setString("MaxCollectedMoney", "1e30");
}

// A late game: twenty offices running, a bank that never fills, the office screen open.
// Empty error: ready.
struct LateGame : qm::bench::BenchGame {
    int bought = 0;
    int staffedOffices = 0;
    explicit LateGame(bool staffed = false) {
        if (!host) return;
        // The first start writes the bank limit last ("Feedlendi" after it) and the boot
        // reads it 0.7 s later: the purchase goes in between.
        if (!runUntil([&] { return host->save().exists("Feedlendi"); })) {
            error = "first start did not finish";
            return;
        }
        buyEverything(*host, staffed);
        if (!reachMainScene()) return;
        if (!(qm::OfisBank::MaxCollectMoney >= 1e30)) {
            error = "the bank limit did not load";
            return;
        }
        auto* bar = host->engine().findComponent<qm::BottomButtons>();
        if (!bar) {
            error = "bottom bar missing";
            return;
        }
        bar->Officess();
        // Every slot's start-up has run after 20 * 0.4 s + 0.2 s.
        run(10);
        host->engine().forEach([&](qm::GameObject& o) {
            if (auto* of = o.getComponent<qm::OfisKiralaUpgrade>()) {
                bought += of->alinmis && o.activeInHierarchy();
                staffedOffices += of->alinmis && of->Herosu != 0;
            }
        });
        if (bought != 20) error = "only " + std::to_string(bought) + " offices running";
        if (staffed && staffedOffices != 20)
            error = "only " + std::to_string(staffedOffices) + " heroes at work";
    }
};

void BM_OfficeScreenFrame(benchmark::State& state) {
    LateGame g(state.range(0) != 0);
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    for (auto _ : state) g.host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(g.host->engine().objectCount());
    state.counters["offices"] = g.bought;
    state.counters["heroes"] = g.staffedOffices;
    state.counters["updates"] = static_cast<double>(g.host->engine().lastUpdateCount());
    // The figure before was measured without heroes only.
    if (state.range(0) == 0)
        qm::bench::showBefore(state, "us", qm::bench::Before::kOfficeScreenFrameUs);
}
// 0: offices without heroes; 1: a hero in every office.
BENCHMARK(BM_OfficeScreenFrame)->ArgName("heroes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One iteration is a simulated minute (3600 frames at 60 fps); frames_per_s is the rate.
void BM_LateGameHour(benchmark::State& state) {
    LateGame g(state.range(0) != 0);
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    const double bank0 = qm::OfisBank::CollectedMoney;
    for (auto _ : state) g.run(60);
    const double frames = static_cast<double>(state.iterations()) * 3600;
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["heroes"] = g.staffedOffices;
    if (state.range(0) == 0)
        qm::bench::showBefore(state, "frames_per_s", qm::bench::Before::kLateGameFramesPerS);
    // The offices really paid: the bank grew while the clock ran, and it never filled (a
    // full bank stops every office's clock and would make the frames cheaper).
    if (!(qm::OfisBank::CollectedMoney > bank0)) state.SkipWithError("the bank did not grow");
    if (!(qm::OfisBank::CollectedMoney < qm::OfisBank::MaxCollectMoney))
        state.SkipWithError("the bank filled up");
}
BENCHMARK(BM_LateGameHour)->ArgName("heroes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
