#include "ui/HidesWhileShown.h"

namespace qm {

void HidesWhileShown::onEnable() {
    if (GameObject* t = target.get()) t->setActive(false);
}

void HidesWhileShown::onDisable() {
    // Only when this object itself was hidden: a whole screen closing leaves the target be.
    GameObject* t = target.get();
    if (t && !t->pendingDestroy() && !gameObject().activeSelf()) t->setActive(true);
}

}  // namespace qm
