// Taps, idle income, the item shops, blueprints and the offline payout, run on a real game
// host: components are placed in a scene of their own and the frames are stepped by hand.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameHost.h"
#include "heroes/MinionsManager.h"
#include "lab/ClickeritemShop.h"
#include "lab/ClickeritemsOpener.h"
#include "lab/GenelShoppingRules.h"
#include "lab/OfflineinvestEarnings.h"
#include "lab/SatinAlinanPaketler.h"
#include "lab/idleEarner.h"
#include "lab/idleitemShop.h"
#include "lab/idleitemsOpener.h"
#include "lab/itemSahneAyarlamasi.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "scenes/Build.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {
namespace {

// Gives each caller a new folder, so no save is carried from one test to another.
std::filesystem::path tempDir() {
    char tmpl[] = "/tmp/qm-lab-XXXXXX";
    return std::filesystem::path(mkdtemp(tmpl));
}

// Creates a host with its data and settings in one folder and its clock at a fixed time. Passing
// net as false gives a host without network, which the offline payout test needs.
std::unique_ptr<GameHost> makeHost(const std::filesystem::path& dir, bool net = true) {
    GameOptions o;
    o.dataDir = dir;
    o.configDir = dir;
    o.net = net;
    o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
    std::string error;
    auto h = GameHost::create(o, &error);
    // The function returns a value, so a fatal ASSERT cannot be used here. A failed creation is
    // reported with its message and returns null.
    EXPECT_TRUE(h) << error;
    return h;
}

// A game host in an empty scene of its own: the boot never runs, so nothing but what a
// test builds takes part.
class LabTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tempDir();
        host_ = makeHost(dir_);
        host_->simulatedClock()->set(*decodeDateTime("2026-01-01T12:00:00Z"));
        // The scene builder does nothing, so the scene starts empty and holds just what the test
        // adds.
        e().registerScene("LabTest", [](Engine&) {});
        e().loadSceneNow("LabTest");
        e().save().setInt("isimyazildimi", 1);
    }
    void TearDown() override {
        // The host goes first, so nothing is still using the folder when it is deleted.
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    Engine& e() { return host_->engine(); }
    // Row 0 of an idle list (a row's number is its place in the list).
    idleitemShop* firstIdleRow() {
        // The row number comes from the position among its siblings, so the row gets a list of its
        // own. It is number 0 there, and its save keys end in 0.
        GameObject* list = e().createObject("Rows");
        return e().createObject("Row0", list)->addComponent<idleitemShop>();
    }
    // Steps frames without moving the wall clock.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) e().step(dt);
    }
    // Builds a GameManager with the two objects a tap uses: the parent of the coins and the touch
    // point. Tests step one frame before the first tap.
    GameManager* lab() {
        Engine::BuildScope scope(e());
        GameObject* o = e().createObject("Lab");
        auto* gm = o->addComponent<GameManager>();
        gm->EffectsParent = e().createObject("Effects", o);
        gm->touchposition = e().createObject("TouchPoint", o);
        return gm;
    }

    std::filesystem::path dir_;
    // Declared after dir_, so it is also destroyed before it.
    std::unique_ptr<GameHost> host_;
};

// The two percentages are added first and the multipliers follow: 10 with 20 % and 30 % is 15,
// times 10 is 150, and doubled it is 300. Multiplying the percentages one after the other would
// give 15.6 in place of 15.
TEST_F(LabTest, TapPaysTheBaseWithAddedPercentagesTimesTheMultipliers) {
    struct Case {
        double earnings;
        int pearl, shop, tenfold, doubler;
        double paid;
    } cases[] = {
        {0, 50, 50, 10, 1, 0},  // a new game: nothing until the first tap item
        {10, 20, 30, 1, 1, 30},   {10, 0, 0, 10, 0, 100},
        {10, 20, 30, 10, 1, 300}, {4, 25, 0, 1, 0, 5},
    };
    GameManager* gm = lab();
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earnings);
        GameManager::ClickerEarnings = c.earnings;
        PearlShopUi::clickEarningPearlYuzde = c.pearl;
        GameManager::ClickShopKazancYuzdesi = c.shop;
        // This value is the factor itself, 1 or 10, while the doubler on the next line is a
        // switch, 0 or 1.
        RewardBonuses::Click10xBonus = c.tenfold;
        PowerUpTimers::doubleclickerusing = c.doubler;
        GameManager::_Para = 1000;
        // Counted just before the tap, so a coin shows up as a rise in the number of objects.
        const size_t before = e().objectCount();
        gm->TouchScreen();
        EXPECT_DOUBLE_EQ(GameManager::_Para, 1000 + c.paid);
        // Only a paying tap shows a coin.
        EXPECT_EQ(e().objectCount() > before, c.paid > 0);
    }
}

// A burst of taps pays one amount again and again, but every coin must show what its own
// tap paid, also after the amount changed and changed back.
TEST_F(LabTest, EachCoinShowsTheAmountItsTapPaid) {
    // The same amount comes back after others on purpose: a text kept from an earlier tap would
    // show up as a wrong coin. Amounts are rounded to whole dollars, 1234.5 to $1,235, and
    // shortened in the millions.
    struct Case {
        double earnings;
        int doubler;
        const char* shown;
    } cases[] = {
        {5, 0, "$5"},          {5, 0, "$5"},           {5, 1, "$10"},        {5, 0, "$5"},
        {1234.5, 0, "$1,235"}, {2500000, 0, "$2.5 M"}, {2500000, 1, "$5 M"}, {5, 0, "$5"},
    };
    GameManager* gm = lab();
    frames(1);
    // With the percentages at 0 and the factor at 1, the paid amount depends on the earnings and
    // the doubler alone.
    PearlShopUi::clickEarningPearlYuzde = 0;
    GameManager::ClickShopKazancYuzdesi = 0;
    RewardBonuses::Click10xBonus = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GameManager::ClickerEarnings = c.earnings;
        PowerUpTimers::doubleclickerusing = c.doubler;
        const size_t coins = gm->EffectsParent->childCount();
        gm->TouchScreen();
        ASSERT_EQ(gm->EffectsParent->childCount(), coins + 1);
        // A new coin is appended last, so its index equals the number of coins before the tap. Its
        // first child carries the amount.
        GameObject* fx = gm->EffectsParent->child(coins);
        auto* amount = fx->child(0) ? fx->child(0)->getComponent<Text>() : nullptr;
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->text, c.shown);
    }
}

TEST_F(LabTest, TapExperienceDoublesWithTheLevelPowerUp) {
    GameManager* gm = lab();
    frames(1);
    GameManager::ClickerEarnings = 1;
    GameManager::_ClickExp = 3;
    PowerUpTimers::doublelevelusing = 1;
    GameManager::_Exp = 0;
    gm->TouchScreen();
    // The 3 points of one tap are doubled by the power-up.
    EXPECT_EQ(GameManager::_Exp, 6);
}

// The cap limits the counter and not the pay: 25 taps at 2 give 50 cash, and at 5 points they give
// 125 experience. Two frames between taps are far below the 0.7 s hold, so the counter does not
// fall meanwhile.
TEST_F(LabTest, TwentyFiveQuickTapsCapTheCounterAt18AndAllPay) {
    GameManager* gm = lab();
    frames(1);
    GameManager::ClickerEarnings = 2;
    GameManager::_ClickExp = 5;
    GameManager::_Para = 0;
    GameManager::_Exp = 0;
    for (int i = 0; i < 25; ++i) {
        gm->TouchScreen();
        frames(2);
    }
    EXPECT_EQ(GameManager::_ClickCount, 18);
    EXPECT_DOUBLE_EQ(GameManager::_Para, 50);
    EXPECT_EQ(GameManager::_Exp, 125);
}

// The cash still arrives, but no object is added and the tap animation flag stays off.
TEST_F(LabTest, WhileAHeroIsCreatedTapsPayButShowNoCoinNorAnimation) {
    GameManager* gm = lab();
    frames(1);
    GameManager::ClickerEarnings = 3;
    GameManager::KahramanYaratiliyor = true;
    GameManager::_Para = 0;
    const size_t before = e().objectCount();
    gm->TouchScreen();
    EXPECT_DOUBLE_EQ(GameManager::_Para, 3);
    EXPECT_EQ(e().objectCount(), before);
    EXPECT_FALSE(gm->idleClick);
}

// After the last tap the counter holds for 0.7 s, then falls one step per frame but at
// most one per 0.02 s.
TEST_F(LabTest, CounterDecaysAfterSevenTenthsAtMostOneStepPerFrameAndPer20ms) {
    // At 30 fps a frame lasts 33 ms, longer than the 20 ms step, so 18 steps take 18 frames. At 60
    // fps a frame lasts 16.7 ms, so each step needs two frames and the fall takes 36.
    for (auto [fps, decayFrames] : {std::pair{30, 18}, std::pair{60, 36}}) {
        SCOPED_TRACE(fps);
        GameManager* gm = lab();
        frames(1);
        GameManager::ClickerEarnings = 1;
        for (int i = 0; i < 18; ++i) gm->TouchScreen();
        ASSERT_EQ(GameManager::_ClickCount, 18);
        const float dt = 1.0f / static_cast<float>(fps);
        int frame = 0, firstDecayFrame = -1;
        // The limit of 400 frames ends the loop if the counter should ever stop falling.
        while (GameManager::_ClickCount > 0 && frame < 400) {
            frames(1, dt);
            ++frame;
            // ClickDusmeDeger holds the time since the last tap. Up to 0.7 s the counter may not
            // move at all.
            if (gm->ClickDusmeDeger <= 0.7f) {
                EXPECT_EQ(GameManager::_ClickCount, 18) << "frame " << frame;
            } else if (firstDecayFrame < 0) {
                firstDecayFrame = frame;
            }
        }
        // Both the first frame of the fall and the one that reaches zero are counted, hence the
        // plus one.
        EXPECT_EQ(frame - firstDecayFrame + 1, decayFrames);
        EXPECT_FALSE(gm->idleClick);
        // The old manager has to be gone before the next frame rate is tried, or two of them would
        // lower the same static counter.
        e().destroy(&gm->gameObject());
        frames(1);
    }
}

// Income of 60 from items and 40 from heroes makes 100 per second, paid as 10 per tick. A frame of
// 0.25 s is longer than the 0.1 s tick, yet it pays one tick and does not catch up.
TEST_F(LabTest, IdleIncomeOf100PaysExactly10PerTickAtAnyFrameRate) {
    for (float dt : {1.0f / 60, 1.0f / 30, 0.25f}) {
        SCOPED_TRACE(dt);
        GameObject* o = e().createObject("Earner");
        o->addComponent<idleEarner>();
        GameManager::_SecondlyCash = 60;
        GameManager::_SecondlyHeroCash = 40;
        GameManager::_Para = 0;
        int ticks = 0;
        for (int i = 0; i < 60; ++i) {
            const double before = GameManager::_Para;
            frames(1, dt);
            const double gain = GameManager::_Para - before;
            // Frames between ticks pay nothing and are skipped. The count of ticks below makes
            // sure that some did pay.
            if (gain != 0) {
                EXPECT_DOUBLE_EQ(gain, 10);
                ++ticks;
            }
        }
        EXPECT_GT(ticks, 0);
        EXPECT_DOUBLE_EQ(idleEarner::idlecalculate, 100);
        e().destroy(o);
        frames(1);
    }
}

TEST_F(LabTest, IdleBonusesAddPercentagesAndMultiply) {
    GameManager::_SecondlyCash = 100;
    PearlShopUi::idleEarningPearlYuzde = 20;
    idleEarner::idleShopKazancYuzdesi = 30;
    RewardBonuses::idle10xBonus = 10;
    PowerUpTimers::doubleidleusing = 1;
    e().createObject("Earner")->addComponent<idleEarner>();
    GameManager::_Para = 0;
    // Seven frames at 60 fps are 0.117 s, past the first tick and well before the second. The tick
    // pays (100 + 20 + 30) times 10 times 2, a tenth of it: 300.
    frames(7);  // the first frame past 0.1 s ticks once
    EXPECT_DOUBLE_EQ(GameManager::_Para, (100 + 20 + 30) * 10 * 2 / 10.0);
}

TEST_F(LabTest, CashIsSavedEvery30Seconds) {
    e().save().setString("YeniPara", "15000");
    e().createObject("Earner")->addComponent<idleEarner>();
    GameManager::_Para = 15000;
    GameManager::_SecondlyCash = 10;
    // After 29 s the save must still hold the old 15000 although the cash in memory has grown. Two
    // more seconds cross the 30 s mark once.
    frames(29 * 60);
    EXPECT_DOUBLE_EQ(loadDouble(e().save(), "YeniPara"), 15000);
    frames(2 * 60);
    const double saved = loadDouble(e().save(), "YeniPara");
    EXPECT_GT(saved, 15000);
    EXPECT_LT(saved, GameManager::_Para);  // the last second's income waits for the next save
}

// Rows are created when first shown; their prices follow the price paid for the item
// bought before them.
TEST_F(LabTest, RowPricesFollowTheLastPricePaid) {
    // Row 0 is a plain placeholder that gives the tested row index 1. The row is switched off
    // before its component is added, so enabling it later is what reads the last price paid.
    GameObject* list = e().createObject("Rows");
    e().createObject("Row0", list)->setActive(false);
    GameObject* idleRow = e().createObject("Row1", list);
    idleRow->setActive(false);
    auto* idle = idleRow->addComponent<idleitemShop>();
    // The price has to be set before the row is enabled: with 300 as the last price the new row
    // costs 1500.
    GameManager::idleKayitliSonPara = 300;
    idleRow->setActive(true);
    EXPECT_DOUBLE_EQ(idle->starterFiyat, 1500);
    EXPECT_DOUBLE_EQ(idle->starterCoins, 1.8);
    EXPECT_EQ(idle->starterYaraticilik, 6);

    GameObject* tapList = e().createObject("TapRows");
    e().createObject("Row0", tapList)->setActive(false);
    GameObject* tapRow = e().createObject("Row1", tapList);
    tapRow->setActive(false);
    auto* tap = tapRow->addComponent<ClickeritemShop>();
    // The tap list has its own last price, separate from the idle list: 600 leads to 1800 here.
    GameManager::clickerKayitliSonPara = 600;
    tapRow->setActive(true);
    EXPECT_DOUBLE_EQ(tap->starterFiyat, 1800);
    EXPECT_DOUBLE_EQ(tap->starterCoins, 1.625);
    EXPECT_EQ(tap->starterExp, 14);
}

// Follows one item from purchase to upgrade. Buying costs 1000 and sets the upgrade price to 1001;
// the upgrade then makes the income 4, twice the 2 coins of one level.
TEST_F(LabTest, IdleItemUpgradeCostsGrowFromThePurchasePrice) {
    auto* shop = firstIdleRow();
    shop->starterFiyat = 1000;
    shop->starterCoins = 2;
    shop->starterYaraticilik = 5;
    frames(1);
    GameManager::_Para = 10000;
    shop->Satinal();
    EXPECT_DOUBLE_EQ(GameManager::_Para, 9000);
    EXPECT_DOUBLE_EQ(shop->CashUpgrade, 1001);
    EXPECT_EQ(Player::GenelYaraticilik, 5);  // the editor value once, then 3 per step
    EXPECT_EQ(GameManager::idleShopNum, 1);
    EXPECT_EQ(GameManager::_Reputation, 2);
    shop->Upgradeit();
    // The next price starts from the one just paid: 1001 times 2 / 250 is 8.008, and adding 2000
    // gives 2008.008.
    EXPECT_DOUBLE_EQ(shop->CashUpgrade, 1001.0 * 2 / 250 + 2000);  // 2008.008
    EXPECT_EQ(Player::GenelYaraticilik, 8);
    EXPECT_DOUBLE_EQ(GameManager::_SecondlyCash, 4);
    // Each step is stored whole at once, so a periodic cash save during a hold can never
    // hold the payment without the level: cash, level and price together.
    EXPECT_EQ(e().save().getInt("UpgradeKacidleitem0"), 2);
    EXPECT_DOUBLE_EQ(loadDouble(e().save(), "YeniPara"), 10000 - 1000 - 1001);
    EXPECT_DOUBLE_EQ(loadDouble(e().save(), "CashUpgradeidleitem0"), 1001.0 * 2 / 250 + 2000);
    // Letting the button go must neither add a step nor charge again, so level and cash are
    // compared with the same values as before.
    shop->OnPointerUp();
    frames(1);
    EXPECT_EQ(e().save().getInt("UpgradeKacidleitem0"), 2);
    EXPECT_DOUBLE_EQ(loadDouble(e().save(), "YeniPara"), 10000 - 1000 - 1001);
    // Short of cash: nothing happens.
    GameManager::_Para = 2008;
    // The 2008 in hand is just under the price of 2008.008, so the upgrade is refused and the
    // level stays at 2.
    shop->Upgradeit();
    EXPECT_EQ(shop->UpgradeKac, 2);
}

TEST_F(LabTest, HoldingUpgradeRepeatsOnlyOnceTheTutorialIsDone) {
    for (int guide : {0, 1}) {
        SCOPED_TRACE(guide);
        // With the tutorial unfinished the hold must do nothing, and the level stays at 1. With it
        // done, two repeats bring the level to 3.
        Player::GuideDone = guide;
        auto* shop = firstIdleRow();
        GameObject* row = shop->gameObject().parent();
        shop->starterFiyat = 10;
        frames(1);
        shop->UpgradeKac = 1;
        // The row is put straight into the bought state at level 1, and the price of 1 with plenty
        // of cash keeps money from stopping the repeats.
        shop->satinalindi = true;
        shop->CashUpgrade = 1;
        GameManager::_Para = 1e9;
        shop->OnPointerDown();
        // 0.48 s: the first repeat once 0.2 s have passed, the next one 0.1 s later.
        frames(16, 0.03f);
        EXPECT_EQ(shop->UpgradeKac, guide ? 3 : 1);
        // Destroying the list removes the row with it, so the next pass starts with a new row 0.
        e().destroy(row);
        frames(1);
    }
}

TEST_F(LabTest, OpenerRevealsTheNextRowAndSizesTheFullList) {
    Player::GuideDone = 1;
    GameObject* list = e().createObject("Rows");
    // All rows start hidden, so any row that is visible later was opened by the opener.
    for (int i = 0; i < 3; ++i) e().createObject("Row" + std::to_string(i), list)->setActive(false);
    auto* opener = e().createObject("Opener")->addComponent<idleitemsOpener>();
    opener->_rect = list;
    GameManager::idleShopNum = 1;
    // The opening step is started on every frame until the row shows; let them all end.
    frames(40);
    EXPECT_TRUE(list->child(0)->activeSelf());
    EXPECT_TRUE(list->child(1)->activeSelf());
    EXPECT_FALSE(list->child(2)->activeSelf());
    // One bought item shows its own row and the next one. The height is 1 times 128.5 plus 140, so
    // 268.5.
    EXPECT_FLOAT_EQ(list->rect().sizeDelta.y, 1 * 128.5f + 140);
    GameManager::idleShopNum = 3;
    frames(2);
    // With all three items bought no further row is waiting, and the extra space drops from 140 to
    // 50: 435.5 in all.
    EXPECT_FLOAT_EQ(list->rect().sizeDelta.y, 3 * 128.5f + 50);
}

TEST(LabTexts, TotalsAndHeaderTexts) {
    EXPECT_EQ(ClickeritemsOpener::expText(2000000), "Exp per tap : 2.000 M");
    // Below a million the number has no unit, and the dot separates the thousands: 1234 is shown
    // as 1.234.
    EXPECT_EQ(ClickeritemsOpener::expText(1234), "Exp per tap : 1.234");
    EXPECT_EQ(ClickeritemsOpener::expText(3000000000000LL + 1), "Exp per tap : 3.000 T");
    EXPECT_EQ(idleitemsOpener::craftText(1500000), "Craft Power : 1.500 M");
    EXPECT_EQ(idleitemsOpener::craftText(2000000000), "Craft Power : 2.000 B");
    // Digits are cut and not rounded: 123456789 gives 123.4 and not 123.5, and in the same way
    // 4567890123 gives 4.56.
    EXPECT_EQ(GenelShoppingRules::cashText(123456789), "123.4 M");
    EXPECT_EQ(GenelShoppingRules::cashText(999999), "999999");
    EXPECT_EQ(GenelShoppingRules::cashText(4567890123.0), "4.56 B");
    // Up to 2^64 the whole part is grouped; beyond it the grouping fails to empty text,
    // never an exponent form cut to four characters.
    EXPECT_EQ(GenelShoppingRules::cashText(1.84e19), "18.4 T");
    EXPECT_EQ(GenelShoppingRules::cashText(1e21), " T");
    EXPECT_EQ(GenelShoppingRules::cashText(1e300), " T");
}

// A blueprint card with its child layout: title, subtitle, buy button with its price,
// bonus, icon, bought mark.
SatinAlinanPaketler* card(Engine& e, GameObject* list, int no) {
    // The card number is its place in the list, so spacers fill the places before it. The list
    // must not already hold more than that many children. The child objects are made in the order
    // the component expects to find them.
    Engine::BuildScope scope(e);
    while (static_cast<int>(list->childCount()) < no) e.createObject("Spacer", list);
    GameObject* c = e.createObject("Card" + std::to_string(no), list);
    auto* p = c->addComponent<SatinAlinanPaketler>();
    for (const char* n : {"Title", "Subtitle"}) e.createObject(n, c)->addComponent<Text>();
    GameObject* buy = e.createObject("BuyButton", c);
    buy->addComponent<Button>();
    // The price sits under the button and not directly under the card, unlike the other texts.
    e.createObject("Price", buy)->addComponent<Text>();
    e.createObject("Bonus", c)->addComponent<Text>();
    e.createObject("Icon", c);
    e.createObject("Bought", c);
    return p;
}

TEST_F(LabTest, IdleBlueprintCardChargesAppliesItsBonusAndStaysBought) {
    GameObject* list = e().createObject("Cards");
    auto* p = card(e(), list, 1);
    // Price, bonus kind and amount are set before the first frame; the bonus text is built from
    // them.
    p->Fiyat = 20000;
    p->idlecashBool = true;
    p->idleCashYuzdeDeger = 5;
    frames(1);
    EXPECT_EQ(p->_birimtext->text, "+5% Idle Earnings");
    GameManager::_Para = 25000;
    p->SatinAlButton();
    p->SatinAlButton();  // bought already: refused
    // Just one payment may be taken: 25000 - 20000 leaves 5000 after both calls.
    EXPECT_DOUBLE_EQ(GameManager::_Para, 5000);
    EXPECT_EQ(idleEarner::idleShopKazancYuzdesi, 5);
    EXPECT_EQ(itemSahneAyarlamasi::FanusFare, 1);
    EXPECT_EQ(e().save().getInt("AlinanEsyaNo1"), 1);
    EXPECT_EQ(e().save().getInt("Shopitem1"), 1);
    EXPECT_TRUE(p->_PurhasedApps->activeSelf());
    // The second call was refused, so the last sound heard is the one for a problem.
    EXPECT_EQ(host_->recorder()->lastClip(), p->_problem.name);
}

// The card costs 100 crystals and 2 of each of three gems. One missing gem is enough for a
// refusal, and a refusal must take nothing from the other balances.
TEST_F(LabTest, MinionCardNeedsEveryBalance) {
    GameObject* list = e().createObject("Cards");
    auto* p = card(e(), list, 20);
    p->minionSayiBool = true;
    p->cristalFiyat = 100;
    p->yesilDiamondFiyat = p->maviDiamondFiyat = p->morDiamondFiyat = 2;
    // Enabled again with its prices set: the card reads them when enabled.
    p->gameObject().setActive(false);
    p->gameObject().setActive(true);
    frames(1);
    // The card was enabled twice, so a second listener would be here if enabling added one each
    // time, and one click would then buy twice.
    EXPECT_EQ(p->Satinal->listeners().size(), 1u);
    EXPECT_EQ(p->_fiyattext->text, "CREATE ONE");
    GameManager::_Crystal = 150;
    Player::yesilOz = Player::maviOz = 2;
    Player::morOz = 1;
    frames(1);
    EXPECT_FALSE(p->Satinal->interactable);
    // The method is called directly although the button is off, to show that it checks the
    // balances itself.
    p->SatinAlButton();
    EXPECT_EQ(host_->recorder()->lastClip(), p->_problem.name);
    EXPECT_EQ(MinionsManager::MinionsSayisi, 0);
    EXPECT_EQ(GameManager::_Crystal, 150);
    Player::morOz = 2;
    // No frame has passed since the missing gem was added, so the purchase must read the current
    // balances and not the state the button had.
    p->SatinAlButton();
    EXPECT_EQ(host_->recorder()->lastClip(), p->_harcama.name);
    EXPECT_EQ(MinionsManager::MinionsSayisi, 1);
    EXPECT_EQ(GameManager::_Crystal, 50);
    // The payment takes 100 of 150 crystals and both gems, leaving 50 and 0.
    EXPECT_EQ(Player::morOz, 0);
    EXPECT_EQ(e().save().getInt("TotalMinions"), 1);
    EXPECT_EQ(e().save().getInt("AlinanEsyaNo20"), 1);
}

// The payout panel with the child layout the payout looks up.
OfflineinvestEarnings* payoutPanel(Engine& e, Button** twice) {
    // Hands back the payout component, and its doubling button through twice. The names and the
    // nesting of the children matter, as the payout finds its text and button through them. The
    // panel starts hidden, so a visible one means a payout was offered.
    Engine::BuildScope scope(e);
    GameObject* root = e.createObject("Offline");
    GameObject* area = e.createObject("CollectArea", root);
    e.createObject("Dim", area);
    GameObject* win = e.createObject("Window", area);
    e.createObject("Title", win);
    GameObject* box = e.createObject("AmountBox", win);
    e.createObject("Amount", box)->addComponent<Text>();
    e.createObject("CollectButton", win)->addComponent<Button>();
    *twice = e.createObject("Collect2xButton", win)->addComponent<Button>();
    auto* off = root->addComponent<OfflineinvestEarnings>();
    off->_collectarea = area;
    (*twice)->bind("OfflineinvestEarnings.Collectit2x", [off] { off->Collectit2x(); });
    area->setActive(false);
    return off;
}

// Income of 50 gives 5 per second away. At 120 s or less nothing is offered, 121 s gives 605, and
// 36000 s is cut to 21600 s, giving 108000. A saved time in the future counts as no time away.
TEST_F(LabTest, OfflinePayoutIsATenthOfIdleIncomePerSecondAwayForAtMostSixHours) {
    struct Case {
        double away;
        double offered;
    } cases[] = {{100, 0}, {120, 0}, {121, 605}, {36000, 108000}, {-500, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // Both flags are static and outlive the panel, so each case has to clear them or it would
        // see the payout as already done.
        OfflineinvestEarnings::acildi = false;
        OfflineinvestEarnings::collectedCash2 = false;
        storeDouble(e().save(), "SecondlyCash", 50);
        const SysTime now = e().clock().utcNow();
        e().save().setString(
            "timesaved",
            encodeDateTimeUtc(now - std::chrono::seconds(static_cast<long long>(c.away))));
        Button* twice = nullptr;
        OfflineinvestEarnings* off = payoutPanel(e(), &twice);
        // One second of frames gives the panel time to make its check.
        frames(60);
        // The counted seconds are a float, so the amount is as exact as a float.
        EXPECT_NEAR(off->ToplamKazanc, c.offered, c.offered * 1e-6);
        // The panel opens only for an amount of at least 1.
        EXPECT_EQ(off->_collectarea->activeSelf(), c.offered >= 1);
        if (c.offered > 0) {
            EXPECT_EQ(off->_parasi->text.substr(0, 1), "$");
            // The check stores the time it paid for.
            EXPECT_EQ(e().save().getString("timesaved"), encodeDateTimeUtc(now));
        }
        e().destroy(&off->gameObject());
        frames(1);
    }
}

TEST_F(LabTest, CollectPaysOnceAndCollectTwiceWithoutAVideoPaysNothing) {
    // The first pass collects directly; the second tries the doubled collection twice before it.
    // Both must end with the same single payment of 605.
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        OfflineinvestEarnings::acildi = false;
        OfflineinvestEarnings::collectedCash2 = false;
        storeDouble(e().save(), "SecondlyCash", 50);
        e().save().setString("timesaved",
                             encodeDateTimeUtc(e().clock().utcNow() - std::chrono::seconds(121)));
        Button* twice = nullptr;
        OfflineinvestEarnings* off = payoutPanel(e(), &twice);
        frames(60);
        // Cash is set after the panel has appeared, so that only the collection can change it from
        // here.
        GameManager::_Para = 1000;
        if (doubled) {
            // No video to watch here: the doubled collection pays nothing and the panel
            // stays for the plain one.
            off->Collectit2x();
            off->Collectit2x();
            EXPECT_NEAR(GameManager::_Para, 1000, 1e-9);
            EXPECT_TRUE(off->_collectarea->activeSelf());
            // The failed doubling must leave this flag clear, otherwise the plain collection below
            // would be refused.
            EXPECT_FALSE(OfflineinvestEarnings::collectedCash2);
        }
        off->_Collectbtn->click();
        EXPECT_NEAR(GameManager::_Para, 1000 + 605, 1e-3);
        EXPECT_FALSE(off->_collectarea->activeSelf());
        EXPECT_TRUE(OfflineinvestEarnings::collectedCash2);
        e().destroy(&off->gameObject());
        frames(1);
    }
}

TEST(LabOffline, NoPayoutWithoutNetwork) {
    auto dir = tempDir();
    {
        // The host is created without network. Ten hours away would otherwise pay the full six
        // hours.
        auto host = makeHost(dir, false);
        Engine& e = host->engine();
        e.registerScene("LabTest", [](Engine&) {});
        e.loadSceneNow("LabTest");
        storeDouble(e.save(), "SecondlyCash", 50);
        e.save().setString("timesaved",
                           encodeDateTimeUtc(e.clock().utcNow() - std::chrono::hours(10)));
        Button* twice = nullptr;
        OfflineinvestEarnings* off = payoutPanel(e, &twice);
        for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
        EXPECT_FALSE(OfflineinvestEarnings::acildi);
        EXPECT_DOUBLE_EQ(off->ToplamKazanc, 0);
        EXPECT_FALSE(off->_collectarea->activeSelf());
    }
    std::filesystem::remove_all(dir);
}

// Boots a named player into the main scene.
void bootToLab(GameHost& h) {
    // The name mark has to be saved before the first frame, because the start of the game reads
    // it. Seven seconds of frames then bring the game into the main scene.
    h.save().setInt("isimyazildimi", 1);
    for (int i = 0; i < 60 * 7; ++i) h.frame(1.0f / 60);
    ASSERT_EQ(h.engine().activeScene(), "Sahne");
}

// Each block has its own host on the same folder. The first one is gone before the second starts,
// so the purchase has to come back from the save.
TEST(LabRestart, BlueprintPurchaseSurvivesARestartAndShowsItsDecoration) {
    auto dir = tempDir();
    {
        auto host = makeHost(dir);
        bootToLab(*host);
        host->engine().findPath("SahneCanvas/BlueprintShop")->setActive(true);
        host->frame(1.0f / 60);
        GameObject* card19 = host->engine().findPath("CardList/Card19");
        ASSERT_TRUE(card19);
        // Twice the price covers the purchase, and the frame after it lets the button see the cash
        // and become usable.
        GameManager::_Para = 2 * card19->getComponent<SatinAlinanPaketler>()->Fiyat;
        host->frame(1.0f / 60);
        auto* buy = card19->getComponent<SatinAlinanPaketler>()->Satinal;
        ASSERT_TRUE(buy->interactable);
        buy->click();
        EXPECT_EQ(itemSahneAyarlamasi::tablo4, 1);
        host->frame(1.0f / 60);
        // The purchase sets the value at once, but the decoration object needs a frame to appear.
        EXPECT_TRUE(host->engine().findPath("Decorations/tablo4")->activeSelf());
    }
    {
        auto host = makeHost(dir);
        bootToLab(*host);
        EXPECT_EQ(itemSahneAyarlamasi::tablo4, 1);
        EXPECT_TRUE(host->engine().findPath("Decorations/tablo4")->activeSelf());
        // A neighbouring decoration that was not bought must stay hidden, so the restart may not
        // simply show them all.
        EXPECT_FALSE(host->engine().findPath("Decorations/tablo3")->activeSelf());
        GameObject* card19 = host->engine().findPath("CardList/Card19");
        auto* p = card19->getComponent<SatinAlinanPaketler>();
        // With enough cash in hand, a button that is off at the end can only mean that the card
        // knows it is bought.
        GameManager::_Para = 2 * p->Fiyat;
        host->frame(1.0f / 60);
        // The shop has not been opened yet; its cards learn they are bought when shown.
        host->engine().findPath("SahneCanvas/BlueprintShop")->setActive(true);
        host->frame(1.0f / 60);
        EXPECT_TRUE(p->alindi);
        EXPECT_FALSE(p->Satinal->interactable);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm
