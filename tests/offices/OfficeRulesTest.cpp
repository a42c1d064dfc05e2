// Office prices, earnings, milestones, the cycle clock with a full bank, staffing and
// the row width, on the real office screen.
#include <cmath>

#include "OfficeFixture.h"
#include "offices/OfisBank.h"
#include "offices/OfisRectTransform.h"
#include "offices/OfisStatics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm::testoffice {
namespace {

class OfficeRules : public OfficeFixture {
protected:
    // Buys office n with exactly its price in cash; the office screen must be open already. Cash
    // is overwritten, so tests that go on to upgrade set their own amount afterwards. A missing
    // office is reported and returned as null, since a fatal assertion cannot be used in a
    // function with a result; callers assert on the pointer.
    OfisKiralaUpgrade* buy(int n) {
        OfisKiralaUpgrade* of = office(n);
        EXPECT_NE(of, nullptr);
        if (!of) return nullptr;
        GameManager::_Para = of->satisfiyati;
        of->SatinAl();
        EXPECT_TRUE(of->alinmis);
        run(1.5);
        return of;
    }
};

// For k = 1 and m = 10 the step numbers 1 to 10 add up to 55, giving 10 S + 2.2 S = 12.2 S. For k
// = 100 and m = 100 the steps 100 to 199 add up to 14950, giving 698 S, or 488.6 S after 30 % off.
TEST_F(OfficeRules, UpgradePriceFollowsCountMultiplierIndexAndDiscount) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    const double S = of->satisfiyati;
    struct Case {
        int k, m, discount;
        double expected;
    };
    // Step j costs S + S*j*s/25 less the discount; office 1 adds 4 % of S per upgrade.
    const Case cases[] = {
        {1, 1, 0, S * 1.04},
        {1, 10, 0, 10 * S + S * 0.04 * 55},
        {1, 1, 20, S * 1.04 * 0.8},
        {100, 100, 30, (100 * S + S * 0.04 * (100 + 199) * 50) * 0.7},
    };
    // Every input of the price is set anew for each case, so no case depends on the one before.
    // The tolerance is relative because the sums are large and may be rounded in a different
    // order.
    for (const Case& c : cases) {
        of->upgradekac = c.k;
        of->upgx = c.m;
        of->OfisYardimcimDiscountYuzdesi = c.discount;
        of->UpgradeCashController();
        EXPECT_NEAR(of->upgradeCash, c.expected, c.expected * 1e-12)
            << "k " << c.k << " m " << c.m << " d " << c.discount;
    }
    // A higher office index climbs faster: office 20 adds 80 % of its price per step.
    OfisKiralaUpgrade* last = office(20);
    // This office has not been bought; the price calculation works from its fields alone.
    ASSERT_NE(last, nullptr);
    last->upgradekac = 1;
    last->upgx = 1;
    last->UpgradeCashController();
    EXPECT_DOUBLE_EQ(last->upgradeCash, last->satisfiyati * 1.8);
}

TEST_F(OfficeRules, UpgradeEarningsAndTheFirstMilestone) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    const double I = of->ilkkazandirdigipara;
    GameManager::_Para = 1e12;
    of->upgx = 1;
    of->oldupgradeCash = 1;
    of->UpgradeCashController();
    of->UpgradeYap();
    EXPECT_DOUBLE_EQ(of->sonkazandirdigipara, 1.45 * I);

    // One 10x action from k = 1 applies the rule once, with k = 11.
    of->upgradekac = 1;
    of->sonkazandirdigipara = of->sonkazandirdigiekleme = I;
    of->upgx = 10;
    of->UpgradeYap();
    EXPECT_EQ(of->upgradekac, 11);
    EXPECT_DOUBLE_EQ(of->sonkazandirdigipara, 2.575 * I);

    // 99 -> 100 is no milestone; 100 -> 101 is.
    of->upgx = 1;
    // The milestone counts as reached only when the count goes past 100. Passing it raises the
    // tier, moves the next milestone to 200 and cuts the cycle by 5 %, from 4 s to 3.8 s, which
    // the slider's maximum must follow.
    of->upgradekac = 99;
    of->UpgradeYap();
    EXPECT_EQ(of->tipnumarasi, 1);
    EXPECT_FALSE(of->_star1->activeSelf());
    EXPECT_FLOAT_EQ(of->FinalKazancTimer, 4.0f);
    of->UpgradeYap();
    EXPECT_EQ(of->upgradekac, 101);
    EXPECT_EQ(of->tipnumarasi, 2);
    EXPECT_EQ(of->milestone, 200);
    EXPECT_TRUE(of->_star1->activeSelf());
    EXPECT_FALSE(of->_star2->activeSelf());
    EXPECT_FLOAT_EQ(of->FinalKazancTimer, 3.8f);
    EXPECT_FLOAT_EQ(of->_cashaktifSlider->maxValue(), 3.8f);
    EXPECT_TRUE(of->_MilestoneEffect->activeSelf());
}

TEST_F(OfficeRules, CyclesAtOneSecondEndAtMaxSpeed) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    GameManager::_Para = 1e15;
    // One milestone cuts 1.04 s by 5 % to 0.988 s. That is under one second, so the label changes
    // from a time to "Max speed".
    of->NowKazanTimer = of->FinalKazancTimer = 1.04f;
    of->upgx = 1;
    of->oldupgradeCash = 1;
    of->upgradekac = 100;
    of->milestone = 100;
    of->UpgradeYap();
    EXPECT_NEAR(of->FinalKazancTimer, 0.988f, 1e-6);
    EXPECT_EQ(of->_second->text, "Max speed");
    // Puts the count on the new milestone so that a single step passes it again. Now the cycle is
    // already under one second: the final time stays at 0.988 s instead of shrinking to about
    // 0.939 s, and the current one becomes 0.9 s.
    of->upgradekac = of->milestone;
    of->UpgradeYap();
    EXPECT_FLOAT_EQ(of->NowKazanTimer, 0.9f);
    EXPECT_NEAR(of->FinalKazancTimer, 0.988f, 1e-6);
    EXPECT_EQ(of->_second->text, "Max speed");
}

TEST_F(OfficeRules, HoldingTheUpgradeButtonRepeatsUntilCashRunsOut) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    GameManager::_Para = 1e9;
    // Gives the button a few frames to react to the new cash before it is pressed.
    run(0.1);
    auto* trigger = of->_UpgBut->gameObject().getComponent<PointerTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->down();
    run(1.0);
    // First repeat after 0.25 + 0.15 s, then every 0.15 s: about five in one second.
    EXPECT_GE(of->upgradekac - 1, 4);
    // The repeats fall at about 0.4, 0.55, 0.7, 0.85 and 1.0 s. The fifth sits on the edge of the
    // time span, so four and five are both accepted. The count starts at 1, hence the subtraction.
    EXPECT_LE(of->upgradekac - 1, 5);
    // Too little cash: the repeats stop and the button turns off.
    GameManager::_Para = 0;
    const int k = of->upgradekac;
    run(0.5);
    EXPECT_EQ(of->upgradekac, k);
    EXPECT_FALSE(of->_UpgBut->interactable);
    // The stored count and earnings are compared only after the release and a few more frames, and
    // must match what the office holds in memory.
    trigger->up();
    run(0.1);
    EXPECT_EQ(save().getInt("OfisUpgradeKacNum1"), k);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "OfisKazanclariNum1"), of->sonkazandirdigipara);
}

// The hero's 50 % comes first: 100 becomes 150. Helper and shop are then added together, 10 + 20 =
// 30 %, and applied to that: 150 * 1.3 = 195. Applying them one after the other would give 198.
// The 10x bonus multiplies the finished amount.
TEST_F(OfficeRules, AmountPerCycleAddsHeroHelperAndShopPercentages) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    save().setInt("OfiseKayitliHeroNum1", 4);
    save().setString("AktifKazanciHeroNum4", "50");
    save().setInt("OfisYardimcimEarnings1", 10);
    OfisStatics::OfisShopKazancYuzdesi = 20;
    of->sonkazandirdigipara = 100;
    of->TextCek();
    EXPECT_DOUBLE_EQ(of->CashOfisTotalGelir, 150);
    EXPECT_DOUBLE_EQ(of->CashOfisText, 195);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "OfisTotalCashOlderCheck1"), 195);
    RewardBonuses::Ofis10xBonus = 10;
    of->TextCek();
    EXPECT_DOUBLE_EQ(of->CashOfisText, 1950);
}

TEST_F(OfficeRules, FullBankStopsTheClockAndTiresTheHero) {
    openOffices();
    OfisKiralaUpgrade* of = buy(1);
    ASSERT_NE(of, nullptr);
    // Staffed the way the hero chooser does it.
    save().setInt("OfiseKayitliHeroNum1", 3);
    save().setString("AktifKazanciHeroNum3", "0");
    // Makes the office take over the hero from the keys just written; without this call the office
    // object would not yet know about hero 3.
    of->HeroyuAyarla();
    ASSERT_EQ(of->Herosu, 3);
    run(0.5);
    OfisBank::CollectedMoney = OfisBank::MaxCollectMoney;
    // 30 s would be several cycles of this office, yet the bank must stay exactly at its maximum.
    run(30);
    EXPECT_DOUBLE_EQ(OfisBank::CollectedMoney, OfisBank::MaxCollectMoney);
    EXPECT_TRUE(of->_AtanacakBolge->getBool("Yorulma"));
    EXPECT_TRUE(of->tiredSign->activeSelf());
    // The saved start follows the standstill (written every 10 s).
    auto saved = decodeDateTime(save().getString("StartCollectTimeNo1"));
    ASSERT_TRUE(saved);
    // A start that stood still during the 30 s would lag by about that much. Being rewritten every
    // 10 s keeps it under 10 s, and one more second is allowed as slack.
    const double lag =
        std::chrono::duration<double>(host->engine().clock().utcNow() - *saved).count();
    EXPECT_LT(lag, 11);

    // After collecting, a whole new cycle passes before the next payout.
    OfisBank::CollectedMoney = 0;
    run(0.1);
    EXPECT_FALSE(of->_AtanacakBolge->getBool("Yorulma"));
    EXPECT_FALSE(of->tiredSign->activeSelf());
    // With the 0.1 s above, this stops 0.2 s before the cycle ends, when the bank must still be
    // empty. The next 0.6 s pass the end but not a second one, so exactly one payout is in the
    // bank.
    run(of->FinalKazancTimer - 0.3);
    EXPECT_EQ(OfisBank::CollectedMoney, 0);
    run(0.6);
    EXPECT_DOUBLE_EQ(OfisBank::CollectedMoney, of->CashOfisText);
}

TEST_F(OfficeRules, HeroButtonTogglesRemoveAndRemovalFreesTheHero) {
    openOffices();
    OfisKiralaUpgrade* of = buy(3);
    ASSERT_NE(of, nullptr);
    // The assignment is stored from both sides: the office names its hero, and the hero has a flag
    // for being in use and the number of its office. Removal has to clear all three, or the hero
    // would stay taken.
    save().setInt("OfiseKayitliHeroNum3", 2);
    save().setInt("HeroKullanilmiyor2", 1);
    save().setInt("HeroOfisi2", 3);
    save().setString("AktifKazanciHeroNum2", "40");
    const double before = of->CashOfisText;
    of->HeroyuAyarla();
    EXPECT_DOUBLE_EQ(of->CashOfisText, before * 1.4);
    run(0.1);
    EXPECT_FALSE(of->_HeroChooseButon->activeSelf());
    EXPECT_TRUE(of->_HeroCikartButon->activeSelf());
    // With a hero in place this call only toggles the remove button, which is visible at this
    // point: the first call hides it and the second shows it again. It also records office 3 as
    // the last one pressed.
    of->HeroSec();
    EXPECT_FALSE(of->_HeroCikartButon->activeSelf());
    of->HeroSec();
    EXPECT_TRUE(of->_HeroCikartButon->activeSelf());
    EXPECT_EQ(OfisStatics::SonTiklananOfis, 3);
    of->HeroyuCikart();
    EXPECT_EQ(of->Herosu, 0);
    EXPECT_EQ(save().getInt("OfiseKayitliHeroNum3"), 0);
    EXPECT_EQ(save().getInt("HeroKullanilmiyor2"), 0);
    EXPECT_EQ(save().getInt("HeroOfisi2"), 0);
    // The 40 % bonus must go away completely, bringing the amount back to what it was before the
    // hero came.
    EXPECT_DOUBLE_EQ(of->CashOfisText, before);
    run(0.1);
    EXPECT_TRUE(of->_HeroChooseButon->activeSelf());
    // Without a hero the button opens the (empty) chooser page over a dimmed background.
    of->HeroSec();
    EXPECT_TRUE(of->_HeroSecSayfasi->activeInHierarchy());
    EXPECT_TRUE(of->_Background->activeInHierarchy());
}

TEST_F(OfficeRules, HelperSpeedUpAndItsRemoval) {
    openOffices();
    OfisKiralaUpgrade* of = buy(3);
    ASSERT_NE(of, nullptr);
    ASSERT_FLOAT_EQ(of->FinalKazancTimer, 10.0f);
    // What the helper chooser stores for a 20 % collect-speed helper.
    save().setInt("OfiseKayitliYardimciNum3", 1);
    save().setInt("OfiseKayitliYardimciTuru3", 1);
    save().setInt("OfisYardimcimFasterCollect3", 20);
    save().setInt("YardimciKullaniliyor1", 1);
    // Reads the stored helper and recalculates the cycle: 10 s less 20 % is 8 s.
    of->YardimciAyarla();
    EXPECT_FLOAT_EQ(of->FinalKazancTimer, 8.0f);
    EXPECT_EQ(of->_helperTextSpeedEffect->text, "SPEED INCREASED 20%");
    EXPECT_TRUE(of->_helperTextSpeedEffect->gameObject().parent()->activeSelf());
    // Removal undoes the effect in the office and in the store. A leftover percentage would go on
    // shortening the cycle without a helper, and a leftover flag would keep the helper in use.
    of->YardimciyiCikart();
    EXPECT_FLOAT_EQ(of->FinalKazancTimer, 10.0f);
    EXPECT_FLOAT_EQ(of->_cashaktifSlider->maxValue(), 10.0f);
    EXPECT_EQ(save().getInt("YardimciKullaniliyor1"), 0);
    EXPECT_EQ(save().getInt("OfisYardimcimFasterCollect3"), 0);

    // A discount helper makes each step cost 80 %.
    save().setInt("OfiseKayitliYardimciNum3", 2);
    save().setInt("OfiseKayitliYardimciTuru3", 2);
    save().setInt("OfisYardimcimUpgDiscount3", 20);
    // Taken after the first helper has gone and before the new one is applied, so this is the
    // price without a discount.
    const double full = of->upgradeCash;
    of->YardimciAyarla();
    EXPECT_DOUBLE_EQ(of->upgradeCash, full * 0.8);
    EXPECT_EQ(of->_helperTextDiscountEffect->text, "20% DISCOUNT ON UPGRADES");
}

// Each place in the row is 508 wide: no opened office gives 2 * 508 = 1016, and three give 5 * 508
// = 2540. The width follows the counter without any call from the test.
TEST_F(OfficeRules, RowWidthIsOpenedOfficesPlusTwo) {
    openOffices();
    GameObject* row = host->engine().find("Ofisler", false);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->rect().sizeDelta.x, 1016);
    GameManager::AcilanToplamOfis = 3;
    run(0.4);
    EXPECT_FLOAT_EQ(row->rect().sizeDelta.x, 2540);
}

TEST_F(OfficeRules, NextOfficeInLineGetsItsFirstTier) {
    openOffices();
    save().setInt("Ofisilkgirismi2", 1);
    OfisKiralaUpgrade* second = office(2);
    ASSERT_NE(second, nullptr);
    // Clearing the tier makes sure that the 1 checked below was set during the following frames.
    // With one office opened, office 2 is next in line, and its tier must reach both the object
    // and the store although it has not been bought.
    second->tipnumarasi = 0;
    GameManager::AcilanToplamOfis = 1;
    run(0.1);
    EXPECT_EQ(second->tipnumarasi, 1);
    EXPECT_EQ(save().getInt("OfisTipNumarasi2"), 1);
}

}  // namespace
}  // namespace qm::testoffice
