#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace qm {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A label. Drawn with the game font; wraps inside its rect when wrap is on and shrinks
// to fit when bestFit is on.
class Text : public Component {
public:
    QM_COMPONENT(Text)
    std::string text;
    float fontSize = 40;
    Color color{255, 255, 255};
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool bold = false;
    bool condensed = false;  // the narrow cut of the font, for counters short of width
    bool bestFit = true;
    Color outline{0, 0, 0, 0};  // alpha 0: no outline
};

}  // namespace qm
