#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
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
        EXPECT_LE(dt, 0.1f);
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

}  // namespace
}  // namespace qm
