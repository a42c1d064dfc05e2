#pragma once
// Stacks a list's cards from its top edge, one row per child in sibling order (the lists
// re-sort their cards, so the order is the layout). Child 0 is the list's empty top spacer
// and takes no room. Hidden children keep their row only when keepHidden is set.
#include "platform/engine/GameObject.h"

namespace qm {

inline void stackChildren(GameObject& list, float pitch, float top = 0, bool keepHidden = true) {
    float y = -top + pitch;
    for (auto& c : list.children()) {
        if (!keepHidden && !c->activeSelf()) continue;
        RectTransform& r = c->rect();
        r.anchorMin = {0.5f, 1};
        r.anchorMax = {0.5f, 1};
        r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, y};
        y -= pitch;
    }
}

}  // namespace qm
