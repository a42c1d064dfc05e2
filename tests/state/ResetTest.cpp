// Starting the game over from the settings menu: what is carried over, what starts again,
// and that the old save is swapped out whole (kept beside it) rather than deleted first.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "../ui/MainSceneFixture.h"
#include "online/ZeltCloudData.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Toggle.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/StartGuide.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Plays a reset through the settings menu and follows it from the reset scene through the start
// scene back to the main scene, then compares statics, save and preferences with what was planted.
// The menu helper returns right after the last press, so a test has to run the frames that carry
// out the reset before it checks anything.
class GameReset : public testui::MainSceneFixture {
protected:
    void progress() {
        SaveStore& s = host->save();
        s.setString("PlayerName", "Quill");
        s.setInt("PlayerUniqueid", 48213);
        s.setString("YeniPara", "987654");
        s.setInt("Level", 12);
        s.setInt("AutoCloudSaveOpened", 1);
        s.setInt("OfisSatinAlindimiNum1", 1);
        e().prefs().setInt("OyunailkGiris", 1);
        // Crystals, diamonds and chests are planted in the statics, while name, id, money and
        // level go into the store. The zero counts sit beside non-zero ones of the same kind.
        GameManager::_Crystal = 500;
        Player::maviOz = 3;
        Player::yesilOz = 0;
        Player::morOz = 1;
        Player::legendKutu = 2;
        Player::normalKutu = 0;
        ZeltCloudData::AutoSaveOpen = 1;
    }
    // The order matters: the menu is opened and given 0.1 s, then the toggle, the question and the
    // final button follow. A failed ASSERT leaves only this helper, so the callers check the
    // active scene themselves.
    void resetThroughTheMenu() {
        ASSERT_TRUE(press("BottomButtons.MenuBut"));
        run(0.1);
        e().findPath("Menu/Body/List/Rows/ResetTile/Toggle")->getComponent<Toggle>()->setIsOn(true);
        ASSERT_TRUE(press("ResetGame.AreYouSure"));
        ASSERT_TRUE(press("ResetGame.ResetGameBut"));
    }
};

TEST_F(GameReset, KeepsNameIdCrystalsDiamondsAndChestsAndStartsEverythingElseAgain) {
    progress();
    resetThroughTheMenu();
    run(0.1);
    EXPECT_EQ(e().activeScene(), "ResetAllGame");
    run(1.4);
    EXPECT_EQ(e().activeScene(), "StartScene");
    run(6);
    ASSERT_EQ(e().activeScene(), "Sahne");
    // Fetched after the scenes have run, since the save was swapped in the meantime.
    SaveStore& s = host->save();
    EXPECT_EQ(GameManager::_Crystal, 500);
    EXPECT_EQ(Player::maviOz, 3);
    EXPECT_EQ(Player::morOz, 1);
    EXPECT_EQ(Player::legendKutu, 2);
    EXPECT_EQ(GameManager::_Para, 15000);
    EXPECT_EQ(GameManager::_Level, 1);
    EXPECT_EQ(s.getString("PlayerName"), "Quill");
    EXPECT_EQ(s.getInt("PlayerUniqueid"), 48213);
    EXPECT_EQ(s.getInt("GuideDone"), 1);
    EXPECT_EQ(Player::GuideDone, 1);
    EXPECT_EQ(s.getInt("AutoCloudSaveOpened"), 0);
    EXPECT_EQ(ZeltCloudData::AutoSaveOpen, 0);
    EXPECT_FALSE(s.exists("OfisSatinAlindimiNum1"));
    EXPECT_FALSE(e().prefs().exists("OyunailkGiris"));
    // No story: the main scene came straight after the boot, with the name panel closed.
    GameObject* namePanel = e().find("SetNameCanvas", false);
    EXPECT_TRUE(!namePanel || !namePanel->activeInHierarchy());
    // The old save is kept whole beside the new one.
    std::string why;
    EXPECT_TRUE(SaveStore::validate(dir / "SaveData.es2.before-reset", &why)) << why;
    // The new save is prepared under this name, so none may be left once the swap is done.
    EXPECT_FALSE(fs::exists(dir / "SaveData.es2.new"));
}

TEST_F(GameReset, ComfortChoicesStayThroughAReset) {
    progress();
    host->save().setInt("LargerText", 1);
    // An explicit 0 is a choice too. The exists check below tells it from a missing key, and
    // HighContrast, never set, must not appear.
    host->save().setInt("ReduceMotion", 0);
    resetThroughTheMenu();
    // The same 7.5 s as the 0.1, 1.4 and 6 of the test above, enough to reach the main scene.
    run(7.5);
    ASSERT_EQ(e().activeScene(), "Sahne");
    EXPECT_EQ(host->save().getInt("LargerText"), 1);
    EXPECT_TRUE(host->save().exists("ReduceMotion"));
    EXPECT_EQ(host->save().getInt("ReduceMotion"), 0);
    EXPECT_FALSE(host->save().exists("HighContrast"));
}

}  // namespace
}  // namespace qm
