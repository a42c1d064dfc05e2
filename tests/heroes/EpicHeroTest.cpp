// Epic and premium heroes: diamond purchases and upgrades, the income share, and the rule
// that one hero at a time is active or under creation.
#include <set>

#include "HeroWorld.h"
#include "heroes/HeroRentEpic.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/PremiumHeroRentMavi.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm::test {
namespace {

using G = GameManager;

// Shared steps for the epic tab. Objects Epic1 to Epic3 carry HeroRentEpic and Premium4 to
// Premium6 carry PremiumHeroRent; their hero numbers are 1000 higher, so epic(1) is hero 1001 in
// the save keys.
class EpicHeroes : public HeroWorld {
protected:
    void OpenEpicTab() {
        ASSERT_TRUE(Tap("BottomButtons.RentHero"));
        Run(1);
        ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
        Frames(2);
    }
    // Takes a bought hero through creation. The hero list is closed first, then artici is raised
    // so far that creation ends within the 3 s run and the collect button can be tapped. The list
    // stays closed afterwards, so a test that goes on with the cards calls OpenEpicTab again.
    void CreateInLab() {
        ASSERT_TRUE(CloseHeroList());
        KahramanYaratmaEkrani::artici = 1e9f;
        Run(3);
        ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
        Run(4);
    }
    HeroRentEpic* epic(int i) {
        return Find("Epic" + std::to_string(i))->getComponent<HeroRentEpic>();
    }
    // The premium card on Premium4, hero 1004.
    PremiumHeroRentMavi* blue() { return Comp<PremiumHeroRentMavi>(); }
};

TEST_F(EpicHeroes, CardsNumberThemselvesWithoutSharingANumber) {
    Boot();
    OpenEpicTab();
    // A set drops duplicates: two cards sharing a number would leave five entries and fail the
    // comparison with six.
    std::set<int> numbers;
    for (int i = 1; i <= 3; ++i) numbers.insert(epic(i)->KarakterNo);
    for (int i = 4; i <= 6; ++i)
        numbers.insert(
            Find("Premium" + std::to_string(i))->getComponent<PremiumHeroRent>()->KarakterNo);
    EXPECT_EQ(numbers, (std::set<int>{1001, 1002, 1003, 1004, 1005, 1006}));
}

TEST_F(EpicHeroes, GreenEpicIsBoughtCreatedAndUpgradedWithGreenDiamonds) {
    Boot([] {
        Player::yesilOz = 100;
        PearlShopUi::reputationEarningPearlYuzde = 7;
    });
    OpenEpicTab();
    ASSERT_EQ(epic(1)->BaslangicKazanci, 100);
    const double cash = G::_Para;
    ASSERT_TRUE(Tap("HeroRentEpic.SatinAlThisYesil"));
    EXPECT_EQ(Player::yesilOz, 100 - epic(1)->fiyat);
    EXPECT_EQ(save().getInt("YesilOz"), Player::yesilOz);
    // Income may still arrive during the tap, so cash can grow but must not shrink.
    EXPECT_GE(G::_Para, cash) << "no cash is paid";
    EXPECT_EQ(G::SatinAlinanKarakterNo, 1001);
    EXPECT_TRUE(G::KahramanYaratiliyor);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum1001"), 100);
    CreateInLab();
    EXPECT_EQ(save().getInt("KarakterYaratilmis1001"), 1);
    OpenEpicTab();
    // Diamonds and reputation are noted after the purchase and the creation, so the differences
    // below belong to the two upgrades alone.
    const int gems = Player::yesilOz;
    const int64_t rep = G::_Reputation;
    ASSERT_TRUE(Tap("HeroRentEpic.UpgradeThisYesil"));
    ASSERT_TRUE(Tap("HeroRentEpic.UpgradeThisYesil"));
    EXPECT_EQ(epic(1)->upgradekac, 3);
    // Income grows by the starting 100 with each level: level 1 gives 100, and two upgrades reach
    // level 3 and 300.
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum1001"), 300);
    EXPECT_EQ(gems - Player::yesilOz, 2);
    // The 7 set at boot makes each upgrade worth 107 reputation instead of 100, so two give 214.
    EXPECT_EQ(G::_Reputation - rep, 2 * 107);
    EXPECT_EQ(loadLong(save(), "reputation"), G::_Reputation);
}

TEST_F(EpicHeroes, PurpleUpgradeSpendsOnlyPurpleAndNeedsOne) {
    Boot([this] {
        // Writes the hero as bought, at level 1 and created, which skips the shop and the lab.
        // With a single purple diamond exactly one upgrade can be paid.
        for (auto [k, v] : {std::pair{"SatinAlinmisKarakter1003", 1},
                            {"UpgradeKacKarakter1003", 1},
                            {"KarakterYaratilmis1003", 1}})
            save().setInt(k, v);
        Player::morOz = 1;
        Player::yesilOz = 9;
    });
    OpenEpicTab();
    ASSERT_TRUE(Tap("HeroRentEpic.UpgradeThisMor"));
    EXPECT_EQ(save().getInt("MorOz"), 0);
    EXPECT_EQ(Player::yesilOz, 9);
    // A missing key is fine, as the 9 green diamonds were set only in the static; a saved value
    // other than 9 would mean the upgrade touched them.
    EXPECT_FALSE(save().exists("YesilOz") && save().getInt("YesilOz") != 9);
    Frames(1);
    EXPECT_FALSE(Usable("HeroRentEpic.UpgradeThisMor")) << "no purple diamond left";
}

TEST_F(EpicHeroes, CancellingAnEpicCreationGivesTheDiamondsBack) {
    Boot([] {
        Player::yesilOz = 100;
        G::SonYaratilanKarakterFiyati = 5000;  // left from an earlier cash hero
    });
    OpenEpicTab();
    ASSERT_TRUE(Tap("HeroRentEpic.SatinAlThisYesil"));
    const double cash = G::_Para;
    ASSERT_TRUE(Tap("AreYouSure.KarakterKovOpenSure", 30));  // 29 cash cards come first
    ASSERT_TRUE(Tap("AreYouSure.KarakterKov"));
    EXPECT_EQ(Player::yesilOz, 100);
    EXPECT_EQ(save().getInt("YesilOz"), 100);
    // The margin is one second of income, since cash keeps coming in during the taps, plus a
    // little for rounding.
    EXPECT_NEAR(G::_Para, cash, G::_SecondlyCash + 1e-6) << "no cash refund";
    EXPECT_FALSE(G::KahramanYaratiliyor);
}

TEST_F(EpicHeroes, BluePremiumRentSharesTheLabIncomeAndUpgradesOnTheSameScale) {
    Boot([] { Player::maviOz = 100; });
    OpenEpicTab();
    ASSERT_FLOAT_EQ(blue()->HeroidleX, 50);
    ASSERT_EQ(blue()->birim, 6);
    // The share is worked out from this income at the click, so it is set right before the tap,
    // and again before the upgrade because frames in between may change it.
    G::_SecondlyCash = 1000;
    ASSERT_TRUE(TapButton(blue()->kiralabtn));
    EXPECT_EQ(Player::maviOz, 100 - 50);
    EXPECT_EQ(save().getInt("HarcananMaviOz"), 50);
    EXPECT_EQ(G::SatinAlinanKarakterNo, blue()->KarakterNo);
    EXPECT_FALSE(G::KahramanYaratiliyor) << "renting creates nothing";
    G::_SecondlyCash = 1000;
    ASSERT_TRUE(TapButton(blue()->upgradebtn));
    // One upgrade adds birim to both values, 12 + 6 = 18, and a single point to HeroidleX, 50 to
    // 51.
    EXPECT_EQ(blue()->guc, 12 + 6);
    EXPECT_EQ(blue()->hiz, 12 + 6);
    EXPECT_FLOAT_EQ(blue()->HeroidleX, 51);
    EXPECT_EQ(blue()->upgradeCashKac, 2);
    EXPECT_EQ(G::KarakterAktifGuc, 18);
    // 1000 x 51 / 1000, the quotient in single precision (just under 0.051): 50, where the
    // other scale (/ 100) would give 509.
    EXPECT_DOUBLE_EQ(G::_SecondlyHeroCash, 50);
    EXPECT_EQ(save().getInt("PreKarakterGuc1004"), 18);
}

TEST_F(EpicHeroes, RentedShareIsThousandthsOfTheLabIncome) {
    Boot([] { Player::maviOz = 100; });
    OpenEpicTab();
    G::_SecondlyCash = 1000;
    ASSERT_TRUE(TapButton(blue()->kiralabtn));
    // The lab's income may move during the two frames of a tap; the share was taken at the click.
    EXPECT_DOUBLE_EQ(G::_SecondlyHeroCash, 50);
    // The share is saved as well as kept in the static: 1000 x 50 / 1000 = 50.
    EXPECT_EQ(loadDouble(save(), "_SecondlyHeroCash"), 50);
}

TEST_F(EpicHeroes, ReRentingAnOwnedPremiumHeroIsFreeAndRestoresItsShare) {
    Boot([] { Player::maviOz = 100; });
    OpenEpicTab();
    G::_SecondlyCash = 1000;
    ASSERT_TRUE(TapButton(blue()->kiralabtn));
    // Dismissing takes two taps: the card's button, then the confirmation, the same one that
    // cancels a creation.
    ASSERT_TRUE(TapButton(blue()->_dismissbtn->getComponent<Button>()));
    ASSERT_TRUE(Tap("AreYouSure.KarakterKov"));
    EXPECT_DOUBLE_EQ(G::_SecondlyHeroCash, 0);
    EXPECT_EQ(G::SatinAlinanKarakterNo, 0);
    Frames(1);
    G::_SecondlyCash = 1000;
    ASSERT_TRUE(TapButton(blue()->kiralabtn));
    // The first rent took 50 of the 100 diamonds; a second charge would leave 0.
    EXPECT_EQ(Player::maviOz, 50) << "owned: nothing paid";
    EXPECT_DOUBLE_EQ(G::_SecondlyHeroCash, 50);
    EXPECT_EQ(G::KarakterAktifGuc, 12);
}

TEST_F(EpicHeroes, OneHeroAtATimeIsActiveOrUnderCreation) {
    Boot([] {
        // Plenty of every currency, so a button that is off below can only be held back by the
        // other hero, not by its price.
        Player::maviOz = Player::morOz = Player::yesilOz = 1000;
        G::_Para = 1e6;
    });
    ASSERT_TRUE(Tap("BottomButtons.RentHero"));
    Run(1.5);
    // The cash hero bought here is now under creation, which has to block the premium and the epic
    // cards alike.
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
    ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
    Frames(2);
    for (int i = 4; i <= 6; ++i) {
        auto* p = Find("Premium" + std::to_string(i))->getComponent<PremiumHeroRent>();
        EXPECT_FALSE(p->kiralabtn->interactable) << i;
        EXPECT_TRUE(p->_blackperde->activeSelf()) << i;
    }
    EXPECT_FALSE(Usable("HeroRentEpic.SatinAlThisYesil"));
    // With a premium hero active instead, the cash heroes wait too.
    ASSERT_TRUE(Tap("RentHeroTabs.LegendOpen"));
    ASSERT_TRUE(Tap("AreYouSure.KarakterKovOpenSure", 1));
    ASSERT_TRUE(Tap("AreYouSure.KarakterKov"));
    ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
    // This tap working also shows that cancelling the cash hero freed the place.
    ASSERT_TRUE(TapButton(blue()->kiralabtn));
    ASSERT_TRUE(Tap("RentHeroTabs.LegendOpen"));
    // A frame passes before the check so that the cards can take up the new state.
    Frames(1);
    EXPECT_FALSE(Usable("HeroRent.SatinAlThis", 1));
    ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
    EXPECT_FALSE(Usable("HeroRentEpic.SatinAlThisMor"));
    EXPECT_FALSE(Find("Premium4")->findChild("Perde")->activeSelf())
        << "the active card is not covered";
    EXPECT_TRUE(Find("Premium5")->findChild("Perde")->activeSelf());
}

}  // namespace
}  // namespace qm::test
