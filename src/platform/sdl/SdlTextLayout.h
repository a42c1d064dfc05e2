#pragma once
// The game font (DejaVu Sans and DejaVu Sans Condensed from the system) opened with SDL2_ttf, and
// line layout in a box. Needs no window or renderer, so layout checks run headless.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/ui/TextMetrics.h"

namespace qm {

class SdlTextLayout : public TextMetrics {
public:
    SdlTextLayout();
    ~SdlTextLayout() override;
    SdlTextLayout(const SdlTextLayout&) = delete;
    SdlTextLayout& operator=(const SdlTextLayout&) = delete;

    bool ready() const override { return ok_; }
    const Layout& layout(const std::string& text, int px, FontFace face, bool wrap, bool bestFit,
                         int boxW, int boxH) override;
    TTF_Font* font(int px, FontFace face, int outlinePx = 0);

private:
    // True when a word had to be cut between letters.
    bool wrapParagraph(TTF_Font* f, const std::string& para, int boxW, Layout& out);
    int measure(TTF_Font* f, const std::string& s);

    bool ok_ = false;
    // Font files by face.
    std::string paths_[4];
    std::map<std::tuple<int, FontFace, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Layout> layouts_;
};

}  // namespace qm
