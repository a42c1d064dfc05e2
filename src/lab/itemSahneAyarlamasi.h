#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;

// The lab's decorations bought as blueprints: each flag that holds 1 shows its object.

class itemSahneAyarlamasi : public Component {
public:
    QM_COMPONENT(itemSahneAyarlamasi)
    // 1 = the lab decoration is shown (keys "Shopitem1" to "Shopitem19" in this order).
    static inline int32_t FanusFare = 0;
    static inline int32_t Tup1 = 0;
    static inline int32_t Kagitlar = 0;
    static inline int32_t Kumsaati = 0;
    static inline int32_t Tup2 = 0;
    static inline int32_t Mikroskop = 0;
    static inline int32_t Medicine = 0;
    static inline int32_t Tup3 = 0;
    static inline int32_t Pc = 0;
    static inline int32_t ElementlerTop = 0;
    static inline int32_t Tiktok = 0;
    static inline int32_t FireTup = 0;
    static inline int32_t Tup5 = 0;
    static inline int32_t MakineKalp = 0;
    static inline int32_t Beyin = 0;
    static inline int32_t tablo1 = 0;
    static inline int32_t tablo2 = 0;
    static inline int32_t tablo3 = 0;
    static inline int32_t tablo4 = 0;
    static inline bool baslangic = false;

    // The decoration objects, in the order of the flags.
    GameObject* FanusFareObj = nullptr;
    GameObject* Tup1Obj = nullptr;
    GameObject* KagitlarObj = nullptr;
    GameObject* KumsaatiObj = nullptr;
    GameObject* Tup2Obj = nullptr;
    GameObject* MikroskopObj = nullptr;
    GameObject* MedicineObj = nullptr;
    GameObject* Tup3Obj = nullptr;
    GameObject* PcObj = nullptr;
    GameObject* ElementlerTopObj = nullptr;
    GameObject* TiktokObj = nullptr;
    GameObject* FireTupObj = nullptr;
    GameObject* Tup5Obj = nullptr;
    GameObject* MakineKalpObj = nullptr;
    GameObject* BeyinObj = nullptr;
    GameObject* tabloObj1 = nullptr;
    GameObject* tabloObj2 = nullptr;
    GameObject* tabloObj3 = nullptr;
    GameObject* tabloObj4 = nullptr;

    // Flag of blueprint card n (1 to 19), nullptr for cards that place no decoration.
    static int32_t* flag(int cardNo);
    // Decoration object of card n (1 to 19), nullptr otherwise.
    GameObject* object(int cardNo) const;

    void onEnable() override;
    // Shows a decoration bought while the lab is on screen, without waiting for the next
    // enabling.
    void update(float dt) override;

private:
    void ShowBought();
};

}  // namespace qm
