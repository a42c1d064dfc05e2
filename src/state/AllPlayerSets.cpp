/*
 * Copies saved progress into GameManager's statics when the component starts, replacing whatever
 * they held.
 */
#include "state/AllPlayerSets.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"

namespace qm {

void AllPlayerSets::start() {
    SaveStore& s = engine().save();
    if (s.getInt("GameDevEgitimNumarasi") == 0) s.setInt("GameDevEgitimNumarasi", 1);
    GameManager::_Level = s.getInt("Level");
    GameManager::_Exp = s.getInt("Exp");
    GameManager::_MaxExp = s.getInt("MaxExp");
    // A stored level of 0 becomes 1 in both the static and the save, but only while the
    // OyunailkGiris preference is still 0.
    if (s.getInt("Level") == 0 && engine().prefs().getInt("OyunailkGiris") == 0) {
        GameManager::_Level = 1;
        s.setInt("Level", 1);
    }
    GameManager::_Crystal = s.getInt("CRYSTAL");
    GameManager::Fan = s.getInt("PlayerFan");
}

}  // namespace qm
