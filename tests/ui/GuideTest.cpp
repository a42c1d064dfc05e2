// The guided first play in the real game: the blocking layer, the hand that finds its
// control wherever it is laid out, the early close steps, the tap hint, the tour, and a
// restart in the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "MainSceneFixture.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/BackgroundAktif.h"
#include "ui/ClosebuttonBaska.h"
#include "ui/GuidesScript.h"
#include "ui/StartGuide.h"

namespace qm {
namespace {

class Guide : public testui::MainSceneFixture {
protected:
    Guide() { named = false; }

    // A new player: the story, the name panel, the main scene with the guide at step 0.
    void newPlayer() {
        run(7);
        ASSERT_EQ(e().activeScene(), "Story");
        ASSERT_TRUE(press("StoryScene.Goahead"));
        run(25);
        ASSERT_EQ(e().activeScene(), "Sahne");
        auto* field = e().findPath("SetNameCanvas/NamePanel/NameField")->getComponent<InputField>();
        field->type("Ayla");
        run(0.1);
        ASSERT_TRUE(press("NameSettingS.SetName"));
        run(1);
        ASSERT_EQ(StartGuide::GuideKac, 0);
        ASSERT_TRUE(shown("GuideDeneks"));
    }
    // A finger on the middle of o: the press goes to whatever is topmost there.
    void touch(GameObject* o) {
        ASSERT_NE(o, nullptr);
        Vec2 p = o->hitRect().center();
        e().queuePointer({Engine::PointerKind::Down, p});
        run(1.0 / 60);
        e().queuePointer({Engine::PointerKind::Up, p});
        run(1.0 / 60);
    }
    GameObject* tip() { return e().findPath("GuideHand/Tip", true); }
    // Touches where the hand points until the guide reaches step (or gives up).
    void playTo(int step) {
        for (int i = 0; i < 600 && StartGuide::GuideKac < step; ++i) {
            if (GameObject* t = tip()) touch(t);
            run(0.3);
        }
        ASSERT_EQ(StartGuide::GuideKac, step)
            << "craft " << Player::GenelYaraticilik << " bar "
            << e().findPath("KarakterYapimi/Slider")->getComponent<Slider>()->value();
    }
    GameObject* bar(const char* name) { return e().findPath(std::string("BottomButtons/") + name); }
    void restart() {
        host.reset();
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-01T13:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        run(8);
    }
};

TEST_F(Guide, TheBlockingLayerLetsOnlyThePointedControlThrough) {
    newPlayer();
    for (const char* other : {"LabButton", "Scroll/Row/OfficesButton", "Scroll/Row/HeroesButton",
                              "Scroll/Row/TapShopButton", "Scroll/Row/MarketButton"}) {
        SCOPED_TRACE(other);
        touch(bar(other));
        EXPECT_EQ(StartGuide::GuideKac, 0);
        EXPECT_FALSE(shown("SahneCanvas/OfficeScreen"));
        EXPECT_FALSE(shown("SahneCanvas/HeroList"));
        EXPECT_FALSE(shown("SahneCanvas/ClickerShop"));
    }
    touch(e().findPath("SahneCanvas/Lab/Body/LabRoom/TapArea"));
    EXPECT_EQ(GameManager::_ClickCount, 0);
    // The control itself, touched anywhere on it, goes through.
    touch(bar("Scroll/Row/IdleShopButton"));
    run(0.2);
    EXPECT_EQ(StartGuide::GuideKac, 1);
    EXPECT_TRUE(shown("SahneCanvas/IdleShop"));
}

TEST_F(Guide, TheHandFindsItsControlWhereverTheBarPutsIt) {
    newPlayer();
    GameObject* idle = bar("Scroll/Row/IdleShopButton");
    auto centreOf = [](GameObject* o) { return o->hitRect().center(); };
    auto near = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 2; };
    ASSERT_TRUE(near(centreOf(tip()), centreOf(idle)));
    // Moved within the row: the hand follows in the next frame.
    idle->rect().anchoredPosition.x += 172;
    run(1.0 / 30);
    EXPECT_TRUE(near(centreOf(tip()), centreOf(idle)));
    // Swapped with the row's last tile, out of its visible part: the row scrolls it into view.
    GameObject* last = bar("Scroll/Row/MenuButton");
    std::swap(idle->rect().anchoredPosition, last->rect().anchoredPosition);
    run(1.0 / 30);
    Rect view = e().findPath("BottomButtons/Scroll")->worldRect();
    Rect r = idle->worldRect();
    EXPECT_GE(r.x, view.x);
    EXPECT_LE(r.x + r.w, view.x + view.w + 1);
    EXPECT_TRUE(near(centreOf(tip()), centreOf(idle)));
    touch(tip());
    run(0.2);
    EXPECT_EQ(StartGuide::GuideKac, 1);
    EXPECT_TRUE(shown("SahneCanvas/IdleShop"));
}

TEST_F(Guide, TheBackKeyCannotLeaveAShopTheGuideWaitsIn) {
    newPlayer();
    touch(tip());
    run(0.3);
    ASSERT_TRUE(shown("SahneCanvas/IdleShop"));
    e().queueKey(27);
    run(0.1);
    EXPECT_TRUE(shown("SahneCanvas/IdleShop"));
    EXPECT_EQ(StartGuide::GuideKac, 1);
}

TEST_F(Guide, AStopInTheMiddleLeavesNoScreenLockedAndNoGift) {
    newPlayer();
    playTo(14);
    ASSERT_EQ(GameManager::AcilanToplamOfis, 1);
    restart();
    EXPECT_EQ(Player::GuideDone, 1);
    EXPECT_EQ(e().findPath("GuidesAll"), nullptr);
    EXPECT_FALSE(shown("GuideHand/Tip"));
    EXPECT_EQ(host->save().getInt("BCboxNum"), 0);
    EXPECT_EQ(host->save().getInt("CRYSTAL"), 0);
    // Every screen's way out is back.
    ASSERT_TRUE(press("BottomButtons.Officess"));
    run(0.5);
    EXPECT_TRUE(shown("SahneCanvas/OfficeScreen/Close"));
    ASSERT_TRUE(press("BottomButtons.RentHero"));
    run(1);
    EXPECT_TRUE(shown("SahneCanvas/HeroList/Close"));
    ASSERT_TRUE(press("BottomButtons.idleearners"));
    run(0.5);
    EXPECT_TRUE(shown("SahneCanvas/IdleShop/Close"));
    // Items bought in the guide can be upgraded again.
    EXPECT_NE(buttonFor("idleitemShop.Upgradeit"), nullptr);
}

TEST_F(Guide, TheGiftIsGivenOnceInOneGo) {
    newPlayer();
    playTo(23);
    Button* gift = e().findPath("FinalPart/GiftButton", true)->getComponent<Button>();
    gift->click();
    gift->click();
    run(1);
    EXPECT_EQ(host->save().getInt("BCboxNum"), 1);
    EXPECT_EQ(host->save().getInt("LCboxNum"), 1);
    EXPECT_EQ(host->save().getInt("CRYSTAL"), 25);
    EXPECT_EQ(host->save().getInt("GuideDone"), 1);
    EXPECT_EQ(e().findPath("GuidesAll"), nullptr);
}

// A returning player: no guide, so the pieces can be tried one by one.
class GuidePieces : public testui::MainSceneFixture {
protected:
    GameObject* tour() { return e().findPath("GuidesPanel"); }
    void openTour() {
        tour()->setActive(true);
        run(0.1);
    }
};

// A close of the other kind moves the guide on only in its first steps.
TEST_F(GuidePieces, ClosebuttonBaskaMovesOnOnlyStepsZeroToFour) {
    struct Case {
        int before, after;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3},   {3, 4},  {4, 5},
                          {5, 5}, {7, 7}, {12, 12}, {22, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_TRUE(press("BottomButtons.idleearners"));
        StartGuide::GuideKac = c.before;
        GameObject* close = e().findPath("SahneCanvas/IdleShop/Close", true);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(close->getComponent<ClosebuttonBaska>(), nullptr);
        ASSERT_TRUE(close->getComponent<Button>()->click());
        EXPECT_EQ(StartGuide::GuideKac, c.after);
        EXPECT_FALSE(shown("SahneCanvas/IdleShop"));
        EXPECT_FALSE(BackgroundAktif::Aktif);
    }
}

// The hint shows until a tap takes the experience to 2 or more, then never again.
TEST_F(GuidePieces, TheTapHintStaysUntilExperienceReachesTwo) {
    struct Case {
        int64_t expPerTap;
        int tapsShown;  // taps after which the hint still shows
    };
    for (Case c : {Case{1, 1}, Case{2, 0}, Case{0, 3}}) {
        SCOPED_TRACE(c.expPerTap);
        host->save().setInt("TapGuideM2", 0);
        GameManager::_Exp = 0;
        GameManager::_ClickExp = c.expPerTap;
        GameManager::ClickerEarnings = 1;  // taps pay nothing, nor experience, without it
        run(0.1);
        ASSERT_TRUE(shown("TapGuide/Hint"));
        for (int i = 0; i < c.tapsShown; ++i) {
            ASSERT_TRUE(press("GameManager.TouchScreen"));
            run(0.1);
            EXPECT_TRUE(shown("TapGuide/Hint")) << "after tap " << i + 1;
        }
        if (c.expPerTap == 0) continue;
        ASSERT_TRUE(press("GameManager.TouchScreen"));
        run(0.1);
        EXPECT_GE(GameManager::_Exp, 2);
        EXPECT_FALSE(shown("TapGuide/Hint"));
        EXPECT_EQ(host->save().getInt("TapGuideM2"), 1);
        GameManager::_Exp = 0;
        run(0.5);
        EXPECT_FALSE(shown("TapGuide/Hint"));
    }
}

TEST_F(GuidePieces, TheTourNeverShowsFromLevelFifty) {
    struct Case {
        int level, taken;
        bool shows;
    };
    const Case cases[] = {
        {1, 0, true}, {49, 0, true}, {50, 0, false}, {80, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case needs a tour that has not started yet: a fresh main scene.
        e().loadScene("Sahne");
        run(0.5);
        GameManager::_Level = c.level;
        host->save().setInt("GuideTaken4", c.taken);
        openTour();
        EXPECT_EQ(tour()->activeSelf(), c.shows);
        if (c.shows) {
            EXPECT_TRUE(shown("GuidesPanel/Pages/Guide1"));
            EXPECT_FALSE(shown("GuidesPanel/Pages/Guide2"));
        }
    }
}

TEST_F(GuidePieces, TheTourTurnsOnePagePerPressAndEndsForGood) {
    openTour();
    ASSERT_TRUE(shown("GuidesPanel/Pages/Guide1"));
    Button* next = e().findPath("GuidesPanel/Pages/Guide1/Next")->getComponent<Button>();
    EXPECT_TRUE(next->click());
    EXPECT_FALSE(next->click());  // resting
    run(0.1);
    EXPECT_EQ(GuidesScript::bulunannokta, 2);
    EXPECT_TRUE(shown("GuidesPanel/Pages/Guide2"));
    EXPECT_FALSE(shown("GuidesPanel/Pages/Guide1"));
    for (int n = 2; n < 9; ++n) {
        ASSERT_TRUE(press("GuidesScript.NextButton"));
        run(0.4);
    }
    EXPECT_EQ(GuidesScript::bulunannokta, 9);
    EXPECT_TRUE(shown("GuidesPanel/Pages/Guide9"));
    ASSERT_TRUE(press("GuidesScript.Finnish"));
    EXPECT_FALSE(tour()->activeSelf());
    EXPECT_EQ(host->save().getInt("GuideTaken4"), 1);
}

}  // namespace
}  // namespace qm
