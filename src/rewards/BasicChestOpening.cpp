#include "rewards/BasicChestOpening.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/ChestOpeningSteps.h"
#include "rewards/ChestReward.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"

namespace qm {

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void BasicChestOpening::start() {
    Tekrala();
}

void BasicChestOpening::Tekrala() {
    if (!_chest) _chest = gameObject().getComponent<Button>();
    yesiloz = 1;
    // The factor is single precision, as the chest always computed it.
    para = GameManager::_Para * static_cast<double>(0.3f) + GameManager::_Level * 10000.0;
    cristal = engine().random().range(9, 21);
    uclusecim = engine().random().range(1, 5);
    silenceChest(_aciliyorsesi);
    show(yesilozobj, false);
    show(paraobj, false);
    show(cristalobj, false);
    if (_chest) _chest->interactable = true;
}

void BasicChestOpening::HesaplaParaText() {
    if (parakac) parakac->text = ShortScaleString::parseDouble(para, 3, 1000000);
}

void BasicChestOpening::OpenChest() {
    if (opening_) return;
    Tekrala();
    if (_chest) _chest->interactable = false;
    ChestReward r{1, uclusecim, 0};
    r.amount = uclusecim >= 3 ? yesiloz : uclusecim == 2 ? para : cristal;
    openChestDurably(engine().save(), r);
    opening_ = true;
    if (_anim) _anim->setBool("acildimi", true);
    startRoutine(ChestOdul());
    show(closebutton.get(), false);
}

Routine BasicChestOpening::ChestOdul() {
    co_await wait(1);
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    soundChest(_aciliyorsesi);
    co_await wait(2);
    // Paid from the in-memory roll (the stored copy is for a game closed before now).
    if (auto r = pendingChestReward(engine().save()); r && r->chest == 1) {
        r->amount = uclusecim >= 3 ? yesiloz : uclusecim == 2 ? para : cristal;
        grantChestReward(engine().save(), *r);
    }
    opening_ = false;
    if (uclusecim >= 3) {
        show(yesilozobj, true);
        if (yesilozkac) yesilozkac->text = std::to_string(yesiloz);
    } else if (uclusecim == 2) {
        show(paraobj, true);
        HesaplaParaText();
    } else {
        show(cristalobj, true);
        if (cristalkac) cristalkac->text = std::to_string(cristal);
    }
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->KutuAcildi);
    co_await wait(0.2);
    show(closebutton.get(), true);
}

void BasicChestOpening::onDisable() {
    if (!opening_) return;
    opening_ = false;
    finishInterruptedOpening(engine(), 1);
    show(closebutton.get(), true);
}

void BasicChestOpening::Kapat() {
    Tekrala();
    if (_anim) _anim->setBool("acildimi", false);
}

}  // namespace qm
