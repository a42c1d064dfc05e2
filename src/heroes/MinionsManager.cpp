#include "heroes/MinionsManager.h"

#include "platform/engine/GameObject.h"

namespace qm {

void MinionsManager::Show() {
    shown_ = MinionsSayisi;
    // Other counts leave the figures as they are.
    if (MinionsSayisi < 0 || MinionsSayisi > 3) return;
    GameObject* figs[] = {minion1, minion2, minion3};
    for (int i = 0; i < 3; ++i)
        if (figs[i]) figs[i]->setActive(i < MinionsSayisi);
}

void MinionsManager::onEnable() {
    Show();
}

void MinionsManager::update(float) {
    if (MinionsSayisi != shown_) Show();
}

}  // namespace qm
