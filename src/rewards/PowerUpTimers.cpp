#include "rewards/PowerUpTimers.h"

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"
#include "rewards/PearlShopUi.h"

namespace qm {

const PowerUpKind* powerUpKinds() {
    static const PowerUpKind kinds[kPowerUpKinds] = {
        {"ActivePusDie", "DoubleidleTime", "Doubleidleusing", &PowerUpTimers::doubleidleusing},
        {"ActivePusOff", "DoubleOfficeTime", "Doubleofficeusing",
         &PowerUpTimers::doubleofficeusing},
        {"ActivePusClk", "DoubleClickerTime", "Doubleclickerusing",
         &PowerUpTimers::doubleclickerusing},
        {"ActivePusLvl", "DoubleLevelTime", "Doublelevelusing", &PowerUpTimers::doublelevelusing},
        {"ActivePusOrd", "DoubleOrderTime", "Doubleorderusing", &PowerUpTimers::doubleorderusing},
    };
    return kinds;
}

float PowerUpTimers::duration() {
    return 2 + 0.02f * static_cast<float>(PearlShopUi::powerupPearlYuzde);
}

void PowerUpTimers::update(float dt) {
    timer += dt;
    if (timer <= 1) return;
    idlemax = officemax = clickmax = levelmax = ordermax = duration();
    const float minutes[kPowerUpKinds] = {idlemax, officemax, clickmax, levelmax, ordermax};
    SaveStore& s = engine().save();
    const SysTime now = engine().clock().utcNow();
    for (int i = 0; i < kPowerUpKinds; ++i) {
        const PowerUpKind& k = powerUpKinds()[i];
        if (*k.flag != 1) continue;
        // An unreadable start counts as long ago: the power-up ends rather than runs forever.
        auto start = decodeDateTime(s.getString(k.start));
        // A start in the future (the clock went back) starts the run now, so it lasts at
        // most its own length and never waits for the clock to catch up.
        if (start && *start > now) {
            s.setString(k.start, encodeDateTimeUtc(now));
            start = now;
        }
        const double elapsed = start ? elapsedSeconds(*start, now, 1e12) / 60 : 1e9;
        if (elapsed > minutes[i]) {
            *k.flag = 0;
            s.setInt(k.running, 0);
        }
    }
    timer = 0;
}

}  // namespace qm
