// How the lab values load at start: the idle shop bonus and the bought decorations.
#include <string>

#include "lab/idleEarner.h"
#include "lab/itemSahneAyarlamasi.h"
#include "platform/engine/Engine.h"
#include "state/BootLoaders.h"
#include "state/Stored.h"

namespace qm {

namespace {

void loadShop(Engine& e) {
    SaveStore& s = e.save();
    idleEarner::idleShopKazancYuzdesi = loadCount(s, "idleShopKazancYuzdesi", 0, kMaxPercent);
    using I = itemSahneAyarlamasi;
    // The order is part of the save format: the flag at position i is read from "Shopitem" plus i
    // + 1, so FanusFare is Shopitem1 and tablo4 is Shopitem19. A new flag goes at the end, and the
    // loop's 19 must grow with it.
    int32_t* flags[] = {&I::FanusFare, &I::Tup1,          &I::Kagitlar, &I::Kumsaati,
                        &I::Tup2,      &I::Mikroskop,     &I::Medicine, &I::Tup3,
                        &I::Pc,        &I::ElementlerTop, &I::Tiktok,   &I::FireTup,
                        &I::Tup5,      &I::MakineKalp,    &I::Beyin,    &I::tablo1,
                        &I::tablo2,    &I::tablo3,        &I::tablo4};
    for (int i = 0; i < 19; ++i) *flags[i] = loadCount(s, "Shopitem" + std::to_string(i + 1), 0, 1);
}

}  // namespace

// Only registers the loader; the save is not read here.
void registerLabBoot(BootLoaders& b) {
    b.add(BootStep::Shop, loadShop);
}

}  // namespace qm
