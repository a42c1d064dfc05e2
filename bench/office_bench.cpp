// One frame of the main scene with the office screen open and all twenty offices bought,
// headless (logic only).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "offices/OfisKiralaUpgrade.h"
#include "state/Stored.h"
#include "ui/BottomButtons.h"

namespace {

// The keys a purchase leaves behind, for every office and every lock.
void buyEverything(qm::GameHost& host) {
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
        s.setInt("OfiseKayitliHeroNum" + n, 0);
        qm::storeUtcNow(host.engine(), "StartCollectTimeNo" + n);
    }
    for (const auto& l : host.content().offices.locks)
        s.setInt("KilitliOfis" + std::to_string(l.KilitNum), 1);
    s.setInt("AcilanToplamOfis", static_cast<int>(offices.size()));
    // A roomy bank, so every office keeps paying.
    s.setString("MaxCollectedMoney", "1e30");
}

void BM_OfficeScreenFrame(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.host) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    auto& host = g.host;
    g.run(2);
    buyEverything(*host);  // before the boot reads the counters
    g.run(5);
    auto* bar = host->engine().findComponent<qm::BottomButtons>();
    if (host->engine().activeScene() != "Sahne" || !bar) {
        state.SkipWithError("main scene did not open");
        return;
    }
    bar->Officess();
    // Every slot's start-up has run after 20 * 0.4 s + 0.2 s.
    for (int i = 0; i < 60 * 10; ++i) host->frame(1.0f / 60);
    int bought = 0;
    host->engine().forEach([&](qm::GameObject& o) {
        if (auto* of = o.getComponent<qm::OfisKiralaUpgrade>())
            bought += of->alinmis && o.activeInHierarchy();
    });
    if (bought != 20) {
        state.SkipWithError(("only " + std::to_string(bought) + " offices running").c_str());
        return;
    }
    for (auto _ : state) host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(host->engine().objectCount());
    state.counters["offices"] = bought;
}
BENCHMARK(BM_OfficeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
