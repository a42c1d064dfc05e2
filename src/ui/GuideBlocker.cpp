/*
 * Installs a press filter on its object. For each press it hit-tests what lies below and refuses
 * the press if that belongs to the current pointer's target.
 */
#include "ui/GuideBlocker.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UiInput.h"
#include "ui/GuidePointer.h"

namespace qm {

void GuideBlocker::awake() {
    // While probing, the engine's hit test skips this layer (takesPress answers false).
    gameObject().takesPress = [this](Vec2 p) { return !probing_ && !letsThrough(p); };
}

void GuideBlocker::onDestroy() {
    gameObject().takesPress = nullptr;
}

bool GuideBlocker::letsThrough(Vec2 p) {
    GuidePointer* ptr = GuidePointer::current(engine());
    GameObject* target = ptr ? ptr->target() : nullptr;
    if (!target) return false;
    // Without this flag the hit test could ask takesPress again and re-enter letsThrough without
    // end.
    probing_ = true;
    GameObject* below = engine().hitTest(p);
    probing_ = false;
    GameObject* control = UiInput::controlOf(below);
    return control && (control == target || control == UiInput::controlOf(target));
}

}  // namespace qm
