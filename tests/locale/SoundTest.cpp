// The sound player: effects with random clip and pitch, the two switches, one player for
// the whole run, the disco player's hold on the main music, and self-muting sources.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "locale/MenuSettings.h"
#include "locale/SoloAudioController.h"
#include "locale/SoundManager.h"
#include "locale/SoundManagerDisco.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/AudioSource.h"
#include "state/StaticRegistry.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// mkdtemp writes the unique name over the six X characters, so the template is a writable array
// and not a literal. The returned pointer is into that array, and the path copies the text before
// the array goes away.
fs::path makeTempDir() {
    char t[] = "/tmp/qm-sound-XXXXXX";
    return fs::path(mkdtemp(t));
}

// The object's name is what the recorder reports as the source of a play, so it must be the one
// the tests pass to playsOn(). Music sources loop and effect sources do not.
AudioSource* source(Engine& e, GameObject* parent, const char* name, bool music) {
    auto* a = e.createObject(name, parent)->addComponent<AudioSource>();
    a->isMusic = music;
    a->loop = music;
    return a;
}

// Scene builders as the game's scenes make the player: an object under a canvas.
SoundManager* buildPlayer(Engine& e, const char* name) {
    // The player starts as a child of a canvas, so when a test finds it without a parent, it has
    // moved itself to the root.
    GameObject* canvas = e.createObject(std::string(name) + "Canvas");
    GameObject* o = e.createObject(name, canvas);
    auto* sm = o->addComponent<SoundManager>();
    sm->efxSource = source(e, o, "efxSource", false);
    sm->musicSource = source(e, o, "musicSource", true);
    sm->CashSource = source(e, o, "CashSource", false);
    return sm;
}

// Each test gets its own save file, recorder and engine, with the start scene loaded and sm set to
// its player.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        // Statics such as the effects flag outlive a test. They are reset before the engine is
        // built, and again once it is gone, so that a flag left at 1 cannot silence the next test.
        resetAllStatics();
        save = SaveStore::open(dir / "SaveData.es2", log);
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        // One store serves as both save and preferences, so a key set through save is seen
        // whichever of the two a component reads.
        s.save = save.get();
        s.prefs = save.get();
        s.audio = &audio;
        engine = std::make_unique<Engine>(s, 11);
        engine->registerScene("StartScene", [](Engine& e) { buildPlayer(e, "SoundManager"); });
        // This scene brings a second player under another name, so a test can tell which of the
        // two remained.
        engine->registerScene("Sahne", [](Engine& e) {
            buildPlayer(e, "SoundManagerCopy");
            e.createObject("MainRoot");
        });
        engine->registerScene("Disco", [](Engine& e) {
            GameObject* o = e.createObject("DiscoSound");
            auto* d = o->addComponent<SoundManagerDisco>();
            d->efxSource = source(e, o, "discoEfx", false);
            d->musicSource = source(e, o, "discoMusic", true);
        });
        // The load happens within this call, so the instance can be read on the next line without
        // stepping a frame.
        engine->loadSceneNow("StartScene");
        sm = SoundManager::instance;
    }
    // The engine holds plain pointers to the store and the other services, so it goes first. The
    // store is closed next, and its directory is removed last.
    ~SoundTest() override {
        engine.reset();
        save.reset();
        resetAllStatics();
        fs::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60);
    }
    // Counts the plays recorded on one source since the last audio.clear(), including those that
    // have since been stopped.
    int playsOn(const std::string& src) const {
        return static_cast<int>(std::count_if(audio.plays().begin(), audio.plays().end(),
                                              [&](auto& p) { return p.source == src; }));
    }

    // Declared ahead of the rest because the constructor's body opens the save file inside it.
    fs::path dir = makeTempDir();
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<Engine> engine;
    // Borrowed: the engine owns the object.
    SoundManager* sm = nullptr;
};

TEST_F(SoundTest, PlayerRegistersAsARootThatSurvivesLoads) {
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->gameObject().parent(), nullptr);
    EXPECT_TRUE(sm->gameObject().dontDestroyOnLoad());
}

TEST_F(SoundTest, EffectsOffPlaysNothingAndStopsTheSoundingEffect) {
    sm->RandomizeSfx({AudioClip{"Click"}});
    ASSERT_TRUE(sm->efxSource->isPlaying());
    // Forgets the first click, so an empty list below speaks for the calls made with the switch
    // off.
    audio.clear();
    MenuSettings::EfektOnOf = 1;
    sm->RandomizeSfx({AudioClip{"SatinAl"}, AudioClip{"Bubm"}});
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_FALSE(sm->efxSource->isPlaying());
    EXPECT_GE(audio.stops(), 1);
    // Cash sounds obey the same switch, on their own source.
    sm->CashSound({AudioClip{"ElmasEarn"}});
    EXPECT_TRUE(audio.plays().empty());
}

TEST_F(SoundTest, OneClipListAlwaysPlaysItWithAVaryingPitch) {
    // Both start outside the allowed range, lo above it and hi below it, so the first pitch
    // replaces them.
    float lo = 2, hi = 0;
    std::set<float> pitches;
    for (int i = 0; i < 300; ++i) {
        sm->RandomizeSfx({AudioClip{"Click"}});
        const auto& p = audio.plays().back();
        ASSERT_EQ(p.clip, "Click");
        ASSERT_EQ(p.source, "efxSource");
        ASSERT_GE(p.pitch, 0.95f);
        ASSERT_LE(p.pitch, 1.05f);
        lo = std::min(lo, p.pitch);
        hi = std::max(hi, p.pitch);
        pitches.insert(p.pitch);
    }
    // Over 100 different values in 300 plays rule out a few fixed steps. The next two checks show
    // that both ends are reached: the range is 0.1 wide, so each asks for a pitch in its outer
    // tenth.
    EXPECT_GT(pitches.size(), 100u);
    EXPECT_LT(lo, 0.96f);
    EXPECT_GT(hi, 1.04f);
}

TEST_F(SoundTest, EveryClipOfAListGetsPicked) {
    std::set<std::string> seen;
    // With an even pick, the chance that 200 draws miss one of three clips is about 3 * (2/3)^200,
    // which is practically zero. Comparing whole sets also rules out a clip that was not in the
    // list.
    for (int i = 0; i < 200; ++i) {
        sm->RandomizeSfx({AudioClip{"A"}, AudioClip{"B"}, AudioClip{"C"}});
        seen.insert(audio.lastClip());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(SoundTest, CashSoundDoesNotCutTheEffect) {
    sm->RandomizeSfx({AudioClip{"Click"}});
    sm->CashSound({AudioClip{"ElmasEarn"}});
    EXPECT_TRUE(sm->efxSource->isPlaying());
    // Each source keeps its own clip, so the two sounds can overlap.
    EXPECT_EQ(sm->efxSource->clip.name, "Click");
    EXPECT_EQ(sm->CashSource->clip.name, "ElmasEarn");
}

TEST_F(SoundTest, PlaySingleIgnoresTheEffectsSwitch) {
    MenuSettings::EfektOnOf = 1;
    sm->PlaySingle(AudioClip{"HeroAl"});
    // One call plays on both sources, once each, even with the flag at 1.
    EXPECT_EQ(playsOn("efxSource"), 1);
    EXPECT_EQ(playsOn("CashSource"), 1);
}

TEST_F(SoundTest, BackgroundMusicFollowsTheStoredSwitch) {
    save->setInt("Music", 1);
    sm->BackgroundMusic({AudioClip{"SahneMusic"}});
    EXPECT_FALSE(sm->musicSource->isPlaying());
    EXPECT_EQ(playsOn("musicSource"), 0);
    // With music off the new clip is still put on the source, but no play is recorded.
    EXPECT_EQ(sm->musicSource->clip.name, "SahneMusic");

    save->setInt("Music", 0);
    // A leftover pitch, set so that the 1.0 checked below must come from BackgroundMusic().
    sm->musicSource->pitch = 1.3f;
    sm->BackgroundMusic({AudioClip{"StoryMusic"}});
    EXPECT_TRUE(sm->musicSource->isPlaying());
    // The count covers the whole test: the silent call above added 0 and this one adds 1.
    ASSERT_EQ(playsOn("musicSource"), 1);
    EXPECT_EQ(audio.plays().back().clip, "StoryMusic");
    EXPECT_TRUE(audio.plays().back().music);
    EXPECT_FLOAT_EQ(sm->musicSource->pitch, 1.0f);

    // Switched off again: the playing music stops.
    save->setInt("Music", 1);
    sm->BackgroundMusic({AudioClip{"SahneMusic"}});
    EXPECT_FALSE(sm->musicSource->isPlaying());
}

TEST_F(SoundTest, SecondPlayerInALaterSceneDestroysItselfAndMusicGoesOn) {
    sm->BackgroundMusic({AudioClip{"SahneMusic"}});
    ASSERT_TRUE(sm->musicSource->isPlaying());
    // Remembered so that an equal count after the load proves the music ran on, and was not
    // stopped and started again.
    int stops = audio.stops();
    engine->loadScene("Sahne");
    // loadScene() is given two frames to take effect before anything is checked, unlike
    // loadSceneNow() in the fixture.
    frames(2);
    ASSERT_EQ(engine->activeScene(), "Sahne");
    EXPECT_EQ(SoundManager::instance, sm);
    EXPECT_EQ(engine->find("SoundManagerCopy", false), nullptr);
    // The name still leads to the first player's object, so sm stays valid across the load.
    EXPECT_EQ(engine->find("SoundManager"), &sm->gameObject());
    EXPECT_TRUE(sm->musicSource->isPlaying());
    EXPECT_EQ(audio.stops(), stops);
    // Loading the start scene again makes no second player either.
    engine->loadScene("StartScene");
    frames(2);
    EXPECT_EQ(SoundManager::instance, sm);
    int players = 0;
    // Counts by component and not by name, because the start scene's player has the same name as
    // the surviving one.
    engine->forEach([&](GameObject& o) { players += o.getComponent<SoundManager>() ? 1 : 0; });
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(sm->musicSource->isPlaying());
}

TEST_F(SoundTest, DiscoPlayerSilencesAndPausesTheMainMusic) {
    sm->BackgroundMusic({AudioClip{"SahneMusic"}});
    engine->loadScene("Disco");
    frames(2);
    ASSERT_NE(SoundManagerDisco::instance, nullptr);
    // The main player lives on beside the disco one and is still the instance. Its music is held
    // in two ways, by volume 0 and by a pause.
    EXPECT_FLOAT_EQ(sm->musicSource->volume, 0.0f);
    EXPECT_TRUE(sm->musicSource->isPaused());
    EXPECT_EQ(SoundManager::instance, sm);
}

TEST_F(SoundTest, DiscoPlayerReadsTheStoredEffectsSwitch) {
    engine->loadScene("Disco");
    frames(2);
    SoundManagerDisco* d = SoundManagerDisco::instance;
    ASSERT_NE(d, nullptr);
    // Flag and key are set against each other to show which one counts. Flag 0 with key 1 plays
    // nothing, then flag 1 with key 0 plays once, so the key decides.
    MenuSettings::EfektOnOf = 0;
    save->setInt("Eff", 1);
    d->RandomizeSfx({AudioClip{"Click"}});
    EXPECT_EQ(playsOn("discoEfx"), 0);
    save->setInt("Eff", 0);
    MenuSettings::EfektOnOf = 1;
    d->RandomizeSfx({AudioClip{"Click"}});
    EXPECT_EQ(playsOn("discoEfx"), 1);
    EXPECT_GE(audio.plays().back().pitch, 0.95f);
    EXPECT_LE(audio.plays().back().pitch, 1.05f);
    // Its single play uses the effects source only, whatever the switch.
    save->setInt("Eff", 1);
    d->PlaySingle(AudioClip{"HeroAl"});
    // Two in all: one from RandomizeSfx() with the key at 0, one from PlaySingle() with it at 1.
    EXPECT_EQ(playsOn("discoEfx"), 2);
    // Music off: it only stops.
    d->musicSource->clip = AudioClip{"Old"};
    save->setInt("Music", 1);
    d->BackgroundMusic({AudioClip{"New"}});
    EXPECT_FALSE(d->musicSource->isPlaying());
    // The main player takes the new clip even while silent, but this one keeps the old clip when
    // music is off.
    EXPECT_EQ(d->musicSource->clip.name, "Old");
}

TEST_F(SoundTest, SoloSourceMutesWhenEffectsAreOffAndNeverUnmutes) {
    // The source is added before the controller, so it is already on the object when the
    // controller looks for it.
    auto make = [&](const char* name) {
        GameObject* o = engine->createObject(name);
        auto* a = o->addComponent<AudioSource>();
        auto* c = o->addComponent<SoloAudioController>();
        return std::make_pair(a, c);
    };
    MenuSettings::EfektOnOf = 1;
    auto [loop1, ctl1] = make("Loop1");
    // One frame lets the controller start: it finds its source, sets starlandim and makes its
    // first check of the flag.
    frames(1);
    EXPECT_TRUE(ctl1->starlandim);
    EXPECT_EQ(ctl1->_audio, loop1);
    EXPECT_TRUE(loop1->mute);

    // Effects back on: disabling and enabling again does not unmute it.
    MenuSettings::EfektOnOf = 0;
    // Enabling again repeats the check, which can set mute but does not clear it, so the source
    // stays muted with the flag back at 0.
    loop1->gameObject().setActive(false);
    loop1->gameObject().setActive(true);
    frames(1);
    EXPECT_TRUE(loop1->mute);

    // Started with effects on, then off: it mutes when enabled again.
    auto [loop2, ctl2] = make("Loop2");
    frames(1);
    EXPECT_FALSE(loop2->mute);
    MenuSettings::EfektOnOf = 1;
    frames(5);
    EXPECT_FALSE(loop2->mute);  // no check while it stays enabled
    loop2->gameObject().setActive(false);
    loop2->gameObject().setActive(true);
    // No frame is stepped before this check, so the muting has to happen inside setActive(true).
    EXPECT_TRUE(loop2->mute);
    (void)ctl2;
}

}  // namespace
}  // namespace qm
