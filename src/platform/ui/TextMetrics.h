#pragma once
#include <string>
#include <vector>

namespace qm {

// The game font's cuts: DejaVu Sans, and its condensed cut for numbers in narrow counters.
enum class FontFace : unsigned char { Regular, Bold, Condensed, CondensedBold };
constexpr FontFace fontFace(bool bold, bool condensed) {
    return condensed ? (bold ? FontFace::CondensedBold : FontFace::Condensed)
                     : (bold ? FontFace::Bold : FontFace::Regular);
}

// How a text is laid out in a box with the game font, in pixels. The window's renderer
// and the layout check both use it, so what the check measures is what the player sees.
class TextMetrics {
public:
    struct Layout {
        int px = 0;        // size used (best fit may shrink it)
        int lineSkip = 0;  // distance between lines
        std::vector<std::string> lines;
        std::vector<int> widths;
        int width = 0, height = 0;
        bool fits = true;        // the lines lie inside the box
        bool brokeWord = false;  // a word (not a path) too wide for the box was cut
    };
    virtual ~TextMetrics() = default;
    virtual bool ready() const = 0;
    // With bestFit the size shrinks until the text fits (or reaches 4 px).
    virtual const Layout& layout(const std::string& text, int px, FontFace face, bool wrap,
                                 bool bestFit, int boxW, int boxH) = 0;
};

}  // namespace qm
