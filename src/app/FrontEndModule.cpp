// The front-end module: everything of the program that needs SDL.
#include <iostream>

#include "app/FrontEnd.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlTextLayout.h"
#include "platform/sdl/SdlWindow.h"

namespace qm {
namespace {

// Returns 1 when the window cannot open, 2 when the game cannot be created and 0 after a normal
// run.
int play(GameOptions& opt) {
    std::string error;
    auto window = SdlWindow::open("Quillmoor", 540, 960, &error);
    if (!window) {
        std::cerr << "quillmoor: cannot open the window: " << error << "\n";
        return 1;
    }
    MemoryLog audioLog(true);
    auto audio = SdlAudio::open(audioLog);
    // Only a raw pointer is lent. audio is declared before host, so it is destroyed after it.
    opt.audio = audio.get();
    opt.echoLog = true;
    auto host = GameHost::create(opt, &error);
    if (!host) {
        std::cerr << "quillmoor: " << error;
        if (!error.empty() && error.back() != '\n') std::cerr << "\n";
        return 2;
    }
    SdlWindow::Callbacks cb;
    cb.frame = [&](float dt) {
        host->frame(dt);
        // A quit asked for by the game goes through the window, which ends run() below.
        if (host->engine().quitRequested()) window->requestQuit();
    };
    cb.onPause = [&] { host->pause(); };
    cb.onResume = [&] { host->resume(); };
    cb.onQuit = [&] { host->quit(); };
    window->run(host->engine(), cb);
    host->quit();
    return 0;
}

bool screenshot(Engine& e, const std::string& path, int width, int height, std::string* error) {
    return saveScreenshot(e, path, width, height, error);
}

TextMetrics* textMetrics() {
    // Built on the first call and shared by all later ones.
    static SdlTextLayout metrics;
    return &metrics;
}

// The order must match the members of FrontEnd, as they are filled by position.
const FrontEnd kFrontEnd{play, screenshot, textMetrics};

}  // namespace
}  // namespace qm

// C linkage keeps the name unmangled, so loadFrontEnd can find it by its plain string.
extern "C" const qm::FrontEnd* qm_front_end() {
    return &qm::kFrontEnd;
}
