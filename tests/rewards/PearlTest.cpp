// The pearl prestige: pearls on offer, card prices and texts, the reset through its
// screens, what a reset keeps (also across a restart), and the reset killed at random.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "RewardRun.h"
#include "platform/store/SaveStore.h"
#include "rewards/PearlShop.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testrewards::play;

// Into the main scene with reputation, pearls and blue diamonds both held and stored.
std::string start(long long reputation, long long pearls, int blue) {
    // Each amount is written twice, to the running game and to its stored key, so that neither a
    // later save nor a restart brings back another number. The script ends with the pearl shop
    // open, so a caller can go straight on to tap its buttons.
    const std::string r = std::to_string(reputation), p = std::to_string(pearls),
                      b = std::to_string(blue);
    return "set key:isimyazildimi 1\nrun 6\nset GameManager._Reputation " + r +
           "\nset key:reputation " + r + "\nset GameManager._Pearl " + p + "\nset key:PEARL " + p +
           "\nset Player.maviOz " + b + "\nset key:MaviOz " + b +
           "\ntap @BottomButtons.PearlShop\nrun 0.2\n";
}

TEST(PearlPrices, PriceRuleAndTexts) {
    // The first four rows fit base + count * old / 90 in integer division: 100 + 89 * 150 / 90 =
    // 100 + 148 = 248. The sum starts from the base and not from the old price, so a price can
    // fall: 7 + 3 * 29 / 90 = 7 after 29. The last row wants a huge old price to end at the
    // largest 64-bit value and not wrap round.
    struct Next {
        int32_t base, count;
        int64_t old, next;
    };
    for (Next c : {Next{100, 1, 100, 101}, Next{100, 2, 101, 102}, Next{100, 89, 150, 248},
                   Next{7, 3, 29, 7}, Next{100, 2, INT64_MAX / 2, INT64_MAX}})
        EXPECT_EQ(PearlShop::NextPrice(c.base, c.count, c.old), c.next) << c.count << " " << c.old;
    // Up to and including one million the number is shown whole, with dots between thousands.
    // Above that, the first six characters of the dotted number are kept and a letter is added.
    // 25.500.000 becomes 25.500 M, while 1.000.001 keeps its second dot and becomes 1.000. M.
    struct Shown {
        int64_t price;
        const char* text;
    };
    for (Shown c : {Shown{999, "999"}, Shown{1000000, "1.000.000"}, Shown{1000001, "1.000. M"},
                    Shown{25500000, "25.500 M"}, Shown{1000000001, "1.000. B"},
                    Shown{4321000000000, "4.321. T"}})
        EXPECT_EQ(PearlShop::PriceText(c.price), c.text) << c.price;
}

TEST(Pearls, OfferIsReputationOverFourteen) {
    // The values sit on either side of each step: 13 / 14 = 0, 14 / 14 = 1, 27 / 14 = 1, 28 / 14 =
    // 2. The last offer does not fit in 32 bits. The first entry fixes the pair's type as long
    // long for the whole list.
    for (auto [rep, offer] : {std::pair{0LL, "+0"},
                              {13LL, "+0"},
                              {14LL, "+1"},
                              {27LL, "+1"},
                              {28LL, "+2"},
                              {140000000000000LL, "+10000000000000"}}) {
        auto r = play(start(rep, 0, 1) + "print text:PearlShop/Body/ResetBox/Further\n");
        ASSERT_EQ(r.rc, 0) << r.output;
        EXPECT_EQ(r.last["text:PearlShop/Body/ResetBox/Further"], offer) << rep;
    }
}

TEST(Pearls, UpgradesByButtonsFollowThePriceRuleAndSetTheBonus) {
    // Card 1 is bought twice and cards 2, 3 and 4 once each. The bonus of card 1 is then read in
    // the running game, in the store and in the card's text, which must agree.
    auto r = play(start(0, 1000, 0) +
                  "tap @PearlShop.Upgrade[1]\nprint text:PearlShop/Body/PearlCard1/UpgradeButton\n"
                  "tap @PearlShop.Upgrade[1]\nprint text:PearlShop/Body/PearlCard1/UpgradeButton\n"
                  "print GameManager._Pearl\nprint key:PEARL\nprint key:PLAlidleEarnFiyat\n"
                  "print PearlShopUi.idleEarningPearlYuzde\nprint key:idlePearlYuzde\n"
                  "print text:PearlShop/Body/PearlCard1/Total\n"
                  "print text:PearlShop/Body/PearlCard1/IconDisc/Count\n"
                  "tap @PearlShop.Upgrade[2]\nprint PearlShopUi.clickEarningPearlYuzde\n"
                  "tap @PearlShop.Upgrade[3]\nprint PearlShopUi.powerupPearlYuzde\n"
                  "tap @PearlShop.Upgrade[4]\nprint PearlShopUi.reputationEarningPearlYuzde\n"
                  "print GameManager._Pearl\nprint key:PEARL\n");
    ASSERT_EQ(r.rc, 0) << r.output;
    // The button text is printed twice under one name. The map of last values keeps only the later
    // one, so these two are read by position.
    ASSERT_GE(r.prints.size(), 2u);
    // The idle card starts at 50 pearls: 50 + (1 x 50) / 90 = 50, then 50 + (2 x 50) / 90 = 51.
    EXPECT_EQ(r.prints[0], "50");
    EXPECT_EQ(r.prints[1], "51");
    EXPECT_EQ(r.last["key:PLAlidleEarnFiyat"], "51");
    // Each purchase of card 1 adds 50, so two make 100. The other cards add 50, 25 and 10.
    EXPECT_EQ(r.last["key:idlePearlYuzde"], "100");
    EXPECT_EQ(r.last["PearlShopUi.idleEarningPearlYuzde"], "100");
    EXPECT_EQ(r.last["text:PearlShop/Body/PearlCard1/Total"], "Increase idle cash earnings +100%");
    EXPECT_EQ(r.last["text:PearlShop/Body/PearlCard1/IconDisc/Count"], "2");
    EXPECT_EQ(r.last["PearlShopUi.clickEarningPearlYuzde"], "50");
    EXPECT_EQ(r.last["PearlShopUi.powerupPearlYuzde"], "25");
    EXPECT_EQ(r.last["PearlShopUi.reputationEarningPearlYuzde"], "10");
    // Card 1 costs 50 both times, because its price after the first purchase is still 50; the 51
    // would be the third payment. Cards 2, 3 and 4 take 50, 80 and 120, which leaves 650.
    EXPECT_EQ(r.last["GameManager._Pearl"], std::to_string(1000 - 50 - 50 - 50 - 80 - 120));
    EXPECT_EQ(r.last["key:PEARL"], r.last["GameManager._Pearl"]);
}

TEST(Pearls, CardsReadTheirUpgradesBackAfterARestart) {
    char t[] = "/tmp/qm-pearls-XXXXXX";
    // Both plays get this folder, which makes the second one a restart on the save of the first.
    fs::path data = mkdtemp(t);
    auto first = play(start(0, 1000, 0) + "tap @PearlShop.Upgrade[1]\ntap @PearlShop.Upgrade[2]\n",
                      1, {}, data);
    ASSERT_EQ(first.rc, 0) << first.output;
    // The bonuses are printed before the shop is opened, so they must come from the boot itself
    // and not from the screen's setup.
    auto second = play(
        "run 7\nprint PearlShopUi.idleEarningPearlYuzde\nprint PearlShopUi.clickEarningPearlYuzde\n"
        "tap @BottomButtons.PearlShop\nrun 0.2\n"
        "print text:PearlShop/Body/PearlCard1/Total\nprint text:PearlShop/Body/PearlCard2/Total\n"
        "print text:PearlShop/Body/PearlCard2/UpgradeButton\nprint GameManager._Pearl\n",
        1, {}, data);
    ASSERT_EQ(second.rc, 0) << second.output;
    EXPECT_EQ(second.last["PearlShopUi.idleEarningPearlYuzde"], "50");
    EXPECT_EQ(second.last["PearlShopUi.clickEarningPearlYuzde"], "50");
    EXPECT_EQ(second.last["text:PearlShop/Body/PearlCard1/Total"],
              "Increase idle cash earnings +50%");
    EXPECT_EQ(second.last["text:PearlShop/Body/PearlCard2/Total"],
              "Increase click cash earnings +50%");
    // After one upgrade the tap card's next price is 50 + (1 x 50) / 90 = 50.
    EXPECT_EQ(second.last["text:PearlShop/Body/PearlCard2/UpgradeButton"], "50");
    // Two cards at 50 pearls each were paid from 1000, and the restart must not charge for them
    // again.
    EXPECT_EQ(second.last["GameManager._Pearl"], "900");
    fs::remove_all(data);
}

TEST(Pearls, TooFewPearlsLeaveTheCardDisabled) {
    // 79 is one pearl short of card 3 but enough for card 1, so the two buttons must differ. The
    // tap on the disabled button must then leave the pearls alone.
    auto r = play(start(0, 79, 0) +
                  "print interactable:PearlShop/Body/PearlCard3/UpgradeButton\n"
                  "print interactable:PearlShop/Body/PearlCard1/UpgradeButton\n"
                  "tap @PearlShop.Upgrade[3]\nprint GameManager._Pearl\n");
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["interactable:PearlShop/Body/PearlCard3/UpgradeButton"], "false");  // 80
    EXPECT_EQ(r.last["interactable:PearlShop/Body/PearlCard1/UpgradeButton"], "true");   // 50
    EXPECT_EQ(r.last["GameManager._Pearl"], "79");
}

TEST(PearlReset, WithoutNetworkTheNoConnectionPanelShows) {
    auto r = play(start(140, 0, 1) +
                      "tap @PearlShopUi.ResetArea\nprint active:PearlShop/NeedConnection\n"
                      "print active:PearlShop/AreYouSure\n"
                      "tap @PearlShopUi.CloseConnection\nprint active:PearlShop/NeedConnection\n",
                  1, {});
    ASSERT_EQ(r.rc, 0);
    // With the network on: the confirmation, not the no-connection panel.
    EXPECT_EQ(r.last["active:PearlShop/AreYouSure"], "true");
    // Read by position because the same panel is printed again after the close button, and the map
    // of last values would hold that later state.
    EXPECT_EQ(r.prints.at(0), "false");
    // The same with the network off.
    char t[] = "/tmp/qm-pearls-XXXXXX";
    fs::path data = mkdtemp(t);
    std::string script = start(140, 0, 1) +
                         "tap @PearlShopUi.ResetArea\nprint active:PearlShop/NeedConnection\n"
                         "print active:PearlShop/AreYouSure\nprint Player.maviOz\n";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(data / "s.qms") << script;
    // The game is started directly here to pass the switch that turns the network off. Its error
    // output is dropped, so only the normal output reaches the parser.
    std::string cmd = std::string(QM_BINARY) + " --headless --net off --data-dir " + data.string() +
                      " --script " + (data / "s.qms").string() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::map<std::string, std::string> out;
    char line[512];
    while (fgets(line, sizeof line, p)) {
        std::string l(line);
        auto eq = l.find(" = ");
        // Splits a line such as "a = 1" at the first " = ". The length leaves out the three
        // separator characters and the final newline: for 6 characters with the separator at 1, it
        // takes 6 - 1 - 4 = 1 character from position 4.
        if (eq != std::string::npos) out[l.substr(0, eq)] = l.substr(eq + 3, l.size() - eq - 4);
    }
    pclose(p);
    // A name that was never printed reads as an empty string from the map, so a run that fails
    // early fails these checks.
    EXPECT_EQ(out["active:PearlShop/NeedConnection"], "true");
    EXPECT_EQ(out["active:PearlShop/AreYouSure"], "false");
    // Being stopped at the panel must not cost the diamond.
    EXPECT_EQ(out["Player.maviOz"], "1");
    fs::remove_all(data);
}

TEST(PearlReset, WithoutABlueDiamondOnlyTheMessageAndTheHint) {
    // The missing diamond does not stop the question from opening; the refusal comes only once the
    // player confirms. The scene must then still be the main one, with reputation, pearls and the
    // reset count as they were.
    auto r =
        play(start(140, 5, 0) +
             "tap @PearlShopUi.ResetArea\nprint active:PearlShop/AreYouSure\n"
             "tap @PearlShopUi.AmSure\nrun 1\nprint scene\n"
             "print text:PearlShop/Body/ResetBox/ResetText\n"
             "print interactable:PearlShop/Body/ResetBox/ResetButton\n"
             "print GameManager._Reputation\nprint GameManager._Pearl\nprint key:KacPearlRst\n"
             // Opening the screen again clears the message and re-arms the button.
             "tap @PearlShopUi.Cancel\ntap @BottomButtons.Sahne\ntap @BottomButtons.PearlShop\n"
             "run 0.2\nprint interactable:PearlShop/Body/ResetBox/ResetButton\n");
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["active:PearlShop/AreYouSure"], "true");
    EXPECT_EQ(r.last["scene"], "Sahne");
    EXPECT_EQ(r.last["text:PearlShop/Body/ResetBox/ResetText"],
              "You need 1 blue diamond for earn your accumulated pearls.");
    EXPECT_EQ(r.last["GameManager._Reputation"], "140");
    EXPECT_EQ(r.last["GameManager._Pearl"], "5");
    EXPECT_EQ(r.last["key:KacPearlRst"], "0");
    // This is the later of the two prints of the button, taken after the screen was left and
    // opened again.
    EXPECT_EQ(r.last["interactable:PearlShop/Body/ResetBox/ResetButton"], "true");
    EXPECT_EQ(r.logCount("alinacak"), 0);
}

// Every stored value, less the clocks, the office bank and the cash (the lab's income moves
// it on its own; the tests check it apart).
std::map<std::string, std::string> storeSnapshot(const fs::path& data) {
    // Reads the save file itself, not a running game. If the store does not open the map is empty,
    // and a key looked up in it gives an empty string.
    MemoryLog log;
    auto s = SaveStore::open(data / "SaveData.es2", log);
    std::map<std::string, std::string> out;
    if (!s) return out;
    for (auto& k : s->keys()) {
        // A search for the prefix that may only match at position 0 means "starts with", which
        // covers the whole numbered family of collect times.
        if (k == "timesaved" || k == "TotalCollectedMoney" || k == "YeniPara" ||
            k.rfind("StartCollectTimeNo", 0) == 0)
            continue;
        auto t = s->typeOf(k);
        // All values become text so that one map can hold the three types. Floats are written with
        // six decimals, so smaller differences do not count as changes.
        out[k] = *t == SaveStore::Type::Int     ? std::to_string(s->getInt(k))
                 : *t == SaveStore::Type::Float ? std::to_string(s->getFloat(k))
                                                : s->getString(k);
    }
    return out;
}

TEST(PearlReset, AResetClearsOnlyReputationAndTheRestartAgrees) {
    char t[] = "/tmp/qm-pearls-XXXXXX";
    fs::path data = mkdtemp(t);
    // A played game: an office, a lab item and a helper bought by buttons.
    auto setup = play(start(1234, 7, 2) +
                          "tap @BottomButtons.Officess\ntap @OfisKiralaUpgrade.SatinAl[1]\n"
                          "tap @BottomButtons.idleearners\ntap @idleitemShop.Satinal[1]\ntap "
                          "@BottomButtons.Sahne\n"
                          "run 1\nprint GameManager._Para\nprint GameManager.AcilanToplamOfis\n",
                      1, {}, data);
    ASSERT_EQ(setup.rc, 0) << setup.output;
    ASSERT_EQ(setup.last["GameManager.AcilanToplamOfis"], "1");
    // Taken after the setup play and before the reset, as the base for the comparison by key.
    auto before = storeSnapshot(data);
    // The confirm button is tapped twice in a row to show that a second tap spends nothing more.
    // The prints then catch the game right after the confirmation, partway through the reset
    // scene, and once the main scene is back.
    auto reset = play(
        "run 7\ntap @BottomButtons.PearlShop\nrun 0.2\ntap @PearlShopUi.ResetArea\n"
        "print GameManager._Para\ntap @PearlShopUi.AmSure\ntap @PearlShopUi.AmSure\nprint scene\n"
        "run 2.5\nprint scene\nprint active:TopCanvas\nrun 6.5\nprint scene\n"
        "print GameManager._Reputation\nprint GameManager._Pearl\nprint Player.maviOz\n"
        "print GameManager.kacResetPearl\nprint key:YeniPara\nprint active:TopCanvas\n",
        1, {}, data);
    ASSERT_EQ(reset.rc, 0) << reset.output;
    // Makes the reads by position valid. The scene is printed three times and the top bar twice,
    // so the earlier states can only be told apart by their index.
    ASSERT_EQ(reset.prints.size(), 11u) << reset.output;
    // Printed while the question is still open, just before the first confirming tap.
    const std::string cashAtReset = reset.prints[0];
    EXPECT_EQ(reset.prints[1], "PearlResetLoad");
    EXPECT_EQ(reset.prints[2], "PearlResetLoad");
    EXPECT_EQ(reset.prints[3], "false");  // the old top bar is gone
    EXPECT_EQ(reset.last["scene"], "Sahne");
    EXPECT_EQ(reset.last["GameManager._Reputation"], "0");
    // 1234 / 14 = 88 pearls, with the remainder of 2 reputation lost, so 7 become 95.
    EXPECT_EQ(reset.last["GameManager._Pearl"], std::to_string(7 + 1234 / 14));
    EXPECT_EQ(reset.last["Player.maviOz"], "1");  // one diamond, though confirmed twice
    EXPECT_EQ(reset.last["GameManager.kacResetPearl"], "1");
    // The cash of the moment of the reset, though the last periodic cash save was earlier.
    EXPECT_DOUBLE_EQ(std::stod(reset.last["key:YeniPara"]), std::stod(cashAtReset));
    EXPECT_EQ(reset.last["active:TopCanvas"], "true");  // the boot built a new one
    auto after = storeSnapshot(data);
    // The only stored values that may differ, given as what they must become.
    std::map<std::string, std::string> expectChanged = {{"reputation", "0"},
                                                        {"PEARL", std::to_string(7 + 88)},
                                                        {"MaviOz", "1"},
                                                        {"KacPearlRst", "1"}};
    // Goes through the keys of the earlier snapshot, so a key that the reset dropped reads as
    // empty and fails. The cash key is not in either snapshot, which is why it was compared above.
    for (auto& [k, v] : before) {
        if (expectChanged.count(k))
            EXPECT_EQ(after[k], expectChanged[k]) << k;
        else
            EXPECT_EQ(after[k], v) << k;
    }
    // A separate start on the same folder shows that the result comes from the save and that the
    // boot does not run the exchange again.
    auto restart = play(
        "run 7\nprint scene\nprint GameManager._Reputation\nprint GameManager._Pearl\n"
        "print Player.maviOz\nprint GameManager.AcilanToplamOfis\nprint GameManager._Para\n"
        "print key:PLAlidleEarnupg\n",
        1, {}, data);
    ASSERT_EQ(restart.rc, 0) << restart.output;
    EXPECT_EQ(restart.last["scene"], "Sahne");
    EXPECT_EQ(restart.last["GameManager._Reputation"], "0");
    EXPECT_EQ(restart.last["GameManager._Pearl"], "95");
    EXPECT_EQ(restart.last["Player.maviOz"], "1");
    EXPECT_EQ(restart.last["GameManager.AcilanToplamOfis"], "1");
    // Income may have come in since the reset, so the cash can be higher but not lower.
    EXPECT_GE(std::stod(restart.last["GameManager._Para"]), std::stod(cashAtReset));
    fs::remove_all(data);
}

TEST(PearlReset, AResetWithNothingOnOfferStillSpendsTheDiamond) {
    // 13 / 14 = 0 pearls are on offer, so the 4 stay as they are. The reputation is still cleared
    // and the one diamond still spent.
    auto r = play(start(13, 4, 1) +
                  "tap @PearlShopUi.ResetArea\ntap @PearlShopUi.AmSure\nrun 10\nprint scene\n"
                  "print GameManager._Reputation\nprint GameManager._Pearl\nprint Player.maviOz\n");
    ASSERT_EQ(r.rc, 0) << r.output;
    EXPECT_EQ(r.last["scene"], "Sahne");
    EXPECT_EQ(r.last["GameManager._Reputation"], "0");
    EXPECT_EQ(r.last["GameManager._Pearl"], "4");
    EXPECT_EQ(r.last["Player.maviOz"], "0");
}

// The game binary on its own data folder, killed `delay` seconds after it has written the
// marker file (its script's `shot`); with a negative delay it runs to its end. Returns the
// seconds from the marker to the end of the process.
double runKilled(const fs::path& data, const fs::path& script, const fs::path& marker,
                 double delay) {
    // A real process is needed, because SIGKILL gives the game no chance to save or tidy up on its
    // way out.
    pid_t pid = fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        // The path appears twice because the second one is the program's own name argument. The
        // list must end in a null pointer, and the cast makes sure that one is passed through the
        // variadic call.
        execl(QM_BINARY, QM_BINARY, "--headless", "--data-dir", data.c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        // Reached only if the game could not be started. _exit leaves at once, without running the
        // exit handlers or flushing the buffers copied from the test process.
        _exit(127);
    }
    int status = 0;
    // Looks for the marker every 100 microseconds, up to 100000 times, so the wait is about ten
    // seconds or somewhat more.
    for (int i = 0; i < 100000 && !fs::exists(marker); ++i) {
        // The game ended before the marker was seen. It has been reaped by this call, so it must
        // not be waited for again, and 0 is returned.
        if (waitpid(pid, &status, WNOHANG) == pid) return 0;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The delay counts from the marker and not from the start, so a slow boot does not shift the
    // moment of the kill.
    auto seen = std::chrono::steady_clock::now();
    if (delay >= 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        // If the game has already ended by itself this does no harm: it has not been reaped yet,
        // so its process number cannot belong to another process.
        kill(pid, SIGKILL);
    }
    // Once this returns the process is gone, so the caller can read the save without the game
    // still writing to it.
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - seen).count();
}

TEST(PearlReset, KilledAtRandomMomentsThePearlsComeOnceAndOnlyWithTheRest) {
    char t[] = "/tmp/qm-pearlkill-XXXXXX";
    fs::path dir = mkdtemp(t);
    // A saved game with 140 reputation (10 pearls on offer), 5 pearls and 2 blue diamonds.
    auto setup = play(start(140, 5, 2), 1, {}, dir / "saved");
    ASSERT_EQ(setup.rc, 0) << setup.output;
    ASSERT_EQ(storeSnapshot(dir / "saved")["reputation"], "140");
    // Copies the saved game under a new name, so every run starts from the same state whatever an
    // earlier kill left behind.
    auto fresh = [&](const std::string& name) {
        fs::copy(dir / "saved", dir / name, fs::copy_options::recursive);
        return dir / name;
    };
    // The marker shot comes just before a few fast frames, the confirmation, and the reset
    // scene at the same pace; the boot and some play that follow run at the normal rate. Every
    // other run leaves the confirmation out and is killed on the open question instead, so both
    // sides of the exchange are hit however fast this build runs.
    auto script = [&](const fs::path& marker, bool confirm) {
        return "run 7\ntap @BottomButtons.PearlShop\nrun 0.2\ntap @PearlShopUi.ResetArea\nshot " +
               marker.string() + "\nfps 1000\n" +
               (confirm ? "run 0.05\ntap @PearlShopUi.AmSure\n" : "run 0.5\n") +
               "run 3.5\nfps 60\nrun 30\n";
    };
    // How long the run takes from the marker to its end, on this machine now.
    fs::path calib = fresh("calibration");
    std::ofstream(calib / "reset.qms") << script(dir / "calibration.png", true);
    // The negative delay lets the script run to its end. The time measured sets the range for the
    // random kills.
    const double span = runKilled(calib, calib / "reset.qms", dir / "calibration.png", -1);
    // 5 + 140 / 14 = 15 shows that the script does carry out the exchange when nothing interrupts
    // it.
    ASSERT_EQ(storeSnapshot(calib)["PEARL"], "15");
    ASSERT_GT(span, 0);
    // The fixed seed repeats the same random sequence, but the moments scale with the measured
    // span and so differ between machines.
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> after(0, span);
    int untouched = 0, done = 0;
    for (int run = 0; run < 24; ++run) {
        fs::path data = fresh("run" + std::to_string(run));
        // Each run needs its own marker, since one left from an earlier run would end the wait at
        // once.
        const fs::path marker = dir / ("marker" + std::to_string(run) + ".png");
        // Odd runs confirm and even runs do not, so there are 12 of each.
        const bool confirm = run % 2 == 1;
        std::ofstream(data / "reset.qms") << script(marker, confirm);
        const double when = after(rng);
        runKilled(data, data / "reset.qms", marker, when);
        auto s = storeSnapshot(data);
        // Joins the four values that must change together. Before the exchange they are 140/5/2/0;
        // after it they are 0/15/1/1, with 10 pearls more, one diamond less and one reset counted.
        // A mix such as 0/5/1/1 would mean that the save caught only part of it.
        const std::string state =
            s["reputation"] + "/" + s["PEARL"] + "/" + s["MaviOz"] + "/" + s["KacPearlRst"];
        // Checked apart, because the test below would also accept a finished exchange, which is
        // wrong for a run that never confirmed.
        if (!confirm) {
            EXPECT_EQ(state, "140/5/2/0") << "run " << run << ": nothing was confirmed";
        }
        if (state == "140/5/2/0")
            ++untouched;
        else if (state == "0/15/1/1")
            ++done;
        else
            ADD_FAILURE() << "run " << run << " killed " << when
                          << " s after the marker: reputation/pearls/blue/resets = " << state;
        // The next start agrees with what is stored.
        auto r =
            play("run 7\nprint scene\nprint GameManager._Pearl\nprint GameManager._Reputation\n", 1,
                 {}, data);
        // The snapshot was taken before this start, so the boot must show the stored amounts and
        // neither finish nor repeat an exchange.
        EXPECT_EQ(r.last["scene"], "Sahne") << run;
        EXPECT_EQ(r.last["GameManager._Pearl"], s["PEARL"]) << run;
        EXPECT_EQ(r.last["GameManager._Reputation"], s["reputation"]) << run;
    }
    // Both sides of the confirmation were hit.
    EXPECT_GT(untouched, 0);
    // Needs at least one confirmed run to live past the exchange. The runs without confirmation
    // already supply the untouched saves.
    EXPECT_GT(done, 0);
    std::cout << "untouched saves: " << untouched << ", whole exchanges: " << done
              << " (kills within " << span << " s of the marker)\n";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qm
