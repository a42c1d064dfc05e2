/*
 * Maps the animation's progress to one card and switches cards only when the index changes.
 */
#include "ui/StoryCards.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"

namespace qm {

void StoryCards::update(float) {
    if (!_anim || cards.empty()) return;
    float t = std::clamp(_anim->normalizedTime(), 0.0f, 0.999f);
    int n = static_cast<int>(cards.size());
    // With 4 cards, progress 0.6 gives 2.4, so index 2; the 0.999 cap keeps a finished animation
    // on the last card.
    int i = std::min(n - 1, static_cast<int>(t * static_cast<float>(n)));
    if (i == current_) return;
    current_ = i;
    for (int k = 0; k < n; ++k) cards[static_cast<size_t>(k)]->setActive(k == i);
}

}  // namespace qm
