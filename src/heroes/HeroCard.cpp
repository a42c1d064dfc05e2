/*
 * Runs a hero card from loading through purchase to training, with the rules table picking the
 * branches. LoadHero fills the card from the store; Buy and Upgrade then test their conditions,
 * pay through spend and change the card together with the active hero's values in GameManager.
 * While the button is held, HoldStep repeats Upgrade, and Released stores the result when it is
 * let go. For chained cards LockCheck decides locked, black or open, and ViewportCheck follows
 * that decision when the card scrolls in or out of sight.
 */
#include "heroes/HeroCard.h"

#include <functional>

#include "heroes/HeroSound.h"
#include "locale/LangSay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldRepeat.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

namespace {
void forEachImage(GameObject& o, const std::function<void(Image&)>& fn) {
    for (auto& c : o.components())
        if (auto* img = dynamic_cast<Image*>(c.get())) fn(*img);
    for (auto& ch : o.children()) forEachImage(*ch, fn);
}
}  // namespace

int64_t HeroCard::share(float idleX) {
    // The quotient in single precision, the product in double, then a 32-bit integer.
    const float x = idleX / 1000.0f;
    return static_cast<int32_t>(GameManager::_SecondlyCash * static_cast<double>(x));
}

double HeroCard::balance(Gem gem) const {
    return rules_.cash ? GameManager::_Para : gemBalance(gem);
}

// Takes the amount without testing the balance, so a caller must compare first, as Buy and Upgrade
// do. The new balance goes to the store in the same call, inside the caller's transaction.
void HeroCard::spend(SaveStore& s, Gem gem, double amount) {
    if (rules_.cash) {
        GameManager::_Para -= amount;
        storeDouble(s, "YeniPara", GameManager::_Para);
        return;
    }
    // Diamond prices are whole numbers.
    const auto n = static_cast<int32_t>(amount);
    int32_t& c = gemBalance(gem);
    c -= n;
    s.setInt(gemKey(gem), c);
    if (rules_.spentKey) s.setInt(rules_.spentKey, s.getInt(rules_.spentKey) + n);
}

// With Kept::No nothing is written, because LoadHero works the cost out again from the price and
// the level. A count loses any fraction.
void HeroCard::storeCost(SaveStore& s) {
    if (rules_.costKept == HeroCardRules::Kept::Amount)
        storeDouble(s, key("CashUpgradeKarakter"), upgradeCashKac);
    else if (rules_.costKept == HeroCardRules::Kept::Count)
        s.setInt(key("CashUpgradeKarakter"), static_cast<int32_t>(upgradeCashKac));
}

// An owned hero's values overwrite the card's fields; for a new card the direction is reversed and
// the fields are written to the store. Run it before Buy or Upgrade, which calculate from these
// fields.
bool HeroCard::LoadHero(SaveStore& s) {
    SaveStore::Transaction action(s);
    const bool owned = s.getInt(key("SatinAlinmisKarakter")) != 0;
    if (owned) {
        upgradekac = s.getInt(key("UpgradeKacKarakter"));
        hiz = s.getInt(key("KarakterHiz"));
        if (rules_.rented) {
            guc = s.getInt(key("KarakterGuc"));
            HeroidleX = s.getFloat(key("KarakteridleX"));
        }
        if (rules_.costKept == HeroCardRules::Kept::Amount)
            upgradeCashKac = loadDouble(s, key("CashUpgradeKarakter"));
        else if (rules_.costKept == HeroCardRules::Kept::Count)
            upgradeCashKac = s.getInt(key("CashUpgradeKarakter"));
        else
            upgradeCashKac = rules_.upgradeCost(price(), upgradekac);
        alinmis = true;
        if (rules_.rented) priceWaived();
    } else {
        upgradeCashKac = rules_.upgradeCost(price(), upgradekac);
        // The card's starting values together, so no start leaves half of them.
        s.setInt(key("KarakterHiz"), hiz);
        if (rules_.rented) {
            HeroidleToplam = share(HeroidleX);
            s.setInt(key("KarakterGuc"), guc);
            s.setFloat(key("KarakteridleX"), HeroidleX);
        }
    }
    // Office earnings are worked out again at each load instead of being read back, so the stored
    // figure follows the current formula. A hero not yet bought gets the figure for a purchase.
    if (!rules_.rented) {
        AktifKazanci = officeEarnings(!owned);
        storeDouble(s, key("AktifKazanciHeroNum"), AktifKazanci);
    }
    return owned;
}

// The refusals come before the first write, so a refused purchase changes neither balance nor
// store. After payment the fields, the GameManager values and the store keys change under one
// transaction, which stays open until the method returns.
void HeroCard::Buy(Gem gem) {
    using G = GameManager;
    if (rules_.waitsForLoad && !started) return;
    // One hero at a time is under creation or active, premium heroes included.
    if (G::KahramanYaratiliyor || G::SatinAlinanKarakterNo != 0) return;
    SaveStore& s = engine().save();
    const int32_t boughtFlag = s.getInt(key("SatinAlinmisKarakter"));
    const bool owned = rules_.rented ? boughtFlag != 0 : boughtFlag == 1;
    // A rented hero is paid once; a bought one each time it is made.
    const bool pays = !(rules_.rented && owned);
    const double paid = pays ? price() : 0;
    // A balance equal to the price is enough. A rented hero that is already owned skips this test
    // and has a paid amount of 0.
    if (pays && balance(gem) < paid) return;
    SaveStore::Transaction action(s);
    // A created hero is made for good; it is never bought and created again.
    if (!rules_.rented && s.getInt(key("KarakterYaratilmis")) == 1) return;
    if (pays) spend(s, gem, paid);
    const int32_t pearl = PearlShopUi::reputationEarningPearlYuzde;
    if (!rules_.rented) {
        G::KahramanYaratiliyor = true;
        s.setInt("KarakterYaratiliyor", 1);
        // A cancel gives back what was paid: cash, or diamonds of one colour.
        G::SonYaratilanKarakterFiyati = rules_.cash ? paid : 0;
        storeDouble(s, "SonYaratilanKarakterFiyati", G::SonYaratilanKarakterFiyati);
        s.setInt("SonYaratilanKarakterElmasi", rules_.cash ? 0 : static_cast<int32_t>(paid));
        if (!rules_.cash) s.setInt("SonYaratilanKarakterElmasRengi", static_cast<int>(gem));
        alinmis = true;
        s.setString(key("KarakterismiNum"), isim);
        AktifKazanci = officeEarnings(true);
        storeDouble(s, key("AktifKazanciHeroNum"), AktifKazanci);
        if (rules_.clearsOffice) s.setInt(key("HeroOfisi"), 0);
        if (owned) s.setInt(key("KarakterHiz"), hiz);
    }
    if (rules_.buyReputation) G::_Reputation += rules_.buyReputation(pearl);
    // From here the test at the top refuses purchases on other cards too, until the number is 0
    // again.
    G::SatinAlinanKarakterNo = KarakterNo;
    s.setInt("SatinAlinanKarakter", KarakterNo);
    // Only a first purchase raises the level, say from 0 to 1, and prices the next upgrade from
    // it; buying again keeps the level and cost already reached.
    if (!owned) {
        upgradekac += 1;
        s.setInt(key("SatinAlinmisKarakter"), 1);
        // The cost is taken before priceWaived below, so a formula that uses the price still sees
        // the full one. LoadHero keeps the same order.
        upgradeCashKac = rules_.upgradeCost(price(), upgradekac);
        storeCost(s);
        s.setInt(key("UpgradeKacKarakter"), upgradekac);
        if (rules_.rented) {
            priceWaived();
        } else {
            G::KarakterAktifHiz = hiz;
            s.setInt("KarakterAktifHiz", hiz);
        }
    }
    if (rules_.rented) {
        // Owned or new, the active hero's values and share come back (a cancel cleared them).
        G::KarakterAktifGuc = guc;
        G::KarakterAktifHiz = hiz;
        G::KarakterAktifidleX = HeroidleX;
        s.setInt(key("KarakterGuc"), guc);
        s.setInt(key("KarakterHiz"), hiz);
        s.setFloat(key("KarakteridleX"), HeroidleX);
        s.setInt("KarakterAktifGuc", guc);
        s.setInt("KarakterAktifHiz", hiz);
        s.setFloat("PreKarakterAktifidleX", HeroidleX);
        hesaplama = share(HeroidleX);
        HeroidleToplam = hesaplama;
        G::_SecondlyHeroCash = static_cast<double>(hesaplama);
        storeDouble(s, "_SecondlyHeroCash", G::_SecondlyHeroCash);
    }
    // Comes after the fields and keys above are set, so an override sees the finished purchase.
    bought(s);
    kasmaonle1 = false;
    Texts();
    playHeroClip(engine(), &AudioManager::HeroAl);
}

// Order matters: the cost for the present level is paid first, then the level rises, then the next
// cost is worked out. Going from level 4 to 5 pays the cost held at 4 and leaves the one for 5 in
// upgradeCashKac.
void HeroCard::Upgrade(Gem gem) {
    using G = GameManager;
    // Before the card has read its level, the price is not the real one.
    if (rules_.waitsForLoad && !started) return;
    // Only the active rented hero trains.
    if (rules_.rented && G::SatinAlinanKarakterNo != KarakterNo) return;
    if (balance(gem) < upgradeCashKac) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    spend(s, gem, upgradeCashKac);
    upgradekac += 1;
    hiz += birim;
    if (rules_.rented) {
        guc += birim;
        // This is a whole-number division: a step of 10 adds 10 to speed and power but 2 to the
        // multiplier, and a step below 4 adds nothing to it.
        HeroidleX += static_cast<float>(birim / 4);
    }
    upgradeCashKac = rules_.upgradeCost(price(), upgradekac);
    G::KarakterAktifHiz = hiz;
    if (rules_.rented) {
        G::KarakterAktifGuc = guc;
        G::KarakterAktifidleX = HeroidleX;
        // Same scale as renting and the card's own display.
        hesaplama = share(HeroidleX);
        G::_SecondlyHeroCash = static_cast<double>(hesaplama);
    } else {
        AktifKazanci = officeEarnings(false);
    }
    if (rules_.upgradeReputation)
        G::_Reputation += rules_.upgradeReputation(PearlShopUi::reputationEarningPearlYuzde);
    // With storedOnRelease the level, cost and speed stay in memory here, and Released writes them
    // once for the whole hold.
    if (!rules_.storedOnRelease) StoreProgress(s);
    kasmaonle1 = false;
    Texts();
    playHeroClip(engine(), rules_.upgradeClip);
}

// Upgrade calls this inside its own open transaction and Released calls it without one, so the
// transaction here has to work both nested and alone.
void HeroCard::StoreProgress(SaveStore& s) {
    using G = GameManager;
    SaveStore::Transaction action(s);
    s.setInt(key("UpgradeKacKarakter"), upgradekac);
    storeCost(s);
    s.setInt(key("KarakterHiz"), hiz);
    s.setInt("KarakterAktifHiz", G::KarakterAktifHiz);
    if (rules_.rented) {
        s.setInt(key("KarakterGuc"), guc);
        s.setFloat(key("KarakteridleX"), HeroidleX);
        s.setInt("KarakterAktifGuc", G::KarakterAktifGuc);
        s.setFloat("KarakterAktifidleX", G::KarakterAktifidleX);
        storeDouble(s, "_SecondlyHeroCash", G::_SecondlyHeroCash);
    } else {
        storeDouble(s, key("AktifKazanciHeroNum"), AktifKazanci);
        if (rules_.upgradeReputation) storeLong(s, "reputation", G::_Reputation);
    }
}

bool HeroCard::PromptOpen() const {
    return _areUsure && _areUsure->activeInHierarchy();
}

void HeroCard::Highlight(bool on) {
    if (_selectedparticle) _selectedparticle->setActive(on);
    if (_dismissbtn) _dismissbtn->setActive(on);
    if (_anim && _anim->enabled() != on) _anim->setEnabled(on);
}

// A null face hides the listed ones, null entries are skipped, and a face missing from the list is
// left as it was.
void HeroCard::ShowFace(GameObject* face, std::initializer_list<GameObject*> faces) {
    for (GameObject* f : faces)
        if (f) f->setActive(f == face);
}

// The text read here also replaces isim, which Buy saves as the hero's name, so the stored name is
// in the language last shown.
void HeroCard::NameAndLevel() {
    if (!isimKey.empty()) isim = say(engine(), isimKey);
    if (_isim) _isim->text = isim;
    if (_upgKac) _upgKac->text = say(engine(), "hero.Level", {std::to_string(upgradekac)});
}

// Call it once per card: a second call would add a second pair of entries, and one release would
// then start Released twice.
void HeroCard::WireHold() {
    if (!rules_.storedOnRelease || !upgradebtn) return;
    auto* trigger = upgradebtn->gameObject().getComponent<PointerTrigger>();
    if (!trigger) trigger = upgradebtn->gameObject().addComponent<PointerTrigger>();
    // The button is a part of the card: both go together.
    trigger->onDown.push_back([this] { OnPointerDown(); });
    trigger->onUp.push_back([this] { OnPointerUp(); });
}

void HeroCard::OnPointerDown() {
    btnbasildi = true;
}

void HeroCard::OnPointerUp() {
    btnbasildi = false;
    startRoutine(Released());
}

// Runs after each release, even when the hold bought no upgrade; the values are then simply stored
// again.
Routine HeroCard::Released() {
    co_await wait(0.01);
    StoreProgress(engine().save());
    if (upgradebtn && upgradebtn->interactable)
        playHeroClip(engine(), &AudioManager::HeroUpgradeTekUzun);
}

// Needs a call each frame. When the button is held but the balance is too small, neither branch
// runs and the timers keep their values; only letting go sets them back to 0.
void HeroCard::HoldStep(float dt) {
    if (alinmis && upgradeCashKac <= balance(Gem::Crystal) && btnbasildi) {
        if (holdRepeat(dt, btntimer, btntimerCheck, 0.2f, 0.1f)) Upgrade();
    } else if (!btnbasildi) {
        btntimer = 0;
        btntimerCheck = 0;
    }
}

// The first wait comes before the neighbour is looked up, the second before its state is read. The
// second grows with the hero number, so card 50 waits another 0.1 seconds and the list is not
// worked through all at once.
Routine HeroCard::LockCheck(bool restoreCreated) {
    co_await wait(0.01);
    GameObject* list = gameObject().parent();
    // Children are counted from 0, so hero 5 takes the child at index 4 as the card before it.
    GameObject* prev = list ? list->child(static_cast<size_t>(KarakterNo - 1)) : nullptr;
    _Onceki = prev ? prev->getComponent<HeroCard>() : nullptr;
    co_await wait(KarakterNo * 0.002);
    GameObject& card = gameObject();
    auto showParts = [&](bool on) {
        for (Part part : {kFrame, kPicture, kName})
            if (GameObject* c = card.findPath(kParts[part])) c->setActive(on);
    };
    // A card before it that cannot be found counts as one whose hero is not created, and this card
    // locks.
    if (_Onceki && _Onceki->yaratildimi) {
        kapaliyiz = false;
        if (ClosedNow) ClosedNow->setActive(false);
        showParts(true);
        ShowPrice();
        if (!yaratildimi) Blacken();
    } else {
        if (ClosedNow) ClosedNow->setActive(true);
        kapaliyiz = true;
        showParts(false);
    }
    // With 3 heroes created, card 3 passes this test and shows its picture in colour, even if the
    // branch above has just hidden it.
    if (KarakterNo == GameManager::YaratilanToplamKahraman ||
        (restoreCreated && yaratildimi && siyahlandim)) {
        if (GameObject* c = card.findPath(kParts[kPicture])) c->setActive(true);
        Whiten();
    }
    inView_ = -1;  // the viewport rule decides the picture again
}

// The early return protects the saved colours: a second pass would record black as the original
// and Whiten could not bring the picture back. The list keeps plain pointers, so the images must
// live until Whiten has run.
void HeroCard::Blacken() {
    if (siyahlandim) return;
    tinted_.clear();
    forEachImage(gameObject(), [&](Image& img) {
        if (img.gameObject().tag() != "CharacterRentimg") return;
        tinted_.push_back({&img, img.color});
        img.color = Color(0, 0, 0, 255);
    });
    siyahlandim = true;
}

void HeroCard::Whiten() {
    // White tint shows the picture's own colours again.
    for (auto& [img, c] : tinted_) img->color = c;
    tinted_.clear();
    siyahlandim = false;
}

// Acts only when the card crosses the edge of the viewport, since the last answer is kept in
// inView_. LockCheck sets that to -1, which matches neither answer and forces a fresh decision.
void HeroCard::ViewportCheck() {
    if (!rules_.chained) return;
    if (!viewport_) {
        GameObject* list = gameObject().parent();
        GameObject* scroll = list ? list->parent() : nullptr;
        viewport_ = scroll ? scroll->findChild(kViewport) : nullptr;
        if (!viewport_) return;
    }
    const Rect a = gameObject().worldRect();
    const Rect b = viewport_->worldRect();
    // Touching edges do not count as overlap: a card starting at x 100 is outside a viewport that
    // spans 0 to 100.
    const int in =
        (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) ? 1 : 0;
    if (in == inView_) return;
    inView_ = in;
    GameObject* picture = gameObject().findPath(kParts[kPicture]);
    // The answer is already recorded here, so a locked card does not try again by itself after
    // opening; it depends on the reset in LockCheck.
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

}  // namespace qm
