// "While you were away": the payout panel tells how long the player was gone, what the lab
// earned and what the office bank gathered, after a real restart with the clock moved on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "lab/AwayInfo.h"
#include "lab/OfflineinvestEarnings.h"
#include "offices/OfisBank.h"
#include "platform/ui/Text.h"
#include "tests/ui/MainSceneFixture.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A negative time shows as "0 s". Seconds are dropped from one minute on, never rounded up: 3 h 12
// min 59 s stays "3 h 12 min". From one hour on the minutes are shown even when they are 0.
TEST(AwayInfoText, Durations) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{-5, "0 s"},          {45, "45 s"},        {60, "1 min"},
                 {300, "5 min"},       {3600, "1 h 0 min"}, {3 * 3600 + 12 * 60 + 59, "3 h 12 min"},
                 {36000, "10 h 0 min"}};
    for (const Case& c : cases) EXPECT_EQ(AwayInfo::duration(c.seconds), c.text) << c.seconds;
}

// Runs the real game binary once per play session. The sessions of a test share one data folder,
// so the second starts from what the first one saved.
class AwayInfoRestart : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char t[] = "/tmp/qm-away-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Plays one script at the given clock time and returns the exit code, with everything the game
    // printed in out.
    int play(const std::string& clock, const std::string& script, std::string& out) {
        // The counter goes up here and is reused on the next line, so the script and the log of
        // one session carry the same number.
        fs::path file = dir / ("run" + std::to_string(++runs) + ".qms");
        fs::path log = dir / ("run" + std::to_string(runs) + ".out");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game reads it.
        std::ofstream(file) << script;
        std::string cmd = std::string("'") + QM_BINARY + "' --headless --clock " + clock +
                          " --data-dir '" + (dir / "data").string() + "' --script '" +
                          file.string() + "' > '" + log.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(log).rdbuf();
        out = ss.str();
        // A game ended by a signal gives 128 plus the signal number, as in a shell, so a crash
        // cannot pass for exit code 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path dir;
    int runs = 0;
};

// With 50 per second the lab pays a tenth, 5 per second, for at most 6 h: 21600 s times 5 is
// $108,000. The second start is just over 10 h after the first session.
TEST_F(AwayInfoRestart, TenHoursAwayWithARunningOffice) {
    std::string out;
    ASSERT_EQ(play("2026-01-01T12:00:00Z", R"(set key:isimyazildimi 1
run 6
tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.SatinAl[1]
run 1.5
expect key:OfisSatinAlindimiNum1 == 1
set key:SecondlyCash 50
set key:TotalCollectedMoney 50000
run 1
quit
)",
                   out),
              0)
        << out;
    const std::string info = "OfflineEarnings/CollectArea/Window/AwayInfo/";
    std::string second = "run 7\nexpect active:OfflineEarnings/CollectArea == true\n";
    // Each entry is an object name, an operator and the expected text. The prefix goes before the
    // name; "has" looks for a part of the text and "==" compares the whole.
    for (const char* line :
         {"Away has Away for 10 h", "Away has (6 h paid)", "Lab == Lab earned $108,000",
          "Bank == Office bank $50,000 / $50,000, full"})
        second += "expect text:" + info + line + "\n";
    ASSERT_EQ(play("2026-01-01T22:01:00Z", second, out), 0) << out;
}

// The lines are kept between frames; each change of what they show reaches its line on the
// next frame, whichever value changed and in whatever order.
using AwayInfoLines = testui::MainSceneFixture;

// The steps build on each other, so their order matters. The gain is the bank less bankBefore:
// 10000 - 2500 gives +$7,500, and 10000 - 4000 gives +$6,000. An emptied bank shows no gain.
TEST_F(AwayInfoLines, EveryChangeShowsOnTheNextFrame) {
    auto* info = e().findComponent<AwayInfo>();
    ASSERT_TRUE(info && info->_away && info->_lab && info->_bank && info->_offline);
    struct Step {
        const char* what;
        std::function<void()> change;
        // A pointer to member names the line a step should change, so a single loop can check all
        // three lines.
        Text* AwayInfo::*line;
        const char* shows;
    } steps[] = {
        {"bank and limit",
         [info] {
             OfisBank::CollectedMoney = 2500;
             OfisBank::MaxCollectMoney = 10000;
             info->bankBefore = 2500;
         },
         &AwayInfo::_bank, "Office bank $2,500 / $10,000"},
        {"bank fills", [] { OfisBank::CollectedMoney = 10000; }, &AwayInfo::_bank,
         "Office bank $10,000 / $10,000 (+$7,500), full"},
        {"limit raised", [] { OfisBank::MaxCollectMoney = 20000; }, &AwayInfo::_bank,
         "Office bank $10,000 / $20,000 (+$7,500)"},
        {"bank before the run", [info] { info->bankBefore = 4000; }, &AwayInfo::_bank,
         "Office bank $10,000 / $20,000 (+$6,000)"},
        {"lab payout", [info] { info->_offline->ToplamKazanc = 108000; }, &AwayInfo::_lab,
         "Lab earned $108,000"},
        {"time away", [info] { info->awaySeconds = 45; }, &AwayInfo::_away, "Away for 45 s"},
        {"paid hours", [info] { info->awaySeconds = 36000; }, &AwayInfo::_away,
         "Away for 10 h 0 min (6 h paid)"},
        {"bank emptied", [] { OfisBank::CollectedMoney = 0; }, &AwayInfo::_bank,
         "Office bank $0 / $20,000"},
    };
    for (const Step& s : steps) {
        s.change();
        // One frame is all a change gets to reach its line.
        run(1.0 / 60);
        EXPECT_EQ((info->*s.line)->text, s.shows) << s.what;
    }
}

}  // namespace
}  // namespace qm
