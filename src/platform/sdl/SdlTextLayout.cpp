#include "platform/sdl/SdlTextLayout.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/content/ContentPaths.h"

namespace qm {

namespace {

// Byte length of the UTF-8 sequence starting with c.
size_t utf8Len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}
}  // namespace

SdlTextLayout::SdlTextLayout() {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    paths_[static_cast<int>(FontFace::Regular)] = fontFile("DejaVuSans.ttf").string();
    paths_[static_cast<int>(FontFace::Bold)] = fontFile("DejaVuSans-Bold.ttf").string();
    paths_[static_cast<int>(FontFace::Condensed)] = fontFile("DejaVuSansCondensed.ttf").string();
    paths_[static_cast<int>(FontFace::CondensedBold)] =
        fontFile("DejaVuSansCondensed-Bold.ttf").string();
    // Without the condensed cut (fonts-dejavu-extra) its texts take the wide one and shrink
    // to fit; the layout check measures the same fallback, so it reports what that costs.
    for (FontFace c : {FontFace::Condensed, FontFace::CondensedBold}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(paths_[static_cast<int>(c)], ec))
            paths_[static_cast<int>(c)] = paths_[static_cast<int>(
                c == FontFace::Condensed ? FontFace::Regular : FontFace::Bold)];
    }
    ok_ = font(20, FontFace::Regular) != nullptr;
}

SdlTextLayout::~SdlTextLayout() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // TTF stays initialised: other users (window, screenshots, checks) may share it.
}

TTF_Font* SdlTextLayout::font(int px, FontFace face, int outlinePx) {
    px = std::clamp(px, 4, 400);
    auto key = std::make_tuple(px, face, outlinePx);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(paths_[static_cast<int>(face)].c_str(), px);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
    }
    fonts_[key] = f;
    return f;
}

int SdlTextLayout::measure(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool SdlTextLayout::wrapParagraph(TTF_Font* f, const std::string& para, int boxW, Layout& out) {
    bool broke = false;
    auto push = [&](const std::string& s) {
        out.lines.push_back(s);
        out.widths.push_back(measure(f, s));
    };
    std::string cur;
    size_t i = 0;
    while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        std::string cand = cur.empty() ? word : cur + " " + word;
        if (cur.empty() || measure(f, cand) <= boxW) {
            cur = cand;
        } else {
            push(cur);
            cur = word;
        }
        // A single word wider than the box breaks between letters.
        while (measure(f, cur) > boxW && cur.size() > 1) {
            size_t cut = 0, next = 0;
            while (next < cur.size()) {
                size_t n = next + utf8Len(static_cast<unsigned char>(cur[next]));
                if (cut > 0 && measure(f, cur.substr(0, n)) > boxW) break;
                cut = next = n;
            }
            if (cut >= cur.size()) break;
            broke = true;
            // A folder path or an address has nowhere else to break: that cut is expected.
            if (cur.find_first_of("/\\") == std::string::npos) out.brokeWord = true;
            push(cur.substr(0, cut));
            cur = cur.substr(cut);
        }
        i = sp + 1;
    }
    push(cur);
    return broke;
}

const SdlTextLayout::Layout& SdlTextLayout::layout(const std::string& text, int px, FontFace face,
                                                   bool wrap, bool bestFit, int boxW, int boxH) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + ',' + std::to_string(static_cast<int>(face)) +
           std::to_string(wrap) + std::to_string(bestFit) + ',' + std::to_string(boxW) + ',' +
           std::to_string(boxH);
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return it->second;
    if (layouts_.size() > 4000) layouts_.clear();

    Layout out;
    // A word cut between letters is hard to read: best fit first shrinks the text a little
    // to keep words whole, and cuts only when that would take it below 3/4 of its size.
    std::optional<Layout> cutFit;
    const int keepWholeDownTo = std::max(4, (px * 3 + 3) / 4);
    for (int size = std::max(px, 4);; size = std::max(4, size * 9 / 10)) {
        out = Layout{};
        bool cut = false;
        out.px = size;
        TTF_Font* f = font(size, face);
        if (!f) break;
        out.lineSkip = TTF_FontLineSkip(f);
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string para = text.substr(start, nl == std::string::npos ? nl : nl - start);
            if (wrap && boxW > 0) {
                cut = wrapParagraph(f, para, boxW, out) || cut;
            } else {
                out.lines.push_back(para);
                out.widths.push_back(measure(f, para));
            }
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        out.width = 0;
        for (int w : out.widths) out.width = std::max(out.width, w);
        out.height = out.lineSkip * static_cast<int>(out.lines.size());
        out.fits = out.width <= boxW && out.height <= boxH;
        if (!bestFit || (out.fits && !cut)) break;
        if (out.fits && !cutFit) cutFit = out;
        if (cutFit && size * 9 / 10 < keepWholeDownTo) {
            out = *cutFit;
            break;
        }
        if (size <= 4) break;
    }
    return layouts_.emplace(std::move(key), std::move(out)).first->second;
}

}  // namespace qm
