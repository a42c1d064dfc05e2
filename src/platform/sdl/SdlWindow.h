#pragma once
// The real window: portrait 9:16, resizable, letterboxed, HiDPI aware, vsync 60 fps.
// Mouse and touch become pointer events in canvas units; text entry and the backspace and
// return keys go to the focused field.
//
// Battery pacing: when nothing on screen moves (see MotionProbe) and there was no input
// for 2 s, the loop sleeps in the event queue and wakes at most 10 times a second for the
// game's timers; any input or movement brings back the full rate at once. Frame times are
// measured, so timers keep real time at either rate. A slow frame that looks like the last
// one is not drawn again; looping ambient effects hold still until the next input.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/MotionProbe.h"

namespace qm {

class Engine;

class SdlWindow {
public:
    struct Callbacks {
        std::function<void(float dt)> frame;  // steps the engine
        std::function<void()> onPause, onResume, onQuit;
    };
    static std::unique_ptr<SdlWindow> open(const std::string& title, int w, int h,
                                           std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Polls events, steps (dt clamped to 0.25 s), renders and presents until quit.
    void run(Engine& e, Callbacks cb);
    // At most n frames; false once the loop has been asked to quit.
    bool runFrames(Engine& e, Callbacks& cb, int n);
    void requestQuit() { quit_ = true; }
    // Pacing is on unless turned off (for comparisons).
    void setPacing(bool on) { pacing_ = on; }
    // The last frame ran at the slow rate.
    bool slow() const { return slow_; }
    // Frames drawn and presented so far (a slow frame that changed nothing is not).
    uint64_t presented() const { return presented_; }
    bool quitRequested() const { return quit_; }

    SDL_Window* window() { return win_; }
    SDL_Renderer* renderer() { return ren_; }
    SdlRenderer& view() { return *view_; }
    bool vsync() const { return vsync_; }
    // Window coordinates (as mouse events carry them) of a canvas point.
    Vec2 canvasToWindow(Vec2 canvas) const;

private:
    SdlWindow() = default;
    bool frame(Engine& e, Callbacks& cb);
    void handle(Engine& e, Callbacks& cb, const SDL_Event& ev);
    Vec2 windowToCanvas(float wx, float wy) const;
    void setPaused(Callbacks& cb, bool paused);

    SDL_Window* win_ = nullptr;
    SDL_Renderer* ren_ = nullptr;
    std::unique_ptr<SdlRenderer> view_;
    bool vsync_ = false;
    bool quit_ = false;
    bool paused_ = false;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    uint64_t last_ = 0;
    bool pacing_ = true;
    bool slow_ = false;
    bool redraw_ = false;
    uint64_t lastInput_ = 0, lastMotion_ = 0;
    uint64_t presented_ = 0;
    MotionProbe motion_;
};

}  // namespace qm
