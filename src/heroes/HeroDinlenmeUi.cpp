/*
 * Fills one row of the rest chooser and sends its hero to the capsule numbered by
 * DinlenmeStat::TesisNum. The row finds its hero by position in awake, and Check derives its text
 * and button from the store. Dinlendir runs Check before writing, so a stale row cannot send a
 * busy hero, and again afterwards to show the hero as resting.
 */
#include "heroes/HeroDinlenmeUi.h"

#include "locale/LangSay.h"

#include <cstdlib>
#include <string>

#include "heroes/DinlenmeStat.h"
#include "heroes/DinlenmeyeKoy.h"
#include "heroes/HeroSelectDinlenme.h"
#include "heroes/HeroSound.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundAktif.h"

namespace qm {

void HeroDinlenmeUi::awake() {
    // Same order as the office chooser: item i is the "HeroBilgi" entry i.
    const int index = gameObject().siblingIndex();
    GameObject* info = engine().find("HeroBilgi", false);
    GameObject* entry = info ? info->child(static_cast<size_t>(index)) : nullptr;
    // An entry name starting with 7 gives hero 7; a name without a leading number gives 0, which
    // Check treats as no hero and leaves unselectable.
    if (entry) KarakterNo = std::atoi(entry->name().c_str());
    if (_kafabolgesi && KarakterNo != 0)
        if (GameObject* head = engine().instantiate(
                "heads/hero/karakter" + std::to_string(KarakterNo), _kafabolgesi))
            head->rect().localScale = {0.5f, 0.5f};
    Check();
}

void HeroDinlenmeUi::onEnable() {
    Check();
}

void HeroDinlenmeUi::Check() {
    SaveStore& s = engine().save();
    const std::string n = std::to_string(KarakterNo);
    const bool working = s.getInt("HeroKullanilmiyor" + n) == 1;
    const bool resting = s.getInt("KarakterDinleniyorMu" + n) == 1;
    musait = KarakterNo != 0 && !working && !resting;
    if (_isim) _isim->text = s.getString("KarakterismiNum" + n);
    // Resting is tested first, so it wins if both flags are set.
    if (_durum)
        _durum->text = say(engine(), resting   ? "office.Resting"
                                     : working ? "hero.InOffice"
                                               : "hero.Rest");
    if (_sec) _sec->interactable = musait;
}

void HeroDinlenmeUi::Dinlendir() {
    Check();
    if (!musait) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const int32_t k = DinlenmeStat::TesisNum;
    DinlenmeyeKoy* capsule = DinlenmeyeKoy::at(engine(), k);
    // The capsule must exist, be bought and be empty; otherwise nothing has been written yet.
    if (!capsule || capsule->satinalinmis != 1 || capsule->calisiyormu == 1) return;
    s.setInt("KapsulHerosuNo" + std::to_string(k), KarakterNo);
    s.setInt("KapsulCalisiyormuNo" + std::to_string(k), 1);
    s.setInt("KarakterDinleniyorMu" + std::to_string(KarakterNo), 1);
    // The hero number and both flags are stored before the capsule is told to set up its hero.
    capsule->HeroyuAyarla();
    capsule->checktimer = 0;
    Check();
    if (auto* panel = gameObject().getComponentInParent<HeroSelectDinlenme>()) panel->Close();
    if (capsule->HeroSec) capsule->HeroSec->setActive(false);
    BackgroundAktif::Aktif = false;
    playHeroClip(engine(), &AudioManager::Click);
}

}  // namespace qm
