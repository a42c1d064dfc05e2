#include "rewards/LegendChestOpening.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/ChestOpeningSteps.h"
#include "rewards/ChestReward.h"

namespace qm {

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void LegendChestOpening::start() {
    Tekrala();
}

void LegendChestOpening::Tekrala() {
    if (!_chest) _chest = gameObject().getComponent<Button>();
    Random& rnd = engine().random();
    yesiloz = rnd.range(1, 3);
    cristal = rnd.range(14, 71);
    mavioz = rnd.range(1, 3);
    moroz = 1;
    dortlusecim = rnd.range(1, 5);
    silenceChest(_aciliyorsesi);
    show(yesilozobj, false);
    show(maviozobj, false);
    show(cristalobj, false);
    show(morozobj, false);
    if (_chest) _chest->interactable = true;
}

void LegendChestOpening::OpenChest() {
    if (opening_) return;
    Tekrala();
    if (_chest) _chest->interactable = false;
    const int32_t amounts[4] = {yesiloz, mavioz, cristal, moroz};
    openChestDurably(engine().save(),
                     ChestReward{2, dortlusecim, double(amounts[dortlusecim - 1])});
    opening_ = true;
    if (_anim) _anim->setBool("acildimi", true);
    startRoutine(ChestOdul());
    show(closebutton.get(), false);
}

Routine LegendChestOpening::ChestOdul() {
    co_await wait(1);
    if (!_sesmanager) _sesmanager = SoundManager::clips(engine());
    soundChest(_aciliyorsesi);
    co_await wait(2);
    if (auto r = pendingChestReward(engine().save()); r && r->chest == 2)
        grantChestReward(engine().save(), *r);
    opening_ = false;
    GameObject* objs[4] = {yesilozobj, maviozobj, cristalobj, morozobj};
    Text* texts[4] = {yesilozkac, maviozkac, cristalkac, morozkac};
    const int32_t amounts[4] = {yesiloz, mavioz, cristal, moroz};
    const int i = dortlusecim - 1;
    show(objs[i], true);
    if (texts[i]) texts[i]->text = std::to_string(amounts[i]);
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->KutuAcildi);
    co_await wait(0.2);
    show(closebutton.get(), true);
}

void LegendChestOpening::onDisable() {
    if (!opening_) return;
    opening_ = false;
    finishInterruptedOpening(engine(), 2);
    show(closebutton.get(), true);
}

void LegendChestOpening::Kapat() {
    Tekrala();
    if (_anim) _anim->setBool("acildimi", false);
}

}  // namespace qm
