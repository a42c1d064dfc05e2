/*
 * Shows the child named kCover whenever the component is enabled and hides it 0.8 seconds later;
 * without such a child nothing happens.
 */
#include "offices/OfisBuyLoadingEff.h"

#include "platform/engine/GameObject.h"

namespace qm {

GameObject* OfisBuyLoadingEff::Cover() const {
    return gameObject().findChild(kCover);
}

void OfisBuyLoadingEff::onEnable() {
    if (GameObject* c = Cover()) c->setActive(true);
    startRoutine(HideLater());
}

Routine OfisBuyLoadingEff::HideLater() {
    co_await wait(0.8);
    if (GameObject* c = Cover()) c->setActive(false);
}

}  // namespace qm
