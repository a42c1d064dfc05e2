/*
 * Checks on which frame a suspended routine resumes and what ends it early. Small components
 * supply the coroutines and note frame numbers or counts; a test hands a coroutine to
 * startRoutine, advances the engine by fixed steps and compares the notes. The frame count is 0
 * before the first step and 1 during it, which the expected numbers build on. A routine belongs to
 * the component that started it and ends for good when that owner is disabled or destroyed, so
 * many tests finish by checking that routineCount() is back to zero.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"

namespace qm {
namespace {

// Starts routines from the phase a test asks for and records the frames they resume on.
class Waiter : public Component {
public:
    QM_COMPONENT(Waiter)
    enum class From { Update, Start, Routine };
    // With Start the routine begins in start() and startOnFrame plays no part; Update and Routine
    // both wait for that frame.
    From from = From::Update;
    // Updates see frame counts from 1 up, so the default 0 matches none of them. Tests that call
    // startRoutine themselves rely on this.
    uint64_t startOnFrame = 0;  // frame whose update starts the routine
    double seconds = 0;
    bool useNextFrame = false;

    uint64_t startedFrame = 0;
    std::vector<uint64_t> resumed;
    // Set by the body before its first co_await, so it shows that the body was entered even if it
    // has not resumed.
    bool beforeFirstAwait = false;

    void start() override {
        if (from == From::Start) begin();
    }
    void update(float) override {
        // An exact match, so the launch happens on one frame only.
        if (engine().frameCount() != startOnFrame) return;
        if (from == From::Update) begin();
        if (from == From::Routine) startRoutine(launcher());
    }

    void begin() {
        startedFrame = engine().frameCount();
        startRoutine(useNextFrame ? frames(3) : waitOnce(seconds));
    }
    // The argument is taken by value and so lives in the coroutine's own frame across the
    // suspension.
    Routine waitOnce(double s) {
        beforeFirstAwait = true;
        co_await wait(s);
        resumed.push_back(engine().frameCount());
    }
    Routine frames(int n) {
        beforeFirstAwait = true;
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            resumed.push_back(engine().frameCount());
        }
    }
    Routine launcher() {
        // Puts begin() one frame after the update that launched this: with startOnFrame 2,
        // startedFrame becomes 3.
        co_await nextFrame();
        begin();  // runs in the routine phase
    }
};

class RoutineTest : public ::testing::Test {
protected:
    static EngineServices services(MemoryLog& l, SimulatedClock& c, FakeDevice& d,
                                   RecordingAudio& a) {
        return fakeServices(l, c, d, a);
    }
    void steps(int n, float dt) {
        for (int i = 0; i < n; ++i) e.step(dt);
    }

    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice dev;
    RecordingAudio audio;
    Engine e{services(log, clock, dev, audio), 42};
};

struct WaitCase {
    int fps;
    double seconds;
    uint64_t startFrame;
    uint64_t expectedResume;  // first frame whose accumulated time reaches start + seconds
};

TEST_F(RoutineTest, WaitResumesOnExpectedFrame) {
    // The wait is rounded up to whole frames: at 60 fps, 0.2 s is 12 frames, so 5 becomes 17,
    // while 0.21 s is 12.6 frames, counts as 13 and gives 18. A wait of zero still costs one
    // frame, 7 to 8. Exact multiples such as 10 s at 50 fps, 500 frames, are the cases where
    // rounding in the summed frame times could shift the result by one.
    const std::vector<WaitCase> cases = {
        {60, 0.2, 5, 17},   {30, 0.2, 5, 11},   {60, 0.21, 5, 18}, {60, 1.0, 1, 61},
        {50, 0.2, 4, 14},   {50, 10.0, 2, 502}, {60, 0.0, 7, 8},   {30, 0.05, 3, 5},
        {120, 0.5, 10, 70}, {25, 0.2, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fps << " fps, wait " << c.seconds << " from frame " << c.startFrame);
        // Each case gets its own engine, so its frame count starts from 0.
        MemoryLog l;
        SimulatedClock ck{SysTime{}};
        Engine en(services(l, ck, dev, audio), 42);
        auto* w = en.createObject("W")->addComponent<Waiter>();
        w->startOnFrame = c.startFrame;
        w->seconds = c.seconds;
        float dt = 1.0f / static_cast<float>(c.fps);
        while (en.frameCount() < c.expectedResume - 1) en.step(dt);
        EXPECT_EQ(w->startedFrame, c.startFrame);
        // The message is evaluated only when the check fails, that is when resumed has an element,
        // so front() is not called on an empty vector. At this point the engine is one frame short
        // of the expected one.
        EXPECT_TRUE(w->resumed.empty()) << "resumed early on frame " << w->resumed.front();
        en.step(dt);
        // Comparing the whole vector also rules out a second resume.
        EXPECT_EQ(w->resumed, (std::vector<uint64_t>{c.expectedResume}));
    }
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameNeverResumeInTheStartingFrame) {
    struct Case {
        Waiter::From from;
        bool nextFrame;
        const char* name;
    };
    const std::vector<Case> cases = {
        {Waiter::From::Update, false, "wait(0) from update"},
        {Waiter::From::Update, true, "nextFrame from update"},
        {Waiter::From::Start, false, "wait(0) from start"},
        {Waiter::From::Start, true, "nextFrame from start"},
        {Waiter::From::Routine, false, "wait(0) from a routine"},
        {Waiter::From::Routine, true, "nextFrame from a routine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLog l;
        SimulatedClock ck{SysTime{}};
        Engine en(services(l, ck, dev, audio), 42);
        auto* w = en.createObject("W")->addComponent<Waiter>();
        w->from = c.from;
        w->startOnFrame = 2;
        w->useNextFrame = c.nextFrame;
        // Enough for the longest case: launched on frame 2, begun on 3, resumed on 4, 5 and 6.
        for (int i = 0; i < 8; ++i) en.step(1.0f / 60);
        // Read back rather than assumed, because it differs by phase: 2 from update, 1 from start
        // and 3 from a routine. Zero would mean the routine was not launched.
        uint64_t s = w->startedFrame;
        ASSERT_GT(s, 0u);
        ASSERT_FALSE(w->resumed.empty());
        EXPECT_EQ(w->resumed.front(), s + 1);
        if (c.nextFrame) {
            EXPECT_EQ(w->resumed, (std::vector<uint64_t>{s + 1, s + 2, s + 3}));
        }
    }
}

TEST_F(RoutineTest, StartRoutineRunsBodyToFirstAwait) {
    auto* w = e.createObject("W")->addComponent<Waiter>();
    // Called between steps, at frame 0. The body runs up to its first co_await inside this call.
    w->startRoutine(w->waitOnce(0.1));
    EXPECT_TRUE(w->beforeFirstAwait);
    EXPECT_TRUE(w->resumed.empty());
    EXPECT_EQ(e.routineCount(), 1u);
    steps(7, 1.0f / 60);
    // 0.1 s at 60 fps is six frames; the seventh step would reveal a second resume.
    EXPECT_EQ(w->resumed, (std::vector<uint64_t>{6}));
    EXPECT_EQ(e.routineCount(), 0u);
}

TEST_F(RoutineTest, DisabledOwnerNeverResumes) {
    struct Case {
        const char* name;
        void (*off)(Waiter&);
        void (*on)(Waiter&);
    };
    const std::vector<Case> cases = {
        {"object", [](Waiter& w) { w.gameObject().setActive(false); },
         [](Waiter& w) { w.gameObject().setActive(true); }},
        {"parent", [](Waiter& w) { w.gameObject().parent()->setActive(false); },
         [](Waiter& w) { w.gameObject().parent()->setActive(true); }},
        {"component", [](Waiter& w) { w.setEnabled(false); },
         [](Waiter& w) { w.setEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* p = e.createObject("P");
        auto* w = e.createObject("W", p)->addComponent<Waiter>();
        e.step(1.0f / 60);
        // One routine of each kind of await, so both must be dropped when the owner goes off.
        w->startRoutine(w->frames(3));
        w->startRoutine(w->waitOnce(0.05));
        e.step(1.0f / 60);
        // Only frames(3) has resumed; the 0.05 s wait needs three frames and is still pending.
        ASSERT_EQ(w->resumed.size(), 1u);
        c.off(*w);
        steps(2, 1.0f / 60);
        // The routines are removed, not paused, so switching the owner back on has nothing left to
        // resume.
        EXPECT_EQ(e.routineCount(), 0u);
        c.on(*w);
        steps(10, 1.0f / 60);
        EXPECT_EQ(w->resumed.size(), 1u);
        e.destroy(p);
        e.step(1.0f / 60);
    }
}

// Counts frames through a counter that outlives the component.
class Ticker : public Component {
public:
    QM_COMPONENT(Ticker)
    explicit Ticker(int* hits) : hits_(hits) {}
    Routine tick() {
        // Has no end of its own; it stops only when its owner goes.
        for (;;) {
            co_await nextFrame();
            ++*hits_;
        }
    }

private:
    int* hits_;
};

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    for (bool removeOnly : {false, true}) {
        SCOPED_TRACE(removeOnly ? "component removed" : "object destroyed");
        int hits = 0;
        GameObject* o = e.createObject("W");
        auto* t = o->addComponent<Ticker>(&hits);
        t->startRoutine(t->tick());
        e.step(1.0f / 60);
        ASSERT_EQ(hits, 1);
        if (removeOnly)
            o->removeComponent(t);
        else
            e.destroy(o);
        e.step(1.0f / 60);
        // Taken after the step in which the owner goes, because removal waits for the end of the
        // frame and the routine may still tick once in it.
        int atRemoval = hits;
        EXPECT_EQ(e.routineCount(), 0u);
        steps(5, 1.0f / 60);
        EXPECT_EQ(hits, atRemoval);
        if (removeOnly) {
            EXPECT_TRUE(o->components().empty());
            // Removing the component leaves its object alive, so it has to be destroyed separately
            // before the object count can be zero.
            e.destroy(o);
            e.step(1.0f / 60);
        }
        EXPECT_EQ(e.objectCount(), 0u);
    }
}

// Routines that switch their own object off and then suspend, or finish.
class SelfDisabler : public Component {
public:
    QM_COMPONENT(SelfDisabler)
    int resumedAfterOff = 0;
    int ran = 0;
    Routine offThenWait(bool waitFirst, bool awaitAfter) {
        // Without this wait the object is switched off inside startRoutine itself, before the
        // routine has suspended even once.
        if (waitFirst) co_await nextFrame();
        ++ran;
        gameObject().setActive(false);
        if (!awaitAfter) co_return;
        // Suspends under an owner that is already inactive; the line after it must not be reached.
        co_await nextFrame();
        ++resumedAfterOff;
    }
    Routine destroyThenWait() {
        co_await nextFrame();
        // Takes effect at the end of the frame, so the body carries on to its next await with the
        // object still there.
        engine().destroy(&gameObject());
        // Shorter than one 60 fps frame, so the routine would be due on the very next step if it
        // were kept.
        co_await wait(0.01);
        ++resumedAfterOff;
    }
};

TEST_F(RoutineTest, RoutineDisablingItsOwnObject) {
    struct Case {
        bool waitFirst, awaitAfter;
        const char* name;
    };
    const std::vector<Case> cases = {
        {false, true, "at once, then awaits"},
        {false, false, "at once, then ends"},
        {true, true, "after resuming, then awaits"},
        {true, false, "after resuming, then ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = e.createObject("S");
        auto* s = o->addComponent<SelfDisabler>();
        auto* other = e.createObject("Other")->addComponent<Waiter>();
        // A bystander that must get all three of its resumes although another routine ends itself
        // beside it.
        other->startRoutine(other->frames(3));
        s->startRoutine(s->offThenWait(c.waitFirst, c.awaitAfter));
        steps(4, 1.0f / 60);
        EXPECT_EQ(s->ran, 1);
        EXPECT_FALSE(o->activeSelf());
        // Switched back on with steps to spare, so a routine wrongly kept would show up in
        // resumedAfterOff.
        o->setActive(true);
        steps(3, 1.0f / 60);
        EXPECT_EQ(s->resumedAfterOff, 0);
        EXPECT_EQ(other->resumed.size(), 3u);
        EXPECT_EQ(e.routineCount(), 0u);
        e.destroy(o);
        e.destroy(&other->gameObject());
        e.step(1.0f / 60);
    }
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectDoesNotResume) {
    auto* s = e.createObject("S")->addComponent<SelfDisabler>();
    s->startRoutine(s->destroyThenWait());
    steps(5, 1.0f / 60);
    // The component is gone by now and its fields can't be read, so the check relies on the
    // engine's counts.
    EXPECT_EQ(e.objectCount(), 0u);
    EXPECT_EQ(e.routineCount(), 0u);
}

class Nester : public Component {
public:
    QM_COMPONENT(Nester)
    std::vector<std::string> trace;
    Routine outer() {
        trace.push_back("outer.begin@" + std::to_string(engine().frameCount()));
        co_await nextFrame();
        // inner runs to its first await within this call, so its begin entry comes before outer's
        // after-start entry.
        startRoutine(inner());
        trace.push_back("outer.after-start@" + std::to_string(engine().frameCount()));
        co_await nextFrame();
        trace.push_back("outer.end@" + std::to_string(engine().frameCount()));
    }
    Routine inner() {
        trace.push_back("inner.begin@" + std::to_string(engine().frameCount()));
        co_await wait(0);
        trace.push_back("inner.end@" + std::to_string(engine().frameCount()));
    }
};

TEST_F(RoutineTest, RoutineStartsAnotherRoutine) {
    auto* n = e.createObject("N")->addComponent<Nester>();
    n->startRoutine(n->outer());
    steps(4, 1.0f / 60);
    // Both routines are due on frame 2. outer, which was started first, resumes first, although
    // inner was the first to suspend on frame 1.
    EXPECT_EQ(n->trace,
              (std::vector<std::string>{"outer.begin@0", "inner.begin@1", "outer.after-start@1",
                                        "outer.end@2", "inner.end@2"}));
    EXPECT_EQ(e.routineCount(), 0u);
}

class Thrower : public Component {
public:
    QM_COMPONENT(Thrower)
    Routine failLater() {
        co_await nextFrame();
        throw std::runtime_error("boom later");
    }
    Routine failAtOnce() {
        throw std::runtime_error("boom at once");
        // Not reached, but it is what makes this function a coroutine. Without it the exception
        // would leave the plain call, before startRoutine was entered.
        co_return;
    }
};

TEST_F(RoutineTest, ExceptionIsLoggedWithOwnerAndOthersContinue) {
    GameObject* o = e.createObject("T");
    auto* t = o->addComponent<Thrower>();
    auto* w = e.createObject("W")->addComponent<Waiter>();
    w->startRoutine(w->frames(3));
    // The exception does not come out of startRoutine; it ends up in the log with the component's
    // type name.
    t->startRoutine(t->failAtOnce());
    EXPECT_TRUE(log.contains("Thrower"));
    EXPECT_TRUE(log.contains("boom at once"));
    log.clear();
    // Two routines fail in the same frame, and two log lines are expected, so the first failure
    // must not keep the second from running.
    t->startRoutine(t->failLater());
    t->startRoutine(t->failLater());
    steps(3, 1.0f / 60);
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.find("Thrower") != std::string::npos &&
            line.find("boom later") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(w->resumed, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(e.routineCount(), 0u);
}

class Receiver : public Component {
public:
    QM_COMPONENT(Receiver)
    int got = 0;
    // Stays 0 until the value arrives; the tests use that as "not resumed yet".
    uint64_t frame = 0;
    Routine receive(Future<int> f) {
        got = co_await transfer(f);
        frame = engine().frameCount();
    }
};

TEST_F(RoutineTest, TransferResumesAfterOtherThreadSetsValue) {
    auto* r = e.createObject("R")->addComponent<Receiver>();
    Future<int> f;
    r->startRoutine(r->receive(f));
    steps(3, 1.0f / 60);
    EXPECT_EQ(r->frame, 0u);
    // The worker holds its own copy of the future. Setting the value through it reaches the copy
    // inside the routine, so copies share one result.
    std::thread worker([f] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        f.set(42);
    });
    // The worker sleeps in real time, so the loop does too. The limit of 2000 rounds makes a lost
    // value fail the test instead of hanging it.
    for (int i = 0; i < 2000 && r->frame == 0; ++i) {
        e.step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Needed before the thread object goes out of scope, since destroying a joinable std::thread
    // ends the program.
    worker.join();
    EXPECT_EQ(r->got, 42);
    // Only a lower bound, because the exact frame depends on thread timing.
    EXPECT_GT(r->frame, 3u);
    EXPECT_EQ(e.routineCount(), 0u);
}

TEST_F(RoutineTest, TransferAlreadySetResumesNextFrame) {
    auto* r = e.createObject("R")->addComponent<Receiver>();
    Future<int> f;
    f.set(7);
    e.step(1.0f / 60);
    r->startRoutine(r->receive(f));
    // Even with the value ready, the await suspends: started on frame 1, the routine resumes on
    // frame 2.
    EXPECT_EQ(r->frame, 0u);
    e.step(1.0f / 60);
    EXPECT_EQ(r->got, 7);
    EXPECT_EQ(r->frame, 2u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsNotStarted) {
    GameObject* o = e.createObject("W");
    auto* w = o->addComponent<Waiter>();
    o->setActive(false);
    w->startRoutine(w->waitOnce(0));
    // Calling waitOnce only creates the coroutine. startRoutine would run the body, and here it
    // refuses and logs the component's type, so not even the first statement runs.
    EXPECT_FALSE(w->beforeFirstAwait);
    EXPECT_EQ(e.routineCount(), 0u);
    EXPECT_TRUE(log.contains("Waiter"));
}

}  // namespace
}  // namespace qm
