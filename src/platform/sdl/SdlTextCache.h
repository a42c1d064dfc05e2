#pragma once
// Fonts, line layout and rendered line textures for the window and the screenshots.
// Lines are rendered white and tinted when drawn, so a colour change or a fade never
// renders text again.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/SdlTextLayout.h"

namespace qm {

class SdlTextCache {
public:
    explicit SdlTextCache(SDL_Renderer* r, size_t maxTextures = 500);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool ready() const { return layout_.ready(); }

    // Lines of a text laid out in a box of boxW x boxH pixels at px pixels. With bestFit
    // the size shrinks until the text fits; px of the result is the size used.
    using Layout = TextMetrics::Layout;
    const Layout& layout(const std::string& text, int px, FontFace face, bool wrap, bool bestFit,
                         int boxW, int boxH) {
        return layout_.layout(text, px, face, wrap, bestFit, boxW, boxH);
    }
    SdlTextLayout& metrics() { return layout_; }

    struct Line {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    // A white line texture; outlinePx > 0 gives the outline glyphs alone.
    Line line(const std::string& text, int px, FontFace face, int outlinePx = 0);

    TTF_Font* font(int px, FontFace face, int outlinePx = 0) {
        return layout_.font(px, face, outlinePx);
    }
    size_t textureCount() const { return lru_.size(); }

private:
    SDL_Renderer* r_;
    size_t max_;
    SdlTextLayout layout_;
    struct Entry {
        std::string key;
        Line line;
    };
    std::list<Entry> lru_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace qm
