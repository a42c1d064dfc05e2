#pragma once
// A test with a data folder of its own and a game host and runner over it, all gone at the
// end. Base is the gtest fixture kind (Test, TestWithParam<...>).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/store/Encoding.h"

namespace qm {

template <class Base>
class HostedRunner : public Base {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-hosted-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override {
        runner.reset();
        host.reset();
        std::filesystem::remove_all(dir);
    }
    // The game's options over this folder, at a fixed clock, in the given language.
    GameOptions options(const std::string& lang) const {
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        o.lang = lang;
        return o;
    }
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
    std::ostringstream out;
    std::unique_ptr<Runner> runner;
};

}  // namespace qm
