// The device clock moved between two runs: a day back, or ten years forward. Offline pay,
// power-ups, the daily gift and the office bank never count negative time, never wait for
// the clock to catch up and never pay without bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TwoRuns.h"

namespace qm {
namespace {

class ClockMove : public testrun::TwoRuns {
protected:
    // The first run at 2026-01-01T12:00:00Z: an office, idle income, the gift taken (next one due a
    // day later), and a bank stored far above its limit.
    void firstRun(const std::string& bank) {
        std::filesystem::remove_all(dir / "data");
        auto r = play(
            "set key:isimyazildimi 1\n"
            "run 3\n"
            "set key:SecondlyCash 10\n"
            "run 4\n"
            "tap @BottomButtons.Officess\n"
            "run 2\n"
            "set GameManager._Para 100000000\n"
            "frames 1\n"
            "tap @OfisKiralaUpgrade.SatinAl[1]\n"
            "run 2\n"
            "tap @BottomButtons.Sahne\n"
            "set key:DailyRewardNextUtc 2026-01-02T12:00:00Z\n"
            "run 1\n"
            "set key:TotalCollectedMoney " +
            bank +
            "\n"
            "print key:timesaved\n");
        ASSERT_EQ(r.rc, 0) << r.out;
        ASSERT_EQ(printed(r.out, "key:timesaved").substr(0, 10), "2026-01-01") << r.out;
    }
};

TEST_F(ClockMove, ADayBackNeitherPaysNorStallsAndTheBankIsCutToItsLimit) {
    firstRun("26000000000");  // far above the 50,000 limit
    auto r = play(
        "run 7\n"
        "expect scene == Sahne\n"
        // A bank above its limit comes back at the limit, before any screen runs.
        "expect OfisBank.CollectedMoney == 50000\n"
        "expect key:TotalCollectedMoney == 50000\n"
        // No offline pay for negative time, and the next absence counts from now.
        "expect active:OfflineEarnings/CollectArea == false\n"
        "print key:timesaved\n"
        // A power-up whose start lies a day ahead (started, then the clock went back) runs
        // its two minutes from now, then ends.
        "set PowerUpTimers.doubleidleusing 1\n"
        "set key:DoubleidleTime 2026-01-01T12:00:07Z\n"
        "run 2\n"
        "expect PowerUpTimers.doubleidleusing == 1\n"
        "run 118\n"
        "expect PowerUpTimers.doubleidleusing == 1\n"
        "run 5\n"
        "expect PowerUpTimers.doubleidleusing == 0\n"
        "expect key:Doubleidleusing == 0\n"
        // The gift never waits more than one day from now.
        "print key:DailyRewardNextUtc\n",
        "--clock 2025-12-31T12:00:00Z");
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(printed(r.out, "key:timesaved").substr(0, 10), "2025-12-31") << r.out;
    EXPECT_LE(printed(r.out, "key:DailyRewardNextUtc"), std::string("2026-01-01T12:01:00Z"))
        << r.out;
}

TEST_F(ClockMove, TenYearsForwardPaysSixHoursAndEndsWhatRan) {
    firstRun("0");  // ten years of cycles must stop at the limit
    auto r = play(
        "run 7\n"
        "expect scene == Sahne\n"
        // Six paid hours at a tenth of 10 per second, not ten years.
        "expect active:OfflineEarnings/CollectArea == true\n"
        "expect text:OfflineEarnings/CollectArea/Window/AmountBox/Amount == $21,600\n"
        // One started ten years ago ends at once.
        "set PowerUpTimers.doubleidleusing 1\n"
        "set key:DoubleidleTime 2026-01-01T12:00:07Z\n"
        "run 1.5\n"
        "expect PowerUpTimers.doubleidleusing == 0\n"
        "expect active:SahneCanvas/Lab/Body/GiftBox/Ready == true\n"
        "tap @BottomButtons.Officess\n"
        "run 3\n"
        "expect OfisBank.CollectedMoney == 50000\n"
        "expect key:TotalCollectedMoney == 50000\n",
        "--clock 2036-01-01T12:00:00Z");
    EXPECT_EQ(r.rc, 0) << r.out;
}

}  // namespace
}  // namespace qm
