// Every reader of the pearl bonuses, through play: the reputation each action grants with
// the reputation bonus at 0 and at 250 %, the idle and tap cash with their bonuses, and the
// office power with the combat bonus.
#include <gtest/gtest.h>

#include <string>

#include "RewardRun.h"

namespace qm {
namespace {

using testrewards::play;

// One way to earn reputation. The expected gain is a plain function pointer, so the lambdas in the
// table must not capture anything; r is the bonus in percent.
struct Gain {
    const char* name;
    // Whatever reputation this part grants comes before the first print and so stays out of the
    // measured gain.
    const char* setup;   // before the measured action
    const char* action;  // grants the reputation measured
    int (*expected)(int r);
};

// Writes the whole script for one row. The cash is set high enough for the purchases, and the
// bonus is in place before any action. Reputation is printed once before and once after the
// action, each time after a short run that lets the last taps take effect.
std::string gainScript(const Gain& g, int r) {
    return "set key:isimyazildimi 1\nrun 6\nset GameManager._Para 100000000\n"
           "set PearlShopUi.reputationEarningPearlYuzde " +
           std::to_string(r) + "\n" + g.setup + "run 1\nprint GameManager._Reputation\n" +
           g.action + "run 1\nprint GameManager._Reputation\n";
}

TEST(PearlReaders, EveryReputationGainAddsItsShareOfTheBonus) {
    // The formulas use integer division, and each grant is cut down on its own. At 250 %, buying
    // an office gives 5 + 1250 / 100 = 17, and a level up gives 25 + 10 = 35. The hundredfold
    // upgrade makes two grants, (100 + 2) + (2 + 5) = 109: its 100 gains only r / 100, not 250.
    const Gain gains[] = {
        {"level up", "", "set GameManager._Exp 999999\n", [](int r) { return r * 10 / 100 + 10; }},
        {"office bought", "tap @BottomButtons.Officess\n", "tap @OfisKiralaUpgrade.SatinAl[1]\n",
         [](int r) { return 5 + 5 * r / 100; }},
        {"office upgraded", "tap @BottomButtons.Officess\ntap @OfisKiralaUpgrade.SatinAl[1]\n",
         "tap @OfisKiralaUpgrade.UpgradeYap[1]\n", [](int r) { return 1 + r / 100; }},
        {"office upgraded a hundred past its first milestone",
         "tap @BottomButtons.Officess\ntap @OfisKiralaUpgrade.SatinAl[1]\nrun 1\n"
         "tap @OfisKiralaUpgrade.UpgradeKatla[1]\ntap @OfisKiralaUpgrade.UpgradeKatla[1]\n"
         "tap @OfisKiralaUpgrade.UpgradeKatla[1]\n",
         "tap @OfisKiralaUpgrade.UpgradeYap[1]\n",
         [](int r) { return (100 + r / 100) + (2 + 2 * r / 100); }},
        {"idle item bought", "tap @BottomButtons.idleearners\n", "tap @idleitemShop.Satinal[1]\n",
         [](int r) { return r * 2 / 100 + 2; }},
        {"idle item upgraded", "tap @BottomButtons.idleearners\ntap @idleitemShop.Satinal[1]\n",
         "tap @idleitemShop.Upgradeit[1]\n", [](int r) { return r / 100 + 1; }},
        {"tap item bought", "tap @BottomButtons.clickerearners\n",
         "tap @ClickeritemShop.Satinal[1]\n", [](int r) { return r * 2 / 100 + 2; }},
        {"tap item upgraded",
         "tap @BottomButtons.clickerearners\ntap @ClickeritemShop.Satinal[1]\n",
         "tap @ClickeritemShop.Upgradeit[1]\n", [](int r) { return r / 100 + 1; }},
        {"hero bought", "tap @BottomButtons.RentHero\nrun 1\n", "tap @HeroRent.SatinAlThis[1]\n",
         [](int r) { return r * 2 / 100 + 2; }},
        {"hero collected",
         "tap @BottomButtons.RentHero\nrun 1\ntap @HeroRent.SatinAlThis[1]\ntap "
         "@BottomButtons.Sahne\n"
         "run 1\nset KahramanYaratmaEkrani.artici 900\nrun 2\n",
         "tap @GameManager.HeroAndGunCollect\n", [](int r) { return 50 + r * 50 / 100; }},
    };
    for (const Gain& g : gains) {
        // At 0 the formulas give the bare grant. At 250 a grant of 1 gains 2 rather than 2.5, so
        // the cut shows.
        for (int r : {0, 250}) {
            SCOPED_TRACE(std::string(g.name) + " at " + std::to_string(r) + " %");
            auto run = play(gainScript(g, r));
            ASSERT_EQ(run.rc, 0) << run.output;
            // Stops here if a print is missing, since both are read by index below.
            ASSERT_EQ(run.prints.size(), 2u) << run.output;
            EXPECT_EQ(std::stoll(run.prints[1]) - std::stoll(run.prints[0]), g.expected(r))
                << run.output;
        }
    }
}

// Cash earned by the same play with the bonus at 0 and at 50 %.
double cashGain(const std::string& bonus, int percent, const std::string& setup,
                const std::string& play_) {
    // The second print follows the play directly, with no extra run, so idle income outside the
    // play is kept out as far as possible. The parameter's trailing underscore keeps it from
    // hiding the function play.
    auto r =
        play("set key:isimyazildimi 1\nrun 6\nset " + bonus + " " + std::to_string(percent) + "\n" +
             setup + "run 1\nprint GameManager._Para\n" + play_ + "print GameManager._Para\n");
    // An ASSERT cannot be used in a function that returns a value. A run without both prints gives
    // 0 instead, which fails the caller's checks.
    EXPECT_EQ(r.rc, 0) << r.output;
    if (r.prints.size() != 2) return 0;
    return std::stod(r.prints[1]) - std::stod(r.prints[0]);
}

TEST(PearlReaders, IdleAndTapCashBonusesAddTheirPercent) {
    const double idle0 = cashGain("PearlShopUi.idleEarningPearlYuzde", 0,
                                  "set GameManager._SecondlyCash 100\n", "run 20\n");
    const double idle50 = cashGain("PearlShopUi.idleEarningPearlYuzde", 50,
                                   "set GameManager._SecondlyCash 100\n", "run 20\n");
    // Guards the division below.
    ASSERT_GT(idle0, 0);
    // Comparing two runs by ratio means the base income need not be known: 50 % more must give 1.5
    // times the cash. Idle income gets a tolerance of 0.02, while the same three taps must match
    // to within rounding.
    EXPECT_NEAR(idle50 / idle0, 1.5, 0.02);
    const std::string taps =
        "tap @GameManager.TouchScreen\ntap @GameManager.TouchScreen\ntap "
        "@GameManager.TouchScreen\n";
    const double tap0 = cashGain("PearlShopUi.clickEarningPearlYuzde", 0,
                                 "set GameManager.ClickerEarnings 40\n", taps);
    const double tap50 = cashGain("PearlShopUi.clickEarningPearlYuzde", 50,
                                  "set GameManager.ClickerEarnings 40\n", taps);
    ASSERT_GT(tap0, 0);
    EXPECT_NEAR(tap50 / tap0, 1.5, 1e-9);
}

TEST(PearlReaders, CombatBonusRaisesOfficePower) {
    // The first entry spells out the pair type so that the list can be deduced. 1000 stored power
    // with 30 % more shows as 1300.
    for (auto [percent, shown] : {std::pair{0, "1000"}, {30, "1300"}}) {
        // Power and bonus are both set before the office screen opens, so the label is built from
        // them.
        auto r = play(
            "set key:isimyazildimi 1\nrun 6\nset key:OfisTotalSaldiriGucuNum1 1000\n"
            "set PearlShopUi.combatEarningPearlYuzde " +
            std::to_string(percent) +
            "\ntap @BottomButtons.Officess\nrun 1\nprint text:OfisPower/Power/Deger\n");
        ASSERT_EQ(r.rc, 0) << r.output;
        EXPECT_EQ(r.last["text:OfisPower/Power/Deger"], shown) << percent;
    }
}

}  // namespace
}  // namespace qm
