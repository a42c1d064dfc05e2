/*
 * Fetches its three references once at start; _gm stays unset when no object named GameManager is
 * found.
 */
#include "ui/BtctoFull.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"

namespace qm {

void BtctoFull::start() {
    if (GameObject* g = engine().find("GameManager", false)) _gm = g->getComponent<GameManager>();
    _anim = gameObject().getComponent<Animator>();
    _button = gameObject().getComponent<Button>();
}

}  // namespace qm
