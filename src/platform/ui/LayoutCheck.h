#pragma once
// The layout check: looks at the current frame as a phone player would and lists what
// they could not read or press. Measured in the 540 x 960 frame (half the design canvas)
// with the real font:
//   small-text    a visible text drawn under 18 px (12 sp at 1.5 px per dp)
//   overflow      a text that does not fit its box even at its fitted size
//   broken        a word or number split between letters across lines, or a text on
//                 several lines in a box that holds one line at the text's own size
//   clipped       a text cut by a clipping parent (a scroll view across its fixed axis) or
//                 by the frame edge
//   small-target  a control whose hit area is under 72 x 72 px (48 dp)
//   overlap       two controls whose hit areas cross (a control lying wholly inside a
//                 larger one drawn under it, such as a button on a tappable card, is fine)
//   covered       a control that something else blocks (presses at its centre reach
//                 another object) or hides (a drawing over a third of it)
//   empty-text    a bubble, badge or button whose only content is a text with no words
//   contrast      text against the colours under it below 4.5:1 (3:1 for large text)
// Objects wholly under a screen-sized layer drawn later (a full panel, the dimming image)
// are not part of the current screen and are skipped. Controls under a screen-sized layer
// that takes presses but lets some through (a guide's blocker) are out of the step unless
// it lets their presses through; their texts are still checked. A drawing playing a
// one-shot fade-out (a purchase burst) is on its way out: it neither hides a control nor
// counts as the colour under a text. Contents of a scroll view count
// where they are, but being cut along the scrolling direction is not a finding.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/TextMetrics.h"

namespace qm {

struct LayoutFinding {
    enum class Kind {
        SmallText,
        Overflow,
        Broken,
        Clipped,
        SmallTarget,
        Overlap,
        Covered,
        EmptyText,
        Contrast
    };
    Kind kind;
    GameObject* object = nullptr;
    GameObject* other = nullptr;  // the second control of an overlap, the coverer
    std::string detail;
    // "small-text SahneCanvas/Lab/Hint: 11 px"
    std::string describe() const;
};

struct LayoutCheckOptions {
    int frameW = 540;        // the frame the sizes are measured in
    float textScale = 1;     // the player's text size setting
    float minTextPx = 18;    // in the frame
    float minTargetPx = 72;  // in the frame
};

// A text the player sees in the current frame: a label, an entry field's text or hint, or a
// drop-down's choice (every option while its list is open).
struct ShownText {
    GameObject* object = nullptr;
    std::string text;
    bool typed = false;  // what the player typed into a field
};

class LayoutCheck {
public:
    // Every text shown, with the same rules of what is part of the current screen.
    static std::vector<ShownText> shownTexts(Engine& e, TextMetrics& metrics,
                                             const LayoutCheckOptions& o = {});
    static std::vector<LayoutFinding> run(Engine& e, TextMetrics& metrics,
                                          const LayoutCheckOptions& o = {});
    static const char* name(LayoutFinding::Kind k);
    // WCAG contrast ratio of two opaque colours (1 to 21).
    static double contrast(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2);
};

}  // namespace qm
