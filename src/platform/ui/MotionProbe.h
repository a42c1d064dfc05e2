#pragma once
// Tells the window whether anything on screen is moving, so it can slow down when nothing
// is, and whether the picture changed at all, so a slow frame that looks the same is not
// drawn again. Moving: a rect, scale, rotation, fill, slider or colour that changed since
// the last look, a one-shot animation still playing, particles of a finished burst still
// flying. Looping ambient effects (a pulsing hint, background sparkles) do not count: at
// the slow rate they hold still until the next input.
#include <cstdint>

#include "platform/engine/Engine.h"

namespace qm {

class MotionProbe {
public:
    // Looks at the frame; then moving() and changed() describe it against the last look.
    void look(const Engine& e);
    bool moving() const { return moving_; }
    bool changed() const { return changed_; }

private:
    uint64_t motion_ = 0, picture_ = 0;
    bool first_ = true, moving_ = false, changed_ = true;
};

}  // namespace qm
