/*
 * Supplies the idle shop's rule table to LabItemShop, which does the buying and upgrading.
 */
#include "lab/idleitemShop.h"

#include "platform/store/SaveStore.h"
#include "state/GameManager.h"
#include "state/Player.h"
#include "state/Stored.h"

namespace qm {

// Values are matched to the fields of LabItemRules by position. For row 1 and a last price of 1000
// they give a price of 1000 * 5 = 5000, coins of 1000 / 500 * 3 = 6 and a gain step of 3 * 2 = 6.
const LabItemRules idleitemShop::kRules = {
    "SatinAlindi",
    "idlestarterFiyat",
    "idlestarterCoins",
    "Yaraticilikidleitem",
    "COiNSidleitem",
    "CashUpgradeidleitem",
    "UpgradeKacidleitem",
    "idleitemOpenBuy",
    "idleKayitliSonParaStr",
    "YapilanToplamidleUpgrade",
    250,
    4,
    500,
    2,
    0,
    3,
    true,
    &GameManager::idleKayitliSonPara,
    &GameManager::idleShopNum,
    &GameManager::YapilanToplamidleUpgrade,
    [](double coins, int64_t gain) {
        Player::GenelYaraticilik += static_cast<int32_t>(gain);
        GameManager::_SecondlyCash += coins;
    },
    [](SaveStore& s) {
        s.setInt("GenelYaraticilikSkill", Player::GenelYaraticilik);
        storeDouble(s, "SecondlyCash", GameManager::_SecondlyCash);
    },
    "shop.idleTotals",
    0.001,
};

idleitemShop::idleitemShop() : LabItemShop(kRules) {}

}  // namespace qm
