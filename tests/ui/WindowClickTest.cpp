// The real window on the real game: it opens, draws the main scene and a mouse click on a
// bottom-bar button, pushed through SDL's event queue, opens its panel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MainSceneFixture.h"
#include "platform/sdl/SdlWindow.h"

namespace qm::testui {
namespace {

using WindowClickTest = MainSceneFixture;

TEST_F(WindowClickTest, ClickOnTheIdleShopButtonOpensIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    std::string err;
    auto win = SdlWindow::open("Quillmoor test", 540, 960, &err);
    ASSERT_TRUE(win) << err;

    int frames = 0;
    SdlWindow::Callbacks cb;
    cb.frame = [&](float) {
        ++frames;
        host->frame(1.0f / 60);
    };
    ASSERT_TRUE(win->runFrames(e(), cb, 3));
    GameObject* target = e().find("IdleShopButton");
    ASSERT_NE(target, nullptr);
    ASSERT_FALSE(e().findPath("SahneCanvas/IdleShop")->activeSelf());

    Vec2 at = win->canvasToWindow(target->worldRect().center());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(win->window());
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = static_cast<int>(at.x);
        ev.button.y = static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    }
    ASSERT_TRUE(win->runFrames(e(), cb, 3));
    EXPECT_TRUE(e().findPath("SahneCanvas/IdleShop")->activeSelf());
    EXPECT_EQ(host->recorder()->lastClip(), "Click");
    EXPECT_EQ(frames, 6);
}

}  // namespace
}  // namespace qm::testui
