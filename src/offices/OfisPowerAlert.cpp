/*
 * Compares the summed office power with a saved target about twice a second, and publishes the
 * result through a static flag and a panel.
 */
#include "offices/OfisPowerAlert.h"

#include "offices/OfisSaldiriGucuHesaplama.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void OfisPowerAlert::start() {
    MaxPower = engine().save().getInt("MaxPowerAlert");
    Check();
}

void OfisPowerAlert::Check() {
    // Equal power raises no alert, and neither does a null _ofis.
    const bool weaker = _ofis && _ofis->SaldiriGucuToplam < MaxPower;
    Alert = weaker ? 1 : 0;
    if (_PowerBalanceObj) _PowerBalanceObj->setActive(weaker);
}

void OfisPowerAlert::update(float dt) {
    timer += dt;
    if (timer < 0.5f) return;
    timer = 0;
    Check();
}

}  // namespace qm
