/*
 * Loads the front-end module on demand and forwards font measurements to it, so a program that
 * never asks for them never loads it.
 */
#include "app/FrontEnd.h"

#include "platform/module/Module.h"

namespace qm {

// Only success is cached; after a failure the next call tries again.
const FrontEnd* loadFrontEnd(std::string* why) {
    static const FrontEnd* api = nullptr;
    if (api) return api;
    void* entry = moduleSymbol("quillmoor-frontend.so", "qm_front_end", why);
    if (!entry) return nullptr;
    api = reinterpret_cast<decltype(&qm_front_end)>(entry)();
    return api;
}

TextMetrics* FrontEndTextMetrics::real() const {
    // Marked before loading, so a missing module is looked for once per object, not at every
    // measurement.
    if (!tried_) {
        tried_ = true;
        std::string why;
        if (const FrontEnd* fe = loadFrontEnd(&why)) real_ = fe->textMetrics();
    }
    return real_;
}

bool FrontEndTextMetrics::ready() const {
    return real() && real_->ready();
}

const TextMetrics::Layout& FrontEndTextMetrics::layout(const std::string& text, int px,
                                                       FontFace face, bool wrap, bool bestFit,
                                                       int boxW, int boxH) {
    // Static because the result is returned by reference.
    static const Layout none;
    return real() ? real_->layout(text, px, face, wrap, bestFit, boxW, boxH) : none;
}

}  // namespace qm
