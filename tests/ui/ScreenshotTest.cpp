// Pictures of the start scene, the story, the main scene with its bars and every panel the
// bottom bar opens, rendered with the real drawing code. QM_SHOT_DIR keeps them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/sdl/Screenshot.h"
#include "rewards/PowerUpTimers.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace qm::testui {
namespace {

// Drives the game to a chosen state, draws it to a PNG and checks that the picture exists and is
// not too small. ShotDir decides where the pictures go and whether they outlast the test, and
// shoot() does the drawing and checking for every one of them. The tests bring the scene to a
// known state before each picture, so that one panel does not cover the next.
class ShotDir {
public:
    ShotDir() {
        if (const char* d = std::getenv("QM_SHOT_DIR")) {
            path = d;
            keep = true;
        } else {
            // This has to be a writable array and not a pointer to a literal, because mkdtemp
            // replaces the six X characters in place.
            char t[] = "/tmp/qm-shots-XXXXXX";
            path = mkdtemp(t);
        }
        // A directory given from outside may not exist yet, so it is created with its parents; for
        // the temporary one this changes nothing.
        std::filesystem::create_directories(path);
    }
    // Only the temporary directory is deleted. One named by the caller keeps its pictures and
    // whatever else it holds.
    ~ShotDir() {
        if (!keep) std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
    bool keep = false;
};

// An ASSERT leaves only this function, so a failed picture is reported and the calling test goes
// on to the next one.
void shoot(Engine& e, const std::filesystem::path& file) {
    std::string why;
    ASSERT_TRUE(saveScreenshot(e, file.string(), 540, 960, &why)) << why;
    // Checked before the size is read, since file_size throws for a file that is not there.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 2000u) << file;  // not a blank picture
}

class NewPlayerShots : public MainSceneFixture {
protected:
    NewPlayerShots() { named = false; }
};

// The waits add up: the start scene is still active at 2 s, and by 10 s the game has moved on to
// the story without any press.
TEST_F(NewPlayerShots, StartSceneAndStory) {
    ShotDir dir;
    run(2);
    ASSERT_EQ(e().activeScene(), "StartScene");
    shoot(e(), dir.path / "start.png");
    run(8);
    ASSERT_EQ(e().activeScene(), "Story");
    shoot(e(), dir.path / "story.png");
}

using MainShots = MainSceneFixture;

TEST_F(MainShots, MainSceneAndEveryPanel) {
    ShotDir dir;
    // A player some way in, so the counters show real figures.
    GameManager::_Para = 1234567;
    GameManager::_Level = 12;
    GameManager::_MaxExp = 30000;
    // 18000 of 30000 puts the experience at 60 percent, so the bar is visibly part filled.
    GameManager::_Exp = 18000;
    GameManager::_Reputation = 3400;
    GameManager::_Crystal = 85;
    GameManager::ClickerEarnings = 40;
    Player::yesilOz = 12;
    Player::maviOz = 5;
    Player::morOz = 2;
    Player::normalKutu = 2;
    Player::legendKutu = 1;
    PowerUpTimers::doubleidleusing = 1;
    PowerUpTimers::doubleofficeusing = 1;
    run(3.5);
    shoot(e(), dir.path / "main.png");

    struct Shot {
        const char* action;
        const char* file;
    } shots[] = {
        {"BottomButtons.Officess", "panel_offices.png"},
        {"BottomButtons.RentHero", "panel_heroes.png"},
        {"BottomButtons.itemShop", "panel_market.png"},
        {"BottomButtons.PearlShop", "panel_pearls.png"},
        {"BottomButtons.idleearners", "panel_idleshop.png"},
        {"BottomButtons.clickerearners", "panel_tapshop.png"},
        {"BottomButtons.pusitems", "panel_powerups.png"},
        {"BottomButtons.Gorevler", "panel_quests.png"},
        {"BottomButtons.BuyBluePrintPage", "panel_blueprints.png"},
        {"BottomButtons.SellitemPage", "panel_sell.png"},
        {"BottomButtons.LeaderBoardPage", "panel_leaderboard.png"},
        {"BottomButtons.MenuBut", "panel_menu.png"},
        {"BottomButtons.ShopOpen", "panel_shop.png"},
        {"TopCanvas.OpenShop", "panel_eshop.png"},
        {"LeftAreaStas.OpenBasic", "panel_chests.png"},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.action);
        // Going to the lab hides the full screens but not the popups, so those are hidden by name
        // below. Without both steps an earlier panel could still lie over the one being drawn.
        ASSERT_TRUE(press("BottomButtons.Sahne"));
        for (const char* n : {"IdleShop", "ClickerShop", "BlueprintShop", "SellItem", "PowerUps",
                              "Quests", "LeaderBoard", "Menu", "Shopper", "ChestUi"})
            e().findPath(std::string("SahneCanvas/") + n)->setActive(false);
        e().findPath("TopCanvas/eShop")->setActive(false);
        ASSERT_TRUE(press(s.action));
        run(0.4);
        shoot(e(), dir.path / s.file);
    }

    for (const char* side : {"Map", "MinionShop"}) {
        ASSERT_TRUE(press("BottomButtons.Sahne"));
        ASSERT_TRUE(press(std::string("BottomButtons.") + side));
        run(0.5);
        // The file is named after the scene and not the button, so Map gives
        // scene_CharacterRent.png.
        shoot(e(), dir.path / (std::string("scene_") + e().activeScene() + ".png"));
        // The bottom bar exists only in the main scene, so the way back has to be finished before
        // the next pass can press it.
        ASSERT_TRUE(press("GoLevel.Click"));
        run(0.2);
        ASSERT_EQ(e().activeScene(), "Sahne");
    }
}

}  // namespace
}  // namespace qm::testui
