#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class YardimciCagir : public Component {
public:
    QM_COMPONENT(YardimciCagir)
    static inline int32_t AktifYardimci = 0;
    static inline int32_t MaxYardimci = 0;
    static inline int32_t SilinmisYardimciSayisi = 0;
    static inline double yardimcifiyati = 0;
};

}  // namespace qm
