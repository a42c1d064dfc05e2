// The small navigation components, on a bare engine.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/AdditiveScene.h"
#include "ui/BackgroundAktif.h"
#include "ui/BirimFoto.h"
#include "ui/BottomButtonCopier.h"
#include "ui/ButonsHaberciUnlem.h"
#include "ui/CenterArea.h"
#include "ui/Closeparent.h"
#include "ui/DestroyAfter.h"
#include "ui/FalseSecondsLater.h"
#include "ui/OpenRightPanel.h"
#include "ui/SliconValleySayfa.h"
#include "ui/ToogleFalse.h"
#include "ui/ilkObjeyiAcButon.h"
#include "ui/inputfalse.h"
#include "ui/investPackages.h"
#include "ui/testtest.h"

namespace qm::testui {
namespace {

using PiecesTest = UiFixture;

// Each test builds a few objects by hand, attaches the component under test, fills its public
// fields, then steps time with frame() or run() and reads the result back from the objects.
// Components act during those steps, so the fields are set first and the expectations come after
// the step. Cash, guide progress and the popup flag live in static members of GameManager, Player
// and BackgroundAktif, so a test sets the ones it depends on instead of counting on their starting
// values. Limits are tested from both sides, in cash as well as in seconds.
TEST_F(PiecesTest, BadgesWaitForTheGuideAndTwoSeconds) {
    GameObject* o = engine->createObject("BottomButtons");
    auto* b = o->addComponent<ButonsHaberciUnlem>();
    b->_unlemidle = engine->createObject("Idle", o);
    b->_unlemclicker = engine->createObject("Clicker", o);
    b->_unlemhero = engine->createObject("Hero", o);
    // The badges start hidden, so one that is visible later was shown by the component and not
    // left over from its creation.
    for (GameObject* x : {b->_unlemidle, b->_unlemclicker, b->_unlemhero}) x->setActive(false);
    using G = GameManager;
    G::idleKayitliSonPara = 300;
    G::idleShopNum = 1;  // idle badge from 1800
    G::clickerKayitliSonPara = 600;
    G::clickerShopNum = 2;  // tap badge from 3000
    G::SonrakiHeroFiyati = 5000;
    G::_Para = 1e9;
    Player::GuideDone = 0;
    // Five seconds is well past the two second wait and the cash is far above every price, which
    // leaves the unfinished guide as the one thing holding the badges back.
    run(5);
    EXPECT_FALSE(b->_unlemidle->activeSelf());  // guide not done: whatever the cash
    // The wait has already run out during the five seconds above, so from here on the badges
    // depend on the cash alone.
    Player::GuideDone = 1;
    frame();
    struct Case {
        double cash;
        // Cash 1799 keeps the idle badge off and 1800 turns it on, so reaching the limit exactly
        // is enough; 3000 and 5000 test the same equality for the tap and hero badges. The closing
        // row with 0 proves that badges already shown are taken down again.
        bool idle, clicker, hero;
    } cases[] = {{1799, false, false, false},
                 {1800, true, false, false},
                 {3000, true, true, false},
                 {5000, true, true, true},
                 {0, false, false, false}};
    for (const Case& c : cases) {
        G::_Para = c.cash;
        // One frame is enough for all three badges to follow a change of cash, in either
        // direction.
        frame();
        EXPECT_EQ(b->_unlemidle->activeSelf(), c.idle) << c.cash;
        EXPECT_EQ(b->_unlemclicker->activeSelf(), c.clicker) << c.cash;
        EXPECT_EQ(b->_unlemhero->activeSelf(), c.hero) << c.cash;
    }
}

// Guide and cash are both satisfied from the start, so only the delay is measured: still hidden at
// 1.9 s, shown by 2.1 s. Only the hero badge is assigned here, and the component has to run with
// the other two fields left at their defaults.
TEST_F(PiecesTest, BadgesNotBeforeTwoSeconds) {
    Player::GuideDone = 1;
    GameManager::_Para = 1e9;
    GameObject* o = engine->createObject("BottomButtons");
    auto* b = o->addComponent<ButonsHaberciUnlem>();
    b->_unlemhero = engine->createObject("Hero", o);
    b->_unlemhero->setActive(false);
    run(1.9);
    EXPECT_FALSE(b->_unlemhero->activeSelf());
    run(0.2);
    EXPECT_TRUE(b->_unlemhero->activeSelf());
}

// The copy takes over the action of a bar button chosen by its position among the bar's children,
// and clicking it must run that button's handler and no other. The two counters tell the handlers
// apart.
TEST_F(PiecesTest, CopiedButtonActsAsTheBottomButton) {
    GameObject* bar = engine->createObject("BottomButtons");
    int first = 0, second = 0;
    engine->createObject("A", bar)->addComponent<Button>()->bind("BottomButtons.Sahne",
                                                                 [&] { ++first; });
    engine->createObject("B", bar)->addComponent<Button>()->bind("BottomButtons.Map",
                                                                 [&] { ++second; });
    Button* own = nullptr;
    {
        // While the scope is open the new objects can be wired completely; the index and the
        // button's own binding are in place before the copier starts.
        Engine::BuildScope scope(*engine);  // as a scene builder wires it
        GameObject* copy = engine->createObject("Copy");
        own = copy->addComponent<Button>();
        own->bind("Own.Click", [] {});
        // The index counts from zero, so 1 picks B, the second child, whose action is
        // BottomButtons.Map.
        copy->addComponent<BottomButtonCopier>()->KacinciButonKopyalanacak = 1;
    }
    frame();
    // Exactly one listener means the copied handler replaced Own.Click. Had it been added beside
    // it, there would be two and one click would run both.
    ASSERT_EQ(own->listeners().size(), 1u);
    EXPECT_EQ(own->action(), "BottomButtons.Map");
    own->click();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
}

TEST_F(PiecesTest, AdditiveLoaderAddsTheScenesOnceThenActivatesTheMainScene) {
    std::vector<std::string> built;
    // Seven stand-alone scenes are registered under the names the loader asks for. Each builder
    // notes its name, which records both the order and the number of loads, and leaves a root
    // object to look for.
    for (const char* s :
         {"Ofislernew", "CharacterRent", "eShop", "Gorevler", "PearlShop", "Shop", "Sahne"})
        engine->registerScene(s, [&built, s](Engine& e) {
            built.push_back(s);
            e.createObject(std::string(s) + "Root");
        });
    Button* load = nullptr;
    Button* act = nullptr;
    {
        Engine::BuildScope scope(*engine);  // fields wired before it is created
        GameObject* o = engine->createObject("Loader");
        // The loader and its two child buttons have to outlive scene changes, because they are
        // clicked again after the loads.
        o->markDontDestroyOnLoad();
        load = engine->createObject("Load", o)->addComponent<Button>();
        act = engine->createObject("Active", o)->addComponent<Button>();
        auto* a = o->addComponent<AdditiveScene>();
        a->_loadButton = load;
        a->_activeButton = act;
    }
    // The text is matched as a part of the log, so this holds whatever scene name follows the
    // colon. It shows that the component reports once on creation, before any click.
    EXPECT_TRUE(log.contains("Active Scene : "));
    act->click();  // nothing loaded yet: no change
    load->click();
    load->click();  // once only
    frame();
    // Seven names in this order, none of them twice, although the load button was clicked two
    // times.
    EXPECT_EQ(built, (std::vector<std::string>{"Ofislernew", "CharacterRent", "eShop", "Gorevler",
                                               "PearlShop", "Shop", "Sahne"}));
    // The roots of the first and the last scene exist together, so a later load did not replace an
    // earlier one.
    EXPECT_NE(engine->find("OfislernewRoot"), nullptr);
    EXPECT_NE(engine->find("SahneRoot"), nullptr);
    act->click();
    EXPECT_EQ(engine->activeScene(), "Sahne");
    EXPECT_TRUE(log.contains("Active Scene : Sahne"));
}

// Both components count from the moment their object is shown, which is why the objects are hidden
// before the components are added. The clock runs 0.45, 0.55, about one frame more, then 1.05 and
// over: Blink goes at 0.5, Once at 1.
TEST_F(PiecesTest, DestroyAfterAndFalseSecondsLater) {
    GameObject* once = engine->createObject("Once");
    once->setActive(false);
    once->addComponent<DestroyAfter>()->seconds = 1;
    GameObject* again = engine->createObject("Again");
    again->setActive(false);
    again->addComponent<DestroyAfter>()->seconds = 1;
    GameObject* blink = engine->createObject("Blink");
    blink->setActive(false);
    blink->addComponent<FalseSecondsLater>()->seconds = 0.5f;

    once->setActive(true);
    again->setActive(true);
    blink->setActive(true);
    run(0.45);
    EXPECT_TRUE(blink->activeSelf());
    run(0.1);
    EXPECT_FALSE(blink->activeSelf());
    // Hidden and shown again before its time: gone at once.
    again->setActive(false);
    again->setActive(true);
    frame();
    EXPECT_EQ(engine->find("Again", false), nullptr);
    // Once was started at the same moment and never hidden, so it serves as the control: its
    // second is not yet over.
    EXPECT_NE(engine->find("Once", false), nullptr);
    run(0.5);
    EXPECT_EQ(engine->find("Once", false), nullptr);
    blink->setActive(true);  // every showing hides again
    run(0.45);
    EXPECT_TRUE(blink->activeSelf());
    run(0.1);
    EXPECT_FALSE(blink->activeSelf());
}

// Four components share one scene here. The opener is called directly, while the other three need
// the frame below to start before their effect or their click handler can be checked.
TEST_F(PiecesTest, SmallPanelsAndButtons) {
    // OpenRightPanel toggles, Closeparent hides its parent silently, ilkObjeyiAcButon shows
    // its first child, CenterArea shows its first child when it starts.
    GameObject* panel = engine->createObject("Panel");
    auto* opener = engine->createObject("Opener")->addComponent<OpenRightPanel>();
    opener->_panel = panel;
    // The panel is created visible, so the first call hides it and the second brings it back.
    opener->PanelClick();
    EXPECT_FALSE(panel->activeSelf());
    opener->PanelClick();
    EXPECT_TRUE(panel->activeSelf());

    GameObject* x = engine->createObject("X", panel);
    auto* xb = x->addComponent<Button>();
    x->addComponent<Closeparent>();
    GameObject* opens = engine->createObject("Opens");
    auto* ob = opens->addComponent<Button>();
    opens->addComponent<ilkObjeyiAcButon>();
    GameObject* first = engine->createObject("First", opens);
    first->setActive(false);
    GameObject* area = engine->createObject("Area");
    GameObject* bar = engine->createObject("Bar", area);
    bar->setActive(false);
    area->addComponent<CenterArea>();
    // Raised on purpose: Closeparent must leave the flag alone, unlike the close buttons of the
    // popups, which clear it.
    BackgroundAktif::Aktif = true;
    frame();
    EXPECT_TRUE(bar->activeSelf());
    xb->click();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(BackgroundAktif::Aktif);
    // The recorder covers the whole test up to this point, so the two PanelClick calls are shown
    // to be silent as well.
    EXPECT_TRUE(audio.plays().empty());
    ob->click();
    EXPECT_TRUE(first->activeSelf());
}

// The fields are checked right after the object is hidden, with no frame between, so the clearing
// has to happen in the act of hiding itself. The frame before it lets the components start while
// the toggle is on and the text is filled in.
TEST_F(PiecesTest, HiddenFieldsAreCleared) {
    GameObject* o = engine->createObject("Form");
    auto* t = o->addComponent<Toggle>();
    t->setIsOn(true);
    o->addComponent<ToogleFalse>();
    auto* f = o->addComponent<InputField>();
    f->setText("name");
    o->addComponent<inputfalse>();
    frame();
    o->setActive(false);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(f->text(), "");
    EXPECT_TRUE(log.contains("Form"));
}

TEST_F(PiecesTest, ValleyPageOnlyBeforeTheFirstChoice) {
    for (int stored : {0, 1}) {
        // The stored choice is written before the page is created, so the page sees it when it
        // starts: 0 leaves the selection showing, 1 hides it.
        save->setInt("FirstValley", stored);
        GameObject* o = engine->createObject("Valley");
        auto* v = o->addComponent<SliconValleySayfa>();
        v->ValleySelect = engine->createObject("Select", o);
        frame();
        EXPECT_EQ(v->ValleySelect->activeSelf(), stored == 0);
        // With a stored choice the selection is already hidden, so it is shown by force to give
        // Closeit something to hide in both passes.
        v->ValleySelect->setActive(true);
        v->Closeit();
        EXPECT_FALSE(v->ValleySelect->activeSelf());
        // The page is removed and a frame is run so that the next pass starts without it.
        engine->destroy(o);
        frame();
    }
}

// The marker's x is the fill times 350: 0.5 gives 175 and 1 gives 350, while y stays at 50. Both
// components sit on the same object as the image, and the second half of the test changes their
// inputs to prove they keep following and do not read them just once.
TEST_F(PiecesTest, MarkerFollowsTheFillAndPackagesShowTheBalance) {
    GameObject* barObj = engine->createObject("Bar");
    auto* img = barObj->addComponent<Image>();
    img->fillAmount = 0.5f;
    auto* bf = barObj->addComponent<BirimFoto>();
    bf->birimfotosu = engine->createObject("Marker", barObj);
    auto* inv = barObj->addComponent<investPackages>();
    inv->Cash = engine->createObject("Cash", barObj)->addComponent<Text>();
    inv->Bitcoin = engine->createObject("Btc", barObj)->addComponent<Text>();
    GameManager::_Para = 999999;
    GameManager::_Crystal = 8;
    frame();
    EXPECT_EQ(bf->birimfotosu->rect().anchoredPosition, Vec2(175, 50));
    // 999999 is still written out in full, whereas 3000000 below is shortened to millions with
    // three decimals.
    EXPECT_EQ(inv->Cash->text, "999999");
    EXPECT_EQ(inv->Bitcoin->text, "8");
    GameManager::_Para = 3000000;
    img->fillAmount = 1;
    frame();
    EXPECT_EQ(inv->Cash->text, "3.000 M");
    EXPECT_EQ(bf->birimfotosu->rect().anchoredPosition, Vec2(350, 50));
}

TEST_F(PiecesTest, TestFigureWalksAndJumps) {
    GameObject* o = engine->createObject("Figure");
    auto* t = o->addComponent<testtest>();
    frame();
    frame();
    // The steps are fractions that a float cannot hold exactly, hence the tolerance.
    EXPECT_NEAR(o->rect().anchoredPosition.x, 0.2f, 1e-5);
    t->Ziplat();
    std::vector<float> ys;
    // Sixteen frames cover the whole jump: five up by 1 to the height of 5, ten down by 0.5 to 0,
    // and one more to show that the figure stays on the ground. Every height is a multiple of 0.5,
    // which a float holds exactly, so the lists can be compared without a tolerance.
    for (int i = 0; i < 16; ++i) {
        frame();
        ys.push_back(o->rect().anchoredPosition.y);
    }
    EXPECT_EQ(ys,
              (std::vector<float>{1, 2, 3, 4, 5, 4.5f, 4, 3.5f, 3, 2.5f, 2, 1.5f, 1, 0.5f, 0, 0}));
}

}  // namespace
}  // namespace qm::testui
