/*
 * Reveals cards from the shop count: the cards up to the count plus the next one, or the full list
 * once when the count reaches the end.
 */
#include "lab/BlueprintContent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "state/GameManager.h"

namespace qm {

void BlueprintContent::update(float) {
    if (!_rect) return;
    const int n = static_cast<int>(_rect->childCount());
    // A count outside the cards (a damaged save) is read as the nearest end.
    const int b = std::clamp(GameManager::blueprintShopNum, 0, n);
    if (n == b && !kasmaonle) {
        startRoutine(FullList(b));
        kasmaonle = true;
    } else if (n != b + 1 && n != b) {
        // Here b is at most n - 2, so child b + 1 exists. While that card stays visible, no new
        // routine starts for this count.
        GameObject* next = _rect->child(static_cast<size_t>(b + 1));
        if (next && !next->activeSelf()) startRoutine(Open(b));
    }
}

// With b = 2 and a step of 129 the height is 3 * 129 + 325 = 712, and children 0 to 3 are shown.
Routine BlueprintContent::Open(int b) {
    for (int i = b; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, static_cast<float>(b + 1) * cardStep + 325};
        if (GameObject* c = _rect->child(static_cast<size_t>(i))) c->setActive(true);
        if (GameObject* c = _rect->child(static_cast<size_t>(b + 1))) c->setActive(true);
    }
    co_await wait(0.1);
}

Routine BlueprintContent::FullList(int b) {
    for (int i = b - 1; i >= 0; --i) {
        _rect->rect().sizeDelta = {0, static_cast<float>(b) * cardStep + 70};
        if (GameObject* c = _rect->child(static_cast<size_t>(i))) c->setActive(true);
    }
    co_await wait(0.1);
}

}  // namespace qm
