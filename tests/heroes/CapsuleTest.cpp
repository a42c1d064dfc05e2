// Rest capsules: purchase, the hero selection, placement, crystals per cycle, release,
// and the rule that a hero either works in an office or rests.
#include "HeroWorld.h"
#include "heroes/DinlenmeStat.h"
#include "heroes/DinlenmeyeKoy.h"
#include "heroes/HeroSelectDinlenme.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"

namespace qm::test {
namespace {

using G = GameManager;

// Fills the save as if heroes 1 to n had been created: a flag and a name for each, with keys
// counted from 1. The total goes to both the static and the save, so code reading either sees the
// same n. Call it inside the Boot setup, as the tests here do.
void created(SaveStore& s, int n) {
    for (int i = 1; i <= n; ++i) {
        s.setInt("KarakterYaratilmis" + std::to_string(i), 1);
        s.setString("KarakterismiNum" + std::to_string(i), "Hero " + std::to_string(i));
    }
    G::YaratilanToplamKahraman = n;
    s.setInt("YaratilanToplamKarakter", n);
}

class Capsules : public HeroWorld {
protected:
    // k counts from 0 and matches the number in the save keys, while the number given to Tap
    // counts from 1: capsule(2) goes with KapsulSatinalinmisNo2 and Tap(..., 3).
    DinlenmeyeKoy* capsule(int k) { return DinlenmeyeKoy::at(e(), k); }
    // The order matters: the hero list has to be open before its epic tab can be tapped, and the
    // capsules are reached by scrolling that tab. It is called again after every Restart, before
    // the capsules are looked at.
    void OpenCapsules() {
        ASSERT_TRUE(Tap("BottomButtons.RentHero"));
        Run(1);
        ASSERT_TRUE(Tap("RentHeroTabs.EpicOpen"));
        Find("EpicScroll")->getComponent<ScrollView>()->scrollBy(0, 1900);
        Frames(2);
    }
};

TEST_F(Capsules, CrystalCapsuleIsBoughtOnceAndStaysBought) {
    Boot([this] { save().setInt("CRYSTAL", 60); });
    OpenCapsules();
    ASSERT_TRUE(capsule(0)->Cristalle);
    ASSERT_EQ(capsule(0)->DiamondFiyat, 50);
    ASSERT_TRUE(Tap("DinlenmeyeKoy.SatinAl", 1));
    EXPECT_EQ(G::_Crystal, 10);
    EXPECT_EQ(save().getInt("CRYSTAL"), 10);
    EXPECT_TRUE(capsule(0)->BostaArea->activeInHierarchy());
    EXPECT_FALSE(capsule(0)->SatisArea->activeSelf());
    // Short of crystals, the next one stays for sale.
    Tap("DinlenmeyeKoy.SatinAl", 1);
    // The empty setup seeds nothing, so the purchase checked below has to come from what the game
    // saved itself.
    Restart([] {});
    OpenCapsules();
    EXPECT_EQ(capsule(0)->satinalinmis, 1);
    EXPECT_FALSE(capsule(0)->SatisArea->activeSelf());
    EXPECT_TRUE(capsule(1)->SatisArea->activeSelf());
}

TEST_F(Capsules, SelectionGrowsOneItemATenthOfASecondThenShowsItsClose) {
    Boot([this] {
        created(save(), 7);
        save().setInt("KapsulSatinalinmisNo0", 1);
    });
    OpenCapsules();
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroEkraniAc", 1));
    EXPECT_EQ(DinlenmeStat::TesisNum, 0);
    EXPECT_TRUE(BackgroundAktif::Aktif);
    auto* sel = Comp<HeroSelectDinlenme>();
    Run(0.25);  // the count is known after 0.2 s
    // One child of the list is not a hero card, hence the minus one here and in the final count.
    const int early = static_cast<int>(sel->_rect->childCount()) - 1;
    EXPECT_LT(early, 7);
    EXPECT_FALSE(sel->_closebtn->activeSelf());
    // At a tenth of a second each, seven items take about 0.7 s after the 0.2 s wait, so they are
    // done near 0.9 s; the two runs together reach 1.25 s.
    Run(1.0);
    EXPECT_EQ(static_cast<int>(sel->_rect->childCount()) - 1, 7);
    EXPECT_TRUE(sel->_closebtn->activeSelf());
    EXPECT_FALSE(sel->_loading->activeSelf());
}

TEST_F(Capsules, PlacingRestsTheHeroEarnsCrystalsAndReleaseEmptiesTheCapsule) {
    Boot([this] {
        created(save(), 2);
        save().setInt("KapsulSatinalinmisNo2", 1);  // the blue capsule, 9 crystals a 300 s cycle
        save().setInt("HeroKullanilmiyor1", 1);     // hero 1 works in an office
        save().setInt("HeroOfisi1", 1);
    });
    OpenCapsules();
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroEkraniAc", 3));
    Run(1);
    EXPECT_FALSE(Usable("HeroDinlenmeUi.Dinlendir", 1)) << "hero 1 is in an office";
    ASSERT_TRUE(Tap("HeroDinlenmeUi.Dinlendir", 2));
    // Placement is recorded on both sides: under the capsule's number (which hero, and that it
    // works) and under the hero's number (that it rests). Here both numbers happen to be 2.
    EXPECT_EQ(save().getInt("KapsulHerosuNo2"), 2);
    EXPECT_EQ(save().getInt("KapsulCalisiyormuNo2"), 1);
    EXPECT_EQ(save().getInt("KarakterDinleniyorMu2"), 1);
    EXPECT_FALSE(Find("DinlenmeSecimi")->activeSelf());
    DinlenmeyeKoy* c = capsule(2);
    ASSERT_NE(c->HeroObj, nullptr);
    EXPECT_EQ(c->HeroObj->name(), "DinlenenHero");
    EXPECT_TRUE(c->CalisiyorArea->activeInHierarchy());
    Run(0.6);
    EXPECT_NE(c->_AtanacakBolge->controller(), nullptr) << "rest animation";
    // Opening a capsule with a hero toggles its controls, never the selection.
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroEkraniAc", 3));
    EXPECT_FALSE(c->NormalArea->activeSelf());
    EXPECT_FALSE(Find("DinlenmeSecimi")->activeSelf());
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroEkraniAc", 3));
    EXPECT_TRUE(c->NormalArea->activeSelf());
    // One full cycle pays its crystals, once.
    const int crystals = G::_Crystal;
    // One second past the cycle lets exactly one payment fall due: about 301 s have gone by, and a
    // second would need 600 s.
    Run(c->KapsulSaniyesi + 1);
    EXPECT_EQ(G::_Crystal - crystals, c->KapsulKacVeriyor);
    EXPECT_EQ(save().getInt("CRYSTAL"), G::_Crystal);
    // Resting survives a restart.
    Restart([] {});
    OpenCapsules();
    // The capsule is looked up afresh after the restart instead of using the pointer taken before
    // it.
    c = capsule(2);
    EXPECT_EQ(c->herosu, 2);
    EXPECT_NE(c->HeroObj, nullptr);
    ASSERT_TRUE(Tap("DinlenmeyeKoy.HeroyuCikart", 3));
    EXPECT_EQ(save().getInt("KarakterDinleniyorMu2"), 0);
    EXPECT_EQ(save().getInt("KapsulCalisiyormuNo2"), 0);
    EXPECT_TRUE(c->BostaArea->activeInHierarchy());
    // A second restart proves the release was saved too, and not only shown on the screen.
    Restart([] {});
    OpenCapsules();
    EXPECT_EQ(capsule(2)->calisiyormu, 0);
    EXPECT_TRUE(capsule(2)->BostaArea->activeInHierarchy());
    EXPECT_EQ(capsule(2)->HeroObj, nullptr);
}

}  // namespace
}  // namespace qm::test
