#include "lab/idleEarner.h"

#include "platform/engine/Engine.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

double idleEarner::tickAmount() {
    const double i = idlecalculate;
    return (i + i / 100 * PearlShopUi::idleEarningPearlYuzde + i / 100 * idleShopKazancYuzdesi) *
           RewardBonuses::idle10xBonus * (PowerUpTimers::doubleidleusing + 1) / 10;
}

void idleEarner::update(float dt) {
    idletimer += dt;
    savemoney += dt;
    if (idletimer > 0.1f) {
        // One tenth of the income per tick, whatever the frame time; the remainder is dropped.
        idlecalculate = GameManager::_SecondlyCash + GameManager::_SecondlyHeroCash;
        GameManager::_Para += tickAmount();
        // Income never takes cash below zero or past any amount the game can hold.
        if (!(GameManager::_Para >= 0)) GameManager::_Para = 0;
        if (GameManager::_Para > kLargestAmount) GameManager::_Para = kLargestAmount;
        idletimer = 0;
    }
    if (savemoney > 30) {
        storeDouble(engine().save(), "YeniPara", GameManager::_Para);
        savemoney = 0;
    }
}

}  // namespace qm
