/*
 * Disables the button and shows its level text while the player is below the required level;
 * reaching it unlocks.
 */
#include "state/lvlCheker.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"

namespace qm {

void lvlCheker::Check() {
    if (!_hang) _hang = gameObject().getComponent<Button>();
    bool locked = GameManager::_Level < level;
    if (_leveltext) _leveltext->setActive(locked);
    if (_hang) _hang->interactable = !locked;
}

}  // namespace qm
