/*
 * Sells both chests for crystals. update() keeps each button in step with the crystal balance, and
 * both purchases go through buy(), which takes the price, raises the count and then gives
 * feedback.
 */
#include "rewards/ChestShop.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"
#include "state/Player.h"

namespace qm {

void ChestShop::onEnable() {
    _sesmanager = SoundManager::clips(engine());
}

void ChestShop::update(float) {
    if (bsc) bsc->interactable = GameManager::_Crystal >= fiyatNormal;
    if (lgnd) lgnd->interactable = GameManager::_Crystal >= fiyatLegend;
}

void ChestShop::buy(int32_t price, int32_t& count, const char* key, GameObject* done,
                    Animator* anim) {
    // Checked here too, because the buttons are refreshed only in update(): with 70 crystals and a
    // price of 50, a second purchase before then finds 20 and stops.
    if (GameManager::_Crystal < price) return;
    {
        // The inner block ends the transaction before the sound and animation, so price and chest
        // are saved together first.
        SaveStore& s = engine().save();
        SaveStore::Transaction action(s);
        GameManager::_Crystal -= price;
        s.setInt("CRYSTAL", GameManager::_Crystal);
        ++count;
        s.setInt(key, count);
    }
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->ElmasVer);
    if (done) done->setActive(true);
    if (anim) anim->play("", 0);
}

void ChestShop::BuyNormal() {
    buy(fiyatNormal, Player::normalKutu, "BCboxNum", _basicpurchased, _basicpurchasedAnim);
}

void ChestShop::BuyLegend() {
    buy(fiyatLegend, Player::legendKutu, "LCboxNum", _legendpurchased, _legendpurchasedAnim);
}

}  // namespace qm
