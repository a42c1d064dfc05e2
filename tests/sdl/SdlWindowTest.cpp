#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"

namespace qm {
namespace {

TEST(SdlWindowTest, MouseClickReachesTheButton) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    std::string err;
    auto win = SdlWindow::open("Quillmoor test", 540, 960, &err);
    ASSERT_TRUE(win) << err;

    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    EngineServices s;
    s.clock = &clock;
    s.log = &log;
    s.device = &device;
    s.audio = &audio;
    Engine e(s);
    e.setInputRouter(std::make_unique<UiInput>());

    GameObject* btn = e.createObject("Button");
    btn->rect().anchoredPosition = {200, -300};
    btn->rect().sizeDelta = {300, 150};
    btn->addComponent<Image>()->color = Color(80, 160, 90);
    int clicks = 0;
    btn->addComponent<Button>()->bind("Test.Click", [&] { ++clicks; });
    // A second button elsewhere must not get the click.
    GameObject* other = e.createObject("Other");
    other->rect().anchoredPosition = {-200, 300};
    other->rect().sizeDelta = {300, 150};
    other->addComponent<Image>();
    int otherClicks = 0;
    other->addComponent<Button>()->bind("Test.Other", [&] { ++otherClicks; });

    int frames = 0;
    SdlWindow::Callbacks cb;
    cb.frame = [&](float dt) {
        EXPECT_GE(dt, 0.0f);
        EXPECT_LE(dt, 0.25f);
        ++frames;
        e.step(dt);
    };
    ASSERT_TRUE(win->runFrames(e, cb, 2));

    Vec2 at = win->canvasToWindow(btn->worldRect().center());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(win->window());
        ev.button.which = 0;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = static_cast<int>(at.x);
        ev.button.y = static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    }
    ASSERT_TRUE(win->runFrames(e, cb, 3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(frames, 5);

    // A quit event calls onQuit once and ends the loop.
    int quits = 0;
    cb.onQuit = [&] { ++quits; };
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    EXPECT_FALSE(win->runFrames(e, cb, 3));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(frames, 5);
}

// Moves its object a little every frame, as a tween would.
class Drifter : public Component {
public:
    QM_COMPONENT(Drifter)
    void update(float dt) override { gameObject().rect().anchoredPosition.x += dt * 10; }
};

// A still screen with no input slows to at most 10 frames a second after 2 s, keeps real
// time in its frame times, and is back at full rate on input and while something moves.
TEST(SdlWindowTest, PacingSlowsAStillScreenAndKeepsRealTime) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    std::string err;
    auto win = SdlWindow::open("Quillmoor pacing", 540, 960, &err);
    ASSERT_TRUE(win) << err;
    MemoryLog log;
    SimulatedClock clock{SysTime{}};
    FakeDevice device;
    RecordingAudio audio;
    EngineServices s;
    s.clock = &clock;
    s.log = &log;
    s.device = &device;
    s.audio = &audio;
    Engine e(s);
    e.setInputRouter(std::make_unique<UiInput>());
    GameObject* box = e.createObject("Box");
    box->rect().sizeDelta = {300, 150};
    box->addComponent<Image>();

    double gameTime = 0;
    int frames = 0;
    SdlWindow::Callbacks cb;
    cb.frame = [&](float dt) {
        gameTime += dt;
        ++frames;
        e.step(dt);
    };
    auto runFor = [&](double seconds) {
        uint64_t start = SDL_GetTicks64();
        while (SDL_GetTicks64() - start < seconds * 1000) ASSERT_TRUE(win->runFrames(e, cb, 1));
    };
    uint64_t t0 = SDL_GetTicks64();
    runFor(2.5);
    EXPECT_TRUE(win->slow());
    frames = 0;
    uint64_t drawn = win->presented();
    runFor(1.0);
    EXPECT_LE(frames, 11);
    // Nothing changed: nothing drawn again (a window event from another window may redraw).
    EXPECT_LE(win->presented() - drawn, 3u);
    EXPECT_GE(frames, 5);  // still waking for the timers
    double wall = (SDL_GetTicks64() - t0) / 1000.0;
    EXPECT_NEAR(gameTime, wall, 0.1);

    // Input: the next frame is at full rate.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(win->window());
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = ev.button.y = 2;
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
    }
    ASSERT_TRUE(win->runFrames(e, cb, 2));
    EXPECT_FALSE(win->slow());

    // Movement keeps the full rate however long there is no input.
    box->addComponent<Drifter>();
    runFor(2.5);
    EXPECT_FALSE(win->slow());
    frames = 0;
    runFor(0.5);
    EXPECT_GT(frames, 8);  // the slow rate would give at most 6
}

}  // namespace
}  // namespace qm
