// The shared rules reach the subsystems only through what those registered: a new lab
// scene, a start-over, a wipe and a scene button each still reset or play what they did
// when the state layer named the subsystems itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ui/MainSceneFixture.h"
#include "heroes/CharacterChooser.h"
#include "lab/itemSahneAyarlamasi.h"
#include "locale/NameSettingS.h"
#include "locale/SoundManager.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/ui/AudioSource.h"
#include "ui/BackgroundAktif.h"
#include "ui/GuidesScript.h"

namespace qm {
namespace {

class StateHooksTest : public testui::MainSceneFixture {};

TEST_F(StateHooksTest, EachSceneClearsWhatItsSubsystemsRegistered) {
    struct Case {
        const char* scene;
        double seconds;
        std::function<void()> dirty;
        std::function<bool()> cleared;
    };
    const Case cases[] = {
        {"Sahne", 0.2, [] { BackgroundAktif::Aktif = true; },
         [] { return !BackgroundAktif::Aktif; }},
        {"Sahne", 0.2,
         [] {
             if (SoundManager::instance && SoundManager::instance->musicSource)
                 SoundManager::instance->musicSource->pause();
         },
         [] {
             return SoundManager::instance && SoundManager::instance->musicSource &&
                    !SoundManager::instance->musicSource->isPaused();
         }},
        {"StartOver", 0.2, [] { CharacterChooser::choosen = 3; },
         [] { return CharacterChooser::choosen == 0; }},
        {"StartOver", 0.2, [] { itemSahneAyarlamasi::baslangic = true; },
         [] { return !itemSahneAyarlamasi::baslangic; }},
        {"StartOver", 0.2, [] { GuidesScript::bulunannokta = 7; },
         [] { return GuidesScript::bulunannokta == 1; }},
        // The wipe asks for a name again once the kept values are written.
        {"ResetAllGame", 1.4, [] { NameSettingS::NameYazildiForGuide = false; },
         [] { return NameSettingS::NameYazildiForGuide; }},
    };
    for (const Case& c : cases) {
        c.dirty();
        ASSERT_FALSE(c.cleared()) << c.scene << ": the case must start from a dirty value";
        e().loadScene(c.scene);
        run(c.seconds);
        EXPECT_TRUE(c.cleared()) << c.scene;
        e().loadScene("Sahne");
        run(0.2);
    }
}

TEST_F(StateHooksTest, TheSideScenesBackButtonClicksThroughTheSoundPlayer) {
    e().loadScene("CharacterRent");
    run(0.2);
    host->recorder()->clear();
    ASSERT_TRUE(press("GoLevel.Click"));
    EXPECT_EQ(host->recorder()->lastClip(), "music/click");
}

}  // namespace
}  // namespace qm
