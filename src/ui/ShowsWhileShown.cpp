#include "ui/ShowsWhileShown.h"

namespace qm {

void ShowsWhileShown::onEnable() {
    if (GameObject* t = target.get()) t->setActive(true);
}

void ShowsWhileShown::onDisable() {
    // Only when this object itself was hidden: a whole screen closing leaves the target be.
    GameObject* t = target.get();
    if (t && !t->pendingDestroy() && !gameObject().activeSelf()) t->setActive(false);
}

}  // namespace qm
