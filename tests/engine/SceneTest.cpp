/*
 * These tests drive one headless engine through scene changes, prefab-style building, lookups,
 * sibling order, reparenting and rectangle layout. The fixture registers three small scenes whose
 * builders run only when a scene is loaded, and its markers append to a shared event list, so a
 * test can check both what was made or destroyed and in which order. Queued work such as
 * loadScene, loadSceneAsync, loadSceneAdditive and destroy is followed by step() before its result
 * is checked, while loadSceneNow, createObject and instantiate are checked at once. Expected
 * rectangles are worked out by hand from a 1080 x 1920 root, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {
namespace {

// Records its object's life in a list it does not own. The list must outlive the component,
// because onDestroy still writes to it, and both hooks read the object's name, so the object has
// to be reachable during them.
class Marker : public Component {
public:
    QM_COMPONENT(Marker)
    explicit Marker(std::vector<std::string>* out) : out_(out) {}
    void awake() override { out_->push_back(gameObject().name() + ".awake"); }
    void onDestroy() override { out_->push_back(gameObject().name() + ".destroy"); }

private:
    std::vector<std::string>* out_;
};

class SceneTest : public ::testing::Test {
protected:
    static EngineServices services(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
        return fakeServices(l, c, d, a);
    }
    void SetUp() override {
        // The lambda copies the pointer `name`, not the string. That holds when the builder runs
        // much later because the names are literals, which live for the whole program.
        for (const char* name : {"Menu", "Game", "Overlay"})
            e.registerScene(name, [this, name](Engine& en) {
                GameObject* root = en.createObject(std::string(name) + "Root");
                root->addComponent<Marker>(&events);
                // Every scene makes a "Child", so that name does not tell scenes apart; the tests
                // look for the root, such as "MenuRoot". Only the root carries a marker, hence one
                // awake and one destroy per scene.
                en.createObject("Child", root);
            });
    }

    // Declared before the engine: its tear-down still reports to the markers.
    std::vector<std::string> events;
    // The initializer of `e` uses these four, and members are built in declaration order, so they
    // have to stay above it. They are then also destroyed after it.
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{services(log, clock, dev, audio), 42};
};

TEST_F(SceneTest, LoadReplacesObjectsAtEndOfFrameAndKeepsSurvivors) {
    e.loadSceneNow("Menu");
    EXPECT_EQ(e.activeScene(), "Menu");
    // Keeper starts below MenuRoot, which the next load destroys. Marking it must therefore detach
    // it to the top level, as the null parent shows; left in place it would go down with its
    // parent.
    GameObject* keep = e.createObject("Keeper", e.find("MenuRoot"));
    keep->markDontDestroyOnLoad();
    EXPECT_EQ(keep->parent(), nullptr);
    // Not marked itself: it survives the load only through its parent.
    GameObject* keepChild = e.createObject("KeeperChild", keep);

    // The load is only queued here. Until step() runs, the old objects and the old active scene
    // remain, so code in the same frame can go on using them.
    e.loadScene("Game");
    EXPECT_NE(e.find("MenuRoot"), nullptr);
    EXPECT_EQ(e.find("GameRoot"), nullptr);
    EXPECT_EQ(e.activeScene(), "Menu");
    e.step(0.016f);
    EXPECT_EQ(e.find("MenuRoot"), nullptr);
    ASSERT_NE(e.find("GameRoot"), nullptr);
    EXPECT_EQ(e.find("GameRoot")->scene(), "Game");
    // Comparing pointers, not just names, shows that the very same object survived and was not
    // rebuilt.
    EXPECT_EQ(e.find("Keeper"), keep);
    EXPECT_EQ(e.find("KeeperChild"), keepChild);
    EXPECT_EQ(e.activeScene(), "Game");
    // Order matters: the old scene is torn down before the new root wakes.
    EXPECT_EQ(events,
              (std::vector<std::string>{"MenuRoot.awake", "MenuRoot.destroy", "GameRoot.awake"}));
    EXPECT_EQ(e.objectCount(), 4u);  // GameRoot, Child, Keeper, KeeperChild
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrameThanLoad) {
    e.loadSceneNow("Menu");
    e.loadScene("Game");
    e.step(0.016f);
    ASSERT_NE(e.find("GameRoot"), nullptr);
    // Taken after the plain load has finished, which needed a single step, so the difference below
    // counts only the frames of the asynchronous one.
    uint64_t syncFrame = e.frameCount();

    e.loadSceneAsync("Menu");
    e.step(0.016f);
    // One step is not enough: Game stays whole and active, with no mixed state in between. The
    // second step swaps the scenes, giving a frame difference of 2.
    EXPECT_EQ(e.find("MenuRoot"), nullptr);
    EXPECT_NE(e.find("GameRoot"), nullptr);
    EXPECT_EQ(e.activeScene(), "Game");
    e.step(0.016f);
    EXPECT_NE(e.find("MenuRoot"), nullptr);
    EXPECT_EQ(e.find("GameRoot"), nullptr);
    EXPECT_EQ(e.activeScene(), "Menu");
    EXPECT_EQ(e.frameCount() - syncFrame, 2u);
}

TEST_F(SceneTest, AdditiveLoadKeepsOldObjects) {
    e.loadSceneNow("Game");
    e.loadSceneAdditive("Overlay");
    e.step(0.016f);
    EXPECT_NE(e.find("GameRoot"), nullptr);
    ASSERT_NE(e.find("OverlayRoot"), nullptr);
    EXPECT_EQ(e.find("OverlayRoot")->scene(), "Overlay");
    EXPECT_EQ(e.activeScene(), "Game");
    EXPECT_EQ(e.loadedScenes(), (std::vector<std::string>{"Game", "Overlay"}));
    EXPECT_TRUE(e.setActiveScene("Overlay"));
    // Menu is registered but not loaded, so it is refused and Overlay stays active.
    EXPECT_FALSE(e.setActiveScene("Menu"));
    EXPECT_EQ(e.activeScene(), "Overlay");
    // Objects made at run time join the active scene.
    EXPECT_EQ(e.createObject("Late")->scene(), "Overlay");
    // A plain load clears all the loaded scenes, not just the active one, and takes the object
    // made at run time with them.
    e.loadScene("Menu");
    e.step(0.016f);
    EXPECT_EQ(e.find("GameRoot"), nullptr);
    EXPECT_EQ(e.find("OverlayRoot"), nullptr);
    EXPECT_EQ(e.find("Late"), nullptr);
    EXPECT_EQ(e.loadedScenes(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    e.loadSceneNow("Menu");
    // The name has to be checked before anything is torn down; otherwise a bad name would leave
    // the game without a scene.
    e.loadScene("Nowhere");
    e.step(0.016f);
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_NE(e.find("MenuRoot"), nullptr);
    EXPECT_EQ(e.activeScene(), "Menu");
}

TEST_F(SceneTest, InstantiateBuildsResourceUnderParent) {
    e.registerResource("Prefabs/OfisCard", [this](Engine& en, GameObject* parent) {
        GameObject* card = en.createObject("OfisCard", parent);
        card->addComponent<Marker>(&events);
        en.createObject("Title", card);
        // The marker is already attached, yet it has not woken: instantiate holds awake back until
        // the builder has returned, so a component wakes with its whole subtree in place. No scene
        // is loaded in this test, so the list starts empty.
        EXPECT_TRUE(events.empty());
        return card;
    });
    GameObject* list = e.createObject("Ofisler");
    e.createObject("First", list);
    GameObject* card = e.instantiate("Prefabs/OfisCard", list);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), list);
    EXPECT_EQ(list->child(1), card);
    EXPECT_EQ(events, (std::vector<std::string>{"OfisCard.awake"}));
    // Moves the card from index 1 to 0, ahead of "First", so the index in the path below now leads
    // to it.
    card->setAsFirstSibling();
    EXPECT_EQ(e.findPath("Ofisler/0/Title"), card->child(0));

    // An unknown resource gives null and a log entry, and adds nothing to the parent: it still has
    // "First" and the card.
    EXPECT_EQ(e.instantiate("Prefabs/Missing", list), nullptr);
    EXPECT_TRUE(log.contains("Prefabs/Missing"));
    EXPECT_EQ(list->childCount(), 2u);
}

TEST_F(SceneTest, FindPathByNameAndChildIndex) {
    GameObject* top = e.createObject("TopCanvas");
    GameObject* ofisler = e.createObject("Ofisler", top);
    std::vector<GameObject*> kids;
    // All five share a name, so only an index can pick out one of them.
    for (int i = 0; i < 5; ++i) kids.push_back(e.createObject("Ofis", ofisler));
    GameObject* b = e.createObject("B", kids[3]);
    GameObject* hidden = e.createObject("Hidden", top);
    hidden->setActive(false);

    EXPECT_EQ(e.findPath("TopCanvas/Ofisler"), ofisler);
    // A number is taken as a child index, and the first name need not be a root: Ofisler sits
    // under TopCanvas.
    EXPECT_EQ(e.findPath("Ofisler/3"), kids[3]);
    EXPECT_EQ(e.findPath("Ofisler/3/B"), b);
    // Traced: child 0 of TopCanvas is Ofisler, its child 3 is kids[3], and child 0 of that is B.
    EXPECT_EQ(e.findPath("TopCanvas/0/3/0"), b);
    EXPECT_EQ(e.findPath("Ofisler/9"), nullptr);
    EXPECT_EQ(e.findPath("Ofisler/x"), nullptr);
    EXPECT_EQ(e.findPath("Nope/3"), nullptr);
    // Too large for a 64-bit integer. It must fail like any index past the end, neither throwing
    // nor wrapping round to a valid child.
    EXPECT_EQ(e.findPath("Ofisler/99999999999999999999999"), nullptr);
    // The defaults differ: findPath sees inactive objects unless its flag is true, while find
    // skips them unless its flag is false.
    EXPECT_EQ(e.findPath("Hidden"), hidden);
    EXPECT_EQ(e.findPath("Hidden", true), nullptr);
    EXPECT_EQ(e.find("Hidden"), nullptr);
    EXPECT_EQ(e.find("Hidden", false), hidden);
    EXPECT_EQ(b->ancestor(0), b);
    EXPECT_EQ(b->ancestor(1), kids[3]);
    EXPECT_EQ(b->ancestor(3), top);
    EXPECT_EQ(b->ancestor(4), nullptr);
    EXPECT_EQ(b->path(), "TopCanvas/Ofisler/Ofis/B");
}

TEST_F(SceneTest, SiblingIndexMoves) {
    struct Case {
        const char* name;
        void (*move)(GameObject& c);
        std::string expected;
    };
    // C starts at index 2 of ABCD. The index given is the place C ends up in once it has been
    // taken out: 1 gives ACBD and 3 gives ABDC. An index past the end, such as 40, is clamped to
    // the last place.
    const std::vector<Case> cases = {
        {"first", [](GameObject& c) { c.setAsFirstSibling(); }, "CABD"},
        {"last", [](GameObject& c) { c.setAsLastSibling(); }, "ABDC"},
        {"index 1", [](GameObject& c) { c.setSiblingIndex(1); }, "ACBD"},
        {"index 3", [](GameObject& c) { c.setSiblingIndex(3); }, "ABDC"},
        {"past the end", [](GameObject& c) { c.setSiblingIndex(40); }, "ABDC"},
        {"same place", [](GameObject& c) { c.setSiblingIndex(2); }, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* p = e.createObject("P");
        for (const char* n : {"A", "B", "C", "D"}) e.createObject(n, p);
        GameObject* moved = p->findChild("C");
        c.move(*moved);
        std::string order;
        for (size_t i = 0; i < p->childCount(); ++i) order += p->child(i)->name();
        EXPECT_EQ(order, c.expected);
        // The index the object reports has to match its real place in the parent's list.
        EXPECT_EQ(p->child(static_cast<size_t>(moved->siblingIndex())), moved);
        e.destroy(p);
        e.step(0.016f);
    }
}

TEST_F(SceneTest, SetParentKeepsObjectAndUpdatesActiveInHierarchy) {
    GameObject* on = e.createObject("On");
    GameObject* off = e.createObject("Off");
    off->setActive(false);
    GameObject* o = e.createObject("O", on);
    GameObject* leaf = e.createObject("Leaf", o);
    o->addComponent<Marker>(&events);
    EXPECT_EQ(events, (std::vector<std::string>{"O.awake"}));

    // Leaf is active itself, but an inactive ancestor now switches it off, so the change has to
    // reach the whole subtree.
    o->setParent(off);
    EXPECT_EQ(o->parent(), off);
    EXPECT_EQ(off->child(0), o);
    EXPECT_EQ(on->childCount(), 0u);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(o->getComponent<Marker>()->isActiveAndEnabled());

    o->setParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Back at the top level it is appended after On (0) and Off (1).
    EXPECT_EQ(o->siblingIndex(), 2);
    o->setParent(leaf);  // a cycle is refused
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(leaf->childCount(), 0u);
    // Still the one awake from the start: moving under an inactive parent and out again does not
    // wake the component a second time.
    EXPECT_EQ(events.size(), 1u);
}

bool near(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
           std::abs(a.w - b.w) < 1e-3f && std::abs(a.h - b.h) < 1e-3f;
}

::testing::AssertionResult RectIs(const Rect& got, const Rect& want) {
    // Returning a result instead of a bool lets a failed check print both rectangles.
    if (near(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got {" << got.x << ", " << got.y << ", " << got.w << ", " << got.h << "} want {"
           << want.x << ", " << want.y << ", " << want.w << ", " << want.h << "}";
}

TEST_F(SceneTest, WorldRectFollowsAnchorsStretchAndScale) {
    GameObject* canvas = e.createObject("Canvas");
    canvas->rect().stretch();
    EXPECT_TRUE(RectIs(canvas->worldRect(), {0, 0, 1080, 1920}));
    GameObject* panel = e.createObject("Panel", canvas);
    panel->rect().sizeDelta = {200, 100};
    // An untouched transform is anchored and pivoted at its parent's centre, (540, 960), so 200 x
    // 100 starts at 540 - 100 = 440 and 960 - 50 = 910.
    const Rect panelRect{440, 910, 200, 100};
    EXPECT_TRUE(RectIs(panel->worldRect(), panelRect));

    struct Case {
        const char* name;
        void (*place)(RectTransform& t);
        Rect expected;
    };
    const std::vector<Case> cases = {
        {"stretched", [](RectTransform& t) { t.stretch(); }, panelRect},
        {"stretched, half scale",
         [](RectTransform& t) {
             // Fills the panel, then shrinks about the centre pivot: 540 - 50 = 490 and 960 - 25 =
             // 935.
             t.stretch();
             t.localScale = {0.5f, 0.5f};
         },
         {490, 935, 100, 50}},
        {"margins", [](RectTransform& t) { t.stretch(10, 20, 5, 15); }, {450, 915, 170, 80}},
        {"margins, top-left pivot",
         [](RectTransform& t) {
             // The margins are left, right, bottom, top: x = 440 + 10, y = 910 + 5, width 200 -
             // 30, height 100 - 20. Another pivot must not change the rectangle, so this row
             // expects the same as the one before.
             t.pivot = {0, 1};
             t.stretch(10, 20, 5, 15);
         },
         {450, 915, 170, 80}},
        {"top-right anchor",
         [](RectTransform& t) {
             // The anchor is the panel's top-right corner, (640, 1010); the centre pivot puts half
             // of the 20 x 20 box on each side of it.
             t.anchor(1, 1);
             t.sizeDelta = {20, 20};
         },
         {630, 1000, 20, 20}},
        {"bottom-left pivot, offset",
         [](RectTransform& t) {
             t.anchor(0, 0);
             t.pivot = {0, 0};
             t.anchoredPosition = {5, 7};
             t.sizeDelta = {30, 40};
         },
         {445, 917, 30, 40}},
        {"scale about a corner pivot",
         [](RectTransform& t) {
             // The pivot corner stays at (440, 910) while the size becomes 40 * 0.5 by 40 * 2.
             t.anchor(0, 0);
             t.pivot = {0, 0};
             t.sizeDelta = {40, 40};
             t.localScale = {0.5f, 2};
         },
         {440, 910, 20, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* child = e.createObject("Child", panel);
        c.place(child->rect());
        EXPECT_TRUE(RectIs(child->worldRect(), c.expected));
        e.destroy(child);
        e.step(0.016f);
    }

    // A scaled parent scales its children about its own pivot.
    panel->rect().localScale = {0.5f, 0.5f};
    EXPECT_TRUE(RectIs(panel->worldRect(), {490, 935, 100, 50}));
    GameObject* corner = e.createObject("Corner", panel);
    corner->rect().anchor(1, 1);
    corner->rect().sizeDelta = {20, 20};
    // The scaled panel's top-right corner is (590, 985). The child's 20 units shrink to 10 and are
    // centred there, giving 585 and 980.
    EXPECT_TRUE(RectIs(corner->worldRect(), {585, 980, 10, 10}));
    EXPECT_EQ(corner->worldScale(), Vec2(0.5f, 0.5f));
    // The setter has to undo the parent's scale to find a local position; reading it back checks
    // the round trip.
    corner->setWorldPosition({500, 950});
    Vec2 p = corner->worldPosition();
    EXPECT_NEAR(p.x, 500, 1e-3);
    EXPECT_NEAR(p.y, 950, 1e-3);
}

}  // namespace
}  // namespace qm
