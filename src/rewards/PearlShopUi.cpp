#include "rewards/PearlShopUi.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"
#include "ui/TopCanvas.h"

namespace qm {

void PearlShopUi::onEnable() {
    ShowPearls();
    if (_mavioz) _mavioz->setEnabled(false);
    if (restarbtn) restarbtn->interactable = true;
    if (_resettexttoblue) _resettexttoblue->text = texts_.text(engine(), "pearl.resetLine");
    startRoutine(PearlHesap());
}

void PearlShopUi::ShowPearls() {
    if (!_aktifPearl) return;
    std::string s =
        texts_.format(engine(), "pearl.bonus",
                      {ExtensionMethod::formatStringWithDot(std::to_string(GameManager::_Pearl))});
    if (_aktifPearl->text != s) _aktifPearl->text = std::move(s);
}

void PearlShopUi::update(float) {
    ShowPearls();
}

Routine PearlShopUi::PearlHesap() {
    co_await wait(0.1);
    alinacakPearl = GameManager::_Reputation / kReputationPerPearl;
    if (_furtherPearl) _furtherPearl->text = "+" + std::to_string(alinacakPearl);
}

void PearlShopUi::PlayClick() {
    if (TopCanvas::instance)
        if (auto* clips = TopCanvas::instance->gameObject().getComponent<AudioManager>())
            SoundManager::play(engine(), clips->Click);
}

void PearlShopUi::ResetArea() {
    if (engine().device().networkReachable()) {
        if (_Areusure) _Areusure->setActive(true);
    } else if (needconnection) {
        needconnection->setActive(true);
    }
    PlayClick();
}

void PearlShopUi::AmSure() {
    if (resetting_) return;  // a second press before the scene changes spends nothing
    if (Player::maviOz <= 0) {
        if (_mavioz) _mavioz->setEnabled(true);
        if (restarbtn) restarbtn->interactable = false;
        if (_resettexttoblue) _resettexttoblue->text = texts_.text(engine(), "pearl.needBlue");
        PlayClick();
        return;
    }
    // The whole exchange is one commit: a kill at any moment leaves either none of it or
    // all of it, never the pearls with the reputation kept or the diamond spent for nothing.
    // The reset scene that follows only shows it and restarts the game.
    {
        SaveStore& s = engine().save();
        SaveStore::Transaction action(s);
        Player::maviOz -= 1;
        s.setInt("MaviOz", Player::maviOz);
        alinacakPearl = GameManager::_Reputation / kReputationPerPearl;
        GameManager::kacResetPearl += 1;
        s.setInt("KacPearlRst", GameManager::kacResetPearl);
        GameManager::_Pearl += alinacakPearl;
        storeLong(s, "PEARL", GameManager::_Pearl);
        GameManager::_Reputation = 0;
        storeLong(s, "reputation", 0);
        // The boot after the reset reloads cash from the store: keep what was earned since
        // the last periodic cash save.
        storeDouble(s, "YeniPara", GameManager::_Para);
    }
    resetting_ = true;
    engine().loadScene("PearlResetLoad");
    if (restarbtn) restarbtn->interactable = false;
    PlayClick();
}

}  // namespace qm
