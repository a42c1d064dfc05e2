// Hero creation in the lab: targets, taps and minions, collect, cancel and restart.
#include "HeroWorld.h"
#include "heroes/AreYouSure.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "heroes/MinionsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "rewards/PearlShopUi.h"
#include "rewards/SkillSystem.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm::test {
namespace {

using G = GameManager;

class HeroCreation : public HeroWorld {
protected:
    KahramanYaratmaEkrani* screen() { return Comp<KahramanYaratmaEkrani>(); }
    Slider* bar() { return screen()->_karakterslider; }
    // Rents hero 1 through its card, as the player does: open the list, rent, close.
    void RentHeroOne() {
        G::_Para = 100000;
        ASSERT_TRUE(Tap("BottomButtons.RentHero"));
        Run(1.5);  // cards load one after another
        ASSERT_TRUE(Tap("HeroRent.SatinAlThis", 1));
        ASSERT_TRUE(CloseHeroList());
        Frames(2);
    }
    void FillBar() {
        KahramanYaratmaEkrani::artici = bar()->maxValue() + 10;
        Run(3);
    }
};

TEST_F(HeroCreation, TargetFirstActivationThenLater) {
    Boot([] { Player::GenelYaraticilik = 5; });
    EXPECT_FLOAT_EQ(bar()->maxValue(), 2000);
    EXPECT_EQ(screen()->yuzdebir, 2);
    GameObject* lab = Find("Lab");
    lab->setActive(false);
    lab->setActive(true);
    EXPECT_FLOAT_EQ(bar()->maxValue(), 1300);
    EXPECT_EQ(screen()->yuzdebir, 1);
}

TEST_F(HeroCreation, MinionsAddProgressEveryFrameWithoutTaps) {
    Boot([] {
        Player::GenelYaraticilik = 5;
        MinionsManager::MinionsSayisi = 2;
        G::KahramanYaratiliyor = true;
        G::SatinAlinanKarakterNo = 1;
    });
    // Target 2000: a thousandth is 2, two minions add 2 x 2 x 0.1 a frame.
    KahramanYaratmaEkrani::artici = 0;
    Frames(10);
    EXPECT_NEAR(KahramanYaratmaEkrani::artici, 4.0f, 1e-4);
}

TEST_F(HeroCreation, TapsFillTheBarThenCollectCreatesTheHero) {
    Boot([] {
        Player::GenelYaraticilik = 1;
        SkillSystem::reputation = 10;
        PearlShopUi::reputationEarningPearlYuzde = 7;
    });
    RentHeroOne();
    EXPECT_EQ(save().getInt("KarakterYaratiliyor"), 1);
    EXPECT_EQ(G::SatinAlinanKarakterNo, 1);
    EXPECT_DOUBLE_EQ(G::_Para, 95000);
    ASSERT_NE(Find("KarakterCalisma"), nullptr) << "hero model in the lab";
    const float goal = bar()->maxValue();  // 1 x 200 + 0 + 300 after the list closed
    EXPECT_FLOAT_EQ(goal, 500);
    // Taps on the lab: each adds the craft power.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("KahramanYaratmaEkrani.ClickYarat"));
    EXPECT_FLOAT_EQ(KahramanYaratmaEkrani::artici, 3);
    EXPECT_FALSE(Usable("GameManager.HeroAndGunCollect"));
    FillBar();
    ASSERT_TRUE(Usable("GameManager.HeroAndGunCollect"));
    EXPECT_EQ(save().getInt("HeroKullanilmiyor1"), 0);
    const int64_t rep = G::_Reputation;
    ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
    EXPECT_EQ(save().getInt("KarakterYaratilmis1"), 1);
    EXPECT_EQ(G::YaratilanToplamKahraman, 1);
    EXPECT_EQ(save().getInt("YaratilanToplamKarakter"), 1);
    EXPECT_EQ(G::YaratilanKarakterNo, 1);
    EXPECT_EQ(G::SatinAlinanKarakterNo, 0);
    EXPECT_EQ(save().getInt("KarakterYaratiliyor"), 0);
    EXPECT_FLOAT_EQ(save().getFloat("KahramanYaratArtici"), 0);
    // 50 + 10 x 50 / 100 + 7 x 50 / 100.
    EXPECT_EQ(G::_Reputation - rep, 58);
    EXPECT_EQ(Eval("played"), "HeroAl");
    // The created hero joins the office choosers' list at once.
    GameObject* info = Find("HeroBilgi");
    ASSERT_EQ(info->childCount(), 2u);
    EXPECT_EQ(info->child(1)->name(), "1");
    // After the collect animation the creation screen and the model hide.
    Run(4);
    EXPECT_FALSE(screen()->gameObject().activeSelf());
    EXPECT_FALSE(Find("KarakterCalisma")->activeSelf());
    EXPECT_FALSE(Find("FeedbackUi")->activeSelf()) << "first hero: no rating prompt";
}

// The collect animation is a routine of the game manager that works on the creation screen
// and the lab's animator for 3.7 s. Either may be destroyed during one of its waits (a
// reset, a scene load): it stops there, touching neither (the sanitizer build checks it).
class CollectMidWait : public HeroCreation, public ::testing::WithParamInterface<bool> {};
TEST_P(CollectMidWait, TheCollectAnimationStopsWhenItsTargetIsDestroyedMidWait) {
    const bool screenGoes = GetParam();  // else the lab's animator goes
    Boot([] { Player::GenelYaraticilik = 1; });
    RentHeroOne();
    FillBar();
    KahramanYaratmaEkrani* k = screen();
    Handle<Animator> lab = k->_LabsAnims;
    ASSERT_TRUE(lab);
    ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
    Run(0.5);  // inside the 1.3 s wait
    GameObject* doomed = screenGoes ? &k->gameObject() : &lab->gameObject();
    Handle<GameObject> gone = doomed;
    e().destroy(doomed);
    Frames(1);
    ASSERT_FALSE(gone);
    if (!screenGoes) {
        ASSERT_FALSE(lab);
    }
    Run(4);  // the rest of the routine's waits
    EXPECT_EQ(G::YaratilanToplamKahraman, 1);
    if (!screenGoes) {
        EXPECT_FALSE(screen()->gameObject().activeSelf()) << "ran to its end";
    }
}
INSTANTIATE_TEST_SUITE_P(Heroes, CollectMidWait, ::testing::Bool());

struct FeedbackCase {
    int madeBefore;
    int feedlendi;
    bool shown;
};
class FeedbackPrompt : public HeroCreation, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(FeedbackPrompt, ShownAfterTheSecondAndTenthHero) {
    const FeedbackCase c = GetParam();
    Boot([&] {
        G::YaratilanToplamKahraman = c.madeBefore;
        G::feedlendi = c.feedlendi;
        G::KahramanYaratiliyor = true;
        G::SatinAlinanKarakterNo = 2;
    });
    FillBar();
    ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
    Run(0.5);
    EXPECT_EQ(Find("FeedbackUi")->activeSelf(), c.shown);
}
INSTANTIATE_TEST_SUITE_P(Heroes, FeedbackPrompt,
                         ::testing::Values(FeedbackCase{1, 0, true}, FeedbackCase{1, 1, true},
                                           FeedbackCase{9, 0, true}, FeedbackCase{9, 1, false},
                                           FeedbackCase{4, 0, false}));

TEST_F(HeroCreation, RatingOpensTheStorePageAndRemembersIt) {
    Boot([] {
        G::YaratilanToplamKahraman = 1;
        G::KahramanYaratiliyor = true;
        G::SatinAlinanKarakterNo = 2;
    });
    FakeDevice device;
    Device* real = e().services().device;
    e().services().device = &device;  // no browser from a test
    FillBar();
    ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
    Run(0.5);
    ASSERT_TRUE(Tap("Feedbackmanager.Feedbacknow"));
    EXPECT_EQ(G::feedlendi, 1);
    EXPECT_EQ(save().getInt("Feedlendi"), 1);
    ASSERT_EQ(device.openedUrls.size(), 1u);
    EXPECT_EQ(device.openedUrls[0], host->settings().get("rateUrl"));
    ASSERT_TRUE(Tap("Feedbackmanager.Close2"));
    EXPECT_FALSE(Find("FeedbackUi")->activeSelf());
    e().services().device = real;
}

TEST_F(HeroCreation, CancelReturnsThePriceAndEndsTheHeroShare) {
    Boot([] { G::_SecondlyHeroCash = 0; });
    RentHeroOne();
    G::_SecondlyHeroCash = 77;
    ASSERT_TRUE(Tap("BottomButtons.RentHero"));
    Run(1.5);
    ASSERT_TRUE(Tap("AreYouSure.KarakterKovOpenSure", 1));
    ASSERT_TRUE(Find("AreUsure")->activeInHierarchy());
    const double before = G::_Para;
    ASSERT_TRUE(Tap("AreYouSure.KarakterKov"));
    // The lab keeps earning meanwhile; the refund itself is the full price.
    EXPECT_NEAR(G::_Para - before, 5000, G::_SecondlyCash + 1e-6);
    EXPECT_DOUBLE_EQ(loadDouble(save(), "YeniPara"), G::_Para);
    EXPECT_DOUBLE_EQ(G::_SecondlyHeroCash, 0);
    EXPECT_FALSE(G::KahramanYaratiliyor);
    EXPECT_EQ(save().getInt("KarakterYaratiliyor"), 0);
    EXPECT_EQ(save().getInt("SatinAlinanKarakter"), 0);
    EXPECT_EQ(save().getString("SonYaratilanKarakterFiyati"), "0");
    EXPECT_FALSE(Find("AreUsure")->activeInHierarchy());
    // Bought once: the level stays, so the next rent does not raise it.
    EXPECT_EQ(save().getInt("SatinAlinmisKarakter1"), 1);
    EXPECT_EQ(save().getInt("UpgradeKacKarakter1"), 1);
}

// Nothing under creation: collect creates no hero, and a confirm pays back nothing, even
// with a price record an older save kept after its hero was made.
TEST_F(HeroCreation, CollectAndCancelWithNothingUnderCreationChangeNothing) {
    Boot([this] {
        G::SonYaratilanKarakterFiyati = 5000;
        storeDouble(save(), "SonYaratilanKarakterFiyati", 5000);
    });
    const double cash = G::_Para;
    const int64_t rep = G::_Reputation;
    Comp<AreYouSure>()->KarakterKov();
    EXPECT_DOUBLE_EQ(G::_Para, cash);
    Comp<GameManager>()->HeroAndGunCollect();
    EXPECT_EQ(G::YaratilanToplamKahraman, 0);
    EXPECT_FALSE(save().exists("KarakterYaratilmis0"));
    EXPECT_EQ(G::_Reputation, rep);
    // Collecting a real creation clears the record, so no later dismissal can use it.
    RentHeroOne();
    FillBar();
    ASSERT_TRUE(Tap("GameManager.HeroAndGunCollect"));
    EXPECT_EQ(G::SonYaratilanKarakterFiyati, 0);
    EXPECT_EQ(save().getString("SonYaratilanKarakterFiyati"), "0");
}

TEST_F(HeroCreation, RestartDuringCreationResumesFromStoredProgress) {
    Boot([] { Player::GenelYaraticilik = 40; });
    RentHeroOne();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap("KahramanYaratmaEkrani.ClickYarat"));
    Run(2.5);  // progress is stored every 2 s
    ASSERT_FLOAT_EQ(save().getFloat("KahramanYaratArtici"), 200);
    Restart([] {});
    EXPECT_TRUE(G::KahramanYaratiliyor);
    EXPECT_EQ(G::SatinAlinanKarakterNo, 1);
    EXPECT_FLOAT_EQ(KahramanYaratmaEkrani::artici, 200);
    Run(2);
    EXPECT_NEAR(bar()->value(), 200, 1);
    EXPECT_NE(Find("KarakterCalisma"), nullptr);
    EXPECT_TRUE(Find("Slider")->activeInHierarchy()) << "bar shown again";
}

}  // namespace
}  // namespace qm::test
