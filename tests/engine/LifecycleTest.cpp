/*
 * Checks which lifecycle calls a component receives, in what order and on which frame, while
 * objects are created, toggled, moved and destroyed. A recording component appends its calls to an
 * event list owned by the fixture; a test acts on the engine, often through step(), and compares
 * the list by way of take(), which also empties it. An expectation therefore covers just the calls
 * since the previous take(), and a bare take() discards setup calls. Several tests depend on calls
 * that run at once rather than on the next step, so where a take() stands matters.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {
namespace {

using Events = std::vector<std::string>;

// Appends "Name.phase" for every lifecycle call.
class Rec : public Component {
public:
    QM_COMPONENT(Rec)
    Rec(std::string name, Events* out) : name_(std::move(name)), out_(out) {}
    void awake() override {
        // Copied before anything else so a test can tell whether a builder had finished setting
        // the field when awake ran.
        seenInAwake = wired;
        add("awake");
    }
    void onEnable() override { add("enable"); }
    void start() override { add("start"); }
    void update(float) override {
        // Recorded before the hook runs, so whatever the hook causes is listed after this update.
        add("update");
        if (onUpdate) onUpdate();
    }
    void onDisable() override { add("disable"); }
    void onDestroy() override { add("destroy"); }

    int wired = 0;
    // Starts at -1 to keep "awake has not run" apart from "awake ran before wiring", which would
    // store 0.
    int seenInAwake = -1;
    std::function<void()> onUpdate;

private:
    void add(const char* phase) { out_->push_back(name_ + "." + phase); }
    std::string name_;
    // Not owned. The list must outlive the component, because onDestroy still writes through it.
    Events* out_;
};

class LifecycleTest : public ::testing::Test {
protected:
    static EngineServices services(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
        return fakeServices(l, c, d, a);
    }
    // On an active object outside a build scope, awake and enable are already in the list when
    // this returns.
    Rec* rec(GameObject* o, const std::string& name) { return o->addComponent<Rec>(name, &ev); }
    // Events recorded since the last call.
    Events take() { return std::exchange(ev, {}); }

    // Declared before the engine: its tear-down still reports to the recorders.
    Events ev;
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    // Declared last, so it is built after the fakes it holds pointers to and torn down before
    // them.
    Engine e{services(log, clock, dev, audio), 42};
};

TEST_F(LifecycleTest, AwakeEnableAtOnceStartAndUpdateOnNextStep) {
    GameObject* o = e.createObject("A");
    rec(o, "A");
    EXPECT_EQ(take(), (Events{"A.awake", "A.enable"}));
    // start waits for the first step and runs just ahead of the first update; the second step
    // shows that it is not repeated.
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.start", "A.update"}));
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.update"}));
}

TEST_F(LifecycleTest, BuildersDeferAwakeUntilWiringIsDone) {
    e.registerResource("Prefabs/Card", [this](Engine& en, GameObject* parent) {
        GameObject* o = en.createObject("Card", parent);
        rec(o, "Card")->wired = 7;
        // addComponent has returned but nothing has been called, because lifecycle calls are held
        // back until the builder finishes.
        EXPECT_TRUE(ev.empty());
        return o;
    });
    e.registerScene("Main", [this](Engine& en) {
        GameObject* o = en.createObject("Root");
        Rec* r = rec(o, "Root");
        EXPECT_TRUE(ev.empty());
        // Set as the builder's last act; seenInAwake must still be 3 afterwards, which proves
        // awake came after the whole builder.
        r->wired = 3;
    });
    e.loadSceneNow("Main");
    EXPECT_EQ(take(), (Events{"Root.awake", "Root.enable"}));
    GameObject* root = e.find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getComponent<Rec>()->seenInAwake, 3);

    GameObject* card = e.instantiate("Prefabs/Card", root);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(take(), (Events{"Card.awake", "Card.enable"}));
    EXPECT_EQ(card->getComponent<Rec>()->seenInAwake, 7);

    {
        // Gives code outside a registered builder the same delay. The held calls run when the
        // scope closes, so the inner braces decide when that happens.
        Engine::BuildScope scope(e);
        GameObject* o = e.createObject("Manual");
        rec(o, "Manual")->wired = 5;
        EXPECT_TRUE(ev.empty());
    }
    EXPECT_EQ(take(), (Events{"Manual.awake", "Manual.enable"}));
    EXPECT_EQ(e.find("Manual")->getComponent<Rec>()->seenInAwake, 5);
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject* o = e.createObject("A");
    // Switched off before the component is added; otherwise awake would already run inside
    // addComponent.
    o->setActive(false);
    Rec* r = rec(o, "A");
    e.step(0.016f);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(r->awoken());
    o->setActive(true);
    EXPECT_EQ(take(), (Events{"A.awake", "A.enable"}));
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.start", "A.update"}));
}

TEST_F(LifecycleTest, ObjectBuiltInactiveAwakesOnActivationAfterBuild) {
    GameObject* o = nullptr;
    {
        Engine::BuildScope scope(e);
        o = e.createObject("A");
        rec(o, "A");
        // The reverse order of the test above: the component comes first and the object goes
        // inactive afterwards. Nothing runs at the scope's end, so it is the active state at that
        // point that counts, not the one at the time of adding.
        o->setActive(false);
    }
    EXPECT_TRUE(take().empty());
    o->setActive(true);
    EXPECT_EQ(take(), (Events{"A.awake", "A.enable"}));
}

TEST_F(LifecycleTest, SetActiveTogglesSubtreeWithoutSecondAwakeOrStart) {
    GameObject* p = e.createObject("P");
    GameObject* c = e.createObject("C", p);
    rec(p, "P");
    rec(c, "C");
    e.step(0.016f);
    take();
    p->setActive(false);
    EXPECT_EQ(take(), (Events{"P.disable", "C.disable"}));
    // The parent's switch changes the child's effective state but leaves its own flag true, which
    // is why the child comes back with the parent.
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    e.step(0.016f);
    EXPECT_TRUE(take().empty());
    p->setActive(true);
    EXPECT_EQ(take(), (Events{"P.enable", "C.enable"}));
    e.step(0.016f);
    // Updates resume with no second start, since both components had started before the toggle.
    EXPECT_EQ(take(), (Events{"P.update", "C.update"}));
}

TEST_F(LifecycleTest, InactiveChildIsUntouchedWhenParentToggles) {
    GameObject* p = e.createObject("P");
    GameObject* c = e.createObject("C", p);
    rec(p, "P");
    rec(c, "C");
    c->setActive(false);
    // Drops the awake and enable calls of both objects as well as C's disable.
    take();
    p->setActive(false);
    EXPECT_EQ(take(), (Events{"P.disable"}));
    c->setActive(true);  // parent still inactive: nothing runs yet
    EXPECT_TRUE(take().empty());
    // Off again before the parent returns, so P's activation must pass C by.
    c->setActive(false);
    p->setActive(true);
    EXPECT_EQ(take(), (Events{"P.enable"}));
    c->setActive(true);
    // No second awake: C had its awake when it was added, while both objects were active.
    EXPECT_EQ(take(), (Events{"C.enable"}));
}

TEST_F(LifecycleTest, ChildCreatedUnderInactiveParentAwakesWithParent) {
    GameObject* p = e.createObject("P");
    p->setActive(false);
    // C's own flag is on, but an inactive ancestor is enough to hold back its awake. P carries no
    // recorder, so only C's calls are listed.
    GameObject* c = e.createObject("C", p);
    rec(c, "C");
    EXPECT_TRUE(take().empty());
    p->setActive(true);
    EXPECT_EQ(take(), (Events{"C.awake", "C.enable"}));
}

TEST_F(LifecycleTest, SetEnabledDisablesOneComponent) {
    GameObject* o = e.createObject("A");
    Rec* a = rec(o, "A");
    rec(o, "B");
    e.step(0.016f);
    take();
    // Works on one component alone: B sits on the same object and keeps updating.
    a->setEnabled(false);
    EXPECT_EQ(take(), (Events{"A.disable"}));
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"B.update"}));
    a->setEnabled(true);
    EXPECT_EQ(take(), (Events{"A.enable"}));
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.update", "B.update"}));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeFirstStepStartsWhenReenabled) {
    GameObject* o = e.createObject("A");
    Rec* a = rec(o, "A");
    // Turned off after awake and enable but before any step, so start is still owed.
    a->setEnabled(false);
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.awake", "A.enable", "A.disable"}));
    a->setEnabled(true);
    e.step(0.016f);
    // The owed start is delivered on the first step that finds the component enabled, after its
    // second enable.
    EXPECT_EQ(take(), (Events{"A.enable", "A.start", "A.update"}));
    EXPECT_TRUE(a->started());
}

TEST_F(LifecycleTest, AddedDisabledInBuilderAwakesButDoesNotEnable) {
    Rec* r = nullptr;
    {
        Engine::BuildScope scope(e);
        r = rec(e.createObject("A"), "A");
        r->setEnabled(false);
    }
    // awake needs only an active object, while enable also needs the component to be enabled. The
    // later setEnabled(true) then brings the enable without repeating awake.
    EXPECT_EQ(take(), (Events{"A.awake"}));
    r->setEnabled(true);
    EXPECT_EQ(take(), (Events{"A.enable"}));
}

// A builder that toggles an object which already exists must still run its
// onDisable/onEnable pair; only components made by the builder wait for the scope.
TEST_F(LifecycleTest, BuilderReactivatingExistingObjectEnablesIt) {
    GameObject* o = e.createObject("Panel");
    rec(o, "Panel");
    // Lets start run first, so the later step can show that the toggle causes no second one.
    e.step(0.016f);
    take();
    {
        Engine::BuildScope scope(e);
        o->setActive(false);
        o->setActive(true);
    }
    // The pair is kept even though the object ends the scope in the state it began with.
    EXPECT_EQ(take(), (Events{"Panel.disable", "Panel.enable"}));
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"Panel.update"}));
}

TEST_F(LifecycleTest, UpdateRunsInTreeOrder) {
    GameObject* a = e.createObject("A");
    GameObject* a1 = e.createObject("A1", a);
    GameObject* a1a = e.createObject("A1a", a1);
    GameObject* a2 = e.createObject("A2", a);
    GameObject* b = e.createObject("B");
    // Added out of tree order on purpose.
    rec(b, "B");
    rec(a2, "A2");
    rec(a1a, "A1a");
    rec(a1, "A1");
    rec(a, "A");
    rec(a, "A#2");
    e.step(0.016f);
    take();
    e.step(0.016f);
    // A parent comes before its children and a whole subtree before the next sibling; components
    // on one object run in the order they were added, so A precedes A#2.
    EXPECT_EQ(take(), (Events{"A.update", "A#2.update", "A1.update", "A1a.update", "A2.update",
                              "B.update"}));
    // Moving A2 to the front of A's children puts it ahead of A1 and of everything below A1.
    a2->setAsFirstSibling();
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.update", "A#2.update", "A2.update", "A1.update", "A1a.update",
                              "B.update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStepsNextFrame) {
    GameObject* a = e.createObject("A");
    Rec* r = rec(a, "A");
    bool made = false;
    r->onUpdate = [&] {
        // Limits creation to the first update; otherwise each later step would add another pair.
        if (made) return;
        made = true;
        rec(e.createObject("X"), "X");
        rec(e.createObject("Y", a), "Y");
    };
    take();
    e.step(0.016f);
    // Both objects awake inside A's update, yet neither is updated in this frame, not even Y,
    // which comes after A in the tree.
    EXPECT_EQ(take(),
              (Events{"A.start", "A.update", "X.awake", "X.enable", "Y.awake", "Y.enable"}));
    e.step(0.016f);
    // The pending starts run first, X before Y as they were added. Updates then follow the tree,
    // so Y, a child of A, comes before the later root X.
    EXPECT_EQ(take(), (Events{"X.start", "Y.start", "A.update", "Y.update", "X.update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    GameObject* p = e.createObject("P");
    GameObject* o = e.createObject("Doomed", p);
    rec(o, "D");
    e.step(0.016f);
    take();
    Rec* r = o->getComponent<Rec>();
    // The object destroys itself in the middle of its own update, so freeing it at once would pull
    // the component away under the running call.
    r->onUpdate = [&] { e.destroy(o); };
    e.step(0.016f);
    // Still in the tree until the frame ended.
    EXPECT_EQ(take(), (Events{"D.update", "D.disable", "D.destroy"}));
    EXPECT_EQ(p->childCount(), 0u);
    EXPECT_EQ(e.find("Doomed", false), nullptr);

    GameObject* q = e.createObject("Q", p);
    rec(q, "Q");
    e.step(0.016f);
    take();
    e.destroy(q);
    EXPECT_TRUE(q->pendingDestroy());
    // A marked object can still be found, and its components still reach it, until the frame ends.
    EXPECT_EQ(p->findChild("Q"), q);
    EXPECT_EQ(q->getComponent<Rec>()->gameObject().name(), "Q");
    EXPECT_TRUE(take().empty());
    // Still stepped in the frame it was destroyed in.
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"Q.update", "Q.disable", "Q.destroy"}));
    EXPECT_EQ(p->findChild("Q"), nullptr);
    // Only P is left.
    EXPECT_EQ(e.objectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyParentAndChildInSameFrame) {
    // Both marking orders must give the same result. The grandchild is marked as well, so three
    // marks overlap in one subtree.
    for (bool childFirst : {false, true}) {
        SCOPED_TRACE(childFirst ? "child first" : "parent first");
        GameObject* p = e.createObject("P");
        GameObject* c = e.createObject("C", p);
        GameObject* g = e.createObject("G", c);
        rec(p, "P");
        rec(c, "C");
        rec(g, "G");
        e.step(0.016f);
        take();
        if (childFirst) {
            e.destroy(c);
            e.destroy(p);
        } else {
            e.destroy(p);
            e.destroy(c);
        }
        e.destroy(g);
        e.step(0.016f);
        // Each object is disabled and destroyed once, from the parent down, whichever was marked
        // first.
        EXPECT_EQ(take(), (Events{"P.update", "C.update", "G.update", "P.disable", "P.destroy",
                                  "C.disable", "C.destroy", "G.disable", "G.destroy"}));
        EXPECT_EQ(e.objectCount(), 0u);
    }
}

TEST_F(LifecycleTest, DestroyedObjectMovedUnderADestroyedOneGoesOnce) {
    // M is marked, then its unmarked parent moves under marked P: M's parent is not marked,
    // but freeing P frees M too, so M must not be freed again on its own.
    GameObject* p = e.createObject("P");
    GameObject* b = e.createObject("B");
    GameObject* m = e.createObject("M", b);
    rec(m, "M");
    e.step(0.016f);
    take();
    e.destroy(p);
    e.destroy(m);
    b->setParent(p);
    e.step(0.016f);
    // A single destroy event and an object count of zero show that M went once, together with P.
    EXPECT_EQ(take(), (Events{"M.update", "M.disable", "M.destroy"}));
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOtherObjects) {
    GameObject* a = e.createObject("A");
    GameObject* b = e.createObject("B");
    Rec* ra = rec(a, "A");
    rec(b, "B");
    struct Chain : Component {
        QM_COMPONENT(Chain)
        GameObject* next = nullptr;
        // Asks for another destroy while the engine is already carrying out the end-of-frame ones.
        void onDestroy() override { engine().destroy(next); }
    };
    a->addComponent<Chain>()->next = b;
    (void)ra;
    e.step(0.016f);
    take();
    e.destroy(a);
    e.step(0.016f);
    // B goes in the same frame as A: a destroy requested during that work is not left for the next
    // step.
    EXPECT_EQ(take(),
              (Events{"A.update", "B.update", "A.disable", "A.destroy", "B.disable", "B.destroy"}));
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST_F(LifecycleTest, RemoveComponentIsDeferredAndSafeTwice) {
    GameObject* o = e.createObject("A");
    Rec* a = rec(o, "A");
    rec(o, "B");
    e.step(0.016f);
    take();
    o->removeComponent(a);
    o->removeComponent(a);
    // Both requests only mark the component, so it stays in the list and receives one more update
    // before it goes.
    EXPECT_EQ(o->components().size(), 2u);
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"A.update", "B.update", "A.disable", "A.destroy"}));
    EXPECT_EQ(o->components().size(), 1u);
    e.step(0.016f);
    EXPECT_EQ(take(), (Events{"B.update"}));
}

// Throws from one lifecycle call.
class Thrower : public Component {
public:
    QM_COMPONENT(Thrower)
    explicit Thrower(std::string phase) : phase_(std::move(phase)) {}
    void awake() override { fail("awake"); }
    void onEnable() override { fail("onEnable"); }
    void start() override { fail("start"); }
    void update(float) override { fail("update"); }
    void onDisable() override { fail("onDisable"); }
    void onDestroy() override { fail("onDestroy"); }

private:
    void fail(const char* phase) {
        // Compares text, not pointers. It throws each time the chosen call runs, so a Thrower set
        // to "update" fails in every step it is updated in.
        if (phase_ == phase) throw std::runtime_error(std::string("bad ") + phase);
    }
    std::string phase_;
};

TEST_F(LifecycleTest, AnExceptionFromAnyLifecycleCallIsLoggedAndTheRestRuns) {
    for (const char* phase : {"awake", "onEnable", "start", "update", "onDisable", "onDestroy"}) {
        SCOPED_TRACE(phase);
        // The engine and log are shared by all six passes; clearing keeps one pass's message from
        // satisfying the next.
        log.clear();
        GameObject* parent = e.createObject("Panel");
        GameObject* o = e.createObject("Card", parent);
        o->addComponent<Thrower>(phase);
        rec(o, "Beside");
        rec(e.createObject("Other"), "Other");
        e.step(0.016f);
        // Off and on again makes onDisable run while the object lives and onEnable run a second
        // time.
        o->setActive(false);
        o->setActive(true);
        e.step(0.016f);
        e.destroy(parent);
        e.destroy(e.find("Other"));
        e.step(0.016f);
        // The component beside the failing one and the next object got every call.
        for (const char* who : {"Beside", "Other"})
            for (const char* call : {"awake", "enable", "start", "update", "destroy"})
                EXPECT_NE(std::find(ev.begin(), ev.end(), std::string(who) + "." + call), ev.end())
                    << who << "." << call;
        // Empties the events so the next pass cannot be satisfied by calls from this one.
        take();
        // The message gives the call, the component type, the object's path and the exception
        // text, for example "update of Thrower on Panel/Card failed: bad update".
        EXPECT_TRUE(
            log.contains(std::string(phase) + " of Thrower on Panel/Card failed: bad " + phase))
            << (log.lines().empty() ? "" : log.lines().back());
    }
}

}  // namespace
}  // namespace qm
