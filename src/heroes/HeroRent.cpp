#include "heroes/HeroRent.h"

#include "locale/LangSay.h"

#include <functional>

#include "heroes/HeroSound.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldRepeat.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
std::string shortScale(double v) {
    return ShortScaleString::parseDouble(v, 3, 1000000);
}

void forEachImage(GameObject& o, const std::function<void(Image&)>& fn) {
    for (auto& c : o.components())
        if (auto* img = dynamic_cast<Image*>(c.get())) fn(*img);
    for (auto& ch : o.children()) forEachImage(*ch, fn);
}
}  // namespace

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
    .clearsOffice = true,
    .spentKey = nullptr,
    .upgradeClip = &AudioManager::HeroUpgradeSeri,
};

double HeroRent::activeEarnings(int32_t heroNo, int32_t level) {
    const int32_t m = heroNo == 1 ? 1 : 4 * heroNo;
    return static_cast<double>(m * (level + 1));
}

double HeroRent::upgradeCost(double price, int32_t level) {
    return price / 5 * level * level * 0.25;
}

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

void HeroRent::LoadState() {
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    const std::string n = std::to_string(KarakterNo);
    LoadHero(s);
    yaratildimi = s.exists("KarakterYaratilmis" + n) && s.getInt("KarakterYaratilmis" + n) == 1;
    if (yaratildimi) {
        if (_selectedparticle) _selectedparticle->setActive(false);
        if (_anim) _anim->setEnabled(false);
        if (_dismissbtn) _dismissbtn->setActive(false);
    }
}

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
    if (upgradebtn) {
        auto* trigger = upgradebtn->gameObject().getComponent<PointerTrigger>();
        if (!trigger) trigger = upgradebtn->gameObject().addComponent<PointerTrigger>();
        trigger->onDown.push_back([this] { OnPointerDown(); });
        trigger->onUp.push_back([this] { OnPointerUp(); });
    }
    started = true;
}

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
    if (yaratildimi && upgradebtn)
        upgradebtn->interactable = true;
    else if (satinAlbtn)
        satinAlbtn->interactable = true;
    Texts();
    if (!birincimi) startRoutine(LockCheck(true));
}

Routine HeroRent::LockCheck(bool restoreCreated) {
    co_await wait(0.01);
    GameObject* list = gameObject().parent();
    GameObject* prev = list ? list->child(static_cast<size_t>(KarakterNo - 1)) : nullptr;
    _Onceki = prev ? prev->getComponent<HeroRent>() : nullptr;
    co_await wait(KarakterNo * 0.002);
    GameObject& card = gameObject();
    auto showParts = [&](bool on) {
        for (Part part : {kFrame, kPicture, kName})
            if (GameObject* c = card.findPath(kParts[part])) c->setActive(on);
    };
    if (_Onceki && _Onceki->yaratildimi) {
        kapaliyiz = false;
        if (ClosedNow) ClosedNow->setActive(false);
        showParts(true);
        shownPrice_ = -1;
        PriceText();
        if (!yaratildimi) Blacken();
    } else {
        if (ClosedNow) ClosedNow->setActive(true);
        kapaliyiz = true;
        showParts(false);
    }
    if (KarakterNo == GameManager::YaratilanToplamKahraman ||
        (restoreCreated && yaratildimi && siyahlandim)) {
        if (GameObject* c = card.findPath(kParts[kPicture])) c->setActive(true);
        Whiten();
    }
    inView_ = -1;  // the viewport rule decides the picture again
}

void HeroRent::Blacken() {
    if (siyahlandim) return;
    tinted_.clear();
    forEachImage(gameObject(), [&](Image& img) {
        if (img.gameObject().tag() != "CharacterRentimg") return;
        tinted_.push_back({&img, img.color});
        img.color = Color(0, 0, 0, 255);
    });
    siyahlandim = true;
}

void HeroRent::Whiten() {
    // White tint shows the picture's own colours again.
    for (auto& [img, c] : tinted_) img->color = c;
    tinted_.clear();
    siyahlandim = false;
}

void HeroRent::PriceText() {
    if (!_Satinalmafiyati || shownPrice_ == fiyat) return;
    shownPrice_ = fiyat;
    _Satinalmafiyati->text = "$" + shortScale(fiyat);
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
    GameObject* next = list ? list->child(static_cast<size_t>(KarakterNo + 1)) : nullptr;
    sonrakiHero = next ? next->getComponent<HeroRent>() : nullptr;
    if (!sonrakiHero) return;
    GameManager::SonrakiHeroFiyati = sonrakiHero->fiyat;
    storeDouble(s, "SonrakiHeroFiyati", GameManager::SonrakiHeroFiyati);
}

void HeroRent::OnPointerDown() {
    btnbasildi = true;
}

void HeroRent::OnPointerUp() {
    btnbasildi = false;
    startRoutine(Released());
}

Routine HeroRent::Released() {
    co_await wait(0.01);
    StoreProgress(engine().save());
    if (upgradebtn && upgradebtn->interactable)
        playHeroClip(engine(), &AudioManager::HeroUpgradeTekUzun);
}

void HeroRent::ViewportCheck() {
    if (!viewport_) {
        GameObject* list = gameObject().parent();
        GameObject* scroll = list ? list->parent() : nullptr;
        viewport_ = scroll ? scroll->findChild(kViewport) : nullptr;
        if (!viewport_) return;
    }
    const Rect a = gameObject().worldRect();
    const Rect b = viewport_->worldRect();
    const int in =
        (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) ? 1 : 0;
    if (in == inView_) return;
    inView_ = in;
    GameObject* picture = gameObject().findPath(kParts[kPicture]);
    if (kapaliyiz || !picture) return;
    if (in) {
        picture->setActive(true);
    } else if (!birincimi) {
        if (!yaratildimi && _Onceki && _Onceki->yaratildimi)
            Blacken();
        else
            picture->setActive(false);
    }
}

void HeroRent::update(float dt) {
    if (!started) return;
    using G = GameManager;
    ViewportCheck();
    const bool promptOpen = _areUsure && _areUsure->activeInHierarchy();
    if (yaratildimi) {
        ShowFace(UpgradePanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        if (!kasmaonle1 && !kasmaonle3) {
            upgradeCashKac = upgradeCost(fiyat, upgradekac);
            kasmaonle1 = true;
            Texts();
        } else if (kasmaonle1 && !kasmaonle3) {
            upgradeCashKac =
                loadDouble(engine().save(), "CashUpgradeKarakter" + std::to_string(KarakterNo));
            kasmaonle3 = true;
            Texts();
        }
        if (upgradebtn) upgradebtn->interactable = upgradeCashKac <= G::_Para;
    } else if (KarakterNo == G::SatinAlinanKarakterNo) {
        ShowFace(WaitingPanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        const bool on = !promptOpen;
        if (_anim && _anim->enabled() != on) {
            _anim->setEnabled(on);
            if (_selectedparticle) _selectedparticle->setActive(on);
            if (_dismissbtn) _dismissbtn->setActive(on);
        }
    } else if (!kapaliyiz) {
        ShowFace(SatinAlPanel, {SatinAlPanel, UpgradePanel, WaitingPanel});
        if (_selectedparticle) _selectedparticle->setActive(false);
        if (_dismissbtn) _dismissbtn->setActive(false);
        if (_anim && _anim->enabled()) _anim->setEnabled(false);
        PriceText();
    } else {
        ShowFace(nullptr, {SatinAlPanel, UpgradePanel, WaitingPanel});
    }
    if (satinAlbtn)
        satinAlbtn->interactable = !G::KahramanYaratiliyor && G::SatinAlinanKarakterNo == 0 &&
                                   !yaratildimi && fiyat <= G::_Para;
    if (alinmis && upgradeCashKac <= G::_Para && btnbasildi) {
        if (holdRepeat(dt, btntimer, btntimerCheck, 0.2f, 0.1f)) UpgradeThis();
    } else if (!btnbasildi) {
        btntimer = 0;
        btntimerCheck = 0;
    }
}

}  // namespace qm
