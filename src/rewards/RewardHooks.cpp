// The rewards' terms in the tap's pay and a level-up's reputation: pearl bonuses, the tap
// multiplier and the two power-ups.
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/StateHooks.h"

namespace qm {

void registerRewardHooks(StateHooks& h) {
    h.tapPearlPercent = [] { return PearlShopUi::clickEarningPearlYuzde; };
    h.tapBonus = [] { return RewardBonuses::Click10xBonus; };
    h.tapPowerUp = [] { return PowerUpTimers::doubleclickerusing; };
    h.expPowerUp = [] { return PowerUpTimers::doublelevelusing; };
    h.reputationPearlPercent = [] { return PearlShopUi::reputationEarningPearlYuzde; };
}

}  // namespace qm
