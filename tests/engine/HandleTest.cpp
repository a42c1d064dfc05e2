#include <gtest/gtest.h>

#include "FakeServices.h"

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {
namespace {

class Counter : public Component {
public:
    QM_COMPONENT(Counter)
    int hits = 0;
};

// Waits, then counts on another object's component, as the game's routines do.
class Poker : public Component {
public:
    QM_COMPONENT(Poker)
    Handle<Counter> target;
    int pokes = 0, missed = 0;
    Routine Poke() {
        for (int i = 0; i < 3; ++i) {
            co_await wait(1);
            if (Counter* c = target.get()) {
                ++c->hits;
                ++pokes;
            } else {
                ++missed;
            }
        }
    }
};

class HandleTest : public ::testing::Test {
protected:
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{fakeServices(log, clock, dev, audio), 42};
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) e.step(1.0f / 60);
    }
};

TEST_F(HandleTest, AHandleReadsItsTargetUntilTheEndOfTheFrameItIsDestroyedIn) {
    GameObject* o = e.createObject("Card");
    Counter* c = o->addComponent<Counter>();
    Handle<GameObject> ho = o;
    Handle<Counter> hc = c;
    Handle<GameObject> copy = ho;
    EXPECT_EQ(ho.get(), o);
    EXPECT_EQ(hc.get(), c);
    EXPECT_TRUE(copy == ho);
    e.destroy(o);
    EXPECT_EQ(ho.get(), o) << "destroy takes effect at the end of the frame";
    e.step(0.016f);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(copy);
    EXPECT_EQ(hc.get(), nullptr) << "its components go with it";
    EXPECT_FALSE(Handle<GameObject>());
    EXPECT_FALSE(Handle<Counter>(nullptr));
}

TEST_F(HandleTest, ARemovedComponentsHandleReadsNullWhileItsObjectStays) {
    GameObject* o = e.createObject("Card");
    Handle<Counter> a = o->addComponent<Counter>();
    Handle<Counter> b = o->addComponent<Counter>();
    o->removeComponent(a.get());
    e.step(0.016f);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(Handle<GameObject>(o));
}

// A freed object's slot and its address are given out again: the old handle must not read
// the newcomer.
TEST_F(HandleTest, ReusedSlotsAndAddressesDoNotReviveAHandle) {
    GameObject* first = e.createObject("Old");
    Handle<GameObject> old = first;
    const void* address = first;
    e.destroy(first);
    e.step(0.016f);
    // The next slot opened is the freed one (its generation moved on).
    GameObject* next = e.createObject("New");
    Handle<GameObject> fresh = next;
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.get(), next);
    EXPECT_FALSE(old == fresh);
    // Allocators usually hand the freed block straight back; keep making objects until one
    // lands on the old address (not with a sanitizer's quarantine, which never reuses it).
    std::vector<Handle<GameObject>> made;
    GameObject* same = nullptr;
    for (int i = 0; i < 64 && !same; ++i) {
        GameObject* o = e.createObject("Probe");
        made.push_back(o);
        if (o == address) same = o;
    }
    EXPECT_FALSE(old);
    if (same) {
        EXPECT_EQ(made.back().get(), same);
    }
    for (auto& h : made) EXPECT_TRUE(h);
}

TEST_F(HandleTest, ARoutineWhoseTargetDiesMidWaitFindsItGone) {
    GameObject* owner = e.createObject("GameManager");
    Poker* p = owner->addComponent<Poker>();
    GameObject* target = e.createObject("Screen");
    p->target = target->addComponent<Counter>();
    p->startRoutine(p->Poke());
    run(1.1);
    EXPECT_EQ(p->pokes, 1);
    e.destroy(target);
    // Something new, same size, may take the freed memory during the wait.
    e.step(1.0f / 60);
    e.createObject("Other")->addComponent<Counter>();
    run(2.5);
    EXPECT_EQ(p->pokes, 1);
    EXPECT_EQ(p->missed, 2);
}

TEST_F(HandleTest, EverySlotIsGivenBackWhenItsTargetGoes) {
    const size_t before = HandleSlots::inUse();
    {
        MemoryLog l;
        SimulatedClock c{SysTime{}};
        Engine other{fakeServices(l, c, dev, audio), 1};
        GameObject* root = other.createObject("Root");
        for (int i = 0; i < 10; ++i) {
            GameObject* child = other.createObject("Child", root);
            EXPECT_TRUE(Handle<GameObject>(child));
            EXPECT_TRUE(Handle<Counter>(child->addComponent<Counter>()));
        }
        EXPECT_EQ(HandleSlots::inUse(), before + 20);
        other.destroy(root->child(0));
        other.step(0.016f);
        EXPECT_EQ(HandleSlots::inUse(), before + 18);
    }
    EXPECT_EQ(HandleSlots::inUse(), before) << "the engine's tear-down closes the rest";
}

}  // namespace
}  // namespace qm
