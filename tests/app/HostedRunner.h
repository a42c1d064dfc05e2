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
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
    std::ostringstream out;
    std::unique_ptr<Runner> runner;
};

}  // namespace qm
