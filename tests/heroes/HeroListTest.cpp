// The hero list: prices, levels, active earnings, hold-to-repeat, locks and silhouettes.
#include <algorithm>

#include "HeroWorld.h"
#include "heroes/HeroRent.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm::test {
namespace {

using G = GameManager;

// Marks heroes 1..n as bought once and created, as the collect step leaves them.
void createdUpTo(SaveStore& s, int n) {
    // Heroes count from 1, and the number is the suffix of each key.
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        s.setInt("SatinAlinmisKarakter" + k, 1);
        s.setInt("UpgradeKacKarakter" + k, 1);
        storeDouble(s, "CashUpgradeKarakter" + k, HeroRent::upgradeCost(1000, 1));
        s.setInt("KarakterYaratilmis" + k, 1);
    }
    // The shared values are already loaded when Boot runs its callback, so the statics are set
    // here as well; the stored total alone would come too late for this boot.
    G::YaratilanToplamKahraman = n;
    G::YaratilanKarakterNo = n;
    s.setInt("YaratilanToplamKarakter", n);
}

class HeroList : public HeroWorld {
protected:
    // Works before the list is opened too, as the price test does. The card must exist, since the
    // result of Find is used unchecked.
    HeroRent* card(int n) { return Find("Hero" + std::to_string(n))->getComponent<HeroRent>(); }
    // The cards load one after another, so the list gets 1.5 s (90 frames) before a test touches
    // it.
    void OpenList() {
        ASSERT_TRUE(Tap("BottomButtons.RentHero"));
        Run(1.5);
    }
    // Needs the list open and a hero under creation, and leaves the list closed. The progress is
    // set far above any target, 3 s let the bar catch up, and the last 4 s outlast the 3.7 s
    // collect animation. A failed assertion leaves only this helper; the test itself goes on.
    void CreateInLab() {
        ASSERT_TRUE(CloseHeroList());
        KahramanYaratmaEkrani::artici = 1e9f;
        Run(3);
        ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
        Run(4);
    }
};

TEST_F(HeroList, PriceLevelEarningsAndUpgradeCostOfHeroThree) {
    Boot([this] {
        createdUpTo(save(), 2);
        G::_Para = 1e6;
    });
    // A fixed price keeps the expected numbers below independent of the shipped content. It is set
    // before the purchase, which stores the first upgrade cost.
    card(3)->fiyat = 100000;
    OpenList();
    // Bound counts hidden buttons too, so the third rent button belongs to hero 3 whatever is on
    // screen.
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 3));
    EXPECT_EQ(card(3)->upgradekac, 1);
    EXPECT_EQ(save().getInt("UpgradeKacKarakter3"), 1);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum3"), 12);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "CashUpgradeKarakter3"), 5000);
    EXPECT_EQ(save().getString("KarakterismiNum3"), card(3)->isim);
    EXPECT_TRUE(Find("Hero3")->findChild("WaitingPanel")->activeSelf());
    CreateInLab();
    OpenList();
    ASSERT_TRUE(Find("Hero3")->findChild("UpgradePanel")->activeSelf());
    EXPECT_EQ(Eval("text:Hero3/UpgradePanel/Upgrade/Text"), "$5,000");
    const double cash = G::_Para;
    ASSERT_TRUE(Tap("HeroRent.UpgradeThis", 3));
    // The lab earns during the two frames of the tap, so the drop in cash may be a little under
    // 5000. One second's income is the tolerance.
    EXPECT_NEAR(cash - G::_Para, 5000, G::_SecondlyCash + 1e-6);
    EXPECT_EQ(card(3)->upgradekac, 2);
    // Going from level 1 to 2 takes the earnings from 12 to 36 and the next upgrade from 5000 to
    // 20000.
    EXPECT_DOUBLE_EQ(card(3)->AktifKazanci, 36);
    EXPECT_DOUBLE_EQ(card(3)->upgradeCashKac, 20000);
    Frames(2);  // the release stores the level
    EXPECT_EQ(save().getInt("UpgradeKacKarakter3"), 2);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum3"), 36);
    EXPECT_EQ(Eval("text:Hero3/Kazanc/Deger/Yazi"), "+ 36%");
}

// Hero 1 stays at level 1 through the restart, yet its stored earnings go from 1 to 2 once the
// card has started again. The upgrade to level 2 then gives 3.
TEST_F(HeroList, HeroOneEarningsUseTheLevelBeforeThePurchaseUntilTheCardStartsAgain) {
    Boot([] { G::_Para = 1e6; });
    OpenList();
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum1"), 1);
    CreateInLab();
    Restart([] { G::_Para = 1e6; });
    OpenList();
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum1"), 2);
    ASSERT_TRUE(Tap("HeroRent.UpgradeThis", 1));
    Frames(2);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "AktifKazanciHeroNum1"), 3);
}

TEST_F(HeroList, HoldingUpgradesAfterAFifthOfASecondThenEveryTenthAndStoresOnRelease) {
    Boot([this] {
        createdUpTo(save(), 1);
        G::_Para = 1e12;
    });
    OpenList();
    Button* up = Bound("HeroRent.UpgradeThis", 1);
    // Pressed directly, because Tap would release the button after one frame.
    ASSERT_TRUE(UiInput::press(up->gameObject()));
    // 0.03 s frames: held past 0.2 s at frame 7, then one upgrade every 4th frame.
    int ups[31] = {};
    // ups[f] is the number of upgrades after frame f, hence the 31 slots; the starting level 1 is
    // taken off. Upgrades fall on frames 10, 14, 18, 22, 26 and 30, six in all.
    for (int f = 1; f <= 30; ++f) {
        Frames(1, 0.03f);
        ups[f] = card(1)->upgradekac - 1;
    }
    EXPECT_EQ(ups[9], 0);
    EXPECT_EQ(ups[10], 1);
    EXPECT_EQ(ups[13], 1);
    EXPECT_EQ(ups[14], 2);
    EXPECT_EQ(ups[30], 6);
    EXPECT_EQ(save().getInt("UpgradeKacKarakter1"), 1) << "nothing stored while held";
    // Released with false, where Tap passes true. The stored level is then 1 + 6 = 7, so letting
    // go adds no upgrade of its own.
    UiInput::release(up->gameObject(), false);
    Frames(2);
    EXPECT_EQ(save().getInt("UpgradeKacKarakter1"), 7);
    EXPECT_EQ(save().getInt("KarakterHiz1"), card(1)->hiz);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "CashUpgradeKarakter1"), card(1)->upgradeCashKac);
}

// One bonus percentage with the reputation expected from a purchase and from an upgrade. At 150 a
// purchase gives 2 + 3 = 5, and an upgrade gives 1 + 1.5, cut to 2.
struct RepCase {
    int pearl;
    int64_t purchase, upgrade;
};
class HeroReputation : public HeroList, public ::testing::WithParamInterface<RepCase> {};

TEST_P(HeroReputation, PurchaseAndUpgradeGiveReputation) {
    const RepCase c = GetParam();
    Boot([this, c] {
        createdUpTo(save(), 1);
        G::_Para = 1e9;
        PearlShopUi::reputationEarningPearlYuzde = c.pearl;
    });
    OpenList();
    int64_t r = G::_Reputation;
    ASSERT_TRUE(Tap("HeroRent.UpgradeThis", 1));
    EXPECT_EQ(G::_Reputation - r, c.upgrade);
    // The baseline is taken again so that the upgrade's reputation does not count towards the
    // purchase.
    r = G::_Reputation;
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 2));
    EXPECT_EQ(G::_Reputation - r, c.purchase);
}
INSTANTIATE_TEST_SUITE_P(Heroes, HeroReputation,
                         ::testing::Values(RepCase{0, 2, 1}, RepCase{150, 5, 2}));

// With 28 heroes created the 29th card, the last one, is open. No card follows it, so the marker
// value 123 must survive the purchase.
TEST_F(HeroList, NextHeroPriceFollowsTheNextCardExceptAfterTheLast) {
    Boot([this] {
        createdUpTo(save(), 28);
        G::_Para = 1e30;
        G::SonrakiHeroFiyati = 123;
    });
    OpenList();
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 29));
    EXPECT_DOUBLE_EQ(G::SonrakiHeroFiyati, 123);
}

TEST_F(HeroList, BuyingHeroOneShowsTheSecondHerosPriceAsTheNextGoal) {
    Boot([] { G::_Para = 1e6; });
    OpenList();
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
    // The new goal must reach both the live value and the save.
    EXPECT_DOUBLE_EQ(G::SonrakiHeroFiyati, card(2)->fiyat);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "SonrakiHeroFiyati"), card(2)->fiyat);
}

// A card is open up to one past the last created hero: with hero 1 created, card 2 is open and
// card 3 locked.
TEST_F(HeroList, LockedCardsOpenWhenThePreviousHeroIsCreatedAndShowASilhouette) {
    Boot([this] { createdUpTo(save(), 1); });
    OpenList();
    EXPECT_FALSE(card(1)->kapaliyiz);
    EXPECT_FALSE(card(2)->kapaliyiz);
    EXPECT_TRUE(card(3)->kapaliyiz);
    EXPECT_TRUE(Find("Hero3")->findChild("ClosedNow")->activeSelf());
    EXPECT_FALSE(Find("Hero2")->findChild("ClosedNow")->activeSelf());
    // Gathers the colours of the tagged images under the card's second child, its picture. The
    // walk is a std::function because it calls itself.
    auto colours = [&](int n) {
        std::vector<Color> out;
        std::function<void(GameObject*)> walk = [&](GameObject* o) {
            if (o->tag() == "CharacterRentimg")
                if (auto* img = o->getComponent<Image>()) out.push_back(img->color);
            for (auto& c : o->children()) walk(c.get());
        };
        walk(Find("Hero" + std::to_string(n))->child(1));
        return out;
    };
    auto allBlack = [&](int n) {
        auto c = colours(n);
        // The empty check matters: all_of is true for an empty range, so a card without tagged
        // images would pass as a silhouette.
        return !c.empty() &&
               std::all_of(c.begin(), c.end(), [](Color x) { return x == Color(0, 0, 0, 255); });
    };
    EXPECT_TRUE(allBlack(2)) << "open but not created: silhouette";
    EXPECT_FALSE(allBlack(1)) << "created: own colours";
    // Hero 2 created: its colours come back and hero 3 opens on the next opening.
    G::_Para = 1e6;
    // The cards get a frame with the new cash before the button is tapped.
    Frames(1);
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 2));
    CreateInLab();
    OpenList();
    EXPECT_FALSE(allBlack(2));
    EXPECT_FALSE(card(3)->kapaliyiz);
    EXPECT_TRUE(allBlack(3));
}

TEST_F(HeroList, CardsOutsideTheViewportHideTheirPicture) {
    Boot([this] { createdUpTo(save(), 12); });
    OpenList();
    GameObject* far = Find("Hero10");
    EXPECT_TRUE(Find("Hero1")->child(1)->activeSelf());
    EXPECT_FALSE(far->child(1)->activeSelf());
    // Scrolling by 8 x 320 = 2560 brings card 10 into view and takes card 2 out of it.
    Find("HeroScroll")->getComponent<ScrollView>()->scrollBy(0, 8 * 320);
    Frames(2);
    EXPECT_TRUE(far->child(1)->activeSelf());
    EXPECT_FALSE(Find("Hero2")->child(1)->activeSelf());
    EXPECT_TRUE(Find("Hero1")->child(1)->activeSelf()) << "the first card always keeps its picture";
}

TEST_F(HeroList, RebuyingAfterACancelCostsTheFullPriceAgainButKeepsTheLevel) {
    Boot([] { G::_Para = 1e6; });
    OpenList();
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
    ASSERT_TRUE(Tap("AreYouSure.KarakterKovOpenSure", 1));
    ASSERT_TRUE(Tap("AreYouSure.KarakterKov"));
    Frames(2);
    // The cancel must make the rent button usable again; the two frames before this let the card
    // update.
    ASSERT_TRUE(Usable("HeroRent.SatinAlThis", 1));
    const double cash = G::_Para;
    save().setInt("UpgradeKacKarakter1", 99);  // shows whether the level key is written again
    ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
    EXPECT_NEAR(cash - G::_Para, 5000, G::_SecondlyCash + 1e-6);
    // Still 1 on the card while the save keeps the marker 99: the second purchase neither raises
    // the level nor writes its key.
    EXPECT_EQ(card(1)->upgradekac, 1);
    EXPECT_EQ(save().getInt("UpgradeKacKarakter1"), 99);
}

}  // namespace
}  // namespace qm::test
