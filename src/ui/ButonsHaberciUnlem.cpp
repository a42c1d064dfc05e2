/*
 * Compares the player's money with three prices and shows or hides a badge for each, after a
 * two-second delay and only with GuideDone at 1.
 */
#include "ui/ButonsHaberciUnlem.h"

#include "platform/engine/GameObject.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace qm {

namespace {
void badge(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void ButonsHaberciUnlem::update(float dt) {
    timer += dt;
    if (timer <= 2 || Player::GuideDone != 1) return;
    using G = GameManager;
    double p = G::_Para;
    // With idleShopNum 2 and a saved price of 100, the badge needs 700.
    badge(_unlemidle, p >= G::idleKayitliSonPara * (G::idleShopNum + 5));
    badge(_unlemclicker, p >= G::clickerKayitliSonPara * (G::clickerShopNum + 3));
    badge(_unlemhero, p >= G::SonrakiHeroFiyati);
}

}  // namespace qm
