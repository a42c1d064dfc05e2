/*
 * Restores the creation screen whenever the lab is enabled again; the first enabling only sets
 * started. It removes the collect animator added at run time, switches the screen and the lab
 * animator back on and stops the collect animation.
 */
#include "heroes/LabHeroEnabler.h"

#include "heroes/KahramanYaratmaEkrani.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "state/GameManager.h"

namespace qm {

void LabHeroEnabler::onEnable() {
    if (!started) {
        started = true;
        return;
    }
    GameManager::_ClickCount = 0;
    if (!_slider) return;
    KahramanYaratmaEkrani& k = *_slider;
    if (k._collectsanims) {
        k._collectsanims->gameObject().removeComponent(k._collectsanims.get());
        // The handle is cleared along with the component, so the next enabling does not remove it
        // twice.
        k._collectsanims.reset();
    }
    k.gameObject().setActive(true);
    if (k._LabsAnims) {
        k._LabsAnims->setEnabled(true);
        // The lab's animation controller gives it its controller again when enabled.
        k._LabsAnims->setController(nullptr);
    }
    if (k._CollectAnim)
        if (auto* a = k._CollectAnim->getComponent<Animator>()) a->setEnabled(false);
    // Follows the creation state: active only while a hero is being made.
    if (k.Yerisiklari) k.Yerisiklari->setActive(GameManager::KahramanYaratiliyor);
}

}  // namespace qm
