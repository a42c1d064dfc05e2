/*
 * Sells one kind of permanent percentage bonus for pearls. The card's flags pick its store keys
 * and the PearlShopUi percentage it feeds. onEnable loads the count, total and price, or starts
 * from the base price; update keeps the button in step with the pearls held; Upgrade takes the
 * pearls, saves everything and works out the next price.
 */
#include "rewards/PearlShop.h"

#include <limits>

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

// The first flag set wins, and a card with none of these three counts as reputation;
// reputationpuani is not read here. globalKey and global test the flags in the same order and must
// stay in step, or a card would save one kind and change another.
std::string PearlShop::base() const {
    if (idleearnings) return "PLAlidleEarn";
    if (clickearnings) return "PLAlclickEarn";
    if (poweruptimers) return "PLAlpowertimersEarn";
    return "PLAlreputationEarn";
}

std::string PearlShop::globalKey() const {
    if (idleearnings) return "idlePearlYuzde";
    if (clickearnings) return "clickPearlYuzde";
    if (poweruptimers) return "powertimersPearlYuzde";
    return "reputationPearlYuzde";
}

// Returns a reference so that Upgrade can assign straight to the shared percentage.
int32_t& PearlShop::global() const {
    if (idleearnings) return PearlShopUi::idleEarningPearlYuzde;
    if (clickearnings) return PearlShopUi::clickEarningPearlYuzde;
    if (poweruptimers) return PearlShopUi::powerupPearlYuzde;
    return PearlShopUi::reputationEarningPearlYuzde;
}

int64_t PearlShop::NextPrice(int32_t pearlBase, int32_t count, int64_t oldPrice) {
    // Far past any real play the product would overflow: the price stops at the largest.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Dividing the limit instead of multiplying the price keeps the test itself from overflowing,
    // and count > 0 rules out a division by zero.
    if (count > 0 && oldPrice > (kMax - pearlBase) / count) return kMax;
    // With base 100, the first upgrade turns 100 into 100 + 1 * 100 / 90 = 101 and the second
    // gives 100 + 2 * 101 / 90 = 102; the fraction is dropped.
    return pearlBase + (count * oldPrice) / 90;
}

std::string PearlShop::PriceText(int64_t price) {
    const std::string s = ExtensionMethod::formatStringWithDot(std::to_string(price));
    // Tested from the largest down because each test has only a lower bound. Exactly 1000000 is
    // not above its limit and is shown in full.
    if (price > 1000000000000LL) return s.substr(0, 6) + " T";
    if (price > 1000000000LL) return s.substr(0, 6) + " B";
    if (price > 1000000LL) return s.substr(0, 6) + " M";
    return s;
}

void PearlShop::onEnable() {
    SaveStore& s = engine().save();
    const int32_t count = s.getInt(base() + "upg");
    if (count != 0) {
        upgradekac = count;
        // The idle card keeps its own total; the others read the global percentage.
        toplamyuzde = s.getInt(idleearnings ? "PLAlidleEarnYuzde" : globalKey());
        upgradefiyati = loadLong(s, base() + "Fiyat");
    } else {
        upgradekac = 0;
        toplamyuzde = 0;
        upgradefiyati = pearl;
    }
    Texts();
    if (engine().find("TopCanvas", false))
        _sesmanager = engine().find("TopCanvas", false)->getComponent<AudioManager>();
}

void PearlShop::Texts() {
    if (_upgkac) _upgkac->text = std::to_string(upgradekac);
    if (_birimkac)
        _birimkac->text = texts_.format(engine(), "pearl.upgrade", {std::to_string(birim)});
    if (_yuzdekac) {
        const char* what = idleearnings    ? "pearl.idleTotal"
                           : clickearnings ? "pearl.clickTotal"
                           : poweruptimers ? "pearl.timersTotal"
                                           : "pearl.reputationTotal";
        _yuzdekac->text = texts_.format(engine(), what, {std::to_string(toplamyuzde)});
    }
    if (_incifiyat) _incifiyat->text = PriceText(upgradefiyati);
}

void PearlShop::update(float) {
    if (_upgbtn) _upgbtn->interactable = GameManager::_Pearl >= upgradefiyati;
}

void PearlShop::Upgrade() {
    // Checked here as well as in update, so the balance cannot go below zero whatever state the
    // button is in.
    if (GameManager::_Pearl < upgradefiyati) return;
    {
        SaveStore& s = engine().save();
        SaveStore::Transaction action(s);
        // The old price has to be taken before upgradefiyati is replaced below.
        GameManager::_Pearl -= upgradefiyati;
        storeLong(s, "PEARL", GameManager::_Pearl);
        upgradekac += 1;
        s.setInt(base() + "upg", upgradekac);
        toplamyuzde += birim;
        s.setInt(base() + "Yuzde", toplamyuzde);
        // Uses the count already raised, so the first upgrade passes 1 rather than 0.
        upgradefiyati = NextPrice(pearl, upgradekac, upgradefiyati);
        storeLong(s, base() + "Fiyat", upgradefiyati);
        // Running code sees the new percentage at once: a timers card reaching 50 makes
        // PowerUpTimers::duration() return 2 + 0.02 * 50 = 3.
        global() = toplamyuzde;
        s.setInt(globalKey(), toplamyuzde);
    }
    Texts();
    if (_sesmanager) SoundManager::play(engine(), _sesmanager->PearlsClick);
}

}  // namespace qm
