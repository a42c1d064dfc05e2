// Level and experience: the per-frame level check, its pause, the first-start hand-over,
// level gates, the scene button and the main scene's re-read of the level.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "rewards/PearlShopUi.h"
#include "state/AllPlayerSets.h"
#include "state/Experience.h"
#include "state/GameManager.h"
#include "state/GoLevel.h"
#include "state/StaticRegistry.h"
#include "state/Stored.h"
#include "state/lvlCheker.h"
#include "ui/TopCanvasPlus.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using G = GameManager;

// Drives the level code on a headless Engine: a test plants values in the GameManager statics and
// the SaveStore, adds a component, steps frames of 1/60 s and reads both places back. The statics
// outlive a single test, so the fixture resets them before building the engine and again at the
// end. The engine works on raw pointers to the fixture's stores, log, clock, device and audio, so
// those have to outlive it.
fs::path makeTempDir() {
    char t[] = "/tmp/qm-level-XXXXXX";
    return fs::path(mkdtemp(t));
}

class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        resetAllStatics();
        save = SaveStore::open(dir / "SaveData.es2", log);
        prefs = SaveStore::open(dir / "Preferences.db", log);
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        s.save = save.get();
        s.prefs = prefs.get();
        s.audio = &audio;
        engine = std::make_unique<Engine>(s, 7);
        engine->registerScene("Sahne", [](Engine& e) { e.createObject("MainRoot"); });
        engine->registerScene("Office", [](Engine& e) { e.createObject("OfficeRoot"); });
        engine->loadSceneNow("Sahne");
    }
    ~LevelTest() override {
        // The engine goes first because it was handed raw pointers to both stores; the directory
        // goes last, once the stores that live in it are closed.
        engine.reset();
        save.reset();
        prefs.reset();
        resetAllStatics();
        fs::remove_all(dir);
    }
    Experience* makeExperience() {
        return engine->createObject("GameManager")->addComponent<Experience>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60);
    }
    // Adding 0.5 rounds to the nearest whole frame, so 0.15 s gives 9 frames even if the product
    // lands just under 9.
    void run(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Member initialisers run before the constructor body, so the directory exists by the time the
    // two stores are opened in it.
    fs::path dir = makeTempDir();
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<SaveStore> prefs;
    std::unique_ptr<Engine> engine;
};

TEST_F(LevelTest, LevelCheckCases) {
    struct Case {
        const char* name;
        int32_t level, exp, maxExp, pearlBonus;
        int32_t wantLevel, wantMaxExp, wantExp;
        int64_t wantReputationGain;
    };
    // A level needs experience strictly above the threshold, and the next threshold is the new
    // level times 5000: reaching 10 gives 50000. The reputation gain is 10 plus the pearl
    // percentage of 10, cut to a whole number: 55 % gives 15.5, so 15, and 9 % gives 10.9, so 10.
    // A threshold of 1 raises nothing, even with 50 experience.
    const Case cases[] = {
        {"equal does not level", 1, 5000, 5000, 0, 1, 5000, 5000, 0},
        {"one more does", 1, 5001, 5000, 0, 2, 10000, 0, 10},
        {"50 % pearl bonus", 1, 5001, 5000, 50, 2, 10000, 0, 15},
        {"bonus rounds down", 1, 5001, 5000, 55, 2, 10000, 0, 15},
        {"small bonus adds nothing", 1, 5001, 5000, 9, 2, 10000, 0, 10},
        {"level 9 to 10", 9, 45001, 45000, 0, 10, 50000, 0, 10},
        {"surplus is dropped", 2, 25000, 10000, 0, 3, 15000, 0, 10},
        {"no threshold yet", 1, 50, 1, 0, 1, 1, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllStatics();
        G::_Level = c.level;
        G::_Exp = c.exp;
        G::_MaxExp = c.maxExp;
        G::_Reputation = 100;
        PearlShopUi::reputationEarningPearlYuzde = c.pearlBonus;
        // The store is shared by all cases, so the level left by the previous one has to be
        // overwritten; the check for an unchanged level depends on it.
        save->setInt("Level", c.level);
        GameObject* o = engine->createObject("GameManager");
        o->addComponent<Experience>();
        frames(1);
        EXPECT_EQ(G::_Level, c.wantLevel);
        EXPECT_EQ(G::_MaxExp, c.wantMaxExp);
        EXPECT_EQ(G::_Exp, c.wantExp);
        EXPECT_EQ(G::_Reputation, 100 + c.wantReputationGain);
        EXPECT_EQ(TopCanvasPlus::LevelPlusEffect, c.wantReputationGain > 0);
        if (c.wantLevel != c.level) {
            EXPECT_EQ(save->getInt("Level"), c.wantLevel);
            EXPECT_EQ(save->getInt("MaxExp"), c.wantMaxExp);
            EXPECT_EQ(save->getInt("Exp"), 0);
            EXPECT_EQ(loadLong(*save, "reputation"), 100 + c.wantReputationGain);
        } else {
            EXPECT_EQ(save->getInt("Level"), c.level);
        }
        // The old Experience has to be gone before the next case, or two of them would check the
        // same statics.
        engine->destroy(o);
        frames(1);
    }
}

TEST_F(LevelTest, HugeExperienceRaisesOneLevelPerPause) {
    G::_Level = 1;
    G::_MaxExp = 5000;
    // Close to the top of a 32-bit int and far beyond many thresholds, yet it buys a single level
    // and the rest is dropped.
    G::_Exp = 2000000000;
    Experience* x = makeExperience();
    frames(1);
    EXPECT_EQ(G::_Level, 2);
    EXPECT_EQ(G::_Exp, 0);
    EXPECT_TRUE(x->check);

    // More than two thresholds during the pause: nothing until it ends.
    G::_Exp = 100000;
    // Nine frames stay inside the 0.2 s pause; the six after them bring the total to 15, past its
    // end, and the waiting 100000 then beats the threshold of 10000.
    run(0.15);
    EXPECT_EQ(G::_Level, 2);
    EXPECT_EQ(G::_Exp, 100000);
    run(0.1);
    EXPECT_EQ(G::_Level, 3);
    EXPECT_EQ(G::_MaxExp, 15000);
    EXPECT_EQ(G::_Exp, 0);

    // Kept above the threshold every frame: one level per 0.2 s, never more.
    for (int i = 0; i < 60; ++i) {
        // A level-up sets experience to zero, so it is refilled before each frame to keep the
        // check permanently due.
        G::_Exp = 1000000;
        frames(1);
    }
    // Sixty frames are one second, room for at most five pauses of 0.2 s. The lower bound leaves
    // slack for the pause still running at the start and for frame rounding.
    EXPECT_GE(G::_Level, 3 + 3);
    EXPECT_LE(G::_Level, 3 + 5);
}

TEST_F(LevelTest, FirstRunHandsOverFromTheStartScene) {
    G::OyunailkGirismi = true;
    G::_Level = 1;
    // Deliberately not the 5000 that belongs to level 1, so the checks below show that the
    // hand-over itself sets the threshold.
    G::_MaxExp = 25000;
    G::_Exp = 0;
    Experience* x = makeExperience();
    frames(1);
    EXPECT_FALSE(G::OyunailkGirismi);
    EXPECT_EQ(G::_MaxExp, 5000);
    EXPECT_EQ(save->getInt("MaxExp"), 5000);
    EXPECT_EQ(save->getInt("Exp"), 0);
    EXPECT_EQ(save->getInt("Level"), 1);
    EXPECT_EQ(save->typeOf("OyunailkGirismi"), SaveStore::Type::Int);
    // The flag is cleared in memory but stored as 1, so the two are opposite after the hand-over.
    EXPECT_EQ(save->getInt("OyunailkGirismi"), 1);
    EXPECT_EQ(G::_Reputation, 0);
    EXPECT_FALSE(TopCanvasPlus::LevelPlusEffect);
    EXPECT_TRUE(x->check);

    // The hand-over starts a pause too: experience earned in it waits.
    G::_Exp = 6000;
    frames(3);
    EXPECT_EQ(G::_Level, 1);
    run(0.25);
    EXPECT_EQ(G::_Level, 2);
}

TEST_F(LevelTest, ReputationAboveTwoToTheFiftyThreeKeepsEveryDigit) {
    G::_Level = 1;
    G::_MaxExp = 5000;
    G::_Exp = 5001;
    // This is 2^53 + 1, which a double cannot hold: it would round to ...992 and end at ...1002
    // instead of ...1003. The save keeps the number as text for the same exactness.
    G::_Reputation = 9007199254740993LL;
    makeExperience();
    frames(1);
    EXPECT_EQ(G::_Reputation, 9007199254741003LL);
    EXPECT_EQ(save->getString("reputation"), "9007199254741003");
}

TEST_F(LevelTest, GateCreatedBelowItsLevelStaysLockedUntilMadeAgain) {
    G::_Level = 4;
    auto makeGate = [&] {
        Engine::BuildScope scope(*engine);
        GameObject* o = engine->createObject("Gate");
        Button* b = o->addComponent<Button>();
        GameObject* label = engine->createObject("Needs5", o);
        auto* g = o->addComponent<lvlCheker>();
        g->level = 5;
        g->_leveltext = label;
        return std::make_tuple(o, b, label);
    };
    auto [gate, button, label] = makeGate();
    frames(1);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(label->activeSelf());

    G::_Level = 5;
    // Half a second at the required level changes nothing, because the gate does not keep watching
    // the level after its first checks.
    frames(30);
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(label->activeSelf());

    engine->destroy(gate);
    frames(1);
    auto [gate2, button2, label2] = makeGate();
    frames(1);
    // Level 5 against a gate of 5 opens it, so reaching the level is enough.
    EXPECT_TRUE(button2->interactable);
    EXPECT_FALSE(label2->activeSelf());
    (void)gate2;
}

TEST_F(LevelTest, GateCheckedAtCreationBeforeItsFirstFrame) {
    G::_Level = 1;
    GameObject* o = engine->createObject("Gate");
    Button* b = o->addComponent<Button>();
    auto* g = o->addComponent<lvlCheker>();  // awake runs at once: level 1 by default
    EXPECT_TRUE(b->interactable);
    g->level = 3;
    frames(1);  // start checks again with the level set
    EXPECT_FALSE(b->interactable);
}

TEST_F(LevelTest, SceneButtonClicksAndLoadsInTheBackground) {
    {
        Engine::BuildScope scope(*engine);
        GameObject* sm = engine->createObject("SoundManager");
        auto* m = sm->addComponent<SoundManager>();
        m->efxSource = engine->createObject("efx", sm)->addComponent<AudioSource>();
    }
    GameObject* o = engine->createObject("ToOffice");
    Button* b = o->addComponent<Button>();
    o->addComponent<GoLevel>()->LevelName = "Office";
    frames(1);
    // The button is given no action here; GoLevel has attached its own by the end of the first
    // frame, and clicking earlier would prove nothing.
    ASSERT_EQ(b->action(), "GoLevel.Click");
    EXPECT_TRUE(b->click());
    EXPECT_EQ(audio.lastClip(), "music/click");
    frames(1);
    EXPECT_EQ(engine->activeScene(), "Sahne");  // not in the same frame
    frames(2);
    EXPECT_EQ(engine->activeScene(), "Office");
}

TEST_F(LevelTest, MainSceneRereadsLevelAndRepairsAMissingOne) {
    save->setInt("Level", 0);
    save->setInt("Exp", 40);
    save->setInt("MaxExp", 5000);
    save->setInt("CRYSTAL", 12);
    // A stale value in memory, which must give way to the store. The stored 0 counts as missing,
    // becomes 1 and is written back.
    G::_Level = 9;
    engine->createObject("GameManager")->addComponent<AllPlayerSets>();
    frames(1);
    EXPECT_EQ(G::_Level, 1);
    EXPECT_EQ(save->getInt("Level"), 1);
    EXPECT_EQ(G::_Exp, 40);
    EXPECT_EQ(G::_MaxExp, 5000);
    EXPECT_EQ(G::_Crystal, 12);
    EXPECT_EQ(G::Fan, 0);
    EXPECT_EQ(save->getInt("GameDevEgitimNumarasi"), 1);
}

}  // namespace
}  // namespace qm
