/*
 * Runs the cash cards of the hero list, from reading the stored hero to redrawing prices and
 * buttons every frame. awake takes the hero number from the card's place among its siblings, start
 * disables the buttons and launches StartLoad, and StartLoad raises started once the stored state
 * is in. Until then update and onEnable return at once. Afterwards update picks the upgrade,
 * waiting, buy or closed face from yaratildimi, the bought hero's number in GameManager and
 * kapaliyiz.
 */
#include "heroes/HeroRent.h"

#include "locale/LangSay.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
std::string shortScale(double v) {
    return ShortScaleString::parseDouble(v, 3, 1000000);
}
}  // namespace

// Both reputation formulas divide integers, so the fraction is dropped before the constant is
// added: an input of 120 gives 240 / 100 + 2 = 4 for buying and 120 / 100 + 1 = 2 for upgrading.
// The added constant keeps the result above zero for small inputs.
const HeroCardRules HeroRent::kRules = {
    .keys = "",
    .cash = true,
    .rented = false,
    .waitsForLoad = true,
    .upgradeCost = upgradeCost,
    .costKept = HeroCardRules::Kept::Amount,
    .buyReputation = [](int32_t p) -> int64_t { return p * 2 / 100 + 2; },
    .upgradeReputation = [](int32_t p) -> int64_t { return p / 100 + 1; },
    .storedOnRelease = true,
    .chained = true,
    .clearsOffice = true,
    .spentKey = nullptr,
    .upgradeClip = &AudioManager::HeroUpgradeSeri,
};

// The level is counted from zero, hence the + 1. Hero 3 at level 4 gives 12 * 5 = 60, and hero 1
// at level 0 gives 1.
double HeroRent::activeEarnings(int32_t heroNo, int32_t level) {
    const int32_t m = heroNo == 1 ? 1 : 4 * heroNo;
    return static_cast<double>(m * (level + 1));
}

// Grows with the square of the level: a price of 1000 at level 3 gives 200 * 3 * 3 * 0.25 = 450.
// Level 0 costs nothing.
double HeroRent::upgradeCost(double price, int32_t level) {
    return price / 5 * level * level * 0.25;
}

// The position is the card's identity: the save keys and loading delays are built from it, and
// bought finds the next card by it. Reordering the list would tie cards to other heroes' saved
// data.
void HeroRent::awake() {
    KarakterNo = gameObject().siblingIndex();
}

void HeroRent::start() {
    // Cards read their hero a moment later; until then neither button may act on the
    // card's built-in state (a created hero would show as one to buy).
    if (satinAlbtn) satinAlbtn->interactable = false;
    if (upgradebtn) upgradebtn->interactable = false;
    startRoutine(StartLoad());
}

// Shared by the first load and by Refresh. A missing KarakterYaratilmis key counts as a hero not
// yet created.
void HeroRent::LoadState() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string n = std::to_string(KarakterNo);
    LoadHero(s);
    yaratildimi = s.exists("KarakterYaratilmis" + n) && s.getInt("KarakterYaratilmis" + n) == 1;
    if (yaratildimi) Highlight(false);
}

// The wait grows with the hero number, so hero 10 loads 0.2 seconds after its routine reaches that
// point. The parts are looked up before the wait and the hero is read after it.
Routine HeroRent::StartLoad() {
    GameObject& card = gameObject();
    // Parts by name; a builder may have wired them already.
    if (!_Satinalmafiyati && satinAlbtn)
        if (GameObject* t = satinAlbtn->gameObject().findChild("Text"))
            _Satinalmafiyati = t->getComponent<Text>();
    if (!_Heroidlex)
        if (GameObject* t = card.findPath(kParts[kEarnings])) _Heroidlex = t->getComponent<Text>();
    _anim = card.getComponent<Animator>();
    if (!ClosedNow) ClosedNow = card.findPath(kParts[kLock]);
    GameManager::SatinAlinanKarakterNo = engine().save().getInt("SatinAlinanKarakter");
    // Cards load one after another, not all in one frame.
    co_await wait(KarakterNo * 0.02);
    LoadState();
    Texts();
    if (!birincimi) startRoutine(LockCheck(false));
    WireHold();
    // Raised last, so that update never works on the card's built-in values.
    started = true;
}

// The first enabling returns here because start does that loading. On later ones only cards whose
// state may have moved are reread: with YaratilanKarakterNo at 4, that is card 4, card 5, whose
// lock depends on hero 4, and the card of the hero bought last.
void HeroRent::onEnable() {
    if (!started) return;
    using G = GameManager;
    if (KarakterNo == G::SatinAlinanKarakterNo || KarakterNo == G::YaratilanKarakterNo ||
        KarakterNo == G::YaratilanKarakterNo + 1)
        startRoutine(Refresh());
}

Routine HeroRent::Refresh() {
    co_await wait(KarakterNo * 0.0001);
    LoadState();
    // A provisional state: the next update sets the buttons again from the money at hand.
    if (yaratildimi && upgradebtn)
        upgradebtn->interactable = true;
    else if (satinAlbtn)
        satinAlbtn->interactable = true;
    Texts();
    if (!birincimi) startRoutine(LockCheck(true));
}

// update calls this every frame while the buy face shows, so the text is rebuilt only when fiyat
// differs from the price last drawn. Setting shownPrice_ to -1 forces a redraw, as ShowPrice and
// Texts do.
void HeroRent::PriceText() {
    if (!_Satinalmafiyati || shownPrice_ == fiyat) return;
    shownPrice_ = fiyat;
    _Satinalmafiyati->text = "$" + shortScale(fiyat);
}

void HeroRent::ShowPrice() {
    shownPrice_ = -1;
    PriceText();
}

void HeroRent::Texts() {
    NameAndLevel();
    if (_upgradeText) _upgradeText->text = "$" + shortScale(upgradeCashKac);
    if (_Heroidlex) _Heroidlex->text = "+ " + shortScale(AktifKazanci) + "%";
    if (_hizText) _hizText->text = say(engine(), "hero.Speed", {std::to_string(hiz)});
    shownPrice_ = -1;
    PriceText();
}

void HeroRent::bought(SaveStore& s) {
    // The list remembers the price of the hero after this one.
    if (KarakterNo == 29) return;
    GameObject* list = gameObject().parent();
    // Children are indexed by hero number, as in awake: buying hero 4 reads child 5. If that child
    // is missing or is no HeroRent, the remembered price stays as it was.
    GameObject* next = list ? list->child(static_cast<size_t>(KarakterNo + 1)) : nullptr;
    sonrakiHero = next ? next->getComponent<HeroRent>() : nullptr;
    if (!sonrakiHero) return;
    GameManager::SonrakiHeroFiyati = sonrakiHero->fiyat;
    storeDouble(s, "SonrakiHeroFiyati", GameManager::SonrakiHeroFiyati);
}

void HeroRent::update(float dt) {
    if (!started) return;
    using G = GameManager;
    ViewportCheck();
    if (yaratildimi) {
        ShowFace(UpgradePanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        // The cost is settled over two frames after the hero is known to be created. The first
        // frame computes it from the formula, the second replaces it with the stored amount, and
        // with both flags up neither step runs again.
        if (!kasmaonle1 && !kasmaonle3) {
            upgradeCashKac = upgradeCost(fiyat, upgradekac);
            kasmaonle1 = true;
            Texts();
        } else if (kasmaonle1 && !kasmaonle3) {
            upgradeCashKac = loadDouble(engine().save(), key("CashUpgradeKarakter"));
            kasmaonle3 = true;
            Texts();
        }
        if (upgradebtn) upgradebtn->interactable = upgradeCashKac <= G::_Para;
    } else if (KarakterNo == G::SatinAlinanKarakterNo) {
        ShowFace(WaitingPanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        // The selection follows the card's pulse: all three turn together when it turns.
        const bool on = !PromptOpen();
        // The animator's own enabled state serves as the memory of the last switch, so particle
        // and dismiss button are touched only on a change.
        if (_anim && _anim->enabled() != on) {
            _anim->setEnabled(on);
            if (_selectedparticle) _selectedparticle->setActive(on);
            if (_dismissbtn) _dismissbtn->setActive(on);
        }
    } else if (!kapaliyiz) {
        ShowFace(SatinAlPanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        Highlight(false);
        PriceText();
    } else {
        ShowFace(nullptr, {SatinAlPanel, UpgradePanel, WaitingPanel});
    }
    // Runs for every face, so it overrides whatever start or Refresh left in the button. Only one
    // purchase can be open at a time: SatinAlinanKarakterNo must be 0.
    if (satinAlbtn)
        satinAlbtn->interactable = !G::KahramanYaratiliyor && G::SatinAlinanKarakterNo == 0 &&
                                   !yaratildimi && fiyat <= G::_Para;
    HoldStep(dt);
}

}  // namespace qm
