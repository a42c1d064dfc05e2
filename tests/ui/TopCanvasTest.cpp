// The top bar: counter texts, the income per second, and the timing of its periodic jobs.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "lab/idleEarner.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "scenes/Navigation.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"
#include "ui/TopCanvas.h"

namespace qm::testui {
namespace {

using G = GameManager;

class TopCanvasTest : public UiFixture {
protected:
    TopCanvas* build() {
        Engine::BuildScope scope(*engine);
        GameObject* top = buildTopBar(*engine);
        return top->getComponent<TopCanvas>();
    }
};

TEST_F(TopCanvasTest, ReputationText) {
    // Both positive cases show the reputation plus 14 (1 gives 15, 1000 gives 1,014), while zero
    // and negative values show a bare 0.
    struct Case {
        int64_t rep;
        const char* shown;
    } cases[] = {{0, "0"}, {-5, "0"}, {1, "15"}, {1000, "1,014"}};
    TopCanvas* bar = build();
    for (const Case& c : cases) {
        G::_Reputation = c.rep;
        bar->Stats();
        EXPECT_EQ(bar->_reputation->text, c.shown) << "reputation " << c.rep;
    }
}

TEST_F(TopCanvasTest, IncomePerSecondCombinesTapsAndIdle) {
    TopCanvas* bar = build();
    G::ClickerEarnings = 10;
    PearlShopUi::clickEarningPearlYuzde = 50;
    G::ClickShopKazancYuzdesi = 10;
    RewardBonuses::Click10xBonus = 10;
    PowerUpTimers::doubleclickerusing = 1;
    idleEarner::idlecalculate = 100;
    PearlShopUi::idleEarningPearlYuzde = 20;
    idleEarner::idleShopKazancYuzdesi = 5;
    PowerUpTimers::doubleidleusing = 1;
    // Taps count in whole groups of four: 0 to 3 taps add nothing.
    for (int taps = 0; taps <= 3; ++taps) {
        G::_ClickCount = taps;
        bar->Stats();
        // Only the idle part is left here: 100 plus its 20 and 5 percent is 125, and the doubler
        // makes it 250.
        EXPECT_DOUBLE_EQ(bar->secondlyhesapla, 250) << taps << " taps";
    }
    // The ninth tap is dropped, as it fills no group. The tap part comes to 52 * 20 = 1,040, and
    // the idle 250 brings the sum to 1,290.
    G::_ClickCount = 9;  // two groups
    bar->Stats();
    // ((10 + 5 + 1) * 2 + 10 * 2) * 10 * 2 + (100 + 20 + 5) * 1 * 2
    EXPECT_DOUBLE_EQ(bar->secondlyhesapla, 1290);
    EXPECT_EQ(bar->_secondlycash->text, "1,290 /s");

    // The percentages and doublers stay set. They only scale the two base earnings, so clearing
    // those is enough to bring the sum to zero.
    idleEarner::idlecalculate = 0;
    G::ClickerEarnings = 0;
    bar->Stats();
    EXPECT_EQ(bar->_secondlycash->text, "0");  // no " /s" for nothing
}

TEST_F(TopCanvasTest, CountersShowTheSharedValues) {
    G::_Level = 7;
    G::_Crystal = 42;
    Player::yesilOz = 3;
    Player::maviOz = 4;
    Player::morOz = 5;
    G::_Para = 15000;
    TopCanvas* bar = build();  // counters are filled at creation
    EXPECT_EQ(bar->_level->text, "LEVEL 7");
    EXPECT_EQ(bar->_crystal->text, "42");
    EXPECT_EQ(bar->_greendia->text, "3");
    EXPECT_EQ(bar->_bluedia->text, "4");
    EXPECT_EQ(bar->_purpledia->text, "5");
    EXPECT_EQ(bar->_cash->text, "15,000");
}

TEST_F(TopCanvasTest, CountersRefreshEveryHalfSecond) {
    TopCanvas* bar = build();
    frame();
    G::_Crystal = 9;
    // With the frame above this is frame 28, about 0.47 s after creation, so the old text still
    // stands. The next run ends at frame 34, about 0.57 s, past the refresh.
    run(0.45);
    EXPECT_EQ(bar->_crystal->text, "0");
    run(0.1);
    EXPECT_EQ(bar->_crystal->text, "9");
    G::_Crystal = 10;
    // The refresh repeats on its own rhythm and does not react to the change: frame 58 is still
    // short of the second one, and frame 67 is past it.
    run(0.4);
    EXPECT_EQ(bar->_crystal->text, "9");
    run(0.15);
    EXPECT_EQ(bar->_crystal->text, "10");
}

TEST_F(TopCanvasTest, IndicatorsFollowTheirFlagsEveryThreeSeconds) {
    TopCanvas* bar = build();
    // Both arrays are paired by index, so their order must match: the first indicator belongs to
    // the idle doubler, the second to the tap doubler.
    GameObject* pus[] = {bar->_pus1, bar->_pus2, bar->_pus3, bar->_pus4, bar->_pus5};
    int32_t* flags[] = {&PowerUpTimers::doubleidleusing, &PowerUpTimers::doubleclickerusing,
                        &PowerUpTimers::doubleofficeusing, &PowerUpTimers::doubleorderusing,
                        &PowerUpTimers::doublelevelusing};
    // Each case lasts exactly two 3 s cycles (181 frames each: the check is "above 3 s").
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(pus[i]->activeSelf());
        *flags[i] = 1;
        // The four runs add up to 174 + 12 + 170 + 6 = 362 frames, two cycles of 181. The flag is
        // checked on at 186, still shown at 356 and gone at 362. All five cases share one bar, so
        // changing one length shifts every later case.
        run(174 / 60.0);
        EXPECT_FALSE(pus[i]->activeSelf());
        run(12 / 60.0);
        EXPECT_TRUE(pus[i]->activeSelf());
        *flags[i] = 0;
        run(170 / 60.0);
        EXPECT_TRUE(pus[i]->activeSelf());
        run(6 / 60.0);
        EXPECT_FALSE(pus[i]->activeSelf());
    }
}

TEST_F(TopCanvasTest, ReputationSavedAtMostEveryFiveSecondsAndOnlyOnChange) {
    build();
    run(1);
    // The five seconds count from creation, not from this change. It comes at 1 s, nothing is
    // stored at 4.9 s, and the value is there at 5.1 s.
    G::_Reputation = 7;
    run(3.9);
    EXPECT_FALSE(save->exists("reputation"));
    run(0.2);
    EXPECT_EQ(save->getString("reputation"), "7");
    // Unchanged: never written again (a marker stays in place).
    save->setString("reputation", "marker");
    run(12);
    EXPECT_EQ(save->getString("reputation"), "marker");
    // The check kept running every frame, so a change is saved on the next frame.
    G::_Reputation = 8;
    frame();
    EXPECT_EQ(save->getString("reputation"), "8");
    // Saving 8 restarted the wait, so 9 is held back at 4.9 s and stored by 5.1 s.
    G::_Reputation = 9;
    run(4.9);
    EXPECT_EQ(save->getString("reputation"), "8");
    run(0.2);
    EXPECT_EQ(save->getString("reputation"), "9");
}

TEST_F(TopCanvasTest, ExperienceOverflowResetsWithoutLevelling) {
    TopCanvas* bar = build();
    G::_Level = 3;
    G::_MaxExp = 500;
    // The 400 points above the maximum are discarded, not carried over. The run of 0.55 s is long
    // enough for one half-second refresh.
    G::_Exp = 900;
    run(0.55);
    EXPECT_EQ(G::_Exp, 0);
    EXPECT_EQ(G::_MaxExp, 7500);
    EXPECT_EQ(G::_Level, 3);
    EXPECT_FLOAT_EQ(bar->ExpSlider->maxValue(), 7500);
}

TEST_F(TopCanvasTest, ExperienceBarEasesTowardTheValue) {
    TopCanvas* bar = build();
    G::_MaxExp = 1000;
    // Kept below the maximum so that the overflow reset stays out of the way. The first check
    // wants the slider strictly between start and goal, which a direct jump to 600 would fail.
    G::_Exp = 600;
    run(0.6);
    float v = bar->ExpSlider->value();
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 600);
    run(5);
    EXPECT_NEAR(bar->ExpSlider->value(), 600, 1);
}

TEST_F(TopCanvasTest, CoinArrivalPulsesTheCashCounter) {
    TopCanvas* bar = build();
    run(1.1);  // a quiet second: the pulse rests and the accumulator restarts (at 0.08 s now)
    EXPECT_FALSE(bar->_cashAnim->enabled());
    // Counting on from 0.08 s, the checks below fall at about 0.18, 0.23, 0.93 and 1.08 s. The
    // flag is taken and the pulse started once 0.2 s is passed, and the pulse ends after the full
    // second.
    TopCanvas::ClickCoinCollected = 1;
    run(0.1);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 1);  // only looked at after 0.2 s
    run(0.05);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 0);
    EXPECT_TRUE(bar->_cashAnim->enabled());
    run(0.7);
    EXPECT_TRUE(bar->_cashAnim->enabled());
    run(0.15);
    EXPECT_FALSE(bar->_cashAnim->enabled());
}

TEST_F(TopCanvasTest, OneBarSurvivesSceneLoads) {
    engine->registerScene("Other", [](Engine& e) { e.createObject("OtherRoot"); });
    TopCanvas* first = build();
    build();
    EXPECT_EQ(TopCanvas::instance, first);
    // The duplicate is looked for only after a frame, which gives a pending removal time to
    // finish. A lookup by path must then reach the first bar's counter.
    frame();
    EXPECT_EQ(engine->findPath("TopCanvas/Hud/Cash"), first->gameObject().findPath("Hud/Cash"));
    size_t bars = 0;
    for (auto& r : engine->roots()) bars += r->name() == "TopCanvas";
    EXPECT_EQ(bars, 1u);
    engine->loadScene("Other");
    frame();
    frame();
    EXPECT_EQ(engine->activeScene(), "Other");
    EXPECT_EQ(TopCanvas::instance, first);
    // The other scene creates nothing but OtherRoot, so this object can only have come through the
    // load with the surviving bar.
    EXPECT_NE(engine->find("CashEffectTo"), nullptr);
}

TEST_F(TopCanvasTest, EShopOpensAndClosesWithAClick) {
    // Without a sound player there would be no clip to check for the clicks below.
    addPlayer();
    TopCanvas* bar = build();
    frame();
    bar->OpenShop();
    EXPECT_TRUE(bar->_eshop->activeSelf());
    EXPECT_TRUE(BackgroundAktif::Aktif);
    EXPECT_EQ(audio.lastClip(), "Click");
    // Cleared so that the second Click must come from closing and cannot be left over from
    // opening.
    audio.clear();
    bar->CloseShop();
    EXPECT_FALSE(bar->_eshop->activeSelf());
    EXPECT_FALSE(BackgroundAktif::Aktif);
    EXPECT_EQ(audio.lastClip(), "Click");
}

}  // namespace
}  // namespace qm::testui
