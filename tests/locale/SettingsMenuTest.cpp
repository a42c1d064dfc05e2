// The settings menu in the real main scene: the switches read their keys when the menu
// first opens, the reset button follows its check box, the panels open and close.
#include <gtest/gtest.h>

#include "../ui/MainSceneFixture.h"
#include "locale/MenuSettings.h"
#include "locale/SoundManager.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qm {
namespace {

// The fixture owns the running game, reached through host and e(), and both helpers look things up
// in it at each call. A test can therefore replace host and go on using them.
class SettingsMenu : public testui::MainSceneFixture {
protected:
    // The tap is followed by 0.1 seconds, about six frames at 60 per second, so that the menu has
    // read its keys before a test looks at the switches. A failed tap is reported without ending
    // the test.
    MenuSettings* open() {
        EXPECT_TRUE(press("BottomButtons.MenuBut"));
        run(0.1);
        return e().findComponent<MenuSettings>();
    }
    // tile is one segment of the path to the row, so it has to match the object's name in the
    // scene.
    Toggle* toggle(const char* tile) {
        return e()
            .findPath(std::string("Menu/Body/List/Rows/") + tile + "/Toggle")
            ->getComponent<Toggle>();
    }
};

TEST_F(SettingsMenu, StoredMusicOffOpensUntickedAndTheMusicStaysSilent) {
    // The key is inverted against the box: 1 means music off and unticked, 0 means on and ticked.
    // It is stored before open() because the switch takes its state from it then.
    host->save().setInt("Music", 1);
    // Stopped by hand so that the silence checked after open() shows that setting the box to its
    // stored state starts nothing.
    SoundManager::instance->musicSource->stop();
    open();
    EXPECT_FALSE(toggle("MusicTile")->isOn());
    EXPECT_TRUE(toggle("EffectsTile")->isOn());
    EXPECT_FALSE(SoundManager::instance->musicSource->isPlaying());
    // Opening must leave the key alone: bringing the box to its stored state must not count as a
    // player's change and write the key again.
    EXPECT_EQ(host->save().getInt("Music"), 1);
    // Ticking it stores 0 and starts the music; unticking stores 1 and stops it.
    toggle("MusicTile")->setIsOn(true);
    EXPECT_EQ(host->save().getInt("Music"), 0);
    EXPECT_TRUE(SoundManager::instance->musicSource->isPlaying());
    toggle("MusicTile")->setIsOn(false);
    EXPECT_EQ(host->save().getInt("Music"), 1);
    EXPECT_FALSE(SoundManager::instance->musicSource->isPlaying());
}

TEST_F(SettingsMenu, MusicSwitchedOffStaysSilentThroughARestartAndTheMenuOpening) {
    open();
    toggle("MusicTile")->setIsOn(false);
    // The old game is gone before the new one starts on the same directory, so the choice has to
    // come back from what was saved there.
    host.reset();
    GameOptions o;
    o.dataDir = dir;
    o.configDir = dir;
    // A fixed start time keeps the run the same on any day.
    o.clock = *decodeDateTime("2026-01-01T13:00:00Z");
    std::string error;
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    // Silent in every frame of the boot and of the first frames of the menu.
    for (int f = 0; f < 7 * 60; ++f) {
        run(1.0 / 60);
        // Early in the boot the player may not exist yet, so those frames are passed over.
        if (SoundManager::instance && SoundManager::instance->musicSource) {
            ASSERT_FALSE(SoundManager::instance->musicSource->isPlaying()) << "frame " << f;
        }
    }
    ASSERT_EQ(e().activeScene(), "Sahne");
    open();
    EXPECT_FALSE(toggle("MusicTile")->isOn());
    for (int f = 0; f < 30; ++f) {
        run(1.0 / 60);
        EXPECT_FALSE(SoundManager::instance->musicSource->isPlaying());
    }
    EXPECT_EQ(host->save().getInt("Music"), 1);
    // The source watched above is the one that plays once the box is ticked.
    toggle("MusicTile")->setIsOn(true);
    EXPECT_TRUE(SoundManager::instance->musicSource->isPlaying());
}

TEST_F(SettingsMenu, TheEffectsSwitchSetsTheFlagAndItsKey) {
    open();
    toggle("EffectsTile")->setIsOn(false);
    // The static flag and the stored key change together and share one meaning: 1 is off, 0 is on.
    EXPECT_EQ(MenuSettings::EfektOnOf, 1);
    EXPECT_EQ(host->save().getInt("Eff"), 1);
    toggle("EffectsTile")->setIsOn(true);
    EXPECT_EQ(MenuSettings::EfektOnOf, 0);
    EXPECT_EQ(host->save().getInt("Eff"), 0);
}

TEST_F(SettingsMenu, TheResetButtonWorksOnlyWhileItsBoxIsTicked) {
    open();
    // A null result means no button answers to this action, which is the state wanted before the
    // box has been ticked.
    EXPECT_EQ(buttonFor("ResetGame.AreYouSure"), nullptr);
    toggle("ResetTile")->setIsOn(true);
    EXPECT_NE(buttonFor("ResetGame.AreYouSure"), nullptr);
    toggle("ResetTile")->setIsOn(false);
    EXPECT_EQ(buttonFor("ResetGame.AreYouSure"), nullptr);
    // With the box ticked the button asks first; "No" closes the question.
    toggle("ResetTile")->setIsOn(true);
    ASSERT_TRUE(press("ResetGame.AreYouSure"));
    EXPECT_TRUE(shown("Menu/Body/AreYouSure"));
    ASSERT_TRUE(press("ResetGame.No"));
    EXPECT_FALSE(shown("Menu/Body/AreYouSure"));
    // Still in the main scene after the answer "No".
    EXPECT_EQ(e().activeScene(), "Sahne");
}

TEST_F(SettingsMenu, ShowsTheNameAndOpensTheCloudCreditsAndRatingPanels) {
    // Stored before the menu opens, since the name row is filled from this key. The non-ASCII
    // letter also has to come through the save unchanged.
    host->save().setString("PlayerName", "Ayşe");
    open();
    EXPECT_EQ(e().findPath("Menu/Body/List/Rows/NameBox/Isim")->getComponent<Text>()->text, "Ayşe");
    ASSERT_TRUE(press("MenuSettings.opencloud"));
    EXPECT_TRUE(shown("Menu/CloudPanel"));
    ASSERT_TRUE(press("MenuSettings.closecloud"));
    EXPECT_FALSE(shown("Menu/CloudPanel"));
    ASSERT_TRUE(press("MenuSettings.Creditsopen"));
    EXPECT_TRUE(shown("Menu/Body/Credits"));
    // Credits has no closing action of its own here: the one that closed the cloud panel closes it
    // too.
    ASSERT_TRUE(press("MenuSettings.closecloud"));
    EXPECT_FALSE(shown("Menu/Body/Credits"));
    ASSERT_TRUE(press("MenuSettings.Feedback"));
    // Unlike the panels above, feedback replaces the menu: the menu is hidden and a separate
    // object is shown.
    EXPECT_FALSE(shown("Menu"));
    GameObject* fb = e().find("FeedbackUi", false);
    ASSERT_NE(fb, nullptr);
    EXPECT_TRUE(fb->activeInHierarchy());
}

TEST_F(SettingsMenu, ComfortBoxesApplyAtOnceAndAreKeptAcrossARestart) {
    // One row per box: its tile, its key and a test of the live display settings. The lambdas
    // capture nothing, so they convert to the plain function pointer.
    struct Case {
        const char* tile;
        const char* key;
        bool (*applied)(const DisplayPrefs&);
    };
    // Comparing textScale with == is exact here, because 1.25 has an exact binary form.
    const Case cases[] = {
        {"ReduceMotionTile", "ReduceMotion", [](const DisplayPrefs& d) { return d.reduceMotion; }},
        {"LargerTextTile", "LargerText",
         [](const DisplayPrefs& d) { return d.textScale == 1.25f; }},
        {"HighContrastTile", "HighContrast", [](const DisplayPrefs& d) { return d.highContrast; }},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_FALSE(toggle(c.tile)->isOn());
        EXPECT_FALSE(c.applied(e().display()));
        toggle(c.tile)->setIsOn(true);
        EXPECT_TRUE(c.applied(e().display()));
        // These keys store 1 for ticked, the opposite of Music and Eff, where 1 means off.
        EXPECT_EQ(host->save().getInt(c.key), 1);
    }
    host.reset();
    GameOptions o;
    o.dataDir = dir;
    o.configDir = dir;
    o.clock = *decodeDateTime("2026-01-01T13:00:00Z");
    std::string error;
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    run(7);
    // Checked before the menu is opened, so the settings must have been applied by the boot and
    // not by the switches.
    for (const Case& c : cases) EXPECT_TRUE(c.applied(e().display())) << c.tile;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_TRUE(toggle(c.tile)->isOn());
        // Unticking has to undo both the live setting and the key, for example LargerText from 1
        // back to 0.
        toggle(c.tile)->setIsOn(false);
        EXPECT_FALSE(c.applied(e().display()));
        EXPECT_EQ(host->save().getInt(c.key), 0);
    }
}

}  // namespace
}  // namespace qm
