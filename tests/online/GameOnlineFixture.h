/*
 * Gives each online test a temporary folder with a server certificate, a game booted from setting
 * strings, and helpers that act as a player would. boot creates the host and steps it to the main
 * scene; press, typeInto and openCloud then work through the game's own buttons and fields. The
 * fixture steps frames only through run, so a test must run some before it looks for the effect of
 * a pause or a transfer. SetUp has to come before any server or game, and TearDown drops the game
 * before its folder.
 */
#pragma once
// The real game, headless on a simulated clock, talking to servers of the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OnlineHarness.h"
#include "app/GameHost.h"
#include "online/ZeltCloudData.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiInput.h"

namespace qm::testonline {

class GameOnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tempDir("qm-online");
        makeCert(dir, "server");
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(dir);
    }

    // Settings that point the game at a server.
    std::vector<std::string> serverSettings(const std::string& base,
                                            const std::string& ca = "server.pem") {
        // The order counts: a score test swaps the secret by its index, 2.
        return {"cloudUrl=" + base + "/cloud",
                "scoreUrl=" + base,
                std::string("hashSecret=") + kSecret,
                "caFile=" + (dir / ca).string(),
                "netTimeoutMs=2000",
                "netConnectTimeoutMs=1000"};
    }
    // Boots a named player's game on data folder `name` into the main scene; `before`
    // writes store keys first.
    void boot(const std::string& name, std::vector<std::string> sets,
              const std::function<void(SaveStore&)>& before = nullptr) {
        // Without this the old game would still be open while create builds the next, possibly on
        // the same folder.
        host.reset();
        GameOptions o;
        o.dataDir = dir / name;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        o.sets = std::move(sets);
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt("isimyazildimi", 1);
        // A folder booted again keeps its name, and before can still replace this one.
        if (host->save().getString("PlayerName").empty())
            host->save().setString("PlayerName", "tester");
        if (before) before(host->save());
        run(7);
        ASSERT_EQ(e().activeScene(), "Sahne");
    }

    Engine& e() { return host->engine(); }
    void run(double seconds) {
        // Rounds to the nearest frame, so 1.0 / 60 gives one frame and 0.5 gives 30.
        int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    Button* buttonFor(const std::string& action) {
        Button* found = nullptr;
        e().forEach([&](GameObject& o) {
            auto* b = o.getComponent<Button>();
            // Keeps the first match and passes over hidden or disabled buttons.
            if (found || !b || !UiInput::usable(o)) return;
            for (auto& l : b->listeners())
                if (l.action == action) found = b;
        });
        return found;
    }
    // Presses the first usable button bound to the action; false when there is none.
    bool press(const std::string& action) {
        Button* b = buttonFor(action);
        if (!b) return false;
        b->click();
        run(1.0 / 60);
        return true;
    }
    bool shown(const std::string& path) {
        GameObject* o = e().findPath(path);
        return o && o->activeInHierarchy();
    }
    // Uses EXPECT because ASSERT cannot return from a function with a result; callers check for
    // null.
    ZeltCloudData* openCloud() {
        EXPECT_TRUE(press("BottomButtons.MenuBut"));
        EXPECT_TRUE(press("MenuSettings.opencloud"));
        run(0.1);
        GameObject* p = e().findPath("CloudPanel");
        return p ? p->getComponent<ZeltCloudData>() : nullptr;
    }
    void typeInto(InputField* f, const std::string& s) {
        f->setText("");
        f->type(s);
        run(2.0 / 60);
    }

    fs::path dir;
    std::unique_ptr<GameHost> host;
};

}  // namespace qm::testonline
