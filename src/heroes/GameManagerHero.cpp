// The collect step of hero creation, part of the game manager.
#include "heroes/HeroCreationArea.h"
#include "heroes/HeroSound.h"
#include "heroes/KahramanYaratmaEkrani.h"
#include "offices/HeroOfisSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "rewards/PearlShopUi.h"
#include "rewards/SkillSystem.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

namespace {

// Owned by the game manager: hiding the creation screen on the way must not end it. The
// screen and the lab's animator belong to other objects, so they are held by handles and read
// again after every wait: either may be gone by then (a scene load, a reset).
Routine afterCollect(Handle<KahramanYaratmaEkrani> screen) {
    KahramanYaratmaEkrani* k = screen.get();
    if (!k) co_return;
    Handle<Animator> lab = k->_LabsAnims;
    if (lab) lab->setEnabled(false);
    co_await wait(0.05);
    if (!(k = screen.get())) co_return;
    Handle<Animator> collect;
    if (k->_CollectAnim) {
        Animator* a = k->_CollectAnim->addComponent<Animator>();
        k->_collectsanims = a;
        a->setController(k->_CollectAnimController);
        a->setEnabled(false);
        collect = a;
    }
    co_await wait(0.05);
    if (!(k = screen.get())) co_return;
    if (collect) collect->setEnabled(true);
    const int32_t made = GameManager::YaratilanToplamKahraman;
    if (k->_FeedbackUi && (made == 2 || (made == 10 && GameManager::feedlendi == 0)))
        k->_FeedbackUi->setActive(true);
    co_await wait(1.3);
    if (!(k = screen.get())) co_return;
    if (k->_collectsanims) k->_collectsanims->setEnabled(false);
    if (lab) {
        lab->setEnabled(true);
        lab->setBool("KarakterYaratildi", false);
    }
    co_await wait(0.3);
    if (!(k = screen.get())) co_return;
    k->gameObject().setActive(false);
    if (lab) lab->setBool("idle2", true);
    co_await wait(2);
    if (!(k = screen.get())) co_return;
    if (k->KarakterArea && k->KarakterArea->childCount() > 0)
        k->KarakterArea->child(0)->setActive(false);
}

}  // namespace

void GameManager::HeroAndGunCollect() {
    Engine& e = engine();
    SaveStore& s = e.save();
    // Only a creation under way can be collected (a cancelled one cannot, nor hero 0).
    if (!KahramanYaratiliyor || SatinAlinanKarakterNo == 0) return;
    SaveStore::Transaction action(s);
    auto* k = e.findComponent<KahramanYaratmaEkrani>();
    KahramanYaratiliyor = false;
    if (k && k->_LabsAnims) k->_LabsAnims->setBool("KarakterYaratiliyor", false);
    s.setInt("KarakterYaratiliyor", 0);
    const int32_t n = SatinAlinanKarakterNo;
    s.setInt("KarakterYaratilmis" + std::to_string(n), 1);
    s.setFloat("KahramanYaratArtici", 0);
    KahramanYaratmaEkrani::artici = 0;
    YaratilanToplamKahraman += 1;
    YaratilanKarakterNo = n;
    s.setInt("YaratilanKarakter", YaratilanKarakterNo);
    s.setInt("YaratilanToplamKarakter", YaratilanToplamKahraman);
    _Reputation += 50 + SkillSystem::reputation * 50 / 100 +
                   PearlShopUi::reputationEarningPearlYuzde * 50 / 100;
    storeLong(s, "reputation", _Reputation);
    // The hero is made: its price is no longer owed back to anyone.
    SonYaratilanKarakterFiyati = 0;
    s.setString("SonYaratilanKarakterFiyati", "0");
    s.setInt("SonYaratilanKarakterElmasi", 0);
    if (auto* area = e.findComponent<HeroCreationArea>()) {
        if (area->_areabar) area->_areabar->setActive(false);
        if (area->_slider) area->_slider->setActive(false);
    }
    if (k) startRoutine(afterCollect(k));
    playHeroClip(e, &AudioManager::HeroAl);
    if (k && k->_collectButton) k->_collectButton->setActive(false);
    SatinAlinanKarakterNo = 0;
    s.setInt("SatinAlinanKarakter", 0);
    // The new hero's office entry moves to the free heroes at once.
    HeroOfisSystem::refreshEntry(e, n);
}

}  // namespace qm
