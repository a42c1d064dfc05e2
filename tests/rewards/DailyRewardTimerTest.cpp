// The daily-reward timer against a device clock that jumps back and forth.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/daily/StoreDailyRewardTimer.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"

namespace {

using namespace qm;
using std::chrono::seconds;

// Seconds in the default interval. A double, because the jump table negates and multiplies it
// before it moves the clock.
constexpr double kDay = 86400;

// Gives each test its own save folder, store and simulated clock. The timer works on this very
// store and clock, so moving the clock or writing a key takes effect on a timer already built.
class DailyTimer : public ::testing::Test {
protected:
    void SetUp() override {
        char t[] = "/tmp/qm-daily-XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        store = SaveStore::open(dir / "SaveData.es2", log);
        ASSERT_TRUE(store);
    }
    void TearDown() override {
        // The timer uses the store and the store uses the folder, so they go in that order.
        timer.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    // Builds a new timer over the same store and clock, as a restart would. The assignment
    // destroys the earlier timer, so a reference from an earlier call must not be used afterwards.
    StoreDailyRewardTimer& make(double interval = kDay) {
        StoreDailyRewardTimer::Config c;
        c.intervalSeconds = interval;
        c.minReward = 10;
        c.maxReward = 20;
        timer = std::make_unique<StoreDailyRewardTimer>(*store, clock, c, 7);
        return *timer;
    }

    std::filesystem::path dir;
    MemoryLog log;
    // Starts at noon UTC, so one interval of 86400 seconds ends at noon on the next day.
    SimulatedClock clock{*decodeDateTime("2026-01-01T12:00:00Z")};
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<StoreDailyRewardTimer> timer;
};

TEST_F(DailyTimer, ANewGameHasItsGiftAndAResetWaitsOneIntervalInTheStoreAsUtc) {
    auto& t = make();
    EXPECT_TRUE(t.canRewardNow());
    EXPECT_EQ(t.timeUntilReward(), seconds(0));
    t.resetNextRewardTime();
    EXPECT_FALSE(t.canRewardNow());
    EXPECT_EQ(t.timeUntilReward(), seconds(86400));
    EXPECT_EQ(store->getString(StoreDailyRewardTimer::kKey), "2026-01-02T12:00:00Z");
    // One second short of the interval still waits; the gift is ready at the exact due second, not
    // after it.
    clock.advance(kDay - 1);
    EXPECT_FALSE(t.canRewardNow());
    EXPECT_EQ(t.timeUntilReward(), seconds(1));
    clock.advance(1);
    EXPECT_TRUE(t.canRewardNow());
    // The next run (a new timer on the same store) sees the same state.
    t.resetNextRewardTime();
    auto& again = make();
    EXPECT_FALSE(again.canRewardNow());
    EXPECT_EQ(again.timeUntilReward(), seconds(86400));
}

TEST_F(DailyTimer, ClockJumpsNeverMakeTheWaitLongerThanAnIntervalNorNegative) {
    struct Jump {
        const char* name;
        double seconds;  // clock move after a reset
        // The wait is capped at one interval: a day back puts the due time 172800 seconds ahead,
        // yet 86400 is expected. An hour forward leaves 86400 - 3600 = 82800.
        bool ready;
        long long left;  // seconds left afterwards
    };
    const Jump jumps[] = {
        {"back a day", -kDay, false, 86400},   {"back a year", -365 * kDay, false, 86400},
        {"back a minute", -60, false, 86400},  {"forward an hour", 3600, false, 82800},
        {"forward a week", 7 * kDay, true, 0}, {"forward exactly one", kDay, true, 0},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.name);
        auto& t = make();
        t.resetNextRewardTime();
        clock.advance(j.seconds);
        EXPECT_EQ(t.canRewardNow(), j.ready);
        EXPECT_EQ(t.timeUntilReward().count(), j.left);
        EXPECT_GE(t.timeUntilReward().count(), 0);
        EXPECT_LE(t.timeUntilReward().count(), 86400);
        // After a jump forward one gift is taken, then a whole interval passes again.
        if (j.ready) {
            t.resetNextRewardTime();
            EXPECT_FALSE(t.canRewardNow());
            EXPECT_EQ(t.timeUntilReward(), seconds(86400));
        }
        // Undoes the jump, so the next row starts from noon again.
        clock.advance(-j.seconds);
    }
}

TEST_F(DailyTimer, AnUnreadableStoredTimeGivesTheGiftRatherThanAnEndlessWait) {
    // Stored before the timer is built, so the timer meets the bad text from its first read.
    store->setString(StoreDailyRewardTimer::kKey, "not a date");
    auto& t = make();
    EXPECT_TRUE(t.canRewardNow());
    // Both configured bounds are allowed results, so the draws are checked for range only.
    for (int i = 0; i < 50; ++i) {
        const int r = t.getRandomReward();
        EXPECT_GE(r, 10);
        EXPECT_LE(r, 20);
    }
}

}  // namespace
