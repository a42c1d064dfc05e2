/*
 * Rewrites both texts on every update from the GameManager totals, cash abbreviated and crystals
 * in full, skipping null texts.
 */
#include "ui/investPackages.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "ui/TopAreaText.h"

namespace qm {

void investPackages::update(float) {
    std::string dotted;
    if (Cash) Cash->text = TopAreaText::abbreviate(GameManager::_Para, false, dotted);
    if (Bitcoin) Bitcoin->text = std::to_string(GameManager::_Crystal);
}

}  // namespace qm
