// Rewarded videos through the real game: which rewards are offered, the client retry,
// the ten-fold rewards as cash, and the local ad client's event rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "RewardRun.h"
#include "platform/ads/LocalAdClient.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/store/SaveStore.h"
#include "rewards/RewardBonuses.h"

namespace qm {
namespace {

using testrewards::play;

// Opens the popup at each offer, notes the reward on offer and puts it off, n times.
std::string offersByButtons(int n, bool buyOffice) {
    // The office is bought before the 100 s wait, so it is already open when the first offer is
    // tapped. Each round prints one number, so n rounds give n entries in prints.
    std::string s = "set key:isimyazildimi 1\nrun 6\n";
    if (buyOffice) s += "tap @BottomButtons.Officess\ntap @OfisKiralaUpgrade.SatinAl[1]\n";
    s += "run 100\n";
    for (int i = 0; i < n; ++i)
        s += "tap @VideoRewardManager.OdulButonClick\n"
             "print VideoRewardManager.RewardNum\n"
             "tap @VideoRewardManager.MaybeLater\n"
             "run 42\n";
    return s;
}

TEST(VideoRewards, BeforeTheFirstOfficeOnlyRewardsOneToThreeAreOffered) {
    std::set<std::string> before, after;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // No data folder is passed, so each seed plays a new game and nothing carries over between
        // them.
        auto r = play(offersByButtons(6, false), seed, {"adLoadDelay=1"});
        ASSERT_EQ(r.rc, 0) << r.output;
        ASSERT_EQ(r.prints.size(), 6u) << r.output;
        for (auto& v : r.prints) before.insert(v);
    }
    // Equality checks both sides: 12 seeds with 6 offers give 72 draws, which must show each of
    // the three rewards and no other.
    EXPECT_EQ(before, (std::set<std::string>{"1", "2", "3"}));
    // Once an office is open the put-off offer draws from all five.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        auto r = play(offersByButtons(6, true), seed, {"adLoadDelay=1"});
        ASSERT_EQ(r.rc, 0) << r.output;
        ASSERT_EQ(r.prints.size(), 6u) << r.output;
        // The first offer is skipped because only an offer drawn after a put-off counts here. Six
        // seeds with five such offers make the 30 draws named in the message below.
        for (size_t i = 1; i < r.prints.size(); ++i) after.insert(r.prints[i]);
    }
    EXPECT_TRUE(after.count("4") || after.count("5")) << "no office reward in 30 draws";
}

TEST(VideoRewards, NoFillNeverOffersAndRetriesTheClient) {
    auto r = play(
        "set key:isimyazildimi 1\nrun 400\nprint active:TopCanvas/Hud/RewardButton\n"
        "print VideoRewardManager.yenidenac\n",
        3, {"adFillRate=0"});
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["active:TopCanvas/Hud/RewardButton"], "false");
    EXPECT_EQ(r.last["VideoRewardManager.yenidenac"], "false");
    // First start at 50 s, a retry at 103 s loading 50 s later, then every 73 s + 35 s.
    EXPECT_GE(r.logCount("BOSTA CEKiYORUM"), 3);
    EXPECT_GE(r.logCount("local ads: load failed, no fill"), 3);
    // With a fill rate of 0 no load can succeed, so this line must be missing from the whole run.
    EXPECT_EQ(r.logCount("CEKiLMiS OLMASı LAZıM"), 0);
}

// The same play with and without a watched ten-fold reward: the cash it earns.
struct TenFold {
    const char* name;
    int reward;
    const char* setup;  // before the offer
    const char* warm;   // after the reward starts, before measuring
    const char* earn;   // the play measured, inside the 60 s of the reward
    const char* measured;
};

// Builds two plays that differ only in whether the video is watched. The measured value is printed
// before and after the earning part, so the difference of the two prints is the income of that
// part alone.
std::string tenFoldScript(const TenFold& c, bool watch) {
    std::string s = "set key:isimyazildimi 1\nrun 6\n";
    s += c.setup;
    // Set once the 100 s wait is over, so the case's reward replaces whichever one was drawn.
    s += "run 100\nset VideoRewardManager.RewardNum " + std::to_string(c.reward) + "\n";
    s += "tap @VideoRewardManager.OdulButonClick\n";
    // 5.1 s is just over the 5 s video the caller sets, so the reward is earned before the close.
    // The other branch lets about the same time pass, which keeps the two plays comparable.
    if (watch)
        s += "tap @VideoRewardManager.RewardShow\nrun 5.1\ntap @LocalAdClient.Close\n";
    else
        s += "tap @VideoRewardManager.MaybeLater\nrun 5.1\nframes 2\n";
    s += c.warm;
    s += std::string("print ") + c.measured + "\n" + c.earn + "print " + c.measured + "\n";
    return s;
}

TEST(VideoRewards, TenFoldRewardsMultiplyTheirIncome) {
    const TenFold cases[] = {
        {"tap", 3, "set GameManager.ClickerEarnings 50\n", "",
         "tap @GameManager.TouchScreen\ntap @GameManager.TouchScreen\ntap "
         "@GameManager.TouchScreen\n",
         "GameManager._Para"},
        {"idle", 4, "set GameManager._SecondlyCash 100\n", "", "run 20\n", "GameManager._Para"},
        // An office notices the new multiplier at its next payout, after paying that cycle.
        {"office", 5, "tap @BottomButtons.Officess\ntap @OfisKiralaUpgrade.SatinAl[1]\n",
         "run 4.5\n", "run 40\n", "OfisBank.CollectedMoney"},
    };
    for (const TenFold& c : cases) {
        SCOPED_TRACE(c.name);
        // Both plays use the same seed and settings, so the reward is the only planned difference
        // between them.
        auto with = play(tenFoldScript(c, true), 1, {"adVideoSeconds=5"});
        auto without = play(tenFoldScript(c, false), 1, {"adVideoSeconds=5"});
        ASSERT_EQ(with.rc, 0) << with.output;
        ASSERT_EQ(without.rc, 0) << without.output;
        ASSERT_EQ(with.prints.size(), 2u) << with.output;
        ASSERT_EQ(without.prints.size(), 2u) << without.output;
        const double gainWith = std::stod(with.prints[1]) - std::stod(with.prints[0]);
        const double gainWithout = std::stod(without.prints[1]) - std::stod(without.prints[0]);
        // Guards the division below: a play that earned nothing would give no meaningful ratio.
        ASSERT_GT(gainWithout, 0);
        std::cout << c.name << " income over the same play: " << gainWith << " with the reward, "
                  << gainWithout << " without\n";
        // Three taps at 50 earn 150 without the reward and should earn 1,500 with it, a ratio of
        // 10. The tolerance leaves room for payouts that fall just inside or outside the measured
        // time.
        EXPECT_NEAR(gainWith / gainWithout, 10, 0.35) << gainWith << " vs " << gainWithout;
    }
}

TEST(VideoRewards, TheOfficeRewardShowsTheOfficeView) {
    // The script never taps Close, so the change of view and the multiplier must come with the
    // reward itself and not with the closing of the video.
    auto r = play(
        "set key:isimyazildimi 1\nrun 106\nset VideoRewardManager.RewardNum 5\n"
        "tap @VideoRewardManager.OdulButonClick\ntap @VideoRewardManager.RewardShow\nrun 5.1\n"
        "print active:OfficeScreen\nprint active:SahneCanvas/Lab\n"
        "print active:TopCanvas/Hud/BonusTimer/OfficeIcon\nprint RewardBonuses.Ofis10xBonus\n",
        1, {"adVideoSeconds=5"});
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["active:OfficeScreen"], "true");
    EXPECT_EQ(r.last["active:SahneCanvas/Lab"], "false");
    EXPECT_EQ(r.last["active:TopCanvas/Hud/BonusTimer/OfficeIcon"], "true");
    EXPECT_EQ(r.last["RewardBonuses.Ofis10xBonus"], "10");
}

TEST(VideoRewards, ARestartCancelsARunningBonus) {
    char t[] = "/tmp/qm-rewards-XXXXXX";
    // The test makes the folder itself because play() deletes the ones it creates, and the second
    // run has to find the first run's save.
    std::filesystem::path data = mkdtemp(t);
    auto first = play(
        "set key:isimyazildimi 1\nrun 106\nset VideoRewardManager.RewardNum 4\n"
        "tap @VideoRewardManager.OdulButonClick\ntap @VideoRewardManager.RewardShow\nrun 5.1\n"
        "print RewardBonuses.idle10xBonus\n",
        1, {"adVideoSeconds=5"}, data);
    ASSERT_EQ(first.rc, 0) << first.output;
    EXPECT_EQ(first.last["RewardBonuses.idle10xBonus"], "10");
    // Both runs start their clock at the same moment, so the second one ends before the time at
    // which the bonus was granted. A multiplier of 1 therefore means the restart cancelled it, not
    // that its 60 s ran out.
    auto second =
        play("run 7\nprint RewardBonuses.idle10xBonus\nprint active:TopCanvas/Hud/BonusTimer\n", 1,
             {}, data);
    ASSERT_EQ(second.rc, 0) << second.output;
    EXPECT_EQ(second.last["RewardBonuses.idle10xBonus"], "1");
    EXPECT_EQ(second.last["active:TopCanvas/Hud/BonusTimer"], "false");
    std::filesystem::remove_all(data);
}

TEST(VideoRewards, WatchWithoutALoadedVideoGrantsNothingAndWaitsForMaybeLater) {
    // The offer is up, but the video has gone (shown elsewhere): the popup stays.
    auto r = play(
        "set key:isimyazildimi 1\nrun 106\nset VideoRewardManager.RewardNum 2\n"
        "tap @VideoRewardManager.OdulButonClick\ntap @VideoRewardManager.RewardShow\n"
        "tap @LocalAdClient.Close\nrun 1\n"
        // The close put it off; wait for the next offer and take a second look.
        "run 42\ntap @VideoRewardManager.OdulButonClick\nprint active:TopCanvas/RewardPopup\n",
        1, {"adVideoSeconds=5"});
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["active:TopCanvas/RewardPopup"], "true");
    // The first video is closed long before its 5 s are over, and the second offer is only opened,
    // so no reward may be logged in the whole run.
    EXPECT_EQ(r.logCount("Oduller"), 0);
}

// The local client alone, pumped by hand.
struct ClientFixture : ::testing::Test {
    // The engine gets plain addresses of the fixture's members. They are declared before it and
    // must outlive it. The same store serves as both save and prefs.
    ClientFixture() {
        char t[] = "/tmp/qm-ads-XXXXXX";
        dir = mkdtemp(t);
        save = SaveStore::open(dir / "SaveData.es2", log);
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        s.save = save.get();
        s.prefs = save.get();
        s.audio = &audio;
        engine = std::make_unique<Engine>(s, 7);
    }
    // The order matters: the client works on the engine, the engine on the store, and the store on
    // a file in the folder, so each goes before what it uses.
    ~ClientFixture() override {
        client.reset();
        engine.reset();
        save.reset();
        std::filesystem::remove_all(dir);
    }
    void make(float fill, float delay = 1, float video = 3) {
        // The settings take video, delay and fill, the reverse of make()'s parameters. All three
        // are floats, so a mix-up would compile without a word.
        LocalAdSettings a{"app", "unit", video, delay, fill};
        // On a repeated make() the new client is built on the same engine before the old one is
        // destroyed.
        client = std::make_unique<LocalAdClient>(*engine, a);
        // Each event appends one letter, so the string records both which events came and in what
        // order: "LRC" is loaded, rewarded, closed. The handlers are in place before initialize(),
        // so no event can be missed.
        RewardBasedVideoAd::Handlers h;
        h.loaded = [this] { events += "L"; };
        h.failedToLoad = [this](const std::string&) { events += "F"; };
        h.rewarded = [this](const AdReward&) { events += "R"; };
        h.closed = [this] { events += "C"; };
        client->rewardBasedVideo().setHandlers(h);
        client->initialize("app");
    }
    void pump(double seconds) {
        // Steps of 0.1 s, with 0.5 added to round to the nearest count: pump(2.5) makes 25 steps,
        // and a product just under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            engine->step(0.1f);
            client->update(0.1f);
        }
    }
    std::filesystem::path dir;
    MemoryLog log;
    SimulatedClock clock{*decodeDateTime("2026-01-01T12:00:00Z")};
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<LocalAdClient> client;
    std::string events;
};

TEST_F(ClientFixture, EveryLoadEndsInExactlyOneEventAfterTheDelayNeverInsideTheCall) {
    make(1);
    client->loadAd({}, "unit");
    EXPECT_EQ(events, "");  // not inside the call
    pump(0.5);
    EXPECT_EQ(events, "");
    // 1.1 s in all, just past the 1 s delay that make() sets by default.
    pump(0.6);
    EXPECT_EQ(events, "L");
    EXPECT_TRUE(client->isLoaded());
    // A unit other than the configured one fails even at a fill rate of 1, and the video loaded
    // before it is no longer available either.
    client->loadAd({}, "another unit");
    pump(2);
    EXPECT_EQ(events, "LF");
    EXPECT_FALSE(client->isLoaded());
}

TEST_F(ClientFixture, FillRateIsTheShareOfLoadsThatSucceed) {
    struct Case {
        float fill;
        int lo, hi;  // loaded of 200
    };
    // A quarter of 200 loads is 50 on average with a standard deviation of about 6, so 30 to 70
    // leaves more than three deviations on each side. Rates 0 and 1 leave nothing to chance.
    for (Case c : {Case{0, 0, 0}, Case{0.25f, 30, 70}, Case{1, 200, 200}}) {
        events.clear();
        // With no delay, the single step of pump(0.1) is enough to deliver each load's event.
        make(c.fill, 0);
        for (int i = 0; i < 200; ++i) {
            client->loadAd({}, "unit");
            pump(0.1);
        }
        const auto loaded = std::count(events.begin(), events.end(), 'L');
        // One event for each load. No video is shown, so neither a reward nor a close can add to
        // the count.
        EXPECT_EQ(events.size(), 200u);
        EXPECT_GE(loaded, c.lo) << c.fill;
        EXPECT_LE(loaded, c.hi) << c.fill;
    }
}

TEST_F(ClientFixture, AWatchedVideoRewardsThenClosesAndAnEarlyCloseOnlyCloses) {
    make(1, 0, 3);
    client->loadAd({}, "unit");
    pump(0.1);
    client->show();
    EXPECT_TRUE(client->showing());
    EXPECT_FALSE(client->isLoaded());  // a video plays once
    // Still short of the 3 s video. The next 0.6 s bring it to 3.1 s, and the reward comes without
    // any close.
    pump(2.5);
    EXPECT_EQ(events, "L");
    pump(0.6);
    EXPECT_EQ(events, "LR");
    client->close();
    EXPECT_EQ(events, "LR");  // closed arrives with the next pump
    pump(0.1);
    EXPECT_EQ(events, "LRC");
    EXPECT_FALSE(client->showing());

    events.clear();
    client->loadAd({}, "unit");
    pump(0.1);
    client->show();
    pump(1);
    client->close();
    // Runs well past the point where the video would have ended, to show that no late reward
    // follows an early close.
    pump(5);
    EXPECT_EQ(events, "LC");
    client->show();  // nothing loaded: nothing shown
    EXPECT_FALSE(client->showing());
}

TEST_F(ClientFixture, APanelDestroyedByTheGameLeavesTheClientUsable) {
    make(1, 0, 3);
    client->loadAd({}, "unit");
    pump(0.1);
    client->show();
    // Removes the video panel behind the client's back. The client must notice by its next update
    // and stop showing, with neither a reward nor a closed event.
    engine->destroy(engine->find("LocalAdVideo"));
    pump(0.1);
    EXPECT_FALSE(client->showing());
    client->close();  // nothing to close
    pump(0.1);
    EXPECT_EQ(events, "L");
}

}  // namespace
}  // namespace qm
