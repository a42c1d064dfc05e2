#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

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
};

}  // namespace qm
