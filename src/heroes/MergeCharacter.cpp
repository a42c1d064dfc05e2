/*
 * Press and release only flip held; update() does the moving, so the object jumps to the pointer
 * on the first update after a press.
 */
#include "heroes/MergeCharacter.h"

#include "platform/engine/Engine.h"
#include "platform/ui/PointerTrigger.h"

namespace qm {

void MergeCharacter::awake() {
    auto* t = gameObject().getComponent<PointerTrigger>();
    if (!t) t = gameObject().addComponent<PointerTrigger>();
    t->onDown.push_back([this] { held = true; });
    t->onUp.push_back([this] { held = false; });
}

void MergeCharacter::update(float) {
    if (held) gameObject().setWorldPosition(engine().pointerPosition());
}

}  // namespace qm
