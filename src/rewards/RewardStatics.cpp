/*
 * Gives the registry a name, an address and a starting value for the reward code's static fields.
 * The members are static, so the addresses stay valid for the whole run. Where a field has a
 * meaning for zero or one, the value given here is the idle state that the readers expect, so a
 * new static needs a value chosen the same way.
 */
#include "state/StaticRegistry.h"

#include "rewards/HangiChestAciliyor.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "rewards/SkillOpenKristal.h"
#include "rewards/SkillOpenUi.h"
#include "rewards/SkillSystem.h"
#include "rewards/VideoRewardManager.h"

namespace qm {

void registerRewardStatics(StaticRegistry& r) {
    r.add("HangiChestAciliyor.ChestNum", &HangiChestAciliyor::ChestNum, int32_t(0));
    // Passed as int64_t where the other counters use int32_t; the value is written in the width of
    // its field.
    r.add("PearlShopUi.alinacakPearl", &PearlShopUi::alinacakPearl, int64_t(0));
    r.add("PearlShopUi.idleEarningPearlYuzde", &PearlShopUi::idleEarningPearlYuzde, int32_t(0));
    r.add("PearlShopUi.clickEarningPearlYuzde", &PearlShopUi::clickEarningPearlYuzde, int32_t(0));
    r.add("PearlShopUi.powerupPearlYuzde", &PearlShopUi::powerupPearlYuzde, int32_t(0));
    r.add("PearlShopUi.reputationEarningPearlYuzde", &PearlShopUi::reputationEarningPearlYuzde,
          int32_t(0));
    r.add("PearlShopUi.combatEarningPearlYuzde", &PearlShopUi::combatEarningPearlYuzde, int32_t(0));
    // Readers multiply by the flag plus one, so 0 leaves a value as it is and 1 doubles it.
    r.add("PowerUpTimers.doubleidleusing", &PowerUpTimers::doubleidleusing, int32_t(0));
    r.add("PowerUpTimers.doubleofficeusing", &PowerUpTimers::doubleofficeusing, int32_t(0));
    r.add("PowerUpTimers.doubleclickerusing", &PowerUpTimers::doubleclickerusing, int32_t(0));
    r.add("PowerUpTimers.doublelevelusing", &PowerUpTimers::doublelevelusing, int32_t(0));
    r.add("PowerUpTimers.doubleorderusing", &PowerUpTimers::doubleorderusing, int32_t(0));
    // The neutral value is 1, not 0: AllBonusesOff compares with 1, and any other value would stop
    // the count towards the next video offer.
    r.add("RewardBonuses.Click10xBonus", &RewardBonuses::Click10xBonus, int32_t(1));
    r.add("RewardBonuses.idle10xBonus", &RewardBonuses::idle10xBonus, int32_t(1));
    r.add("RewardBonuses.Ofis10xBonus", &RewardBonuses::Ofis10xBonus, int32_t(1));
    // Draws start at 1, so 0 means that nothing is drawn yet: it has no picture and pays nothing.
    r.add("VideoRewardManager.RewardNum", &VideoRewardManager::RewardNum, int32_t(0));
    r.add("VideoRewardManager.yenidenac", &VideoRewardManager::yenidenac, false);
    r.add("SkillSystem.SkillPoint", &SkillSystem::SkillPoint, int32_t(0));
    r.add("SkillSystem.reputation", &SkillSystem::reputation, int32_t(0));
    r.add("SkillSystem.tiklamagucuHERO", &SkillSystem::tiklamagucuHERO, int32_t(0));
    r.add("SkillSystem.tiklamagucuSiLAH", &SkillSystem::tiklamagucuSiLAH, int32_t(0));
    // List positions start at 1, so 0 matches none of them.
    r.add("SkillSystem.AcikSkillNum", &SkillSystem::AcikSkillNum, int32_t(0));
    r.add("SkillOpenUi.Title", &SkillOpenUi::Title, std::string());
    r.add("SkillOpenUi.Subtitle", &SkillOpenUi::Subtitle, std::string());
    // False makes the popup fill its texts on its next update; true would leave the old ones
    // standing.
    r.add("SkillOpenUi.cekildi", &SkillOpenUi::cekildi, false);
    r.add("SkillOpenUi.usingnum0or1", &SkillOpenUi::usingnum0or1, int32_t(0));
    r.add("SkillOpenUi.sontiklananNum", &SkillOpenUi::sontiklananNum, int32_t(0));
    r.add("SkillOpenUi.ToplamSkillKac", &SkillOpenUi::ToplamSkillKac, int32_t(0));
    r.add("SkillOpenUi.AktifPasif", &SkillOpenUi::AktifPasif, int32_t(0));
    r.add("SkillOpenKristal.Subtitle", &SkillOpenKristal::Subtitle, std::string());
    r.add("SkillOpenKristal.cekildi", &SkillOpenKristal::cekildi, false);
    r.add("SkillOpenKristal.sontiklananNum", &SkillOpenKristal::sontiklananNum, int32_t(0));
}

}  // namespace qm
