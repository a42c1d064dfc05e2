// The bottom bar's handlers in the real main scene, the close buttons, the dimming image,
// the particle layer, the market tabs and the side scenes.
#include <gtest/gtest.h>

#include <vector>

#include "MainSceneFixture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UiInput.h"
#include "state/GameManager.h"
#include "ui/BackgroundAktif.h"
#include "ui/MarketSelections.h"
#include "ui/StartGuide.h"

namespace qm::testui {
namespace {

using NavigationTest = MainSceneFixture;

// Presses buttons of the built main scene by their action names and checks which panels are
// visible, what the shared flags hold and which sound was played. Panels fall into two groups: a
// full screen takes the place of the lab and leaves BackgroundAktif::Aktif false, while a popup
// lies over what is there and sets it. The dimming image and the particle layers are not told
// about a press; they follow the flags, so their checks come after a step of time. Many tests
// force a state opposite to the expected one first, so that a handler that does nothing is
// noticed.
const std::vector<std::string> kFullScreens = {"OfficeScreen", "HeroList", "PearlShop", "Market"};
const std::vector<std::string> kModals = {"IdleShop",    "ClickerShop", "BlueprintShop",
                                          "SellItem",    "PowerUps",    "Quests",
                                          "LeaderBoard", "Menu",        "Shopper"};

// One row per handler describes its full effect. Opening a full screen hides the lab, and Sahne is
// the reverse: it shows the lab and hides all four full screens. The popups hide nothing in their
// rows but raise the flag.
TEST_F(NavigationTest, EveryBottomBarHandlerShowsHidesAndSets) {
    struct Row {
        const char* handler;
        const char* shows;
        std::vector<std::string> hides;
        bool aktif;
        // Two popups, BlueprintShop and SellItem, leave the tap counter alone; the other rows set
        // it to 0.
        bool tapsReset;
    };
    const std::vector<Row> table = {
        {"idleearners", "IdleShop", {}, true, true},
        {"clickerearners", "ClickerShop", {}, true, true},
        {"pusitems", "PowerUps", {}, true, true},
        {"RentHero", "HeroList", {"Lab"}, false, true},
        {"Sahne", "Lab", {"OfficeScreen", "HeroList", "PearlShop", "Market"}, false, true},
        {"PearlShop", "PearlShop", {"Lab"}, false, true},
        {"itemShop", "Market", {"Lab"}, false, true},
        {"Officess", "OfficeScreen", {"Lab"}, false, true},
        {"LeaderBoardPage", "LeaderBoard", {}, true, true},
        {"BuyBluePrintPage", "BlueprintShop", {}, true, false},
        {"SellitemPage", "SellItem", {}, true, false},
        {"Gorevler", "Quests", {}, true, true},
        {"MenuBut", "Menu", {}, true, true},
        {"ShopOpen", "Shopper", {}, true, true},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.handler);
        // A known starting point: every panel hidden, the lab shown unless it is to be
        // hidden, the flag and the tap counter at values the handler must change.
        for (auto& n : kModals) e().findPath("SahneCanvas/" + n)->setActive(false);
        // The full screens are first all shown, and hidden again for every handler but Sahne,
        // which needs them visible to prove that it hides them.
        for (auto& n : kFullScreens) e().findPath("SahneCanvas/" + n)->setActive(true);
        e().findPath("SahneCanvas/Lab")->setActive(true);
        if (std::string(r.handler) != "Sahne")
            for (auto& n : kFullScreens) e().findPath("SahneCanvas/" + n)->setActive(false);
        // The flag starts as the opposite of the expected value, so a handler that never writes it
        // fails.
        BackgroundAktif::Aktif = !r.aktif;
        // Any value but 0 would do: it tells a reset, which gives 0, from an untouched counter,
        // which stays at 7.
        GameManager::_ClickCount = 7;
        // Clearing the recorder ties the clip read below to this click and not to an earlier row.
        host->recorder()->clear();

        // Checked straight after the click: the lab's own tap counter decays every frame.
        Button* b = buttonFor(std::string("BottomButtons.") + r.handler);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->click());
        EXPECT_TRUE(shown(std::string("SahneCanvas/") + r.shows));
        for (auto& h : r.hides) EXPECT_FALSE(shown("SahneCanvas/" + h)) << h;
        EXPECT_EQ(BackgroundAktif::Aktif, r.aktif);
        EXPECT_EQ(GameManager::_ClickCount, r.tapsReset ? 0 : 7);
        EXPECT_EQ(host->recorder()->lastClip(), "Click");
        // One frame lets anything that reacts with a delay act before the other popups are
        // checked.
        run(1.0 / 60);
        // Nothing else changes: the other panels keep their state.
        for (auto& n : kModals) {
            if (n != r.shows) {
                EXPECT_FALSE(shown("SahneCanvas/" + n)) << n;
            }
        }
    }
}

// Every popup, full screen and the chest panel has to offer the same named children, since the
// title, body and close button are looked up by these paths. Each panel is then shown directly,
// without its bar button, and closed through its own button.
TEST_F(NavigationTest, EveryPanelIsTitledWithABodyAndClosable) {
    std::vector<std::string> all = kModals;
    all.insert(all.end(), kFullScreens.begin(), kFullScreens.end());
    all.push_back("ChestUi");
    for (auto& n : all) {
        SCOPED_TRACE(n);
        GameObject* p = e().findPath("SahneCanvas/" + n);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->findPath("TitleBar/Title"), nullptr);
        EXPECT_NE(p->findChild("Body"), nullptr);
        // This one has to stop the test, because the child is dereferenced further down.
        ASSERT_NE(p->findChild("Close"), nullptr);
        p->setActive(true);
        // The close button attaches its handler when it starts; the hero list's loading
        // cover holds it for 0.8 s.
        run(0.9);
        Button* x = p->findChild("Close")->getComponent<Button>();
        ASSERT_TRUE(x->click());
        run(1.0 / 60);
        EXPECT_FALSE(p->activeSelf());
    }
    EXPECT_NE(e().findPath("SahneCanvas/Lab/Body"), nullptr);
    EXPECT_TRUE(shown("SahneCanvas/Lab"));  // full-screen closes lead back to the lab
}

// The cover is timed afresh at every opening, which is why the whole sequence runs twice: held at
// 0.7 s, released by 0.9 s. A cover that ran only once would fail in the second pass.
TEST_F(NavigationTest, TheHeroListsLoadingCoverHoldsItsCloseAndEpicTabFor08Seconds) {
    GameObject* list = e().findPath("SahneCanvas/HeroList");
    Button* close = list->findChild("Close")->getComponent<Button>();
    Button* epic = e().findPath("SahneCanvas/HeroList/Body/Sekmeler/Epic")->getComponent<Button>();
    GameObject* cover = e().findPath("SahneCanvas/HeroList/Body/Yukleniyor");
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(press("BottomButtons.RentHero"));
        run(0.7);
        EXPECT_TRUE(cover->activeInHierarchy());
        EXPECT_FALSE(close->interactable);
        EXPECT_FALSE(epic->interactable);
        // The press goes through the input layer, which refuses a button that is not interactable,
        // so the list has to be still open on the next line.
        EXPECT_FALSE(UiInput::press(close->gameObject()));
        EXPECT_TRUE(shown("SahneCanvas/HeroList"));
        run(0.2);
        EXPECT_FALSE(cover->activeInHierarchy());
        EXPECT_TRUE(close->interactable);
        EXPECT_TRUE(epic->interactable);
        ASSERT_TRUE(UiInput::press(close->gameObject()));
        // A tap is a press followed by a release; the list is checked as closed only after both
        // and one more frame.
        UiInput::release(close->gameObject(), true);
        run(1.0 / 60);
        EXPECT_FALSE(shown("SahneCanvas/HeroList"));
        // Being back in the lab also gives the second pass the same starting point as the first.
        EXPECT_TRUE(shown("SahneCanvas/Lab"));
    }
}

// The dimming follows the single flag, not the number of open popups. The test goes from one
// popup, to one replaced by another, to two at once.
TEST_F(NavigationTest, ClosingAModalClearsTheFlagAndTheDimming) {
    Image* dim = e().findPath("SahneCanvas/BackgroundAktif")->getComponent<Image>();
    EXPECT_FALSE(dim->enabled());
    ASSERT_TRUE(press("BottomButtons.Gorevler"));
    run(1.0 / 60);
    EXPECT_TRUE(dim->enabled());
    ASSERT_TRUE(press("CloseButton.Close"));
    EXPECT_FALSE(BackgroundAktif::Aktif);
    EXPECT_FALSE(shown("SahneCanvas/Quests"));
    EXPECT_FALSE(dim->enabled());

    // A bar press closes the open popup before it opens the next one.
    ASSERT_TRUE(press("BottomButtons.MenuBut"));
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(2.0 / 60);
    EXPECT_FALSE(shown("SahneCanvas/Menu"));
    EXPECT_TRUE(shown("SahneCanvas/LeaderBoard"));
    // The flag is true only because the closing comes first. In the reverse order the close of
    // Menu would clear what the opening of LeaderBoard had just set.
    EXPECT_TRUE(BackgroundAktif::Aktif);

    // Two modals (the top bar's shop over a bar popup), one closed: the flag keeps no count.
    ASSERT_TRUE(press("TopCanvas.OpenShop"));
    run(2.0 / 60);
    ASSERT_TRUE(press("TopCanvas.CloseShop"));
    run(1.0 / 60);
    // Closing the shop clears the flag although LeaderBoard is still open beneath it, and the
    // dimming goes with the flag. Code that reads Aktif cannot take false to mean that no popup is
    // open.
    EXPECT_FALSE(BackgroundAktif::Aktif);
    EXPECT_TRUE(shown("SahneCanvas/LeaderBoard"));
    EXPECT_FALSE(shown("TopCanvas/eShop"));
    EXPECT_FALSE(dim->enabled());
}

// Closing the shop moves the guide on by one from steps 0, 3 and 4, and leaves 5 and 12 as they
// are. The unchanged rows guard against a plain increment, which would push a later guide step
// ahead at every closing.
TEST_F(NavigationTest, ShopCloseMovesTheEarlyGuideSteps) {
    struct Case {
        int before, after;
    } cases[] = {{0, 1}, {3, 4}, {4, 5}, {5, 5}, {12, 12}};
    for (const Case& c : cases) {
        ASSERT_TRUE(press("BottomButtons.idleearners"));
        run(2.0 / 60);
        // Raised by hand so that the close is seen to clear this second flag along with Aktif.
        BackgroundAktif::AktifeShop = true;
        // Set after the shop was opened, so the closing press finds exactly this step whatever the
        // opening did.
        StartGuide::GuideKac = c.before;
        host->recorder()->clear();
        ASSERT_TRUE(press("ClosebuttonBaska.Close"));
        EXPECT_EQ(StartGuide::GuideKac, c.after) << c.before;
        EXPECT_FALSE(shown("SahneCanvas/IdleShop"));
        EXPECT_FALSE(BackgroundAktif::Aktif);
        EXPECT_FALSE(BackgroundAktif::AktifeShop);
        EXPECT_EQ(host->recorder()->lastClip(), "Click");
    }
}

// Two layers hand over to each other: the main one shows with no popup open, the shop's own one
// while the shop is open, and neither while AktifeShop is also raised. The renderer is switched
// and not the object, so both components stay reachable throughout.
TEST_F(NavigationTest, ParticleLayersFollowTheirFlags) {
    auto* main = e().findPath("SahneCanvas/ParticleBackground")->getComponent<ParticleSystem>();
    auto* shop =
        e().findPath("TopCanvas/eShop/ParticleBackgroundEshop")->getComponent<ParticleSystem>();
    EXPECT_TRUE(main->rendererEnabled);
    ASSERT_TRUE(press("TopCanvas.OpenShop"));
    run(1.0 / 60);
    EXPECT_TRUE(shown("TopCanvas/eShop"));
    EXPECT_FALSE(main->rendererEnabled);
    EXPECT_TRUE(shop->rendererEnabled);
    // Only this second flag changes here, with the shop still open, so it alone accounts for the
    // shop's layer going dark.
    BackgroundAktif::AktifeShop = true;
    run(1.0 / 60);
    EXPECT_FALSE(shop->rendererEnabled);
    BackgroundAktif::AktifeShop = false;
    ASSERT_TRUE(press("TopCanvas.CloseShop"));
    run(1.0 / 60);
    EXPECT_TRUE(main->rendererEnabled);
    EXPECT_FALSE(shown("TopCanvas/eShop"));
}

TEST_F(NavigationTest, MarketTabsSwitchPages) {
    ASSERT_TRUE(press("BottomButtons.itemShop"));
    run(2.0 / 60);
    GameObject* tabs = e().findPath("SahneCanvas/Market/Body/MarketSelections");
    auto* ms = tabs->getComponent<MarketSelections>();
    EXPECT_EQ(ms->sayfa, 1);
    for (int page = 1; page <= 4; ++page) {
        // Starting from page 1, the order 2, 3, 4, 1 makes every press a real change and brings
        // the first page back at the end. For page 4, 4 % 4 + 1 gives 1.
        int pick = page % 4 + 1;  // 2, 3, 4, 1
        SCOPED_TRACE(pick);
        ASSERT_TRUE(press("MarketSelections.Menu" + std::to_string(pick)));
        run(1.0 / 60);
        EXPECT_EQ(ms->sayfa, pick);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(shown("SahneCanvas/Market/Body/ShopPage" + std::to_string(p)), p == pick);
            // Pages and menu actions count from 1 but the tab children from 0, so tab p is child p
            // - 1. The order of the children under MarketSelections therefore matters.
            auto* anim = tabs->child(static_cast<size_t>(p - 1))->getComponent<Animator>();
            // The two animator flags are always opposites: the picked tab has start, the other
            // three have out. A tab left with both set would fail here.
            EXPECT_EQ(anim->getBool("start"), p == pick) << p;
            EXPECT_EQ(anim->getBool("out"), p != pick) << p;
        }
    }
}

// Each side scene is entered from the bar and left through its own GoLevel button. The trip is
// made twice in a row, so the second one also proves that the main scene is usable after being
// rebuilt.
TEST_F(NavigationTest, SideScenesLeadBackToTheMainScene) {
    for (const char* handler : {"Map", "MinionShop"}) {
        SCOPED_TRACE(handler);
        // Raised first, because leaving for a side scene has to clear it; otherwise the dimming
        // would follow the player back.
        BackgroundAktif::Aktif = true;
        ASSERT_TRUE(press(std::string("BottomButtons.") + handler));
        EXPECT_FALSE(BackgroundAktif::Aktif);
        run(0.2);
        // The handler named Map opens the scene CharacterRent, while MinionShop opens the scene of
        // its own name.
        EXPECT_EQ(e().activeScene(),
                  std::string(handler) == "Map" ? "CharacterRent" : "MinionShop");
        EXPECT_TRUE(shown("TopCanvas"));  // the top bar stays
        // The bar belongs to the main scene and goes with it, unlike the top bar, so its actions
        // cannot be pressed until the way back is done.
        EXPECT_EQ(e().find("BottomButtons"), nullptr);
        ASSERT_TRUE(press("GoLevel.Click"));
        run(0.2);
        EXPECT_EQ(e().activeScene(), "Sahne");
        EXPECT_TRUE(shown("SahneCanvas/Lab"));
        EXPECT_NE(e().find("BottomButtons"), nullptr);
    }
    // The top bar outlives scene changes while the main scene is built anew on each return, so two
    // returns could leave extra copies. Exactly one root of that name has to remain.
    size_t bars = 0;
    for (auto& r : e().roots()) bars += r->name() == "TopCanvas";
    EXPECT_EQ(bars, 1u);
}

}  // namespace
}  // namespace qm::testui
