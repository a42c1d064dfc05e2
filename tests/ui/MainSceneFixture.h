#pragma once
// The real game booted straight into the main scene on a simulated clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"

namespace qm::testui {

class MainSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-nav-XXXXXX";
        dir = std::filesystem::path(mkdtemp(t));
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.lang = "en";  // the texts the tests read are the English ones
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        if (named) host->save().setInt("isimyazildimi", 1);
        if (named) {
            run(7);
            ASSERT_EQ(host->engine().activeScene(), "Sahne");
        }
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(dir);
    }

    Engine& e() { return host->engine(); }
    void run(double seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    // The first usable button bound to the action, as a player would find it.
    Button* buttonFor(const std::string& action) {
        Button* found = nullptr;
        e().forEach([&](GameObject& o) {
            if (found) return;
            auto* b = o.getComponent<Button>();
            if (!b || !UiInput::usable(o)) return;
            for (auto& l : b->listeners())
                if (l.action == action) found = b;
        });
        return found;
    }
    // Presses it and lets a frame pass; false when no such button is on screen.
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

    bool named = true;
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
};

}  // namespace qm::testui
