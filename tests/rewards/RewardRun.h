/*
 * Plays a script through a game host inside the test's own process and gathers the exit code,
 * output and log into one result. The host and runner live in an inner block, so both are gone
 * before a temporary data folder is removed. A folder given by the caller is kept, which lets a
 * second call act as a restart.
 */
#pragma once
// One headless game in-process: options, a runner script, and what it printed and logged.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/store/Encoding.h"

namespace qm::testrewards {

struct RunResult {
    int rc = -1;
    std::string output;
    std::vector<std::string> prints;  // values of the print lines, in order
    std::map<std::string, std::string> last;
    std::vector<std::string> log;
    int logCount(const std::string& part) const {
        int n = 0;
        for (auto& l : log) n += l.find(part) != std::string::npos;
        return n;
    }
    // Throws if the expression was never printed or its value does not start with a number.
    double num(const std::string& expr) const { return std::stod(last.at(expr)); }
};

// Runs the script on the data folder (a fresh one when empty).
inline RunResult play(const std::string& script, uint64_t seed = 1,
                      std::vector<std::string> sets = {}, std::filesystem::path data = {}) {
    bool own = data.empty();
    if (own) {
        char t[] = "/tmp/qm-rewards-XXXXXX";
        data = mkdtemp(t);
    }
    RunResult r;
    {
        GameOptions o;
        o.dataDir = data;
        o.configDir = data;
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        o.seed = seed;
        o.sets = std::move(sets);
        std::string error;
        auto host = GameHost::create(o, &error);
        if (!host) {
            r.output = error;
            // rc is still -1 here, and output holds the reason.
            return r;
        }
        std::ostringstream out;
        Runner runner(*host, out, 60);
        r.rc = runner.runScript(script);
        r.output = out.str();
        r.log = host->log().lines();
    }
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find(" = ");
        // "key:BCboxNum = 0" splits into "key:BCboxNum" and "0". An expression printed twice
        // appears twice in prints, but last keeps only its newest value.
        if (eq == std::string::npos) continue;
        r.prints.push_back(line.substr(eq + 3));
        r.last[line.substr(0, eq)] = line.substr(eq + 3);
    }
    if (own) std::filesystem::remove_all(data);
    return r;
}

}  // namespace qm::testrewards
