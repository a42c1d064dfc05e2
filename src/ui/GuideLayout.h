#pragma once
// Placing the guide's drawings in canvas units, whatever the scale of their parents.
#include "platform/engine/GameObject.h"

namespace qm::guide {

constexpr float kCanvasW = 1080, kCanvasH = 1920;

// Puts o (pivot in its centre) over the canvas rect r.
inline void placeWorld(GameObject* o, Rect r) {
    if (!o) return;
    Vec2 sc = o->parent() ? o->parent()->worldScale() : Vec2{1, 1};
    o->rect().sizeDelta = {r.w / (sc.x != 0 ? sc.x : 1), r.h / (sc.y != 0 ? sc.y : 1)};
    o->setWorldPosition(r.center());
}

inline void setShown(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace qm::guide
