// The engine keeps its update list, active-in-hierarchy flags and world rectangles as the
// tree changes instead of recomputing them every frame. These tests hold the kept answers
// against ones worked out from scratch, and pin the frame order where the list changes
// while it is walked.
#include <gtest/gtest.h>

#include "FakeServices.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {
namespace {

using Events = std::vector<std::string>;

class Step : public Component {
public:
    QM_COMPONENT(Step)
    Step(std::string name, Events* out) : name(std::move(name)), out_(out) {}
    void start() override { out_->push_back(name + ".start"); }
    void update(float) override {
        out_->push_back(name);
        if (onUpdate) onUpdate();
    }
    void onEnable() override { out_->push_back(name + ".enable"); }
    void onDisable() override { out_->push_back(name + ".disable"); }
    std::string name;
    std::function<void()> onUpdate;

private:
    Events* out_;
};

class UpdateListTest : public ::testing::Test {
protected:
    static EngineServices services(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
        return fakeServices(l, c, d, a);
    }
    Step* step(GameObject* o, const std::string& name) { return o->addComponent<Step>(name, &ev); }
    Events take() { return std::exchange(ev, {}); }
    // Only the frame steps (names without a phase).
    Events updates() {
        Events out;
        for (auto& s : take())
            if (s.find('.') == std::string::npos) out.push_back(s);
        return out;
    }
    void frame() { e.step(1.0f / 60); }

    // What the frame loop must walk, worked out from the tree alone: every component of
    // every object whose own flag and all ancestors' flags are on, in tree order.
    Events expectedOrder() const {
        Events out;
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            if (!o.activeSelf()) return;
            for (auto& c : o.components())
                if (auto* s = dynamic_cast<const Step*>(c.get()); s && s->enabled())
                    out.push_back(s->name);
            for (auto& ch : o.children()) walk(*ch);
        };
        for (auto& r : e.roots()) walk(*r);
        return out;
    }
    static bool activeFromScratch(const GameObject& o) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (!p->activeSelf()) return false;
        return true;
    }

    Events ev;
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{services(log, clock, dev, audio), 7};
};

// Random changes of every kind the list follows, each checked against the tree: the
// order of the frame steps and every object's active-in-hierarchy flag.
TEST_F(UpdateListTest, FollowsEveryKindOfTreeChange) {
    std::mt19937 rng(12345);
    std::vector<GameObject*> objs;
    int made = 0;
    auto pick = [&]() -> GameObject* {
        if (objs.empty()) return nullptr;
        return objs[std::uniform_int_distribution<size_t>(0, objs.size() - 1)(rng)];
    };
    auto live = [&] {
        objs.clear();
        e.forEach([&](GameObject& o) { objs.push_back(&o); });
    };
    for (int i = 0; i < 6; ++i)
        step(e.createObject("R" + std::to_string(i)), "r" + std::to_string(i));
    live();
    for (int round = 0; round < 400; ++round) {
        int changes = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int k = 0; k < changes; ++k) {
            GameObject* a = pick();
            GameObject* b = pick();
            switch (std::uniform_int_distribution<int>(0, 8)(rng)) {
                case 0:
                case 1: {  // a new object, with a component, under a or as a root
                    GameObject* o =
                        e.createObject("O" + std::to_string(made), rng() % 4 ? a : nullptr);
                    step(o, "c" + std::to_string(made++));
                    if (rng() % 3 == 0) o->setActive(false);
                    break;
                }
                case 2:  // one more component on an existing object
                    if (a) step(a, "c" + std::to_string(made++));
                    break;
                case 3:
                case 4:
                    if (a) a->setActive(!a->activeSelf());
                    break;
                case 5:  // reparent (a cycle is refused by the engine)
                    if (a) a->setParent(rng() % 5 ? b : nullptr);
                    break;
                case 6:
                    if (a) a->setSiblingIndex(rng() % 3);
                    break;
                case 7:
                    if (a && objs.size() > 8 && !a->pendingDestroy()) e.destroy(a);
                    break;
                case 8:
                    if (a && !a->components().empty()) {
                        auto* c = a->components().back().get();
                        c->setEnabled(!c->enabled());
                    }
                    break;
            }
            live();
        }
        for (GameObject* o : objs)
            ASSERT_EQ(o->activeInHierarchy(), activeFromScratch(*o))
                << o->path() << " round " << round;
        Events want = expectedOrder();
        take();
        frame();  // newly made components start in this frame and step with the rest
        ASSERT_EQ(updates(), want) << "round " << round;
        live();  // the destroyed ones are gone now
    }
}

TEST_F(UpdateListTest, ActivationDuringTheStepsCountsFromTheNextFrame) {
    GameObject* a = e.createObject("A");
    GameObject* b = e.createObject("B");
    GameObject* c = e.createObject("C");
    Step* sa = step(a, "a");
    step(b, "b");
    Step* sc = step(c, "c");
    frame();
    take();

    // An object switched on by an earlier step waits for the next frame (it was not in the
    // walk); a component of an active object switched back on steps at once.
    b->setActive(false);
    sc->setEnabled(false);
    take();
    sa->onUpdate = [&] {
        b->setActive(true);
        sc->setEnabled(true);
    };
    frame();
    EXPECT_EQ(take(), (Events{"a", "b.enable", "c.enable", "c"}));
    sa->onUpdate = nullptr;
    frame();
    EXPECT_EQ(updates(), (Events{"a", "b", "c"}));

    // Switched off by an earlier step: skipped in the same frame.
    sa->onUpdate = [&] { c->setActive(false); };
    frame();
    EXPECT_EQ(take(), (Events{"a", "c.disable", "b"}));
}

TEST_F(UpdateListTest, DestroyDuringTheStepsTakesEffectAfterThem) {
    GameObject* a = e.createObject("A");
    GameObject* b = e.createObject("B");
    GameObject* b1 = e.createObject("B1", b);
    GameObject* c = e.createObject("C");
    Step* sa = step(a, "a");
    step(b, "b");
    step(b1, "b1");
    Step* sc = step(c, "c");
    frame();
    take();
    // Destroyed by an earlier step: still steps this frame, as the object is there until
    // the frame ends. A step that destroys itself and one after it do no harm either.
    sa->onUpdate = [&] { e.destroy(b); };
    sc->onUpdate = [&] {
        e.destroy(c);
        e.destroy(a);
    };
    frame();
    EXPECT_EQ(take(),
              (Events{"a", "b", "b1", "c", "b.disable", "b1.disable", "c.disable", "a.disable"}));
    EXPECT_EQ(e.objectCount(), 0u);
    step(e.createObject("D"), "d");
    frame();
    EXPECT_EQ(updates(), (Events{"d"}));
}

TEST_F(UpdateListTest, ReparentingMovesTheStepsAndFollowsTheNewParentsState) {
    GameObject* p = e.createObject("P");
    GameObject* q = e.createObject("Q");
    GameObject* x = e.createObject("X", p);
    GameObject* x1 = e.createObject("X1", x);
    step(p, "p");
    step(q, "q");
    step(x, "x");
    step(x1, "x1");
    frame();
    take();
    x->setParent(q);
    frame();
    EXPECT_EQ(updates(), (Events{"p", "q", "x", "x1"}));
    x->setParent(nullptr);
    x->setAsFirstSibling();
    frame();
    EXPECT_EQ(updates(), (Events{"x", "x1", "p", "q"}));
    // Under an inactive parent the subtree stops, and comes back with it.
    q->setActive(false);
    take();
    x->setParent(q);
    EXPECT_EQ(take(), (Events{"x.disable", "x1.disable"}));
    EXPECT_FALSE(x1->activeInHierarchy());
    frame();
    EXPECT_EQ(updates(), (Events{"p"}));
    q->setActive(true);
    EXPECT_TRUE(x1->activeInHierarchy());
    frame();
    EXPECT_EQ(updates(), (Events{"p", "q", "x", "x1"}));
}

TEST_F(UpdateListTest, NewComponentsStartAndStepInTreeOrder) {
    GameObject* a = e.createObject("A");
    GameObject* a1 = e.createObject("A1", a);
    GameObject* b = e.createObject("B");
    Step* sb = step(b, "b");
    frame();
    take();
    // Made during a step, in reverse tree order: they start in the order they were
    // enabled and then step in tree order.
    bool made = false;
    sb->onUpdate = [&] {
        if (std::exchange(made, true)) return;
        step(b, "b#2");
        step(a1, "a1");
        step(a, "a");
        step(e.createObject("A0", a), "a0");  // after A1 among A's children
    };
    frame();
    take();
    frame();
    EXPECT_EQ(take(), (Events{"b#2.start", "a1.start", "a.start", "a0.start", "a", "a1", "a0", "b",
                              "b#2"}));
}

// Each change that moves an object, checked with warm rectangles against a twin tree that
// is built the same way but measured only at the end.
TEST_F(UpdateListTest, WorldRectanglesFollowEveryChange) {
    struct Tree {
        GameObject *root, *mid, *leaf, *other;
    };
    auto build = [&](const std::string& tag) {
        Tree t;
        t.root = e.createObject("Root" + tag);
        t.root->rect().stretch(10, 20, 30, 40);
        t.mid = e.createObject("Mid" + tag, t.root);
        t.mid->rect().anchor(0.25f, 0.75f);
        t.mid->rect().sizeDelta = {300, 200};
        t.leaf = e.createObject("Leaf" + tag, t.mid);
        t.leaf->rect().anchorMin = {0, 0};
        t.leaf->rect().anchorMax = {1, 0.5f};
        t.leaf->rect().sizeDelta = {-10, 20};
        t.other = e.createObject("Other" + tag, t.root);
        t.other->rect().anchor(1, 0);
        t.other->rect().localScale = {0.5f, 2};
        return t;
    };
    using Change = std::function<void(Tree&)>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"position",
         [](Tree& t) {
             t.mid->rect().anchoredPosition = {40, -25};
         }},
        {"size",
         [](Tree& t) {
             t.root->rect().sizeDelta = {-100, -60};
         }},
        {"scale",
         [](Tree& t) {
             t.mid->rect().localScale = {2, 0.5f};
         }},
        {"anchor", [](Tree& t) { t.mid->rect().anchor(0.9f, 0.1f); }},
        {"pivot",
         [](Tree& t) {
             t.leaf->rect().pivot = {0, 1};
         }},
        {"reparent", [](Tree& t) { t.mid->setParent(t.other); }},
        {"world position",
         [](Tree& t) {
             t.leaf->setWorldPosition({123, 456});
         }},
        {"root position",
         [](Tree& t) {
             t.root->rect().anchoredPosition = {7, 9};
         }},
    };
    auto same = [](Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    Tree warm = build("W");
    Tree cold = build("C");
    auto nodes = [](const Tree& t) {
        return std::vector<GameObject*>{t.root, t.mid, t.leaf, t.other};
    };
    for (auto& [name, change] : changes) {
        std::vector<Rect> was;
        for (GameObject* o : nodes(warm)) was.push_back(o->worldRect());
        change(warm);
        change(cold);
        bool moved = false;
        for (size_t i = 0; i < 4; ++i) {
            GameObject* w = nodes(warm)[i];
            GameObject* c = nodes(cold)[i];
            EXPECT_TRUE(same(w->worldRect(), c->worldRect())) << name << ": " << w->name();
            EXPECT_EQ(w->worldScale(), c->worldScale()) << name << ": " << w->name();
            moved = moved || !same(was[i], w->worldRect());
        }
        EXPECT_TRUE(moved) << name << " moved nothing: the case checks nothing";
    }
    // Mid and leaf hang below "other" now: moving it moves them by as much.
    Vec2 before = warm.leaf->worldPosition();
    warm.other->rect().anchoredPosition.x += 50;
    EXPECT_FLOAT_EQ(warm.leaf->worldPosition().x, before.x + 50);
}

// Searches by name answer from the engine's name table; random trees with a few names,
// one of them on more objects than the table orders, held against a walk of the tree.
TEST_F(UpdateListTest, NameSearchesMatchAWalkOfTheTree) {
    std::mt19937 rng(777);
    const std::vector<std::string> names = {"A", "B", "C", "Text", "Deep"};
    auto randomName = [&] {
        // "Text" is common enough to pass the table's limit and fall back to the walk.
        return rng() % 2 ? std::string("Text") : names[rng() % names.size()];
    };
    std::function<GameObject*(GameObject&, const std::string&, bool)> walk =
        [&](GameObject& o, const std::string& name, bool activeOnly) -> GameObject* {
        if (activeOnly && !o.activeSelf()) return nullptr;
        if (o.name() == name && !o.pendingDestroy()) return &o;
        for (auto& ch : o.children())
            if (GameObject* f = walk(*ch, name, activeOnly)) return f;
        return nullptr;
    };
    auto walkFind = [&](const std::string& name, bool activeOnly) -> GameObject* {
        for (auto& r : e.roots())
            if (GameObject* f = walk(*r, name, activeOnly)) return f;
        return nullptr;
    };
    std::vector<GameObject*> objs;
    auto live = [&] {
        objs.clear();
        e.forEach([&](GameObject& o) { objs.push_back(&o); });
    };
    for (int i = 0; i < 4; ++i) e.createObject(randomName());
    live();
    size_t mostText = 0;
    for (int round = 0; round < 300; ++round) {
        for (int k = 0; k < 3; ++k) {
            GameObject* a = objs[rng() % objs.size()];
            GameObject* b = objs[rng() % objs.size()];
            switch (rng() % 8) {
                case 0:
                case 1:
                case 7:
                    e.createObject(randomName(), rng() % 5 ? a : nullptr);
                    break;
                case 2:
                    a->setName(rng() % 3 ? randomName() : "Other");
                    break;
                case 3:
                    a->setActive(!a->activeSelf());
                    break;
                case 4:
                    a->setParent(rng() % 5 ? b : nullptr);
                    break;
                case 5:
                    a->setSiblingIndex(rng() % 4);
                    break;
                case 6:
                    if (objs.size() > 10 && !a->pendingDestroy()) e.destroy(a);
                    break;
            }
            live();
        }
        size_t texts = 0;
        for (GameObject* o : objs) texts += o->name() == "Text";
        mostText = std::max(mostText, texts);
        for (const std::string& name : names)
            for (bool activeOnly : {true, false}) {
                ASSERT_EQ(e.find(name, activeOnly), walkFind(name, activeOnly))
                    << name << (activeOnly ? " active" : " any") << " round " << round;
            }
        // A path: its head found anywhere (in tree order), the rest below it.
        for (const std::string& head : names) {
            GameObject* want = nullptr;
            e.forEach([&](GameObject& o) {
                if (!want && o.name() == head && !o.pendingDestroy() && o.findChild("A"))
                    want = o.findChild("A");
            });
            ASSERT_EQ(e.findPath(head + "/A"), want) << head << " round " << round;
        }
        if (round % 10 == 9) {
            frame();  // the destroyed ones go
            live();
        }
    }
    EXPECT_GT(mostText, 30u);  // the walk's side of the search was taken too
}

TEST_F(UpdateListTest, KeptLookupFollowsTheObjectItNamed) {
    GameObject* a = e.createObject("Target");
    EXPECT_EQ(e.findKept("Target"), a);
    EXPECT_EQ(e.findKept("Target"), a);
    GameObject* b = e.createObject("Target");
    EXPECT_EQ(e.findKept("Target"), a);  // the first one still stands
    a->setActive(false);
    EXPECT_EQ(e.findKept("Target"), b);
    a->setActive(true);
    b->setName("Renamed");
    EXPECT_EQ(e.findKept("Target"), a);
    e.destroy(a);
    EXPECT_EQ(e.findKept("Target"), nullptr);  // going at the end of the frame
    frame();
    GameObject* c = e.createObject("Target");
    EXPECT_EQ(e.findKept("Target"), c);
    EXPECT_EQ(e.findKept("Nothing"), nullptr);
}

}  // namespace
}  // namespace qm
