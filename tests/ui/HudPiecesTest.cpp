// The small HUD pieces: counter flashes, chest buttons, the flying coin, abbreviated cash
// texts and the multiplier label.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "locale/AudioManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "rewards/HangiChestAciliyor.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"
#include "ui/CoinCollectEffect.h"
#include "ui/GunXText.h"
#include "ui/LeftAreaStas.h"
#include "ui/SoloFan.h"
#include "ui/TopAreaText.h"
#include "ui/TopCanvas.h"
#include "ui/TopCanvasPlus.h"

namespace qm::testui {
namespace {

using HudTest = UiFixture;

// Builds a new one-state controller on every call, so the animators in a test share nothing
// through it.
std::shared_ptr<AnimatorController> flash() {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Flash", 0.5f, true, AnimEffect::Flash, 0.2f, ""});
    return c;
}

// The flags are static: a caller raises one, and the next frame must lower it and start the
// matching animator. Three counters show their flash by the animator being enabled. The level
// counter instead stays enabled and is run or held through its speed.
TEST_F(HudTest, EachFlashRequestGivesOneTwoSecondFlash) {
    GameObject* o = engine->createObject("TopCanvas");
    auto* plus = o->addComponent<TopCanvasPlus>();
    auto anim = [&](const char* name) {
        auto* a = engine->createObject(name, o)->addComponent<Animator>();
        a->setController(flash());
        // Starts off, because enabled() is what the checks below read as "flashing".
        a->setEnabled(false);
        return a;
    };
    plus->_Cash = anim("Cash");
    plus->_Reputation = anim("Rep");
    plus->_Crystal = anim("Crystal");
    plus->_level = engine->createObject("Level", o)->addComponent<Animator>();
    plus->_level->setController(flash());
    // Speed 0 is this counter's resting state, so the flash has to raise it to 1 and bring it
    // back.
    plus->_level->speed = 0;

    struct Case {
        bool* flag;
        Animator* anim;
    } cases[] = {{&TopCanvasPlus::CashPlusEffect, plus->_Cash},
                 {&TopCanvasPlus::RepPlusEffect, plus->_Reputation},
                 {&TopCanvasPlus::CrystalPlusEffect, plus->_Crystal}};
    for (const Case& c : cases) {
        *c.flag = true;
        frame();
        EXPECT_FALSE(*c.flag);
        EXPECT_TRUE(c.anim->enabled());
        // Brackets the two seconds from both sides: still on 1.9 s after the starting frame, off
        // once another 0.2 s takes it to 2.1 s.
        run(1.9);
        EXPECT_TRUE(c.anim->enabled());
        run(0.2);
        EXPECT_FALSE(c.anim->enabled());
    }

    // Raised twice before the next frame: one flash, one routine.
    TopCanvasPlus::LevelPlusEffect = true;
    TopCanvasPlus::LevelPlusEffect = true;
    frame();
    // The count covers the whole engine, so exactly 1 also shows that the routines of the three
    // earlier flashes have ended.
    EXPECT_EQ(engine->routineCount(), 1u);
    EXPECT_FLOAT_EQ(plus->_level->speed, 1);
    run(1);
    EXPECT_GT(plus->_level->normalizedTime(), 0);
    run(1.1);
    EXPECT_FLOAT_EQ(plus->_level->speed, 0);
    // Stopping the speed alone would freeze the animation partway through, so the time must be
    // rewound to 0 as well.
    EXPECT_FLOAT_EQ(plus->_level->normalizedTime(), 0);
    EXPECT_EQ(engine->routineCount(), 0u);
}

// A button shows while its count is above zero. A negative count is written back to Player as 0,
// not merely hidden: -1 and 5 become 0 and 5, with the legend button alone showing.
TEST_F(HudTest, ChestButtonsFollowTheCounts) {
    GameObject* o = engine->createObject("Left");
    auto* left = o->addComponent<LeftAreaStas>();
    left->_chestBasic = engine->createObject("Basic", o);
    left->_chestLegend = engine->createObject("Legend", o);
    left->_basictext = left->_chestBasic->addComponent<Text>();
    left->_legendtext = left->_chestLegend->addComponent<Text>();
    struct Case {
        int32_t normal, legend;
        bool basicShown, legendShown;
        int32_t normalAfter, legendAfter;
    } cases[] = {{0, 0, false, false, 0, 0},
                 {2, 0, true, false, 2, 0},
                 {-1, 5, false, true, 0, 5},
                 {3, -4, true, false, 3, 0}};
    for (const Case& c : cases) {
        Player::normalKutu = c.normal;
        Player::legendKutu = c.legend;
        frame();
        SCOPED_TRACE(std::to_string(c.normal) + "/" + std::to_string(c.legend));
        EXPECT_EQ(left->_chestBasic->activeSelf(), c.basicShown);
        EXPECT_EQ(left->_chestLegend->activeSelf(), c.legendShown);
        EXPECT_EQ(Player::normalKutu, c.normalAfter);
        EXPECT_EQ(Player::legendKutu, c.legendAfter);
        // The number is checked just for a visible button; what a hidden one holds is left open.
        if (c.basicShown) {
            EXPECT_EQ(left->_basictext->text, std::to_string(c.normal));
        }
        if (c.legendShown) {
            EXPECT_EQ(left->_legendtext->text, std::to_string(c.legend));
        }
    }
}

TEST_F(HudTest, ChestButtonsOpenTheChestScreen) {
    addPlayer();
    engine->createObject("TopCanvas")->addComponent<AudioManager>();
    GameObject* o = engine->createObject("Left");
    auto* left = o->addComponent<LeftAreaStas>();
    left->_ChestUi = engine->createObject("ChestUi");
    left->_ChestUi->setActive(false);
    // Called directly with no frame run before the checks, so what they see is the work of the
    // call itself.
    left->OpenLegend();
    EXPECT_EQ(HangiChestAciliyor::ChestNum, 2);
    EXPECT_TRUE(left->_ChestUi->activeSelf());
    EXPECT_TRUE(BackgroundAktif::Aktif);
    EXPECT_EQ(audio.lastClip(), "KutuTikla");
    // The test never assigns this field, so a value here means the component found the
    // AudioManager on its own.
    EXPECT_NE(left->_sesmanager.get(), nullptr);
    // The screen is already open at this point; a second request must still switch the chest
    // number from 2 to 1.
    left->OpenBasic();
    EXPECT_EQ(HangiChestAciliyor::ChestNum, 1);
}

TEST_F(HudTest, CoinFliesToTheCashCounterAndReportsOnce) {
    GameObject* target = engine->createObject("CashEffectTo");
    target->rect().anchoredPosition = {0, 800};  // canvas centre + 800: y = 1760
    GameObject* coin = engine->createObject("Coin");
    coin->rect().anchoredPosition = {100, -400};
    auto* anim = coin->addComponent<Animator>();
    anim->setController(flash());
    auto* fx = coin->addComponent<CoinCollectEffect>();
    // The coin is not told where to go. It picks up the CashEffectTo object by itself, which
    // therefore has to exist before this frame.
    frame();
    EXPECT_EQ(fx->_positionToGo.get(), target);
    float y0 = coin->worldPosition().y;
    // Lands between two stages: past the 0.4 s at which the animator goes off, but before the coin
    // is ready to fly. The next 0.1 s crosses that second point.
    run(0.45);
    EXPECT_FALSE(fx->ready);
    EXPECT_FALSE(anim->enabled());           // armed after 0.4 s
    EXPECT_LT(coin->worldPosition().y, y0);  // drifting toward (0, 1)
    run(0.1);
    EXPECT_TRUE(fx->ready);
    EXPECT_FLOAT_EQ(anim->speed, 0.7f);  // far below the target
    run(10);
    EXPECT_TRUE(fx->ok);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 1);
    // Cleared by hand so that a second report from the coin, which has already landed, would show
    // up as a nonzero count.
    TopCanvas::ClickCoinCollected = 0;
    run(1);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 0);  // reported once only
}

TEST_F(HudTest, CoinWhoseTargetGoesMidFlightTurnsToTheCorner) {
    GameObject* target = engine->createObject("CashEffectTo");
    target->rect().anchoredPosition = {0, 800};
    GameObject* coin = engine->createObject("Coin");
    auto* fx = coin->addComponent<CoinCollectEffect>();
    // Long enough to be past the drift, so the target is lost during the flight itself.
    run(0.6);
    ASSERT_TRUE(fx->ready);
    ASSERT_EQ(fx->_positionToGo.get(), target);
    engine->destroy(target);
    // Frames after the landing point is freed (the sanitizer build catches any read of it).
    run(10);
    EXPECT_EQ(fx->_positionToGo.get(), nullptr);
    // With no target the coin settles at (25, 500) instead. Getting there does not count as a
    // collected coin, so the counter stays at 0.
    EXPECT_NEAR(coin->worldPosition().x, 25, 1);
    EXPECT_NEAR(coin->worldPosition().y, 500, 1);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 0);
}

TEST_F(HudTest, CoinWithoutTargetGoesToTheCornerAndNeverReports) {
    GameObject* coin = engine->createObject("Coin");
    auto* fx = coin->addComponent<CoinCollectEffect>();
    run(0.6);
    // A missing target does not hold the coin in its drift; it becomes ready just the same.
    ASSERT_TRUE(fx->ready);
    run(10);
    EXPECT_NEAR(coin->worldPosition().x, 25, 1);
    EXPECT_NEAR(coin->worldPosition().y, 500, 1);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 0);
}

// The landing point may also go before the coin is ready to fly: it never turns back to it.
TEST_F(HudTest, CoinWhoseTargetGoesWhileItDriftsTurnsToTheCorner) {
    GameObject* target = engine->createObject("CashEffectTo");
    target->rect().anchoredPosition = {0, 800};
    GameObject* coin = engine->createObject("Coin");
    coin->rect().anchoredPosition = {100, -400};
    auto* fx = coin->addComponent<CoinCollectEffect>();
    // Half of the 0.4 s drift stage, so the coin has its target but has not started flying.
    run(0.2);
    ASSERT_FALSE(fx->ready);
    ASSERT_EQ(fx->_positionToGo.get(), target);
    engine->destroy(target);
    frame();
    EXPECT_EQ(fx->_positionToGo.get(), nullptr);
    run(10);
    // ok stands for reaching the cash counter, so ending in the corner leaves it false.
    EXPECT_FALSE(fx->ok);
    EXPECT_NEAR(coin->worldPosition().x, 25, 1);
    EXPECT_NEAR(coin->worldPosition().y, 500, 1);
    EXPECT_EQ(TopCanvas::ClickCoinCollected, 0);
}

// Up to and including 1,000,000 the amount is written in full, and the bool decides whether it
// gets dots. Above that a suffix is used and the bool makes no difference. Digits are cut, not
// rounded: 12345678 is 12.345678 million and gives 12.34 M, not 12.35 M. Single-digit millions
// keep three decimals, as in 1.000 M for 1000001.
TEST_F(HudTest, AbbreviatedCash) {
    struct Case {
        double cash;
        const char* dotted;
        const char* plain;
    } cases[] = {
        {15000, "15.000", "15000"},       {1000000, "1.000.000", "1000000"},
        {1000001, "1.000 M", "1.000 M"},  {12345678, "12.34 M", "12.34 M"},
        {1234567890, "1.23 B", "1.23 B"}, {1500000000000, "1.50 T", "1.50 T"},
    };
    for (const Case& c : cases) {
        std::string param;
        EXPECT_EQ(TopAreaText::abbreviate(c.cash, true, param), c.dotted) << c.cash;
        EXPECT_EQ(TopAreaText::abbreviate(c.cash, false, param), c.plain) << c.cash;
    }
}

TEST_F(HudTest, AlternativeTopAreaAndFanPanel) {
    // Differs on purpose from the 12 set below: the label must follow GameManager::_Crystal, not
    // the stored value.
    save->setInt("CRYSTAL", 77);
    GameObject* o = engine->createObject("Top");
    auto* area = o->addComponent<TopAreaText>();
    area->_Cash = engine->createObject("Cash", o)->addComponent<Text>();
    area->_BTC = engine->createObject("BTC", o)->addComponent<Text>();
    area->_SecondlyCash = engine->createObject("PerSecond", o)->addComponent<Text>();
    auto* fan = o->addComponent<SoloFan>();
    fan->_fan = engine->createObject("Fan", o)->addComponent<Text>();
    fan->_para = engine->createObject("Para", o)->addComponent<Text>();

    GameManager::_Para = 2500000;
    GameManager::_Crystal = 12;
    GameManager::_SecondlyHeroCash = 500;
    GameManager::_SecondlyCash = 250;
    GameManager::_ClickCount = 6;
    GameManager::Fan = 31;
    frame();
    EXPECT_EQ(area->_Cash->text, "2.500 M");
    // The label is shortened, while param keeps the full amount with dots.
    EXPECT_EQ(area->param, "2.500.000");
    EXPECT_EQ(area->_BTC->text, "12");
    // The expected 2.000 equals 500 + 250 * 6 from the values set above.
    EXPECT_EQ(area->_SecondlyCash->text, "2.000 coins/s");
    EXPECT_EQ(fan->_para->text, "2.500 M");
    EXPECT_EQ(fan->_fan->text, "31");
}

// Stored values 0 to 3 show as one more than themselves, so 2 gives 3x. Anything outside that
// range, such as 4 or -1, leaves the text as it was.
TEST_F(HudTest, MultiplierLabelFromTheStore) {
    struct Case {
        int stored;
        const char* shown;
    } cases[] = {{0, "1x"}, {1, "2x"}, {2, "3x"}, {3, "4x"}, {4, "as placed"}, {-1, "as placed"}};
    for (const Case& c : cases) {
        // Stored before the component exists, so the value is in place by its first frame.
        save->setInt("ZmnXulpa", c.stored);
        GameObject* o = engine->createObject("GunX");
        auto* g = o->addComponent<GunXText>();
        g->gunx = o->addComponent<Text>();
        g->gunx->text = "as placed";
        frame();
        EXPECT_EQ(g->gunx->text, c.shown) << c.stored;
        // Every case gets its own object, removed before the next, so a label from an earlier case
        // cannot pass for the placed text.
        engine->destroy(o);
        frame();
    }
}

}  // namespace
}  // namespace qm::testui
