#pragma once
// A headless game of a named player in a temporary data folder, as the benchmarks use it.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "platform/store/Encoding.h"

namespace qm::bench {

struct BenchGame {
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
    std::string error;

    BenchGame() {
        char tmpl[] = "/tmp/qm-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        host = GameHost::create(o, &error);
        if (host) host->save().setInt("isimyazildimi", 1);  // boots straight to the main scene
    }
    ~BenchGame() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) host->frame(1.0f / 60);
    }
    // Runs frames until pred holds (at most `seconds` of game time); false when it never did.
    template <class Pred>
    bool runUntil(Pred pred, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !pred(); ++i) host->frame(1.0f / 60);
        return pred();
    }
    // Runs until the main scene is up; false (with error set) when it does not open.
    bool reachMainScene() {
        if (!host) return false;
        for (int i = 0; i < 60 * 8 && host->engine().activeScene() != "Sahne"; ++i)
            host->frame(1.0f / 60);
        if (host->engine().activeScene() == "Sahne") return true;
        error = "main scene did not open";
        return false;
    }
};

}  // namespace qm::bench
