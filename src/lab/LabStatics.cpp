/*
 * Hands the lab's class-wide variables to a StaticRegistry, each as a dotted name, the variable's
 * address and a value of the same type. Being static, they keep their contents when a component or
 * scene object goes, which is what lets bought decorations and the once-per-run payout flags
 * outlast the objects that set them.
 */
#include "state/StaticRegistry.h"

#include "lab/OfflineinvestEarnings.h"
#include "lab/TimeSave.h"
#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"

namespace qm {

void registerLabStatics(StaticRegistry& r) {
    // The last argument is spelled in the variable's own type, as in int32_t(0), 0.0, 0.0f or
    // false.
    r.add("idleEarner.idleShopKazancYuzdesi", &idleEarner::idleShopKazancYuzdesi, int32_t(0));
    r.add("idleEarner.idlecalculate", &idleEarner::idlecalculate, 0.0);
    // These nineteen flags stand in card order, the same order as the array in
    // itemSahneAyarlamasi::flag: FanusFare is card 1 and tablo4 is card 19.
    r.add("itemSahneAyarlamasi.FanusFare", &itemSahneAyarlamasi::FanusFare, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup1", &itemSahneAyarlamasi::Tup1, int32_t(0));
    r.add("itemSahneAyarlamasi.Kagitlar", &itemSahneAyarlamasi::Kagitlar, int32_t(0));
    r.add("itemSahneAyarlamasi.Kumsaati", &itemSahneAyarlamasi::Kumsaati, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup2", &itemSahneAyarlamasi::Tup2, int32_t(0));
    r.add("itemSahneAyarlamasi.Mikroskop", &itemSahneAyarlamasi::Mikroskop, int32_t(0));
    r.add("itemSahneAyarlamasi.Medicine", &itemSahneAyarlamasi::Medicine, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup3", &itemSahneAyarlamasi::Tup3, int32_t(0));
    r.add("itemSahneAyarlamasi.Pc", &itemSahneAyarlamasi::Pc, int32_t(0));
    r.add("itemSahneAyarlamasi.ElementlerTop", &itemSahneAyarlamasi::ElementlerTop, int32_t(0));
    r.add("itemSahneAyarlamasi.Tiktok", &itemSahneAyarlamasi::Tiktok, int32_t(0));
    r.add("itemSahneAyarlamasi.FireTup", &itemSahneAyarlamasi::FireTup, int32_t(0));
    r.add("itemSahneAyarlamasi.Tup5", &itemSahneAyarlamasi::Tup5, int32_t(0));
    r.add("itemSahneAyarlamasi.MakineKalp", &itemSahneAyarlamasi::MakineKalp, int32_t(0));
    r.add("itemSahneAyarlamasi.Beyin", &itemSahneAyarlamasi::Beyin, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo1", &itemSahneAyarlamasi::tablo1, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo2", &itemSahneAyarlamasi::tablo2, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo3", &itemSahneAyarlamasi::tablo3, int32_t(0));
    r.add("itemSahneAyarlamasi.tablo4", &itemSahneAyarlamasi::tablo4, int32_t(0));
    r.add("itemSahneAyarlamasi.baslangic", &itemSahneAyarlamasi::baslangic, false);
    r.add("TimeSave.timer", &TimeSave::timer, 0.0f);
    r.add("OfflineinvestEarnings.TotalidleEarnings", &OfflineinvestEarnings::TotalidleEarnings,
          0.0);
    r.add("OfflineinvestEarnings.OfflineidleEarnings", &OfflineinvestEarnings::OfflineidleEarnings,
          0.0);
    // While acildi is set, OfflineinvestEarnings::awake returns early, so its value decides
    // whether a payout can be offered again.
    r.add("OfflineinvestEarnings.acildi", &OfflineinvestEarnings::acildi, false);
    r.add("OfflineinvestEarnings.collectedCash2", &OfflineinvestEarnings::collectedCash2, false);
}

}  // namespace qm
