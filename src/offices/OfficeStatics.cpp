/*
 * Lists the static values of the office classes in one registry, each under its class-qualified
 * name with its address and a zero.
 */
#include "state/StaticRegistry.h"

#include "offices/HeroSelectContent.h"
#include "offices/OfisBank.h"
#include "offices/OfisPowerAlert.h"
#include "offices/OfisSaldiriGucuHesaplama.h"
#include "offices/OfisStatics.h"
#include "offices/YardimciCagir.h"

namespace qm {

void registerOfficeStatics(StaticRegistry& r) {
    r.add("HeroSelectContent.AllHerodone", &HeroSelectContent::AllHerodone, int32_t(0));
    // The bank's amounts are doubles, so their zero is written 0.0 and not int32_t(0). Their
    // stored values come from loadBank at the GameManager boot step.
    r.add("OfisBank.CollectedMoney", &OfisBank::CollectedMoney, 0.0);
    r.add("OfisBank.MaxCollectMoney", &OfisBank::MaxCollectMoney, 0.0);
    r.add("OfisBank.UpgradeCash", &OfisBank::UpgradeCash, 0.0);
    // Filled from the store at the Shop boot step, while SonTiklananOfis below is set by taps on
    // an office's hero or helper area.
    r.add("OfisStatics.OfisShopKazancYuzdesi", &OfisStatics::OfisShopKazancYuzdesi, int32_t(0));
    r.add("OfisStatics.SonTiklananOfis", &OfisStatics::SonTiklananOfis, int32_t(0));
    r.add("OfisSaldiriGucuHesaplama.OfisShopPowerYuzde",
          &OfisSaldiriGucuHesaplama::OfisShopPowerYuzde, int32_t(0));
    r.add("OfisPowerAlert.MaxPower", &OfisPowerAlert::MaxPower, int32_t(0));
    r.add("OfisPowerAlert.Alert", &OfisPowerAlert::Alert, int32_t(0));
    r.add("YardimciCagir.AktifYardimci", &YardimciCagir::AktifYardimci, int32_t(0));
    r.add("YardimciCagir.MaxYardimci", &YardimciCagir::MaxYardimci, int32_t(0));
    r.add("YardimciCagir.SilinmisYardimciSayisi", &YardimciCagir::SilinmisYardimciSayisi,
          int32_t(0));
    r.add("YardimciCagir.yardimcifiyati", &YardimciCagir::yardimcifiyati, 0.0);
}

}  // namespace qm
