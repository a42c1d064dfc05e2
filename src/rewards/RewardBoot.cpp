// How the reward values load at start: power-ups, pearl bonuses, and a chest opened just
// before the game closed.
#include "platform/engine/Engine.h"
#include "rewards/ChestReward.h"
#include "rewards/PearlShopUi.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/BootLoaders.h"
#include "state/Stored.h"

namespace qm {

namespace {

void loadPlayer(Engine& e) {
    SaveStore& s = e.save();
    // No reward multiplier or power-up survives a restart.
    RewardBonuses::Click10xBonus = 1;
    RewardBonuses::idle10xBonus = 1;
    RewardBonuses::Ofis10xBonus = 1;
    PowerUpTimers::doubleofficeusing = 0;
    PowerUpTimers::doubleclickerusing = 0;
    PowerUpTimers::doublelevelusing = 0;
    PowerUpTimers::doubleorderusing = 0;
    for (const char* k : {"Doubleidleusing", "Doubleofficeusing", "Doubleclickerusing",
                          "Doublelevelusing", "Doubleorderusing"})
        s.setInt(k, 0);
    // A chest opened just before the game closed pays now, once.
    grantPendingChestReward(e);
}

void loadPowerUps(Engine& e) {
    SaveStore& s = e.save();
    PowerUpTimers::doubleidleusing = loadCount(s, "Doubleidleusing", 0, 1);
    PowerUpTimers::doubleofficeusing = loadCount(s, "Doubleofficeusing", 0, 1);
    PowerUpTimers::doubleclickerusing = loadCount(s, "Doubleclickerusing", 0, 1);
    PowerUpTimers::doublelevelusing = loadCount(s, "Doublelevelusing", 0, 1);
    PowerUpTimers::doubleorderusing = loadCount(s, "Doubleorderusing", 0, 1);
}

void loadPearls(Engine& e) {
    SaveStore& s = e.save();
    PearlShopUi::idleEarningPearlYuzde = loadCount(s, "idlePearlYuzde", 0, kMaxPercent);
    PearlShopUi::clickEarningPearlYuzde = loadCount(s, "clickPearlYuzde", 0, kMaxPercent);
    PearlShopUi::combatEarningPearlYuzde = loadCount(s, "combatPearlYuzde", 0, kMaxPercent);
    PearlShopUi::powerupPearlYuzde = loadCount(s, "powertimersPearlYuzde", 0, kMaxPercent);
    PearlShopUi::reputationEarningPearlYuzde = loadCount(s, "reputationPearlYuzde", 0, kMaxPercent);
}

}  // namespace

void registerRewardBoot(BootLoaders& b) {
    b.add(BootStep::FirstStart, [](Engine&) { PowerUpTimers::doubleidleusing = 0; });
    b.add(BootStep::GameManager, [](Engine& e) {
        SaveStore& s = e.save();
        // Training 0 was never a training: older saves move to the first.
        if (s.exists("GameDevEgitimNumarasi") && s.getInt("GameDevEgitimNumarasi") == 0)
            s.setInt("GameDevEgitimNumarasi", 1);
    });
    b.add(BootStep::Player, loadPlayer);
    b.add(BootStep::PowerUps, loadPowerUps);
    b.add(BootStep::Pearls, loadPearls);
}

}  // namespace qm
