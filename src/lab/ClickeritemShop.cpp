/*
 * Sets up the shared shop row for tap items: one rule table supplies the keys, numbers and totals,
 * and only the name line is added here.
 */
#include "lab/ClickeritemShop.h"

#include "locale/Lang.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

// Filled by position, so entries must stay in the order of the LabItemRules fields; two swapped
// keys would still compile and mix up saved values.
const LabItemRules ClickeritemShop::kRules = {
    "SatinAlindiClicker",
    "clickerstarterFiyat",
    "clickerstarterCoins",
    "EXPidleitem",
    "COiNSclickeritem",
    "CashUpgradeClickeritem",
    "UpgradeKacClickeritem",
    "ClickeritemOpenBuy",
    "clickerKayitliSonParaStr",
    "YapilanToplamClickerUpgrade",
    200,
    2,
    960,
    0,
    1,
    7,
    false,
    &GameManager::clickerKayitliSonPara,
    &GameManager::clickerShopNum,
    &GameManager::YapilanToplamClickerUpgrade,
    [](double coins, int64_t gain) {
        // Raises the totals in memory only; the next function writes them, and the shop calls it
        // inside its own transaction.
        GameManager::ClickerEarnings += coins;
        GameManager::_ClickExp += gain;
    },
    [](SaveStore& s) {
        storeDouble(s, "ClickerCash", GameManager::ClickerEarnings);
        storeLong(s, "ClickExp", GameManager::_ClickExp);
    },
    "shop.tapTotals",
    0.01,
};

ClickeritemShop::ClickeritemShop() : LabItemShop(kRules) {}

void ClickeritemShop::refreshName(const Lang& lang) {
    if (_isim) _isim->text = isimKey.empty() ? isim : lang.text(isimKey);
}

}  // namespace qm
