#include "state/StartOver.h"

#include "heroes/CharacterChooser.h"
#include "lab/itemSahneAyarlamasi.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "ui/GuidesScript.h"

namespace qm {

void StartOver::start() {
    startRoutine(OpenLater());
    engine().prefs().deleteAll();
    GameManager::_Crystal = 0;
    GameManager::_Para = 0;
    Player::charspeed = 0;
    Player::PlayerCombatGuc = 0;
    GameManager::Fan = 0;
    CharacterChooser::choosen = 0;
    itemSahneAyarlamasi::baslangic = false;
    GuidesScript::bulunannokta = 1;
    GameManager::OyunailkGirismi = false;
}

Routine StartOver::OpenLater() {
    co_await wait(6);
    engine().loadScene("Sahne");
}

}  // namespace qm
