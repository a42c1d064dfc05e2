#pragma once
// The whole game, headless, booted into the main scene with the office screen open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "offices/OfisKiralaUpgrade.h"
#include "platform/store/Encoding.h"
#include "ui/BottomButtons.h"

namespace qm::testoffice {

class OfficeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-office-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.lang = "en";  // the texts the tests read are the English ones
        o.clock = *decodeDateTime("2026-03-01T09:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt("isimyazildimi", 1);
        run(7);
        ASSERT_EQ(host->engine().activeScene(), "Sahne");
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(dir);
    }

    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) host->frame(1.0f / 60);
    }
    // Opens the office screen and waits until the first offices have started.
    void openOffices(double settle = 3) {
        auto* bar = host->engine().findComponent<BottomButtons>();
        ASSERT_NE(bar, nullptr);
        bar->Officess();
        run(settle);
    }
    OfisKiralaUpgrade* office(int n) {
        GameObject* row = host->engine().find("Ofisler", false);
        GameObject* slot = row ? row->child(static_cast<size_t>(n)) : nullptr;
        return slot ? slot->getComponent<OfisKiralaUpgrade>() : nullptr;
    }
    SaveStore& save() { return host->save(); }

    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
};

}  // namespace qm::testoffice
