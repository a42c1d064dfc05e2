// Cash from taps and idle income lives in memory until the periodic save: a game that is
// stopped without a save of its own loses what came after the last one.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

std::filesystem::path tempDir() {
    char tmpl[] = "/tmp/qm-labkill-XXXXXX";
    return std::filesystem::path(mkdtemp(tmpl));
}

// Runs a script through the game binary; returns the "name = value" lines it printed.
std::map<std::string, std::string> runGame(const std::filesystem::path& dir,
                                           const std::string& script) {
    std::filesystem::path file = dir / "script.qms";
    std::ofstream(file) << script;
    std::string cmd = std::string(QM_BINARY) + " --headless --data-dir " + dir.string() +
                      " --clock 2026-01-01T12:00:00Z --script " + file.string() + " 2>/dev/null";
    std::map<std::string, std::string> out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char line[512];
    while (fgets(line, sizeof line, p)) {
        std::string l(line);
        auto eq = l.find(" = ");
        if (eq != std::string::npos) out[l.substr(0, eq)] = l.substr(eq + 3, l.size() - eq - 4);
    }
    pclose(p);
    return out;
}

TEST(LabCashSave, StoppingBeforeThe30sSaveLosesTheCashEarnedSince) {
    auto dir = tempDir();
    // Run 1: 100 per second in the lab; the process ends without quitting, 10 s after
    // the cash save at 30 s of play.
    auto first = runGame(dir,
                         "set key:isimyazildimi 1\n"
                         "run 6\n"
                         "set GameManager._SecondlyCash 100\n"
                         "run 31\n"
                         "print key:YeniPara\n"
                         "run 10\n"
                         "print GameManager._Para\n");
    ASSERT_TRUE(first.count("key:YeniPara") && first.count("GameManager._Para"));
    const double saved = std::stod(first["key:YeniPara"]);
    const double inMemory = std::stod(first["GameManager._Para"]);
    EXPECT_GT(saved, 15000 + 2000);    // about 30 s of 100 per second were saved
    EXPECT_GT(inMemory, saved + 900);  // and 10 s more were earned after it
    // Run 2: the next start has only what was saved.
    auto second = runGame(dir, "run 6\nprint GameManager._Para\n");
    ASSERT_TRUE(second.count("GameManager._Para"));
    EXPECT_DOUBLE_EQ(std::stod(second["GameManager._Para"]), saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
