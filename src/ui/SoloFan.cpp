/*
 * Refreshes the cash and fan labels each frame; cash up to a million appears without dots, above
 * that abbreviated.
 */
#include "ui/SoloFan.h"

#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "ui/TopAreaText.h"

namespace qm {

void SoloFan::update(float) {
    std::string s = TopAreaText::abbreviate(GameManager::_Para, false, param);
    if (_para) _para->text = s;
    if (_fan) _fan->text = std::to_string(GameManager::Fan);
}

}  // namespace qm
