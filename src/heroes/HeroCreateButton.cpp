#include "heroes/HeroCreateButton.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"

namespace qm {

void HeroCreateButton::update(float) {
    const bool busy = GameManager::KahramanYaratiliyor;
    if (_button) _button->interactable = !busy;
    if (_particle && _particle->activeSelf() != busy) _particle->setActive(busy);
}

void HeroCreateButton::Open() {
    // The hero list belongs to the bottom bar; press its hero button as the player would.
    Button* target = nullptr;
    engine().forEach([&](GameObject& o) {
        if (target) return;
        if (auto* b = o.getComponent<Button>())
            for (auto& l : b->listeners())
                if (l.action.ends_with(".RentHero") && b->interactable && o.activeInHierarchy())
                    target = b;
    });
    if (target) target->click();
}

}  // namespace qm
