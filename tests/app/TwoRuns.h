#pragma once
// Runs the game binary's headless runner several times on one data folder: a restart as a
// player makes it (the process ends, the next one boots from the save file).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qm::testrun {

struct RunResult {
    int rc;
    std::string out;
};

class TwoRuns : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-runs-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // One run of the script; options go before --script (for example "--clock ...").
    RunResult play(const std::string& script, const std::string& options = "") {
        const std::filesystem::path file = dir / ("run" + std::to_string(++runs) + ".qms");
        const std::filesystem::path log = dir / ("run" + std::to_string(runs) + ".out");
        std::ofstream(file) << script;
        // QM_RUNS_BINARY runs the same scripts against another build (an older one, say).
        const char* other = std::getenv("QM_RUNS_BINARY");
        const std::string cmd = std::string("'") + (other ? other : QM_BINARY) +
                                "' --headless --lang en --data-dir '" + (dir / "data").string() +
                                "' " + options + " --script '" + file.string() + "' > '" +
                                log.string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(log).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ss.str()};
    }

    // The value a "print E" line of a run's output gave, or "" when absent.
    static std::string printed(const std::string& out, const std::string& expr) {
        const std::string head = expr + " = ";
        const auto at = out.rfind(head);
        if (at == std::string::npos) return "";
        const auto end = out.find('\n', at);
        return out.substr(at + head.size(),
                          end == std::string::npos ? end : end - at - head.size());
    }

    std::filesystem::path dir;
    int runs = 0;
};

}  // namespace qm::testrun
