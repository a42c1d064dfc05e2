/*
 * Runs a rest capsule that is bought with gems, holds one hero and pays crystals for each full
 * rest cycle. start numbers the capsule and picks its sale, empty or working face from the save.
 * HeroyuAyarla takes in the hero the save names, update counts the cycle while one rests, and
 * HeroyuCikart empties the capsule again. A tap on an empty capsule opens the hero selection and
 * leaves the capsule's number in DinlenmeStat.
 */
#include "heroes/DinlenmeyeKoy.h"

#include "locale/LangSay.h"

#include "heroes/DinlenmeStat.h"
#include "heroes/Gems.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundAktif.h"

namespace qm {

// Returns the first match or nullptr. The walk has no early stop, so later objects are just
// skipped. A capsule takes its number in start and cannot be relied on to match before that.
DinlenmeyeKoy* DinlenmeyeKoy::at(Engine& e, int32_t k) {
    DinlenmeyeKoy* found = nullptr;
    e.forEach([&](GameObject& o) {
        if (found) return;
        if (auto* c = o.getComponent<DinlenmeyeKoy>())
            if (c->KapsulKac == k) found = c;
    });
    return found;
}

void DinlenmeyeKoy::start() {
    // The number is the position among siblings, so reordering the capsules renumbers them.
    KapsulKac = gameObject().siblingIndex();
    SaveStore& s = engine().save();
    calisiyormu = s.getInt(key("KapsulCalisiyormuNo"));
    satinalinmis = s.getInt(key("KapsulSatinalinmisNo"));
    if (_fiyattext) _fiyattext->text = std::to_string(DiamondFiyat);
    if (_kazancText)
        _kazancText->text = say(engine(), "hero.CapsuleEarns",
                                {std::to_string(KapsulKacVeriyor), std::to_string(KapsulSaniyesi)});
    if (satinalinmis != 1) {
        if (SatisArea) SatisArea->setActive(true);
        if (NormalArea) NormalArea->setActive(false);
        return;
    }
    if (SatisArea) SatisArea->setActive(false);
    if (NormalArea) NormalArea->setActive(true);
    if (calisiyormu == 1) {
        herosu = s.getInt(key("KapsulHerosuNo"));
        HeroyuAyarla();
        if (BostaArea) BostaArea->setActive(false);
        if (CalisiyorArea) CalisiyorArea->setActive(true);
    } else {
        if (BostaArea) BostaArea->setActive(true);
        if (CalisiyorArea) CalisiyorArea->setActive(false);
    }
}

// Works from the save, not from arguments: the occupied flag and the hero number must be stored
// before this is called. With no hero it returns and leaves the faces as they are.
void DinlenmeyeKoy::HeroyuAyarla() {
    SaveStore& s = engine().save();
    calisiyormu = s.getInt(key("KapsulCalisiyormuNo"));
    herosu = calisiyormu == 1 ? s.getInt(key("KapsulHerosuNo")) : 0;
    if (herosu == 0) return;
    HeroGoster();
    IsimYaz();
    if (BostaArea) BostaArea->setActive(false);
    if (CalisiyorArea) CalisiyorArea->setActive(true);
}

void DinlenmeyeKoy::HeroGoster() {
    // Clears the previous figure first, so repeated calls do not stack heroes in the capsule.
    if (HeroObj) engine().destroy(HeroObj);
    HeroObj = nullptr;
    if (!KarakterBolumu) return;
    // The number picks the prefab: herosu 3 loads "Herolar/karakter3".
    HeroObj = engine().instantiate("Herolar/karakter" + std::to_string(herosu), KarakterBolumu);
    if (!HeroObj) return;
    HeroObj->rect().localScale = {1, 1};
    HeroObj->rect().anchoredPosition = {0, 0};
    HeroObj->setAsFirstSibling();
    HeroObj->setName("DinlenenHero");
    startRoutine(AssignAnim());
}

Routine DinlenmeyeKoy::AssignAnim() {
    co_await wait(0.5);
    // Tested after the wait, so the pointer is judged as it stands half a second later.
    if (_AtanacakBolge) _AtanacakBolge->setController(_AnimatorLoader);
}

void DinlenmeyeKoy::IsimYaz() {
    if (_karakterismi)
        _karakterismi->text = engine().save().getString("KarakterismiNum" + std::to_string(herosu));
}

void DinlenmeyeKoy::SatinAl() {
    SaveStore& s = engine().save();
    // Spans both the lowered gem balance and the ownership flag, which belong together.
    SaveStore::Transaction action(s);
    const std::pair<bool, Gem> payments[] = {{Cristalle, Gem::Crystal},
                                             {Yesille, Gem::Green},
                                             {Maviyle, Gem::Blue},
                                             {Morla, Gem::Purple}};
    for (auto [on, g] : payments) {
        if (!on) continue;
        int32_t& balance = gemBalance(g);
        // At a price of 50, a balance of 49 is passed over and 50 is accepted, leaving 0. If no
        // enabled gem suffices, nothing changes.
        if (balance < DiamondFiyat) continue;
        balance -= DiamondFiyat;
        s.setInt(gemKey(g), balance);
        if (BostaArea) BostaArea->setActive(true);
        if (NormalArea) NormalArea->setActive(true);
        if (CalisiyorArea) CalisiyorArea->setActive(false);
        if (SatisArea) SatisArea->setActive(false);
        s.setInt(key("KapsulSatinalinmisNo"), 1);
        satinalinmis = 1;
    }
}

void DinlenmeyeKoy::HeroEkraniAc() {
    // The sale face covers a capsule not bought yet; only its buy button answers.
    if (satinalinmis != 1) return;
    // An occupied capsule just shows or hides its normal face; the hero selection opens for an
    // empty one.
    if (calisiyormu == 1) {
        if (NormalArea) NormalArea->setActive(!NormalArea->activeSelf());
    } else {
        if (HeroSec) HeroSec->setActive(true);
        if (_background) _background->setActive(true);
        BackgroundAktif::Aktif = true;
    }
    DinlenmeStat::TesisNum = KapsulKac;
}

void DinlenmeyeKoy::HeroyuCikart() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    if (_AtanacakBolge) _AtanacakBolge->setController(nullptr);
    // Must come before herosu is cleared below, since the key is built from it.
    s.setInt("KarakterDinleniyorMu" + std::to_string(herosu), 0);
    s.setInt(key("KapsulCalisiyormuNo"), 0);
    if (HeroObj) engine().destroy(HeroObj);
    HeroObj = nullptr;
    if (NormalArea) NormalArea->setActive(true);
    if (BostaArea) BostaArea->setActive(true);
    if (CalisiyorArea) CalisiyorArea->setActive(false);
    calisiyormu = 0;
    herosu = 0;
    // An unfinished cycle is dropped without pay, and the next hero starts from zero.
    checktimer = 0;
}

void DinlenmeyeKoy::update(float dt) {
    if (calisiyormu != 1 || herosu == 0) return;
    checktimer += dt;
    // Pays once per crossing and drops the excess: with a 60 second cycle, 59.9 plus 0.2 pays and
    // restarts at 0, not 0.1. A single long frame also pays just once.
    if (checktimer >= static_cast<float>(KapsulSaniyesi)) {
        checktimer = 0;
        // A full rest cycle pays its crystals.
        GameManager::_Crystal += KapsulKacVeriyor;
        engine().save().setInt("CRYSTAL", GameManager::_Crystal);
    }
    if (_cycleSlider) {
        _cycleSlider->setMaxValue(static_cast<float>(KapsulSaniyesi));
        _cycleSlider->setValue(checktimer);
    }
}

}  // namespace qm
