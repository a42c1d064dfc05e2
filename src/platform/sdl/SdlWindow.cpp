/*
 * Opens a resizable window, turns SDL events into engine input in canvas units and paces the
 * drawing. Each pass of the loop handles waiting events, calls the frame callback, then draws and
 * presents. After a spell without input or motion it drops to about ten passes a second and skips
 * drawing pictures that have not changed. Event handling and pacing share the time of the last
 * input, which is what ends the slow rate.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Engine.h"

namespace qm {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int w, int h,
                                           std::string* error) {
    // Reads the SDL error while building the message, before a half-built window is destroyed on
    // return and its clean-up can change that error.
    auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // Touch is handled as touch; no synthetic mouse events for it, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Textures take their scale quality from this hint when they are created, so it is set before
    // any exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
    if (!TTF_WasInit() && TTF_Init() != 0) return fail("SDL_ttf");
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->win_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 w > 0 ? w : 540, h > 0 ? h : 960,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->win_) return fail("window");
    SDL_SetWindowMinimumSize(win->win_, 180, 320);
    win->ren_ =
        SDL_CreateRenderer(win->win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer, fall back to software, which is requested without vsync;
    // the flags read back below tell frame() whether it must cap the rate itself.
    if (!win->ren_) win->ren_ = SDL_CreateRenderer(win->win_, -1, SDL_RENDERER_SOFTWARE);
    if (!win->ren_) return fail("renderer");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(win->ren_, &info) == 0)
        win->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    win->view_ = std::make_unique<SdlRenderer>(win->ren_);
    // Counts opening as input and motion, so the slow rate cannot start in the first two seconds.
    win->lastInput_ = win->lastMotion_ = SDL_GetPerformanceCounter();
    SDL_StartTextInput();
    return win;
}

SdlWindow::~SdlWindow() {
    // The view's cached textures belong to the renderer, so they must go before it does. The null
    // checks let a window that failed halfway through open() be destroyed too.
    view_.reset();
    if (ren_) SDL_DestroyRenderer(ren_);
    if (win_) SDL_DestroyWindow(win_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Last SDL user gone: shut SDL down fully (it holds a D-Bus connection otherwise).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Scales window points to output pixels first. With a 540 x 960 window and a 1080 x 1920 output
// both factors are 2, so a click at (270, 480) becomes pixel (540, 960).
Vec2 SdlWindow::windowToCanvas(float wx, float wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(win_, &ww, &wh);
    SDL_GetRendererOutputSize(ren_, &ow, &oh);
    // HiDPI: window points and output pixels differ.
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1,
          sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    return view_->toCanvas(static_cast<int>(wx * sx), static_cast<int>(wy * sy), ow, oh);
}

Vec2 SdlWindow::canvasToWindow(Vec2 canvas) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(win_, &ww, &wh);
    SDL_GetRendererOutputSize(ren_, &ow, &oh);
    Vec2 p = view_->toPixel(canvas, ow, oh);
    // The reverse scaling, from output pixels back to window points; max keeps an output size of
    // zero from dividing by zero.
    return {p.x * ww / std::max(1, ow), p.y * wh / std::max(1, oh)};
}

// Calls back only on a change, so going to the background and being minimised together give one
// onPause. The state is stored before the callback runs.
void SdlWindow::setPaused(Callbacks& cb, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused && cb.onPause) cb.onPause();
    if (!paused && cb.onResume) cb.onResume();
}

// Works in two passes over the event type: the first only notes input time and redraw requests,
// the second acts on the event. Input ignored by the second pass, such as a right click, therefore
// still ends the slow rate.
void SdlWindow::handle(Engine& e, Callbacks& cb, const SDL_Event& ev) {
    using K = Engine::PointerKind;
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            // A pointer passing over the window is not a touch.
            if (mouseDown_) lastInput_ = SDL_GetPerformanceCounter();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            lastInput_ = SDL_GetPerformanceCounter();
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed or resized: draw again, without leaving the slow rate.
            redraw_ = true;
            break;
        default:
            break;
    }
    switch (ev.type) {
        case SDL_QUIT:
            // A repeated quit event does not call onQuit again.
            if (!quit_ && cb.onQuit) cb.onQuit();
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(cb, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(cb, false);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(cb, true);
            if (ev.window.event == SDL_WINDOWEVENT_RESTORED) setPaused(cb, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            e.queuePointer({K::Down, windowToCanvas(static_cast<float>(ev.button.x),
                                                    static_cast<float>(ev.button.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = false;
            e.queuePointer({K::Up, windowToCanvas(static_cast<float>(ev.button.x),
                                                  static_cast<float>(ev.button.y))});
            break;
        case SDL_MOUSEMOTION:
            // Moves are queued only while the left button is held, so hovering sends nothing to
            // the engine.
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            e.queuePointer({K::Move, windowToCanvas(static_cast<float>(ev.motion.x),
                                                    static_cast<float>(ev.motion.y))});
            break;
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            // The pointer position is asked for separately and is in window points, as
            // windowToCanvas expects.
            SDL_GetMouseState(&mx, &my);
            float dy = ev.wheel.preciseY;
            // A flipped wheel reports the opposite sign; negating it gives both settings the same
            // direction.
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            e.queuePointer(
                {K::Wheel, windowToCanvas(static_cast<float>(mx), static_cast<float>(my)), dy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger drives the pointer; others are ignored until it lifts.
            if (ev.type == SDL_FINGERDOWN) {
                if (fingerDown_) break;
                fingerDown_ = true;
                finger_ = ev.tfinger.fingerId;
            } else if (!fingerDown_ || ev.tfinger.fingerId != finger_) {
                break;
            }
            int ww = 1, wh = 1;
            SDL_GetWindowSize(win_, &ww, &wh);
            // Finger positions run from 0 to 1 across the window: 0.5 in a 540 point wide window
            // is 270.
            Vec2 c = windowToCanvas(ev.tfinger.x * ww, ev.tfinger.y * wh);
            K kind = ev.type == SDL_FINGERDOWN ? K::Down
                     : ev.type == SDL_FINGERUP ? K::Up
                                               : K::Move;
            if (kind == K::Up) fingerDown_ = false;
            e.queuePointer({kind, c});
            break;
        }
        case SDL_TEXTINPUT:
            e.queueText(ev.text.text);
            break;
        case SDL_KEYDOWN:
            // Backspace and Enter repeat while held; the back key below counts only its first
            // press.
            if (ev.key.keysym.sym == SDLK_BACKSPACE) e.queueKey(8);
            if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)
                e.queueKey(13);
            // The phone's back key arrives as AC_BACK; Escape stands for it on the desktop.
            if ((ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) &&
                ev.key.repeat == 0)
                e.queueKey(27);
            break;
        default:
            break;
    }
}

bool SdlWindow::frame(Engine& e, Callbacks& cb) {
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto since = [&](uint64_t t) { return (SDL_GetPerformanceCounter() - t) / freq; };
    // Slow needs two seconds without input and a quarter second without motion; a paused window
    // has its own wait below.
    slow_ = pacing_ && !paused_ && since(lastInput_) > 2.0 && since(lastMotion_) > 0.25;
    SDL_Event ev;
    if (slow_ && last_) {
        // Sleep until input comes or the next timer tick is due; other events (another
        // window, an expose) are handled without waking the game early.
        uint64_t input = lastInput_;
        // The wait is recomputed after each event: 30 ms after the last frame, 70 ms remain.
        // Handling input changes lastInput_, which ends the loop at once.
        for (int ms = static_cast<int>((0.1 - since(last_)) * 1000);
             ms > 0 && lastInput_ == input && !quit_;
             ms = static_cast<int>((0.1 - since(last_)) * 1000))
            if (SDL_WaitEventTimeout(&ev, ms)) handle(e, cb, ev);
    }
    while (SDL_PollEvent(&ev)) handle(e, cb, ev);
    if (quit_) return false;
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no predecessor and takes a sixtieth of a second as its step.
    float dt = last_ ? static_cast<float>((now - last_) / freq) : 1.0f / 60;
    last_ = now;
    // Long enough for a slow frame, short enough that a stall does not jump the game.
    dt = std::clamp(dt, 0.0f, 0.25f);
    if (cb.frame) cb.frame(dt);
    // Checked again because quit_ may have been set during the callback; nothing more is drawn
    // then.
    if (quit_) return false;
    // Looks at the engine after the callback, so this frame's changes count in the tests below.
    motion_.look(e);
    if (motion_.moving()) lastMotion_ = SDL_GetPerformanceCounter();
    // A slow frame that looks like the last one is not drawn again.
    if (!slow_ || motion_.changed() || redraw_) {
        redraw_ = false;
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(ren_, &ow, &oh);
        view_->render(e, ow, oh);
        SDL_RenderPresent(ren_);
        ++presented_;
    }
    // Without vsync (or while minimised, when presents may return at once) cap at 60 fps.
    if (!slow_ && (!vsync_ || paused_)) {
        // Time already spent is taken off the wait: after 5 ms of work about 11 ms remain. While
        // paused the wait is at least 100 ms.
        double spent = (SDL_GetPerformanceCounter() - now) / freq;
        double wait = 1.0 / 60 - spent;
        if (paused_) wait = std::max(wait, 0.1);
        if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait * 1000));
    }
    return !quit_;
}

// Stops early once the window quits; the result tells whether it is still running.
bool SdlWindow::runFrames(Engine& e, Callbacks& cb, int n) {
    for (int i = 0; i < n; ++i)
        if (!frame(e, cb)) return false;
    return !quit_;
}

void SdlWindow::run(Engine& e, Callbacks cb) {
    while (frame(e, cb)) {
    }
}

}  // namespace qm
