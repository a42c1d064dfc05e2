/*
 * Instantiates the guide under its own object at start while GuideDone is 0, then sets its scale,
 * size and position.
 */
#include "ui/GuideCreator.h"

#include "platform/engine/Engine.h"
#include "state/Player.h"

namespace qm {

void GuideCreator::start() {
    if (Player::GuideDone != 0) return;
    GameObject* g = engine().instantiate("guides/GuidesAll", &gameObject());
    if (!g) return;
    RectTransform& r = g->rect();
    r.localScale = {0.83f, 0.83f};
    r.sizeDelta = {16, 0};
    r.anchoredPosition = {0, 0};
}

}  // namespace qm
