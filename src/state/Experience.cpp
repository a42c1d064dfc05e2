/*
 * Turns experience above the limit into a level, keeping GameManager's statics and the save in
 * step. Each frame LevelExps either completes the first-start handover or raises one level, then
 * starts Pause. While check is set no level is raised, and Pause clears it.
 */
#include "state/Experience.h"

#include "platform/engine/Engine.h"
#include "state/GameManager.h"
#include "state/StateHooks.h"
#include "state/Stored.h"

namespace qm {

void Experience::update(float) {
    if (GameManager::_MaxExp > 1) LevelExps();
}

void Experience::LevelExps() {
    using G = GameManager;
    // Called every frame; most frames store nothing, and then no action is opened.
    if (!G::OyunailkGirismi && (G::_Exp <= G::_MaxExp || check)) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    if (G::OyunailkGirismi) {
        check = true;
        s.setInt("Level", G::_Level);
        G::_MaxExp = 5000;
        s.setInt("MaxExp", G::_MaxExp);
        G::_Exp = 0;
        s.setInt("Exp", G::_Exp);
        s.setInt("OyunailkGirismi", 1);
        G::OyunailkGirismi = false;
        startRoutine(Pause());
        return;
    }
    if (G::_Exp <= G::_MaxExp || check) return;
    G::_Level += 1;
    s.setInt("Level", G::_Level);
    // Reaching level 3 sets the limit to 15000. Experience beyond the old limit is dropped, not
    // carried over.
    G::_MaxExp = G::_Level * 5000;
    s.setInt("MaxExp", G::_MaxExp);
    G::_Exp = 0;
    s.setInt("Exp", G::_Exp);
    // A percentage of 50 gives 50 * 10 / 100 + 10 = 15 reputation; 0 gives 10.
    G::_Reputation += (StateHooks::all().reputationPearlPercent() * 10) / 100 + 10;
    storeLong(s, "reputation", G::_Reputation);
    StateHooks::run(StateHooks::all().levelUps, engine());
    startRoutine(Pause());
    check = true;
}

Routine Experience::Pause() {
    co_await wait(0.2);
    check = false;
}

}  // namespace qm
