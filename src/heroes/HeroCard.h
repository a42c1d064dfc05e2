#pragma once
// Every card of the hero list, whatever pays for its hero: the hero's name, level, speed
// and step, the upgrade panel and button, the texts of name, level, price and earnings,
// the selection (sparkle, dismiss button and the card's pulse) shown while its hero is the
// one under creation or active, and the one implementation of buying and upgrading, of
// holding the upgrade button and of cards that open one after another. What the kinds of
// card do differently there (cash or diamonds, made in the lab or rented, cost and
// reputation formulas, which keys they keep, held or chained) is a table of rules; the cash
// card (HeroRent), the epic card (HeroRentEpic) and the premium cards (PremiumHeroRent and
// its colours) name their tables.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "heroes/Gems.h"
#include "locale/AudioManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Color.h"

namespace qm {

class Animator;
class Button;
class GameObject;
class Image;
class SaveStore;
class Text;

struct HeroCardRules {
    // Per-hero store keys begin with this; the hero number ends them.
    const char* keys;
    // Paid in cash; otherwise in diamonds of the card's colour.
    bool cash;
    // Rented once for good and active at once; otherwise bought, made in the lab, and
    // bought again (paid again) after a dismissal.
    bool rented;
    // The buttons wait until the card has read its hero from the store.
    bool waitsForLoad;
    // The next upgrade's cost from the card's price and the level reached.
    double (*upgradeCost)(double price, int32_t level);
    // How that cost is kept in the store: not at all, as an amount, as a count.
    enum class Kept { No, Amount, Count } costKept;
    // Reputation a purchase and an upgrade add, from the pearl bonus in percent (nullptr:
    // none).
    int64_t (*buyReputation)(int32_t pearlPercent);
    int64_t (*upgradeReputation)(int32_t pearlPercent);
    // A held button repeats upgrades, stored together when it is let go.
    bool storedOnRelease;
    // Cards open one after another: a card stays locked until the hero of the card before
    // it is created, shows its hero black until then, and the list's viewport shows and
    // hides its picture.
    bool chained;
    // A purchase frees the office the hero last worked in.
    bool clearsOffice;
    // Diamonds spent on the card are counted under this key (nullptr: not counted).
    const char* spentKey;
    AudioClip AudioManager::*upgradeClip;
};

class HeroCard : public Component {
public:
    explicit HeroCard(const HeroCardRules& rules) : rules_(rules) {}

    // The parts a chained card looks up, by path from the card, and the scroll view's
    // visibility area.
    enum Part { kFrame, kPicture, kName, kEarnings, kLock };
    static constexpr const char* kParts[] = {"Cerceve", "Resim", "Isim", "Kazanc/Deger/Yazi",
                                             "ClosedNow"};
    static constexpr const char* kViewport = "icerikler";

    std::string isim;
    std::string isimKey;  // the name's table text, read when the name is shown
    int32_t hiz = 0;
    int32_t guc = 0;
    int32_t birim = 0;
    int32_t upgradekac = 0;
    int32_t KarakterNo = 0;
    // Cost of the next upgrade.
    double upgradeCashKac = 0;
    // Office earnings in percent the hero gives (bought cards).
    double AktifKazanci = 0;
    // The hero's share of the lab's income: its idle multiplier, the share per second
    // shown and the one paid (rented cards).
    float HeroidleX = 0;
    int64_t HeroidleToplam = 0;
    int64_t hesaplama = 0;
    GameObject* UpgradePanel = nullptr;
    Text* _isim = nullptr;
    Text* _upgKac = nullptr;
    Text* _Satinalmafiyati = nullptr;
    Text* _Heroidlex = nullptr;
    Button* upgradebtn = nullptr;
    Animator* _anim = nullptr;
    GameObject* _selectedparticle = nullptr;
    GameObject* _dismissbtn = nullptr;
    Handle<GameObject> _areUsure;
    bool kasmaonle1 = false, kasmaonle3 = false;
    // The card has read its hero from the store.
    bool started = false;
    // Bought at least once.
    bool alinmis = false;
    // Created in the lab (bought cards).
    bool yaratildimi = false;
    // A chained card: its locked cover, the card before it, whether it is the first card
    // (never locked), locked, and showing its hero black.
    GameObject* ClosedNow = nullptr;
    Handle<HeroCard> _Onceki;
    bool birincimi = false;
    bool kapaliyiz = false;
    bool siyahlandim = false;
    // A held upgrade button and its repeat timers.
    bool btnbasildi = false;
    float btntimerCheck = 0;
    float btntimer = 0;

    void OnPointerDown();
    void OnPointerUp();

    // The hero's share of the lab's income per second at an idle multiplier.
    static int64_t share(float idleX);

protected:
    // Reads the hero's level, speed and upgrade cost (and, rented, its power and share) from
    // the store, or stores a new card's starting values; true when it was bought before.
    bool LoadHero(SaveStore& s);
    // Pays the card's price with `gem` (cash cards ignore it) and starts the hero's creation,
    // or makes a rented hero the active one.
    void Buy(Gem gem = Gem::Crystal);
    // Pays the next upgrade and raises the hero one level.
    void Upgrade(Gem gem = Gem::Crystal);
    // Stores the hero's level, cost, speed and earnings as an upgrade left them.
    void StoreProgress(SaveStore& s);

    // The card's price in its currency.
    virtual double price() const = 0;
    // A rented hero is the player's for good: its card's price goes to 0.
    virtual void priceWaived() {}
    // Office earnings of a bought hero, at a purchase (or before one) and after an upgrade.
    virtual double officeEarnings(bool atPurchase) const {
        (void)atPurchase;
        return 0;
    }
    // After a purchase was written, in the same transaction.
    virtual void bought(SaveStore&) {}
    virtual void Texts() = 0;
    // Shows the buy face's price again (a chained card just opened).
    virtual void ShowPrice() {}

    // The dismissal prompt is open over the list.
    bool PromptOpen() const;
    // The sparkle, the dismiss button and the pulse, on or off together.
    void Highlight(bool on);
    // Shows `face` and hides the card's other faces.
    static void ShowFace(GameObject* face, std::initializer_list<GameObject*> faces);
    // The name and "LEVEL n" lines.
    void NameAndLevel();
    // Holding the upgrade button: its pointer entries, and each frame's repeat.
    void WireHold();
    void HoldStep(float dt);
    // A chained card: opens or locks it from the card before it (restoreCreated: a created
    // hero still shown black gets its colours back), and the viewport's picture rule.
    Routine LockCheck(bool restoreCreated);
    void ViewportCheck();

    // A per-hero store key of this card's kind.
    std::string key(const char* base) const {
        return rules_.keys + std::string(base) + std::to_string(KarakterNo);
    }

    const HeroCardRules& rules_;

private:
    double balance(Gem gem) const;
    void spend(SaveStore& s, Gem gem, double amount);
    void storeCost(SaveStore& s);
    Routine Released();
    void Blacken();
    void Whiten();
    std::vector<std::pair<Image*, Color>> tinted_;
    Handle<GameObject> viewport_;
    int inView_ = -1;  // -1 unknown, 0 out, 1 in
};

}  // namespace qm
