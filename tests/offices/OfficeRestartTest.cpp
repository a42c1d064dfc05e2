// Every office value survives a restart: two game processes on one data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each play() starts the real binary as its own process on the same "data" folder, so a later run
// knows only what the earlier one wrote to disk. The folder is new for each test.
class OfficeRestart : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-office-restart-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the script to a file, runs the game on it and hands back the combined output in out.
    // The result is the exit code, or 128 plus the signal number if the command was ended by a
    // signal, so 0 means a normal, successful end.
    int play(const std::string& script, std::string& out, const std::string& clock = "") {
        // The counter goes up here and is only read on the next line, so script and log of one run
        // share a number, as in run1.qms and run1.out.
        fs::path file = dir / ("run" + std::to_string(++runs) + ".qms");
        fs::path log = dir / ("run" + std::to_string(runs) + ".out");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the command starts.
        std::ofstream(file) << script;
        // An empty clock leaves the option out altogether. The error stream is redirected after
        // the output, so both end up in the log that is shown when a check fails.
        std::string cmd = std::string("'") + QM_BINARY + "' --headless --lang en --data-dir '" +
                          (dir / "data").string() + "' " +
                          (clock.empty() ? "" : "--clock " + clock + " ") + "--script '" +
                          file.string() + "' > '" + log.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream ss;
        ss << std::ifstream(log).rdbuf();
        out = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path dir;
    int runs = 0;
};

TEST_F(OfficeRestart, OfficeBankAndLockComeBack) {
    std::string out;
    // The count goes from 1 to 11 with the 10x step and to 111 with the 100x step, which passes
    // the milestone at 100 and gives tier 2. The lock uses up all 5 yesilOz.
    ASSERT_EQ(play(R"(set key:isimyazildimi 1
run 6
tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.SatinAl[1]
run 1.5
set GameManager._Para 100000000
frames 1
tap @OfisKiralaUpgrade.UpgradeKatla[1]
tap @OfisKiralaUpgrade.UpgradeYap[1]
tap @OfisKiralaUpgrade.UpgradeKatla[1]
tap @OfisKiralaUpgrade.UpgradeKatla[1]
tap @OfisKiralaUpgrade.UpgradeYap[1]
run 0.2
expect key:OfisUpgradeKacNum1 == 111
expect key:OfisTipNumarasi1 == 2
tap @OfisBank.Upgrade
set Player.yesilOz 5
tap @KilitliOfis.SatinAl[1]
run 3
set OfisBank.CollectedMoney 1234
run 0.3
quit
)",
                   out),
              0)
        << out;
    // The cycle is 4 s less 5 %, so 3.8 s, shown as "3 sec", and the slider stands 11 steps past
    // 100. $27,200 is one step at count 111 for a price of 5000: 5000 + 5000 * 111 / 25. The bank
    // is only checked from below, because the office goes on earning.
    ASSERT_EQ(play(R"(set key:isimyazildimi 1
run 6
tap @BottomButtons.Officess
run 0.5
expect children:Ofisler == 25
expect active:Ofisler/6 == true
expect active:Kilit2 == true
run 4
expect GameManager.AcilanToplamOfis == 1
expect OfisBank.MaxCollectMoney == 200000
expect OfisBank.UpgradeCash == 800000
expect text:OfisBank/UpgArea/UpgKac == 1
expect OfisBank.CollectedMoney >= 1234
expect active:OfisBank/Kepenk == false
expect active:Ofisler/1/Kart/SatinalArea == false
expect active:Ofisler/1/Kart/UpgradeArea == true
expect text:Ofisler/1/Kart/UpgradeArea/UpgradeSayisi/Sayi == 111
expect text:Ofisler/1/Kart/CashShowArea/Second == 3 sec
expect active:Ofisler/1/Kart/Yildizlar/Bos1/star1 == true
expect active:Ofisler/1/Kart/Yildizlar/Bos2/star2 == false
expect max:Ofisler/1/Kart/CashShowArea/CashSlider > 3.79
expect max:Ofisler/1/Kart/CashShowArea/CashSlider < 3.81
expect value:Ofisler/1/Kart/UpgradeArea/MilestoneSlider == 11
expect text:Ofisler/1/Kart/UpgradeArea/UpgradeButton/Fiyat == $27,200
expect Player.yesilOz == 0
)",
                   out),
              0)
        << out;
}

}  // namespace

namespace qm {
namespace {

// The clock moved back a day after a cycle started: the office starts its cycle now and
// pays after one cycle, not after the clock has caught up with the stored start.
TEST_F(OfficeRestart, AStoredCycleStartInTheFutureStartsNow) {
    std::string out;
    // The run ends 1.5 s after the purchase, before office 1's first 4 s cycle is over, so it
    // leaves a stored cycle start but no payout.
    ASSERT_EQ(play(R"(set key:isimyazildimi 1
run 6
tap @BottomButtons.Officess
run 3
tap @OfisKiralaUpgrade.SatinAl[1]
run 1.5
expect key:OfisSatinAlindimiNum1 == 1
quit
)",
                   out),
              0)
        << out;
    // 40 s are enough for several 4 s cycles, but far too short for the clock to reach the stored
    // start, so any money in the bank shows that the cycle began anew.
    ASSERT_EQ(play(R"(set key:isimyazildimi 1
run 6
tap @BottomButtons.Officess
run 40
expect OfisBank.CollectedMoney > 0
quit
)",
                   out, "2025-12-31T12:00:00Z"),
              0)
        << out;
}

}  // namespace
}  // namespace qm
