// What the lab's, shops', reward and video components look up by name or have wired by the
// scene exists in the built main scene: a renamed or moved object fails here, not on a
// player's screen.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/Runner.h"

#include "MainSceneFixture.h"
#include "lab/LabItemShop.h"
#include "lab/OfflineinvestEarnings.h"
#include "lab/SatinAlinanPaketler.h"
#include "platform/engine/Engine.h"
#include "rewards/VideoRewardManager.h"
#include "state/GameManager.h"
#include "ui/BottomButtons.h"

namespace qm {
namespace {

using testui::MainSceneFixture;

// Builds the real main scene and checks that the names and fields the components depend on lead to
// existing objects. Most of the tests walk the scene or find a component by type and then compare
// its fields with null; nothing is judged on looks or amounts. Some parts are only looked up when
// a panel shows, so those tests open the panel first. Tests that walk the scene also demand a
// minimum number of finds, since a loop over nothing would pass.
class ScenePathsTest : public MainSceneFixture {};

TEST_F(ScenePathsTest, ObjectsFoundByNameExist) {
    for (const char* name : {"TopCanvas", "BottomButtons", "GameManager", "RewardAdsManager"}) {
        GameObject* o = e().find(name, false);
        // The null test comes first because the loop carries on after a failure, and the message
        // then names each missing object.
        EXPECT_TRUE(o && o->activeInHierarchy()) << name;
    }
    // The panels' close buttons copy the bar's first button: the lab.
    EXPECT_EQ(e().find("BottomButtons", false)->child(0)->name(), "LabButton");
}

// These fields are filled by the component itself or by the scene, and a missing one stays null.
// The five pictures stand for the five kinds of reward, so each of them is needed even if a single
// popup shows just one.
TEST_F(ScenePathsTest, TheVideoManagerFindsEveryPieceOfItsPopup) {
    auto* v = e().findComponent<VideoRewardManager>();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(v->_RewardTopButon.get(), nullptr);
    EXPECT_NE(v->_RewardObj.get(), nullptr);
    EXPECT_NE(v->_rewardget.get(), nullptr);
    EXPECT_NE(v->_maybelater.get(), nullptr);
    for (GameObject* picture :
         {v->_odulBox.get(), v->_odulCristal.get(), v->_odulClickEarnings10x.get(),
          v->_odulidleEarnings10x.get(), v->_odulOfisKazanc10x.get()})
        EXPECT_NE(picture, nullptr);
    // The same check above only reports and goes on. This one stops the test, because the next
    // lines go through the pointer.
    ASSERT_NE(v->_rewardget.get(), nullptr);
    EXPECT_NE(v->_rewardget->gameObject().findChild("Text"), nullptr);
    EXPECT_NE(v->_rewardget->gameObject().findChild("Wait"), nullptr);
}

// Rows are found by their component and not by name, so a newly added row is checked without any
// change here.
TEST_F(ScenePathsTest, EveryShopRowHasItsPartsAndBurst) {
    int rows = 0;
    e().forEach([&](GameObject& o) {
        auto* shop = o.getComponent<LabItemShop>();
        // Most objects in the walk are not shop rows and are passed over; the return leaves the
        // lambda, not the test.
        if (!shop) return;
        ++rows;
        SCOPED_TRACE(o.name());
        EXPECT_NE(shop->_totals, nullptr);
        EXPECT_NE(shop->_cashUpgrade, nullptr);
        EXPECT_NE(shop->_birimUpgrade, nullptr);
        EXPECT_NE(shop->_Satinalmafiyati, nullptr);
        EXPECT_NE(shop->_upgKac, nullptr);
        EXPECT_NE(shop->_UpgBut, nullptr);
        EXPECT_NE(shop->_SatinalBut, nullptr);
        EXPECT_NE(shop->_upganimEff, nullptr);
    });
    EXPECT_GE(rows, 2);
}

TEST_F(ScenePathsTest, EveryBlueprintCardFindsItsParts) {
    ASSERT_TRUE(press("BottomButtons.BuyBluePrintPage"));
    // The cards are gathered first and activated afterwards, so nothing is switched on while the
    // scene is still being walked.
    std::vector<SatinAlinanPaketler*> cards;
    e().forEach([&](GameObject& o) {
        if (auto* card = o.getComponent<SatinAlinanPaketler>()) cards.push_back(card);
    });
    ASSERT_GE(cards.size(), 2u);
    for (SatinAlinanPaketler* card : cards) {
        SCOPED_TRACE(card->gameObject().name());
        card->gameObject().setActive(true);  // a card reads its parts when it shows
        EXPECT_NE(card->Satinal, nullptr);
        EXPECT_NE(card->_basliktext, nullptr);
        EXPECT_NE(card->_altyazitext, nullptr);
        EXPECT_NE(card->_fiyattext, nullptr);
        EXPECT_NE(card->_PurhasedApps, nullptr);
        // Cards with this flag set need no _birimtext, so a null there is accepted for them and
        // for no others.
        if (!card->minionSayiBool) {
            EXPECT_NE(card->_birimtext, nullptr);
        }
    }
}

// The payout finds its amount and its collect button in the panel's window.
class OfflinePathsTest : public MainSceneFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is in place by the time
    // the fixture prepares the player.
    OfflinePathsTest() { named = false; }
};

// The panel has to be open before its fields mean anything, so a script first plays through an
// absence: name the player, set an income, go away, come back. Its last line confirms that
// CollectArea is showing.
TEST_F(OfflinePathsTest, TheOfflinePanelFindsItsAmountAndButton) {
    std::ostringstream out;
    Runner runner(*host, out, 60);
    // The script result is 0 when every step and expectation held; otherwise the output is printed
    // with the failure.
    ASSERT_EQ(runner.runScript("set key:isimyazildimi 1\nrun 3\nset key:SecondlyCash 50\n"
                               "away 36000\nrun 4\n"
                               "expect active:OfflineEarnings/CollectArea == true\n"),
              0)
        << out.str();
    auto* off = e().findComponent<OfflineinvestEarnings>();
    ASSERT_NE(off, nullptr);
    EXPECT_NE(off->_parasi, nullptr);
    EXPECT_NE(off->_Collectbtn, nullptr);
}

}  // namespace
}  // namespace qm
