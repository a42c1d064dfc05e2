/*
 * Tests sound at two levels: the clip synthesizer as plain functions returning 16-bit stereo
 * samples, and the SDL backend playing AudioSource components of an engine on SDL_mixer channels.
 * SDL picks its driver from an environment variable, so the backend tests set it before opening
 * the audio, and the fixture restores the old value afterwards. An unknown driver name forces the
 * silent fallback, while the dummy driver runs the real mixer without sound hardware.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlClipSynth.h"

namespace qm {
namespace {

double seconds(const std::vector<int16_t>& stereo, int rate = 44100) {
    // Left and right samples alternate, so two values make one frame: 88,200 values at 44,100 Hz
    // last one second.
    return static_cast<double>(stereo.size() / 2) / rate;
}

int peak(const std::vector<int16_t>& s) {
    int p = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

TEST(SdlClipSynth, EveryClipHasItsOwnAudibleSound) {
    const std::vector<std::string> expected = {"Bubm",
                                               "SeriBumb",
                                               "SatinAl",
                                               "PotionDrink",
                                               "ElmasVer",
                                               "ElmasEarn",
                                               "PearlsClick",
                                               "Click",
                                               "HeroAl",
                                               "HeroUpgradeSeri",
                                               "HeroUpgradeTekUzun",
                                               "KutuTikla",
                                               "KutuAciliyor",
                                               "KutuAcildi",
                                               "OfisSatinAl",
                                               "UzayTipi",
                                               "HeroYapimSonrasi",
                                               "music/click",
                                               "SahneMusic",
                                               "StoryMusic"};
    const auto& known = SdlClipSynth::knownClips();
    // Holds whole clips by their samples. Two names with the same sound would collapse into one
    // entry and leave the set smaller than the list of names.
    std::set<std::vector<int16_t>> distinct;
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(known.begin(), known.end(), name), known.end());
        auto pcm = SdlClipSynth::synthesize(name);
        ASSERT_EQ(pcm.size() % 2, 0u);
        double len = seconds(pcm);
        if (SdlClipSynth::isMusic(name)) {
            EXPECT_GE(len, 8.0);
            EXPECT_LE(len, 16.0);
        } else {
            EXPECT_GE(len, 0.05);
            EXPECT_LE(len, 0.6);
        }
        EXPECT_GT(peak(pcm), 8000) << "too quiet";
        EXPECT_LE(peak(pcm), 32000) << "clipping";
        distinct.insert(pcm);
    }
    EXPECT_EQ(distinct.size(), expected.size());
}

TEST(SdlClipSynth, MusicLoopsWithoutAJump) {
    for (const char* name : {"SahneMusic", "StoryMusic"}) {
        SCOPED_TRACE(name);
        auto pcm = SdlClipSynth::synthesize(name);
        // size() - 2 is the left sample of the last frame, so both values come from the same
        // channel.
        int first = pcm[0], last = pcm[pcm.size() - 2];
        // Neighbouring samples of a smooth signal; a cut at the loop point would jump.
        EXPECT_LT(std::abs(first - last), 2500);
    }
}

TEST(SdlClipSynth, UnknownNamesGiveShortStableBlips) {
    auto a = SdlClipSynth::synthesize("SomethingNew");
    auto b = SdlClipSynth::synthesize("SomethingElse");
    // The same unknown name must give the same samples on every call, while a different name gives
    // different ones.
    EXPECT_EQ(a, SdlClipSynth::synthesize("SomethingNew"));
    EXPECT_NE(a, b);
    EXPECT_GE(seconds(a), 0.05);
    EXPECT_LE(seconds(a), 0.2);
    EXPECT_GT(peak(a), 2000);
}

TEST(SdlClipSynth, RepitchChangesLength) {
    auto pcm = SdlClipSynth::synthesize("SatinAl");
    EXPECT_EQ(SdlClipSynth::repitch(pcm, 1.0f), pcm);
    auto up = SdlClipSynth::repitch(pcm, 2.0f);
    EXPECT_NEAR(static_cast<double>(up.size()), pcm.size() / 2.0, 4);
    auto down = SdlClipSynth::repitch(pcm, 0.95f);
    // A lower pitch plays slower and so lasts longer: 0.38 s at 0.95 becomes 0.4 s.
    EXPECT_NEAR(seconds(down), seconds(pcm) / 0.95, 0.001);
    // Every other frame of the doubled clip is a frame of the original.
    EXPECT_EQ(up[20], pcm[40]);
}

class SdlAudioFixture : public ::testing::Test {
protected:
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    std::string oldDriver;
    bool hadDriver = false;

    void SetUp() override {
        // The value is copied because a later setenv may invalidate the pointer from getenv. The
        // flag tells a variable that was unset from one that was set but empty.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) hadDriver = true, oldDriver = d;
    }
    void TearDown() override {
        if (hadDriver)
            setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<Engine> engineWith(AudioBackend* a) {
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        s.audio = a;
        return std::make_unique<Engine>(s);
    }
};

TEST_F(SdlAudioFixture, WithoutADeviceItRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = SdlAudio::open(log);
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->active());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("silent"));
    // audio is declared before the engine in each test, so the engine, which holds only a plain
    // pointer to it, is destroyed first.
    auto e = engineWith(audio.get());
    // From here on each call must be harmless without a device, including destroying the source.
    // channelOf() answers -1 because no channel was ever given out.
    auto* src = e->createObject("Sfx")->addComponent<AudioSource>();
    src->clip = {"Click"};
    src->play();
    src->setMute(true);
    src->pause();
    src->stop();
    EXPECT_EQ(audio->channelOf(*src), -1);
    e->destroy(&src->gameObject());
    e->step(0.016f);
}

TEST_F(SdlAudioFixture, SourcesGetChannelsOfTheirOwn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = SdlAudio::open(log);
    ASSERT_TRUE(audio);
    if (!audio->active()) GTEST_SKIP() << "dummy audio driver not available";
    auto e = engineWith(audio.get());
    std::vector<AudioSource*> srcs;
    for (int i = 0; i < 20; ++i) {  // more than the channels allocated at start
        auto* s = e->createObject("S" + std::to_string(i))->addComponent<AudioSource>();
        s->clip = {i == 0 ? "SahneMusic" : "Click"};
        s->loop = i == 0;
        s->isMusic = i == 0;
        s->play();
        srcs.push_back(s);
    }
    std::set<int> chans;
    for (auto* s : srcs) chans.insert(audio->channelOf(*s));
    EXPECT_EQ(chans.size(), srcs.size());
    // Checked apart from the size, since a single source without a channel would still count as
    // one distinct value.
    EXPECT_EQ(chans.count(-1), 0u);
    EXPECT_TRUE(Mix_Playing(audio->channelOf(*srcs[0])));

    int ch = audio->channelOf(*srcs[1]);
    srcs[1]->setVolume(0.5f);
    // A volume of -1 only asks for the current one. Half of SDL_mixer's maximum of 128 is 64, and
    // that value must return after a mute without being set again.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
    srcs[1]->setMute(true);
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    srcs[1]->setMute(false);
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);

    srcs[0]->pause();
    EXPECT_TRUE(Mix_Paused(audio->channelOf(*srcs[0])));
    srcs[0]->unPause();
    EXPECT_FALSE(Mix_Paused(audio->channelOf(*srcs[0])));
    srcs[0]->stop();
    EXPECT_FALSE(Mix_Playing(audio->channelOf(*srcs[0])));

    // Pitches share one cached copy per hundredth.
    size_t before = audio->cachedChunks();
    // 1.031 and 1.029 both round to 1.03, and both sources play "Click", so the two plays add only
    // one cached copy.
    srcs[2]->pitch = 1.031f;
    srcs[2]->play();
    srcs[3]->pitch = 1.029f;
    srcs[3]->play();
    EXPECT_EQ(audio->cachedChunks(), before + 1);

    // A destroyed source gives its channel back for the next one.
    int freed = audio->channelOf(*srcs[5]);
    e->destroy(&srcs[5]->gameObject());
    e->step(0.016f);
    auto* fresh = e->createObject("Fresh")->addComponent<AudioSource>();
    fresh->clip = {"UnknownClip"};
    fresh->play();
    EXPECT_EQ(audio->channelOf(*fresh), freed);
}

}  // namespace
}  // namespace qm
