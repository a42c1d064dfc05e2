#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class BackgroundAktif : public Component {
public:
    QM_COMPONENT(BackgroundAktif)
    // A modal panel is open over the main view / over the e-shop.
    static inline bool Aktif = false;
    static inline bool AktifeShop = false;
};

}  // namespace qm
