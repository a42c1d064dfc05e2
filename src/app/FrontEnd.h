#pragma once
// The desktop front-end: the window, the sound device and screenshots. It is a module of
// its own (quillmoor-frontend.so beside the program), so a headless run loads the window
// and sound libraries only if a script asks for a screenshot.
#include <string>

#include "app/GameHost.h"
#include "platform/ui/TextMetrics.h"

namespace qm {

struct FrontEnd {
    // Opens the window and the sound device and plays until the window closes; the exit
    // status of the program.
    int (*play)(GameOptions& options);
    // Renders the engine's current frame to a PNG with SDL's software renderer.
    bool (*screenshot)(Engine& e, const std::string& path, int width, int height,
                       std::string* error);
    // The game font's metrics (one instance for the process).
    TextMetrics* (*textMetrics)();
};

// Loads the module on first use; nullptr, with why, when it cannot.
const FrontEnd* loadFrontEnd(std::string* why);

// The front-end's font metrics, loaded when first asked for.
class FrontEndTextMetrics : public TextMetrics {
public:
    bool ready() const override;
    const Layout& layout(const std::string& text, int px, FontFace face, bool wrap, bool bestFit,
                         int boxW, int boxH) override;

private:
    TextMetrics* real() const;
    mutable TextMetrics* real_ = nullptr;
    mutable bool tried_ = false;
};

}  // namespace qm

// The module's one entry point.
extern "C" const qm::FrontEnd* qm_front_end();
