/*
 * Pays one office's earnings into GameManager::_Para in an endless cycle. Zamanlayici reads the
 * cycle length and sets maxready, update counts up to maxtimer, and Odeme pays and starts
 * Zamanlayici again. maxready is cleared before the payment starts, so a cycle pays once.
 */
#include "offices/OfisKazancScript.h"

#include <algorithm>

#include "offices/OfisStatics.h"
#include "platform/engine/Engine.h"
#include "rewards/PowerUpTimers.h"
#include "rewards/RewardBonuses.h"
#include "state/GameManager.h"
#include "state/Stored.h"

namespace qm {

void OfisKazancScript::start() {
    OfisNum = gameObject().siblingIndex();
    // The routine's first wait has already begun with the old value.
    startRoutine(Zamanlayici());
    // Whole-number division: offices 1 to 12 get 0, office 13 gets 1.
    waitforsec = static_cast<float>(OfisNum / 13);
}

Routine OfisKazancScript::Zamanlayici() {
    co_await wait(waitforsec);
    SaveStore& s = engine().save();
    const float T = s.getFloat(key("OfisEnsnMaxKac"));
    const int f = s.getInt(key("OfisYardimcimFasterCollect"));
    yardimcihesapla = T * f / 100.0f;
    // A 20 second cycle with a 25 percent helper gives 15; the result is never below one second.
    maxtimer = std::max(1.0f, T - yardimcihesapla);
    maxready = true;
}

void OfisKazancScript::update(float dt) {
    if (!maxready) return;
    timer += dt;
    if (timer <= maxtimer) return;
    maxready = false;
    timer = 0;
    startRoutine(Odeme());
}

Routine OfisKazancScript::Odeme() {
    SaveStore& s = engine().save();
    // The office card stores its computed amount under this key. While it equals the last payment,
    // the steps below are skipped.
    if (loadDouble(s, key("OfisTotalCashOlderCheck")) == TotalKazanc) {
        GameManager::_Para += oldTotalKazanc;
        startRoutine(Zamanlayici());
        co_return;
    }
    co_await wait(0.01);
    FirstHesaplama = loadDouble(s, key("OfisKazanclariNum"));
    co_await wait(0.01);
    const int h = s.getInt(key("OfiseKayitliHeroNum"));
    const double H = loadDouble(s, "AktifKazanciHeroNum" + std::to_string(h));
    Hesaplama = FirstHesaplama + FirstHesaplama * H / 100;
    co_await wait(0.01);
    const int e = s.getInt(key("OfisYardimcimEarnings"));
    const int p = OfisStatics::OfisShopKazancYuzdesi;
    // Helper and shop percentages add up and do not compound: 100 with 20 and 10 gives 130, before
    // the two multipliers.
    TotalKazanc = (Hesaplama + Hesaplama * e / 100 + (Hesaplama / 100) * p) *
                  RewardBonuses::Ofis10xBonus * (PowerUpTimers::doubleofficeusing + 1);
    GameManager::_Para += TotalKazanc;
    oldTotalKazanc = TotalKazanc;
    startRoutine(Zamanlayici());
}

}  // namespace qm
