// Reduced motion in the game's own movements: the gift box neither shakes nor bursts while
// it opens, the lab's cash rain shows no bills, and the game's values stay the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../ui/MainSceneFixture.h"
#include "rewards/RewardUiController.h"
#include "state/GameManager.h"

namespace qm {
namespace {

class ReduceMotion : public testui::MainSceneFixture {
protected:
    struct Opening {
        float maxTilt = 0;   // degrees
        float maxScale = 0;  // of the shaking box
        double paid = 0;
    };
    // Takes the daily gift by its buttons, watching the box every frame.
    Opening openGift(bool still) {
        e().display().reduceMotion = still;
        Opening o;
        GameManager::_Para = 0;
        EXPECT_TRUE(press("GiftBox.GrabDailyReward"));
        auto* ui = e().findComponent<RewardUiController>();
        EXPECT_NE(ui, nullptr);
        if (!ui || !ui->animatedGiftBox) return o;
        for (int i = 0; i < 34; ++i) press("RewardUiController.lamaclicker");
        for (int f = 0; f < 12 * 60; ++f) {
            const RectTransform& r = ui->animatedGiftBox->rect();
            if (ui->animatedGiftBox->activeInHierarchy()) {
                o.maxTilt = std::max(o.maxTilt, std::fabs(r.rotation));
                o.maxScale = std::max({o.maxScale, r.localScale.x, r.localScale.y});
            }
            run(1.0 / 60);
        }
        o.paid = GameManager::_Para;
        return o;
    }
};

TEST_F(ReduceMotion, TheGiftBoxOpensWithoutShakingAndPaysTheSame) {
    e().random().reseed(7);
    const Opening still = openGift(true);
    EXPECT_EQ(still.maxTilt, 0);
    EXPECT_LE(still.maxScale, 2.0f);
    EXPECT_GT(still.paid, 0);

    // The same opening with motion, on a game in the same state: it does shake, and pays
    // exactly the same.
    TearDown();
    SetUp();
    e().random().reseed(7);
    const Opening moving = openGift(false);
    EXPECT_GT(moving.maxTilt, 0);
    EXPECT_GT(moving.maxScale, 2.0f);
    EXPECT_EQ(moving.paid, still.paid);
}

TEST_F(ReduceMotion, TheCashRainShowsNoBills) {
    auto* game = e().findComponent<GameManager>();
    ASSERT_NE(game, nullptr);
    for (bool still : {true, false}) {
        SCOPED_TRACE(still ? "reduced" : "full");
        e().display().reduceMotion = still;
        game->CreateEffect();
        GameObject* rain = game->Effect.get();
        ASSERT_NE(rain, nullptr);
        ASSERT_GT(rain->childCount(), 0u);
        run(2.0 / 60);
        size_t shown = 0;
        for (size_t i = 0; i < rain->childCount(); ++i) shown += rain->child(i)->activeSelf();
        EXPECT_EQ(shown, still ? 0u : rain->childCount());
        run(10);  // the rain ends on time either way
    }
}

}  // namespace
}  // namespace qm
