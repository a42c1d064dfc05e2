/*
 * Runs one hero card of the office chooser: it finds its hero, shows name, gain and state, sorts
 * itself in the list and assigns the hero on a click. Setup is spread over short waits: awake()
 * takes the hero number, WireChildren() finds the parts, and Sort() starts only after
 * HeroSelectContent has reported its cards placed. The save decides a hero's state: ApplyUse()
 * copies it to the card, and Choose() checks it again before writing.
 */
#include "offices/HeroSelectUi.h"

#include "locale/LangSay.h"

#include <cstdlib>
#include <string>

#include "heroes/HeroSound.h"
#include "offices/ChooserClose.h"
#include "offices/HeroOfisSystem.h"
#include "offices/HeroSelectContent.h"
#include "offices/OfisKiralaUpgrade.h"
#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Player.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"
#include "ui/BackgroundAktif.h"
#include "ui/StartGuide.h"

namespace qm {

void HeroSelectUi::awake() {
    // Must be read before Sort() moves the card: the card at position 2 takes child 2 of
    // "HeroBilgi", whose name is the hero number set by HeroOfisSystem.
    baseindex = gameObject().siblingIndex();
    GameObject* info = engine().find("HeroBilgi", false);
    GameObject* entry = info ? info->child(static_cast<size_t>(baseindex)) : nullptr;
    if (entry) KarakterNo = std::atoi(entry->name().c_str());
    startRoutine(Wire());
}

Routine HeroSelectUi::Wire() {
    co_await wait(0.05);
    WireChildren();
}

void HeroSelectUi::WireChildren() {
    // Wire() and CheckUse() both come here, and whichever is first does the work, so the button is
    // bound and the head made once.
    if (wired_) return;
    wired_ = true;
    GameObject& o = gameObject();
    if (GameObject* c = o.findPath(kParts[kIsim])) _isim = c->getComponent<Text>();
    if (GameObject* c = o.findPath(kParts[kKazanc])) _kazanc = c->getComponent<Text>();
    _kafabolgesi = o.findPath(kParts[kKafa]);
    if (GameObject* c = o.findPath(kParts[kSec])) {
        _choose = c->getComponent<Button>();
        if (GameObject* label = o.findPath(kParts[kSecText]))
            _assigntext = label->getComponent<Text>();
    }
    if (_choose) {
        _choose->removeAllListeners();
        _choose->bind("HeroSelectUi.Choose", [this] { Choose(); });
    }
    FillTexts();
    if (_kafabolgesi && !_kafa) {
        _kafa =
            engine().instantiate("heads/hero/karakter" + std::to_string(KarakterNo), _kafabolgesi);
        if (_kafa) _kafa->rect().localScale = {0.5f, 0.5f};
    }
}

void HeroSelectUi::FillTexts() {
    SaveStore& s = engine().save();
    const std::string n = std::to_string(KarakterNo);
    if (_isim) _isim->text = s.getString("KarakterismiNum" + n);
    if (_kazanc)
        _kazanc->text =
            "+ " +
            ShortScaleString::parseDouble(loadDouble(s, "AktifKazanciHeroNum" + n), 3, 1000000) +
            "%";
    checkkazanc = true;
}

void HeroSelectUi::onEnable() {
    // The card may have been shown before with another state: show the stored one at once,
    // never an "Assign" that is no longer true.
    ApplyUse();
    startRoutine(CheckUse());
}

void HeroSelectUi::ApplyUse() {
    SaveStore& s = engine().save();
    const std::string n = std::to_string(KarakterNo);
    dinleniyor = s.getInt("KarakterDinleniyorMu" + n) == 1;
    // A resting hero counts as in use, so the button is off for both. The label tests resting
    // first: a hero who is assigned and resting reads as resting.
    kullaniliyormu = s.getInt("HeroKullanilmiyor" + n) == 1 || dinleniyor;
    // onEnable() can come before WireChildren() has filled the pointers, so the parts are then
    // looked up by path.
    GameObject* b = gameObject().findPath(kParts[kSec]);
    Button* choose = _choose ? _choose : b ? b->getComponent<Button>() : nullptr;
    Text* label = _assigntext ? _assigntext
                  : b && gameObject().findPath(kParts[kSecText])
                      ? gameObject().findPath(kParts[kSecText])->getComponent<Text>()
                      : nullptr;
    if (choose) choose->interactable = !kullaniliyormu;
    if (label)
        label->text = say(engine(), dinleniyor       ? "office.Resting"
                                    : kullaniliyormu ? "office.Assigned"
                                                     : "office.Assign");
}

Routine HeroSelectUi::CheckUse() {
    co_await wait(0.09);
    WireChildren();
    co_await wait(0.03);
    ApplyUse();
    // Set by an earlier Sort(): clearing it lets update() sort the card again for the state just
    // read.
    if (hizalamatamam) {
        hizalamatamam = false;
        FillTexts();
    }
}

void HeroSelectUi::update(float) {
    if (!hizalamatamam && !sorting_ && HeroSelectContent::AllHerodone == 1 && wired_) {
        sorting_ = true;
        startRoutine(Sort());
    }
}

// The wait is 0.06 s per position, so the card at 3 moves after 0.18 s and the cards move in turn.
// Each free card goes to index 1, so free cards at 1, 2 and 3 that start together end up in
// reverse order.
Routine HeroSelectUi::Sort() {
    co_await wait(gameObject().siblingIndex() * 0.06);
    GameObject* list = gameObject().parent();
    // Child 0 of the list is its top spacer: free heroes go right after it.
    if (kullaniliyormu)
        gameObject().setAsLastSibling();
    else if (list && list->childCount() > 1)
        gameObject().setSiblingIndex(1);
    hizalamatamam = true;
    sorting_ = false;
}

bool HeroSelectUi::CanChoose(SaveStore& s, int32_t hero, int32_t office) {
    const std::string n = std::to_string(hero);
    const std::string o = std::to_string(office);
    // A created, free, awake hero, into a bought office that has no hero.
    return hero != 0 && s.getInt("KarakterYaratilmis" + n) == 1 &&
           s.getInt("HeroKullanilmiyor" + n) != 1 && s.getInt("KarakterDinleniyorMu" + n) != 1 &&
           office > 0 && s.getInt("OfisSatinAlindimiNum" + o) != 0 &&
           s.getInt("OfiseKayitliHeroNum" + o) == 0;
}

void HeroSelectUi::Choose() {
    Engine& e = engine();
    SaveStore& s = e.save();
    const int32_t o = OfisStatics::SonTiklananOfis;
    if (!CanChoose(s, KarakterNo, o)) {
        ApplyUse();
        return;
    }
    const std::string n = std::to_string(KarakterNo);
    SaveStore::Transaction action(s);
    // Hero and office point at each other: hero 4 in office 2 stores HeroKullanilmiyor4 = 1,
    // OfiseKayitliHeroNum2 = 4 and HeroOfisi4 = 2, after which CanChoose() refuses both.
    s.setInt("HeroKullanilmiyor" + n, 1);
    s.setInt("OfiseKayitliHeroNum" + std::to_string(o), KarakterNo);
    s.setInt("HeroOfisi" + n, o);
    kullaniliyormu = true;
    // Comes after the writes, since the entry reads its state from the save.
    HeroOfisSystem::refreshEntry(e, KarakterNo);
    if (OfisKiralaUpgrade* office = lastClickedOffice(e)) office->HeroyuAyarla();
    if (auto* list = gameObject().getComponentInParent<HeroSelectContent>())
        if (list->_background) list->_background->setActive(false);
    // The card sits one level below the list, hence 4 here where HeroSelectContent::Close() uses
    // 3.
    closeChooserPage(e, gameObject().ancestor(4));
    playHeroClip(e, &AudioManager::Click);
    if (!Player::GuideDone) StartGuide::GuideKac = 16;
}

}  // namespace qm
