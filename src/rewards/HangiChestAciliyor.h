#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class HangiChestAciliyor : public Component {
public:
    QM_COMPONENT(HangiChestAciliyor)
    // Chest the chest screen shows: 1 basic, 2 legendary.
    static inline int32_t ChestNum = 0;
};

}  // namespace qm
