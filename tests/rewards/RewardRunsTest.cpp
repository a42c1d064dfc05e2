// Rewards across runs of the game binary on one data folder: a power-up through a restart,
// a chest opening killed in the middle, and the daily gift with the device clock moved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
    int rc;
    std::string out;
};

class RewardRuns : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-rewards-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        data = dir / "data";
    }
    void TearDown() override { fs::remove_all(dir); }

    Result play(const std::string& script, const std::string& options = "") {
        fs::path file = dir / ("run" + std::to_string(++runs) + ".qms");
        fs::path log = dir / ("run" + std::to_string(runs) + ".out");
        std::ofstream(file) << script;
        std::string cmd = std::string("'") + QM_BINARY + "' --headless --data-dir '" +
                          data.string() + "' " + options + " --script '" + file.string() + "' > '" +
                          log.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        int rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return {rc, ss.str()};
    }

    // Runs the script from standard input and SIGKILLs the game as soon as it prints a line
    // starting with `marker`; the script must keep the game running after that line.
    // Returns what it printed up to the kill.
    std::string playAndKill(const std::string& script, const std::string& marker) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return "pipe failed";
        pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl(QM_BINARY, QM_BINARY, "--headless", "--data-dir", data.c_str(), "--script", "-",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        const ssize_t wrote = write(in[1], script.data(), script.size());
        close(in[1]);
        std::string seen;
        bool killed = false;
        if (wrote == static_cast<ssize_t>(script.size())) {
            FILE* f = fdopen(out[0], "r");
            char line[512];
            while (f && fgets(line, sizeof line, f)) {
                seen += line;
                if (std::string(line).rfind(marker, 0) == 0) {
                    kill(pid, SIGKILL);
                    killed = true;
                    break;
                }
            }
            if (f) fclose(f);
        } else {
            close(out[0]);
        }
        if (!killed) kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(killed) << "the game ended before " << marker << ":\n" << seen;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return seen;
    }

    fs::path dir, data;
    int runs = 0;
};

TEST_F(RewardRuns, APowerUpRunningAtCloseIsIdleAfterARestartAndItsChargeIsSpent) {
    Result first = play(R"(set key:isimyazildimi 1
run 6
set GameManager._Crystal 10
tap @BottomButtons.pusitems
tap @PowerUpStore.SatinAl[3]
tap @PowerUpStore.UsePower[3]
expect PowerUpTimers.doubleclickerusing == 1
expect key:ActivePusClk == 0
run 20
quit
)");
    ASSERT_EQ(first.rc, 0) << first.out;
    Result second = play(R"(run 6
expect PowerUpTimers.doubleclickerusing == 0
expect key:Doubleclickerusing == 0
expect key:ActivePusClk == 0
expect GameManager._Crystal == 0
set GameManager.ClickerEarnings 10
set GameManager._Para 100
tap SahneCanvas/Lab/Body/LabRoom/TapArea
expect GameManager._Para == 110
tap @BottomButtons.pusitems
expect text:PowerUps/Body/PowerUp3/UseButton/Text == NO POWER
expect interactable:PowerUps/Body/PowerUp3/UseButton == false
)");
    EXPECT_EQ(second.rc, 0) << second.out;
}

// The basic chest of a new game at cash 0 and level 1 pays 10,000 in cash (seed 2 draws
// the cash reward). Killed before, during or after the reward routine's 3 s, the chest's
// reward reaches the player exactly once and its count stays lowered.
TEST_F(RewardRuns, AChestOpeningKilledAtAnyMomentPaysItsRewardExactlyOnce) {
    struct Case {
        const char* name;
        double after;  // seconds of the reward routine run before the kill
    };
    const Case cases[] = {{"at the tap", 0},
                          {"before the sound", 0.5},
                          {"mid-routine", 1.5},
                          {"just before the reward", 2.9},
                          {"after the reward", 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        std::string seen = playAndKill(R"(set key:isimyazildimi 1
run 6
set GameManager._Para 0
set key:YeniPara 0
set Player.normalKutu 1
set key:BCboxNum 1
run 0.1
tap @LeftAreaStas.OpenBasic
seed 2
tap @BasicChestOpening.OpenChest
run )" + std::to_string(c.after) + R"(
print key:BCboxNum
run 600
)",
                                       "key:BCboxNum");
        EXPECT_NE(seen.find("key:BCboxNum = 0"), std::string::npos) << seen;

        Result second = play(R"(run 6
expect GameManager._Para == 10000
expect key:YeniPara == 10000
expect key:BCboxNum == 0
expect Player.normalKutu == 0
expect key:ChestOdulBekleyen == 0
quit
)");
        EXPECT_EQ(second.rc, 0) << second.out;
        // A second restart pays nothing more.
        Result third = play(R"(run 6
expect GameManager._Para == 10000
expect key:ChestOdulBekleyen == 0
)");
        EXPECT_EQ(third.rc, 0) << third.out;
    }
}

// Three runs: a gift taken at noon, the device clock a day back, then a week ahead.
TEST_F(RewardRuns, TheDailyGiftNeverWaitsMoreThanOneIntervalAndPaysOncePerInterval) {
    const std::string open = "set key:isimyazildimi 1\nrun 6\n";
    std::string take = "tap @GiftBox.GrabDailyReward\n";
    for (int i = 0; i < 34; ++i) take += "tap @RewardUiController.lamaclicker\n";
    take += "run 12\ntap GiftPanel/Close\n";

    Result first = play(open + "set GameManager._Para 0\n" + take + R"(expect GameManager._Para > 0
expect key:DailyRewardNextUtc has 2026-01-02T12:0
expect text:SahneCanvas/Lab/Body/GiftBox/Text has mins
quit
)",
                        "--clock 2026-01-01T12:00:00Z --set minRewardValue=100 "
                        "--set maxRewardValue=100");
    ASSERT_EQ(first.rc, 0) << first.out;

    // A day back: the stored time is now two days ahead; the wait is cut to one interval
    // from now, counted down from 23 h 59 min.
    Result second = play(R"(run 6
expect key:DailyRewardNextUtc has 2026-01-01T12:00:
expect active:SahneCanvas/Lab/Body/GiftBox/Ready == false
expect text:SahneCanvas/Lab/Body/GiftBox/Text == 59 mins
tap @GiftBox.GrabDailyReward
expect active:GiftPanel == false
quit
)",
                         "--clock 2025-12-31T12:00:00Z");
    EXPECT_EQ(second.rc, 0) << second.out;

    // A week ahead: one gift, and then a full interval's wait again.
    Result third = play(open + "set GameManager._Para 0\n" +
                            R"(expect text:SahneCanvas/Lab/Body/GiftBox/Text == 0
)" + take + R"(expect GameManager._Para == 100
tap @GiftBox.GrabDailyReward
expect active:GiftPanel == false
expect key:DailyRewardNextUtc has 2026-01-09T12:0
)",
                        "--clock 2026-01-08T12:00:00Z --set minRewardValue=100 "
                        "--set maxRewardValue=100");
    EXPECT_EQ(third.rc, 0) << third.out;
}

}  // namespace
