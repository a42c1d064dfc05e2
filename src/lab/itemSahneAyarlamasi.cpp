/*
 * Shows the lab decorations that belong to bought cards. ShowBought pairs each card's static flag
 * with its scene object, on enabling and again every frame, so a purchase completed by
 * SatinAlinanPaketler appears without reloading the scene.
 */
#include "lab/itemSahneAyarlamasi.h"

#include "platform/engine/GameObject.h"

namespace qm {

int32_t* itemSahneAyarlamasi::flag(int cardNo) {
    // The position is the card number minus one and must match the array in object, or a purchase
    // would reveal the wrong decoration.
    static int32_t* const flags[] = {&FanusFare, &Tup1,     &Kagitlar, &Kumsaati,   &Tup2,
                                     &Mikroskop, &Medicine, &Tup3,     &Pc,         &ElementlerTop,
                                     &Tiktok,    &FireTup,  &Tup5,     &MakineKalp, &Beyin,
                                     &tablo1,    &tablo2,   &tablo3,   &tablo4};
    if (cardNo < 1 || cardNo > 19) return nullptr;
    return flags[cardNo - 1];
}

GameObject* itemSahneAyarlamasi::object(int cardNo) const {
    GameObject* const objs[] = {FanusFareObj, Tup1Obj,          KagitlarObj, KumsaatiObj,
                                Tup2Obj,      MikroskopObj,     MedicineObj, Tup3Obj,
                                PcObj,        ElementlerTopObj, TiktokObj,   FireTupObj,
                                Tup5Obj,      MakineKalpObj,    BeyinObj,    tabloObj1,
                                tabloObj2,    tabloObj3,        tabloObj4};
    if (cardNo < 1 || cardNo > 19) return nullptr;
    return objs[cardNo - 1];
}

void itemSahneAyarlamasi::ShowBought() {
    for (int n = 1; n <= 19; ++n) {
        GameObject* o = object(n);
        // The flag pointer needs no null test because n stays within 1 to 19. Objects are only
        // switched on here, never off.
        if (*flag(n) == 1 && o && !o->activeSelf()) o->setActive(true);
    }
}

void itemSahneAyarlamasi::onEnable() {
    ShowBought();
}

void itemSahneAyarlamasi::update(float) {
    ShowBought();
}

}  // namespace qm
