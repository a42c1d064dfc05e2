#include "lab/LabAnimationEvents.h"

#include "state/GameManager.h"

namespace qm {

void LabAnimationEvents::update(float) {
    if (!_game) return;
    const int32_t n = GameManager::_ClickCount;
    if (n == 0) heroCoinShown = rainShown = false;
    // Only paying taps count as a show; a hero under creation keeps the lab quiet.
    if (!_game->idleClick || GameManager::KahramanYaratiliyor) return;
    if (n >= heroCoinAt && !heroCoinShown) {
        _game->CreateTouchEffectKahraman();
        heroCoinShown = true;
    }
    if (n >= rainAt && !rainShown) {
        _game->CreateEffect();
        rainShown = true;
    }
}

}  // namespace qm
