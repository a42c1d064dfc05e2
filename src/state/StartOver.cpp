/*
 * Schedules the scene change first, then clears the preferences and the values in memory;
 * OpenLater waits before loading, so the clearing is finished by then.
 */
#include "state/StartOver.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/StateHooks.h"

namespace qm {

void StartOver::start() {
    startRoutine(OpenLater());
    engine().prefs().deleteAll();
    GameManager::_Crystal = 0;
    GameManager::_Para = 0;
    Player::charspeed = 0;
    Player::PlayerCombatGuc = 0;
    GameManager::Fan = 0;
    StateHooks::run(StateHooks::all().startsOver, engine());
    // Cleared after the hooks, which therefore still see its earlier value.
    GameManager::OyunailkGirismi = false;
}

Routine StartOver::OpenLater() {
    co_await wait(6);
    engine().loadScene("Sahne");
}

}  // namespace qm
