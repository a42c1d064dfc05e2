#include "state/HackerChecker.h"

#include "platform/engine/Engine.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {

void HackerChecker::WriteReference(Engine& e) {
    e.save().setString("HackerRefPara", "15000");
    e.save().setInt("HackerRefLevel", 1);
}

bool HackerChecker::Suspicious(Engine& e) {
    (void)e;
    // Crystals and diamonds come in small amounts from play; a balance far beyond what
    // the level allows, or a negative balance, was not earned.
    int64_t level = GameManager::_Level < 1 ? 1 : GameManager::_Level;
    int64_t gemCap = 2000 + level * 500;
    if (GameManager::_Crystal > gemCap || GameManager::_Crystal < 0) return true;
    for (int32_t d : {Player::yesilOz, Player::maviOz, Player::morOz})
        if (d > gemCap || d < 0) return true;
    return GameManager::_Para < 0 || GameManager::_Reputation < 0;
}

void HackerChecker::start() {
    if (Suspicious(engine())) engine().save().setInt("HackerSuspect", 1);
}

}  // namespace qm
