/*
 * Runs an opening from tap to payout. OpenChest() rolls, commits the reward as pending and starts
 * ChestOdul(), which waits, pays and shows it. If the object is disabled before the payout,
 * onDisable() pays the stored record instead. opening_ marks that span and blocks a second tap.
 */
#include "rewards/ChestOpening.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "rewards/ChestOpeningSteps.h"
#include "rewards/ChestReward.h"

namespace qm {

void ChestOpening::start() {
    Tekrala();
}

void ChestOpening::Tekrala() {
    if (!_chest) _chest = gameObject().getComponent<Button>();
    roll();
    silenceChest(_aciliyorsesi);
    hideRewards();
    if (_chest) _chest->interactable = true;
}

void ChestOpening::OpenChest() {
    if (opening_) return;
    // Rolled again at the tap, so an amount that depends on the balance uses the current one, not
    // that of when the chest was armed.
    Tekrala();
    if (_chest) _chest->interactable = false;
    // Committed before any waiting, so the lowered count never exists without its reward.
    openChestDurably(engine().save(), ChestReward{chest_, pick(), amount()});
    opening_ = true;
    if (_anim) _anim->setBool("acildimi", true);
    startRoutine(ChestOdul());
    if (GameObject* close = closebutton.get()) close->setActive(false);
}

Routine ChestOpening::ChestOdul() {
    co_await wait(1);
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    soundChest(_aciliyorsesi);
    co_await wait(2);
    // Paid from the in-memory roll (the stored copy is for a game closed before now).
    if (auto r = pendingChestReward(engine().save()); r && r->chest == chest_) {
        r->amount = amount();
        grantChestReward(engine().save(), *r);
    }
    // From here the reward is paid, so onDisable() has nothing left to settle.
    opening_ = false;
    showReward();
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->KutuAcildi);
    co_await wait(0.2);
    if (GameObject* close = closebutton.get()) close->setActive(true);
}

void ChestOpening::onDisable() {
    if (!opening_) return;
    opening_ = false;
    finishInterruptedOpening(engine(), chest_);
    if (GameObject* close = closebutton.get()) close->setActive(true);
}

void ChestOpening::Kapat() {
    Tekrala();
    if (_anim) _anim->setBool("acildimi", false);
}

}  // namespace qm
