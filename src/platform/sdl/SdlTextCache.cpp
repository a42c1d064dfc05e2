/*
 * Renders each line of text once and hands its texture back until newer lines push it out. A list
 * keeps the entries, most recently used first, and an index maps each key to its list node.
 */
#include "platform/sdl/SdlTextCache.h"

namespace qm {

SdlTextCache::SdlTextCache(SDL_Renderer* r, size_t maxTextures) : r_(r), max_(maxTextures) {}

SdlTextCache::~SdlTextCache() {
    for (auto& e : lru_)
        if (e.line.tex) SDL_DestroyTexture(e.line.tex);
}

SdlTextCache::Line SdlTextCache::line(const std::string& text, int px, FontFace face,
                                      int outlinePx) {
    if (text.empty()) return {};
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + ',' + std::to_string(static_cast<int>(face)) + ',' +
           std::to_string(outlinePx);
    auto it = index_.find(key);
    if (it != index_.end()) {
        // Splicing moves the node without invalidating the iterator held in the index.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->line;
    }
    Line l;
    if (TTF_Font* f = font(px, face, outlinePx)) {
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            l.tex = SDL_CreateTextureFromSurface(r_, s);
            l.w = s->w;
            l.h = s->h;
            SDL_FreeSurface(s);
            if (l.tex) SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed render is stored too, with a null texture, so it is not retried until evicted.
    lru_.push_front({key, l});
    index_[key] = lru_.begin();
    while (lru_.size() > max_) {
        auto& last = lru_.back();
        if (last.line.tex) SDL_DestroyTexture(last.line.tex);
        index_.erase(last.key);
        lru_.pop_back();
    }
    return l;
}

}  // namespace qm
