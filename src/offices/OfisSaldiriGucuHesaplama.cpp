/*
 * Sums the stored power of the offices in a delayed routine and adds two percentage bonuses;
 * update() then copies total and target into texts. Later changes to the store or bonuses count
 * only once CalculateTotalPower() runs again.
 */
#include "offices/OfisSaldiriGucuHesaplama.h"

#include <string>

#include "offices/OfisPowerAlert.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "rewards/PearlShopUi.h"

namespace qm {

void OfisSaldiriGucuHesaplama::start() {
    startRoutine(Hesapla());
}

void OfisSaldiriGucuHesaplama::CalculateTotalPower() {
    startRoutine(Hesapla());
}

Routine OfisSaldiriGucuHesaplama::Hesapla() {
    // Until this wait ends, callers still read the old total.
    co_await wait(0.01);
    SaveStore& s = engine().save();
    int32_t c = 0;
    for (int i = 1; i <= kOffices; ++i)
        c += s.getInt("OfisTotalSaldiriGucuNum" + std::to_string(i));
    SaldiriHesapla = c;
    // Both percentages apply to the base sum and don't compound: 200 with 10 and 20 gives 200 + 20
    // + 40 = 260.
    SaldiriGucuToplam =
        c + c * OfisShopPowerYuzde / 100 + c * PearlShopUi::combatEarningPearlYuzde / 100;
}

void OfisSaldiriGucuHesaplama::update(float) {
    // Texts are rebuilt only when a number changed.
    if (_powerus && shownUs_ != SaldiriGucuToplam) {
        shownUs_ = SaldiriGucuToplam;
        _powerus->text = std::to_string(SaldiriGucuToplam);
    }
    if (_powerdusman && shownTarget_ != OfisPowerAlert::MaxPower) {
        shownTarget_ = OfisPowerAlert::MaxPower;
        _powerdusman->text = std::to_string(OfisPowerAlert::MaxPower);
    }
}

}  // namespace qm
