// One frame of the main scene with the office screen open and all twenty offices bought,
// headless (logic only).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameHost.h"
#include "offices/OfisKiralaUpgrade.h"
#include "platform/store/Encoding.h"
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
    char tmpl[] = "/tmp/qm-bench-XXXXXX";
    std::filesystem::path dir(mkdtemp(tmpl));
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
    for (int i = 0; i < 60 * 2; ++i) host->frame(1.0f / 60);
    buyEverything(*host);  // before the boot reads the counters
    for (int i = 0; i < 60 * 5; ++i) host->frame(1.0f / 60);
    auto* bar = host->engine().findComponent<qm::BottomButtons>();
    if (host->engine().activeScene() != "Sahne" || !bar) {
        state.SkipWithError("main scene did not open");
        return;
    }
    bar->Officess();
    // Every slot's start-up has run after 20 * 0.4 s + 0.2 s.
    for (int i = 0; i < 60 * 10; ++i) host->frame(1.0f / 60);
    int bought = 0;
    host->engine().forEach([&](qm::GameObject& g) {
        if (auto* of = g.getComponent<qm::OfisKiralaUpgrade>())
            bought += of->alinmis && g.activeInHierarchy();
    });
    if (bought != 20) {
        state.SkipWithError(("only " + std::to_string(bought) + " offices running").c_str());
        return;
    }
    for (auto _ : state) host->frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(host->engine().objectCount());
    state.counters["offices"] = bought;
    host.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OfficeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
